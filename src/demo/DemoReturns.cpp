/*
 * Writes each fixed return line by line through writeReturnLine, after checking that its number is
 * free and its supplier exists. The header is built once for each return and copied into every
 * line's request, and the number held after one line goes into the next. A line that is not
 * written ends the run with false.
 */
#include "demo/DemoReturns.h"

#include <QDate>

#include "app/procedures/Ean.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "purchase/returns/ReturnDocument.h"

namespace orva::admin {

namespace demo_returns {

// Quantity and price are text with a decimal comma, as typed in the entry. `byBarcode` adds the
// barcode to the item code and does not replace it.
struct Line {
  const char* item;
  bool byBarcode;
  const char* quantity;
  const char* price;
  const char* vat;
  const char* state;
};

struct Return {
  int number;
  int month, day;
  int supplier;
  Line lines[2];
};

const Return kReturns[] = {
    // Damaged pasta sent back by barcode, oil by its code.
    {1, 2, 12, 1, {{"1", true, "24", "0,62", "04", "V"}, {"3", false, "2", "5,40", "04", "V"}}},
    // Cheese past its date, the supplier's free piece with it.
    {2, 3, 3, 2, {{"4", true, "3", "14,80", "04", "V"}, {"4", true, "1", "14,80", "04", "O"}}},
    // Wine of the wrong vintage.
    {3, 3, 20, 3, {{"6", true, "6", "3,90", "22", "V"}, {}}},
};

}  // namespace demo_returns

bool addDemoReturns(db::Database& data, int company, int currentYear) {
  using namespace demo_returns;
  const QString series = documents::typeSeries(data, documents::doccode::kDdtResFor, QStringLiteral("BR"));
  documents::DocumentStore returns(data, documents::kSupplierReturns);
  for (const Return& r : kReturns) {
    const documents::DocumentKey key{company, currentYear, r.number, series};
    // Only the header is looked at: a return that has one is skipped even if some of its lines are
    // absent.
    if (returns.headerExists(key)) continue;
    const std::optional<master::SupplierRecord> supplier = master::readSupplier(data, r.supplier);
    if (!supplier) continue;
    purchase::ReturnHeader h;
    h.key = key;
    h.dateText = QDate(currentYear, r.month, r.day).toString(QStringLiteral("dd/MM/yyyy"));
    h.supplier = r.supplier;
    h.supplierName = supplier->dscfornitore;
    h.priceList = supplier->codlif.value_or(QString());
    h.documentType = documents::doccode::kDdtResFor;
    h.agent = supplier->agefor.value_or(0);
    for (const Line& l : r.lines) {
      // Skips the empty slot of a return with one line.
      if (l.item == nullptr) continue;
      purchase::ReturnLineRequest request;
      request.header = h;
      const QString item = QString::fromLatin1(l.item);
      request.entry = {item, l.byBarcode ? caleanCode(item) : QString(), {}, QString::fromLatin1(l.quantity),
                       QString::fromLatin1(l.price), QString(), QString::fromLatin1(l.vat), QStringLiteral("PZ")};
      auto card = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
      // The description stays empty when the item is not found, and the line is still sent.
      if (card.seek(item)) request.entry.description = card.text(QStringLiteral("desart"));
      request.state = QString::fromLatin1(l.state);
      const purchase::ReturnLineResult written = purchase::writeReturnLine(data, request);
      if (!written.written()) return false;
      // Has to be set before the next line copies the header, so that this line joins the same
      // return.
      h.heldNumber = written.number;
    }
  }
  return true;
}

}  // namespace orva::admin
