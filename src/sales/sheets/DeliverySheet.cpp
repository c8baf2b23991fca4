/*
 * Stores, reads and deletes monthly delivery sheets, and handles the column tables and last prices
 * that go with them. A sheet is a header with one divisor per column plus a fixed set of day
 * lines, created together with its number in one transaction. The methods that write open their
 * own transaction and commit at the end, so an early return leaves their work uncommitted. Columns
 * count from 0 in the code, while the quantity fields and the column reported to the caller count
 * from 1.
 */
#include "sales/sheets/DeliverySheet.h"

#include "documents/Numbering.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentHeader.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/FieldValues.h"
#include "documents/LastPrice.h"
#include "documents/LineWriter.h"
#include "documents/SoldItem.h"
#include "items/card/ItemRecord.h"
#include "platform/db/Database.h"
#include "platform/db/RecordReferences.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

namespace delivery_sheet {

// Divisor fields count from 0, unlike the quantity fields: column 0 has its divisor in d0 and its
// quantity in qta01.
QString divisorField(int column) { return QStringLiteral("d%1").arg(column); }

// Serves look-ups made before the series is known; readSheet puts the stored series into the key
// it returns.
documents::DocumentKey sheetKey(int company, int year, int32_t number) { return {company, year, number, QString()}; }

documents::FieldValues headerFields(const SheetHeader& h) {
  documents::DocumentHeader stored;
  stored.date = h.date;
  stored.customerName = documents::storedCustomerName(h.customerName);
  stored.customer = h.customer;
  stored.site = h.site;
  stored.siteName = h.siteName.left(45);
  stored.clerk = h.clerk;
  stored.priceList = h.priceList;
  stored.agent = h.agent;
  stored.payment = h.payment;
  stored.carrier = h.carrier;
  stored.documentType = documents::storedDocumentType(h.documentType);
  documents::FieldValues f = documents::headerFields(stored);
  // The month fields belong to sheets alone and are added to the common header fields. The name is
  // brought to exactly 12 characters: Maggio gets six blanks, and a longer text would be cut.
  f.set(QStringLiteral("mese"), h.month)
      .set(QStringLiteral("desmese"), h.monthName.leftJustified(12, u' ', true));
  for (int k = 0; k < kSheetColumns; ++k) f.set(divisorField(k), h.divisors[size_t(k)]);
  return f;
}

}  // namespace delivery_sheet

// Adds what a sheet needs at its creation: series, state and reason. When saveSheet rewrites a
// sheet it passes the header fields without these.
documents::FieldValues newSheetFields(const QString& series, const SheetHeader& header) {
  documents::FieldValues values;
  values.set(QStringLiteral("codtipdoc"), series)
      .set(QStringLiteral("regis"), QStringLiteral(""))
      .set(QStringLiteral("flagfa"), documents::state::kInProgress)
      .set(QStringLiteral("causa"), QStringLiteral("Vendita"));
  const documents::FieldValues fields = delivery_sheet::headerFields(header);
  for (const auto& [name, value] : fields.entries()) values.set(name, value);
  return values;
}

const QStringList& sheetMonthNames() {
  static const QStringList names{
      QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),     QStringLiteral("Aprile"),
      QStringLiteral("Maggio"),  QStringLiteral("Giugno"),   QStringLiteral("Luglio"),    QStringLiteral("Agosto"),
      QStringLiteral("Settembre"), QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
  return names;
}

// Months count from 1, so 1 gives Gennaio at index 0; 0 or 13 gives an empty name.
QString sheetMonthName(int month) { return month >= 1 && month <= 12 ? sheetMonthNames().at(month - 1) : QString(); }

// Two digits with a leading zero: column 0 gives qta01, column 9 would give qta10.
QString quantityField(int column) { return QStringLiteral("qta%1").arg(column + 1, 2, 10, QChar(u'0')); }

