/*
 * Fills and lays out the grid of a supplier order's lines; the query's column order and the width
 * list must be kept in step.
 */
#include "purchase/orders/SupplierOrderLinesGrid.h"

#include <QTableView>

#include "documentforms/DocumentFormParts.h"
#include "platform/forms/QueryGrid.h"

namespace orva::purchase {

void reloadSupplierOrderLines(GridModel& lines, db::Database* data, const documents::DocumentKey& order) {
  // The values bind by position, number before year, unlike the usual order of the key.
  reloadGrid(lines, data,
             QStringLiteral("SELECT bns AS Ns, articoli AS Codice, descrizione AS Descrizione, unitam AS UM, "
                            "unitamod AS UMA, quantita AS Q_ord, quanci AS Q_con, costof AS CostoF, totrig AS Totale, "
                            "iva, eanrig AS Ean, costob AS CostoB, sc1ord AS Sco1, sc2ord AS Sco2, sc3ord AS Sco3, "
                            "bflag1 AS Stato, bflag2 AS SM, bannoc AS anno, bnumer AS numero, codutente, bns, datbol, "
                            "numbol, codafo, collic, colli, lotto FROM ordini "
                            "WHERE codutente = ? AND bnumer = ? AND bannoc = ? ORDER BY bannoc, bnumer, bns"),
             {order.company, order.number, order.year});
}

void laySupplierOrderLines(QTableView& grid) {
  // Widths follow the SELECT's order: the third, 4000, is Descrizione and the fourteenth, 500, is
  // Sco2. A column inserted earlier needs its width inserted here too.
  layLineGrid(grid, 200, {300, 800, 4000, 350, 450, 800, 800, 900, 900, 600, 1500, 900, 500, 500});
}

}  // namespace orva::purchase
