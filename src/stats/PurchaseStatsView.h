#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <array>
#include <cstdint>

#include "documents/ListConditions.h"
#include "platform/types/Currency.h"
#include "print/PrintedDocument.h"

namespace orva::db {
class Database;
}

namespace orva::stats {

// What the three purchase viewers list and total, and what their prints
// take: the supplier statistics (`stafo01`), the purchases by item
// (`stafo02`) and the ABC list (`stati03`).

// A grid's query with its bound values.
using ListQuery = documents::ListQuery;

// ---- supplier statistics

// The supplier rows: "Codice", "Descrizione", "Mese01" .. "Mese12",
// "Totale", by name (rows without a name first).
const QString& supplierStatsQuery();
// Each month's sum over every row, exact; an empty amount counts 0.
std::array<Currency, 12> supplierMonthTotals(db::Database& data);
// A month total as its box shows it: "###,###,##0.00".
QString monthTotalText(Currency total);
// The print: every supplier row under the months' headings, then the
// months' totals (`m01` .. `m12`, as the boxes show them).
print::PrintedDocument supplierStatsDocument(db::Database& data, int company, const std::array<Currency, 12>& totals,
                                             const QDateTime& now);
inline constexpr const char* kSupplierStatsFigures[] = {"m01", "m02", "m03", "m04", "m05", "m06",
                                                        "m07", "m08", "m09", "m10", "m11", "m12"};

// ---- purchases by item

// The rows of `stafo02` under the list's names (codart, Descrizione, Q_tà,
// CostoM, Valcos, Imposta, Totale, Iva, Fornitore, Gruppo, tipart): all by
// description; a search by description (from the typed text on, by
// description) or by code (from the typed code on, by code). The typed
// text is bound, never pasted into the query.
ListQuery purchasesQuery();
ListQuery purchasesByDescription(const QString& typed);
ListQuery purchasesByCode(const QString& typed);

struct PurchaseTotals {
  Currency quantity, taxable, tax, total;
};
// The four totals over every row; an empty amount counts 0; the total is
// taxable + tax.
PurchaseTotals purchaseTotals(db::Database& data);

// The texts of the totals boxes, as the prints take them.
struct PurchaseTotalTexts {
  QString quantity, taxable, tax, total;
};
// The print of the rows of `query` (the grid as it stands), with the
// supplier, the group and the period text in the header.
print::PrintedDocument purchasesDocument(db::Database& data, int company, const ListQuery& query,
                                         const QString& supplier, const QString& group, const QString& period,
                                         const PurchaseTotalTexts& totals, const QDateTime& now);
inline constexpr const char* kPurchaseFigures[] = {"fornitore", "gruppo", "periodo",
                                                   "totqua",    "totimp", "totiva", "totale"};

// ---- ABC list

// The rows of `stati03` as the ABC list shows them (Codice, Descrizione, UM,
// Costo_F, Costo_MP, Quantità, Valore_Costo, Gruppo, and the purchase
// value `valven` last, for the order): by the sort choice "V" purchase
// value largest first, "Q" quantity largest first, "A" description
// descending; searches as the purchases list's.
ListQuery abcQuery(const QString& order);
ListQuery abcByDescription(const QString& typed);
ListQuery abcByCode(const QString& typed);

struct AbcTotals {
  bool any = false;  // the list had rows
  Currency quantity, value;
};
// The total quantity and cost value of the rows whose quantity is present.
AbcTotals abcTotals(db::Database& data);

// The print of the rows of `query`, the average cost and the cost value
// rounded to the cent, with the period text and the totals' texts.
print::PrintedDocument abcDocument(db::Database& data, int company, const ListQuery& query, const QString& period,
                                   const QString& quantityText, const QString& valueText, const QDateTime& now);
inline constexpr const char* kAbcFigures[] = {"periodo", "totqua", "totval"};

// "Acquisti dal " + first day + " Al " + last day (today when there is
// none); a first day not given shows nothing.
QString purchasePeriodText(int32_t from, int32_t to, const QDate& today);

}  // namespace orva::stats