// A key with number 0 asks for a new sheet, any other number for a rewrite of that sheet's header.
// Where a store step fails, the result goes back with the outcome it was constructed with.
SheetSave saveSheet(db::Database& data, const documents::DocumentKey& key, const SheetHeader& header) {
  using namespace delivery_sheet;
  SheetSave result;
  if (key.year == 0) {
    result.outcome = SheetSaveOutcome::ZeroYear;
    return result;
  }
  db::Transaction tx(data);
  documents::DocumentStore sheets(data, documents::kDeliverySheets);
  if (key.number != 0) {
    if (!sheets.headerExists(key)) {
      result.outcome = SheetSaveOutcome::Missing;
      return result;
    }
    // The outcome is set after the commit, so Rewritten is reported just for a header that is
    // really stored.
    if (!sheets.saveHeader(key, headerFields(header)) || !tx.commit()) return result;
    result.outcome = SheetSaveOutcome::Rewritten;
    result.number = key.number;
    return result;
  }
  documents::Numbering numbering(data);
  // The number is a proposal at this point; the counter itself is moved by afterSave further down.
  const std::optional<int32_t> next = numbering.proposeNext(key.counter());
  if (!next) {
    result.outcome = SheetSaveOutcome::NoCounter;
    return result;
  }
  const documents::DocumentKey created{key.company, key.year, *next, key.series};
  // A counter set back by hand would give a number some sheet already has.
  if (sheets.headerExists(created)) {
    result.outcome = SheetSaveOutcome::NumberUsed;
    result.number = *next;
    return result;
  }
  if (!sheets.createHeader(created, newSheetFields(key.series, header))) return result;
  documents::RunLine day{created, 0, {}, std::nullopt, std::nullopt, {}, std::nullopt};
  day.newLine = true;
  // All day lines are written at creation, numbered from 1 to kSheetDays, with the same record
  // reused and its line number serving as loop counter.
  for (day.lineNo = 1; day.lineNo <= kSheetDays; ++day.lineNo)
    if (!documents::writeRunLine(data, documents::kDeliverySheetVariants, sheets, day)) return result;
  // The counter moves in the same transaction as header and lines, so a failed save does not use
  // up the number.
  if (numbering.afterSave(created.counter(), created.number) == documents::CounterChange::Failed || !tx.commit())
    return result;
  result.outcome = SheetSaveOutcome::Created;
  result.number = created.number;
  return result;
}

std::optional<StoredSheet> readSheet(db::Database& data, int company, int year, int32_t number) {
  using namespace delivery_sheet;
  const std::optional<db::Recordset> h =
      documents::DocumentStore(data, documents::kDeliverySheets).header(sheetKey(company, year, number));
  if (!h) return std::nullopt;
  StoredSheet s;
  // The stored series completes the key; deleteSheet needs it for the reference check, the
  // deletion and the counter.
  s.key = {company, year, number, h->text(QStringLiteral("codtipdoc")).trimmed()};
  s.date = h->date(QStringLiteral("dataor"));
  s.customer = int32_t(h->number(QStringLiteral("cliente")));
  s.customerName = h->text(QStringLiteral("dsccliente"));
  s.site = int(h->number(QStringLiteral("codsede")));
  s.siteName = h->text(QStringLiteral("dscsede"));
  s.priceList = h->text(QStringLiteral("codlis"));
  s.agent = int32_t(h->number(QStringLiteral("agente")));
  s.carrier = int32_t(h->number(QStringLiteral("codtra")));
  s.clerk = int(h->number(QStringLiteral("commesso")));
  s.month = int(h->number(QStringLiteral("mese")));
  s.monthName = h->text(QStringLiteral("desmese"));
  s.state = h->text(QStringLiteral("flagfa")).trimmed();
  // A null divisor is skipped, so that column keeps the value StoredSheet starts with.
  for (int k = 0; k < kSheetColumns; ++k)
    if (!h->isNull(divisorField(k))) s.divisors[size_t(k)] = int(h->number(divisorField(k)));
  return s;
}

namespace delivery_sheet {
// A day the clerk filled: a quantity in a column, or a lot.
bool dayFilled(const db::Recordset& day) {
  // The test is for zero, so a negative quantity also counts as filled; a lot made of blanks does
  // not.
  for (int k = 0; k < kSheetColumns; ++k)
    if (!day.money(quantityField(k)).isZero()) return true;
  for (const char* lot : {"lotto", "lo1", "lo2", "lo3", "lo4"})
    if (!day.text(QString::fromLatin1(lot)).trimmed().isEmpty()) return true;
  return false;
}
bool notInvoiced(const db::Recordset& header) {
  return header.text(QStringLiteral("flagfa")).trimmed() == documents::state::kInProgress;
}
}  // namespace delivery_sheet

documents::EmptyDocumentRule emptySheetRule() {
  return {.holds = &delivery_sheet::dayFilled, .begun = &delivery_sheet::notInvoiced};
}

// The sheet is read first because the caller does not give its series.
SheetDeletion deleteSheet(db::Database& data, int company, int year, int32_t number) {
  db::Transaction tx(data);
  const std::optional<StoredSheet> sheet = readSheet(data, company, year, number);
  if (!sheet) return SheetDeletion::Missing;
  switch (db::recordUse(data, QStringLiteral("ddctes"), {company, year, number, sheet->key.series})) {
    case db::RecordUse::Used: return SheetDeletion::Invoiced;
    // When it cannot be told whether another record refers to the sheet, nothing is deleted.
    case db::RecordUse::Unknown: return SheetDeletion::Failed;
    case db::RecordUse::Unused: break;
  }
  documents::DocumentStore sheets(data, documents::kDeliverySheets);
  // Lines go before the header, then the counter is told. The first step that fails skips the
  // rest, the commit included.
  if (!sheets.deleteLines(sheet->key) || !sheets.deleteHeader(sheet->key) ||
      documents::Numbering(data).afterDelete(sheet->key.counter(), number) == documents::CounterChange::Failed || !tx.commit())
    return SheetDeletion::Failed;
  return SheetDeletion::Deleted;
}

