#pragma once

#include "documents/DocumentTables.h"

class QTableView;

namespace orva {
class GridModel;
}
namespace orva::db {
class Database;
}

namespace orva::purchase {

// The lines of a supplier order as both order entries show them, by line
// number: Ns, Codice, Descrizione, UM, UMA, Q_ord, Q_con, CostoF, Totale,
// iva, Ean, CostoB, Sco1..Sco3, Stato, SM and the line's keys and notes.
void reloadSupplierOrderLines(GridModel& lines, db::Database* data, const documents::DocumentKey& order);
// Their column widths.
void laySupplierOrderLines(QTableView& grid);

}  // namespace orva::purchase