// The position in the sorted result decides the column, not the value of colonna: rows with 1, 3
// and 7 fill columns 0, 1 and 2. rowid settles equal values, rows beyond kSheetColumns are
// ignored, and columns without a row stay empty.
PerColumn<QString> sheetColumnItems(db::Database& data) {
  PerColumn<QString> items;
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT articolo FROM ddctab ORDER BY colonna, rowid"), {});
  for (int k = 0; k < kSheetColumns && !rs.eof(); ++k, rs.moveNext())
    items[size_t(k)] = documents::paddedCode(rs.text(QStringLiteral("articolo")), 15);
  return items;
}

bool addDefaultCustomerColumns(db::Database& data, int32_t customer) {
  db::Transaction tx(data);
  // One existing row is enough to leave the customer's table alone, so calling this on each
  // opening does not add the defaults twice.
  if (data.scalar(QStringLiteral("SELECT COUNT(*) FROM ddctabcli WHERE codcli = ?"), {customer}).toInt() > 0)
    return tx.commit();
  for (int column = 1; column <= kSheetColumns; ++column) {
    // The first two columns get a heading, the others a null one.
    const QVariant heading = column == 1   ? QVariant(QStringLiteral("UOVA"))
                             : column == 2 ? QVariant(QStringLiteral("LOTTO"))
                                           : QVariant();
    if (!data.exec(QStringLiteral("INSERT INTO ddctabcli (codcli, colonna, des1) VALUES (?, ?, ?)"),
                   {customer, column, heading}))
      return false;
  }
  return tx.commit();
}

// Adds up each quantity column over all lines and counts the lines, empty ones included. Each lot
// is followed by a slash: lots A1, blank and B2 give A1/B2/.
SheetDays sumSheetDays(db::Database& data, int company, int year, int32_t number) {
  SheetDays days;
  auto rs = documents::DocumentStore(data, documents::kDeliverySheets)
                .lines(delivery_sheet::sheetKey(company, year, number));
  for (; !rs.eof(); rs.moveNext()) {
    ++days.rows;
    for (int k = 0; k < kSheetColumns; ++k) days.totals[size_t(k)] += rs.money(quantityField(k));
    const QString lot = rs.text(QStringLiteral("lotto")).trimmed();
    if (!lot.isEmpty()) days.lots += lot + u'/';
  }
  return days;
}

// Records the typed prices as the customer's last prices, all or none. If columns 1 and 2 are
// written and the item of column 3 is unknown, the result names column 3 and the first two are not
// committed.
SheetPrices recordSheetPrices(db::Database& data, int company, int32_t customer, const QDate& date,
                              const PerColumn<QString>& columnItems, const PerColumn<Currency>& totals,
                              const PerColumn<ColumnPrice>& prices) {
  SheetPrices result;
  db::Transaction tx(data);
  for (int k = 0; k < kSheetColumns; ++k) {
    const QString& code = columnItems[size_t(k)];
    const ColumnPrice& typed = prices[size_t(k)];
    // A column without an item, or with no price or a zero one, is passed over and is no error.
    if (code.trimmed().isEmpty() || !typed.price || typed.price->isZero()) continue;
    const std::optional<items::ItemRecord> item = items::readItem(data, code);
    if (!item) {
      result.outcome = SheetPricesOutcome::UnknownItem;
      result.column = k + 1;
      result.item = code.trimmed();
      return result;
    }
    const QString ean = documents::firstBarcode(data, code);
    documents::FieldValues f;
    f.set(QStringLiteral("quantita"), totals[size_t(k)])
        .set(QStringLiteral("descrizione"), item->desart.value_or(QString()).left(35))
        .set(QStringLiteral("sconto"), typed.discount.value_or(Currency()))
        .set(QStringLiteral("colli"), QVariant())
        .set(QStringLiteral("iva"), item->ivart.value_or(QString()))
        .set(QStringLiteral("eanrig"), ean.isEmpty() ? QVariant() : QVariant(ean))
        .set(QStringLiteral("unitam"), item->umart.value_or(QString()))
        .set(QStringLiteral("imballo"), item->imbart ? QVariant(*item->imbart) : QVariant())
        .set(QStringLiteral("costof"), item->cofart.value_or(Currency()))
        .set(QStringLiteral("prezzo"), *typed.price);
    const documents::LastPriceSale sale{company, customer, documents::paddedCode(code, 15), date, f};
    // Any answer other than Failed lets the loop go on to the next column.
    if (documents::recordLastPrice(data, sale, documents::kDeliverySheetVariants.keepNewerLastPrice) ==
        documents::LastPriceWrite::Failed)
      return result;
  }
  if (!tx.commit()) return result;
  result.outcome = SheetPricesOutcome::Written;
  return result;
}

}  // namespace orva::sales
