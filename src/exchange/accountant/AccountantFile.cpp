/*
 * Builds the accountant's fixed-width file and moves the protocol counter along with it. A run
 * first collects its entries, each a document with its finished party record and a possible
 * refusal, from the invoices or from the purchase first notes. It then works out the numbers the
 * header announces and hands a plan to runExport(), through which the file is written and the
 * counter taken. Header numbers, protocol fields and the stored counter all come from one start
 * and the entry count, so the entries must not change once collected. A refusal travels as text,
 * and an empty one means there is none.
 */
#include "exchange/accountant/AccountantFile.h"

#include <QVariantList>
#include <limits>
#include <map>
#include <vector>

#include "documents/DocumentTypes.h"
#include "exchange/ExportRun.h"
#include "exchange/ExportedInvoices.h"
#include "exchange/FirstNoteRows.h"
#include "exchange/accountant/AccountantMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/files/FixedRecord.h"
#include "platform/format/ItalianDate.h"

namespace orva::exchange {

namespace accountant_file {

// Key (`tipo`) of the `parametri` row whose `cliente` column holds the last protocol number given,
// not a customer.
const QString kCounterRow = QStringLiteral("01A");
constexpr int kRecordLength = 400;
// The purchase run counts its protocol numbers in 16 bits.
constexpr int64_t kLastPurchaseProtocol = 32767;

const RecordLayout& headerLayout() {
  static const RecordLayout layout = RecordLayout(kRecordLength)
                                         .text(QStringLiteral("tag"), 6)
                                         .text(QStringLiteral("date"), 10)
                                         .at(116)
                                         .text(QStringLiteral("first"), 6)
                                         .text(QStringLiteral("last"), 6)
                                         .text(QStringLiteral("fixed"), 2)
                                         .text(QStringLiteral("kind"), 1)
                                         .text(QStringLiteral("closing"), 1);
  return layout;
}

// Where each of the thirteen amounts of a document record goes.
constexpr int kVatAmountAt[] = {36, 49, 62, 75, 88};
// Each amount is 13 characters wide and the blocks touch: 36 + 5 × 13 = 101 starts the taxable
// amounts, and 101 + 5 × 13 = 166 the total taxable.
constexpr int kTaxableAt[] = {101, 114, 127, 140, 153};
constexpr int kTotalTaxableAt = 166, kTotalVatAt = 179, kTotalAt = 283;
// Amount fields no document fills, though they still show a formatted zero. The step from 270 to
// 296 leaves room for the document total at 283.
constexpr int kZeroOffsets[] = {218, 231, 244, 257, 270, 296, 340};

// The name comes from the offset, so layout and lookups agree as long as both go through the
// constants above.
QString amountField(int offset) { return QStringLiteral("amount%1").arg(offset); }

// The codes follow the kind and the fixed "1 " and end at 23 + 1 + 2 + 5 × 2 = 36, just where the
// first VAT amount starts. A wider field before them would run into the amounts, which are placed
// by offset.
const RecordLayout& documentLayout() {
  static const RecordLayout layout = [] {
    RecordLayout l(kRecordLength);
    l.text(QStringLiteral("protocol"), 6).text(QStringLiteral("date"), 10).text(QStringLiteral("party"), 4);
    l.at(23).text(QStringLiteral("kind"), 1).text(QStringLiteral("one"), 2);
    for (int k = 1; k <= 5; ++k) l.text(QStringLiteral("iva0%1").arg(k), 2);  // as the table names them
    for (int k = 0; k < 5; ++k) {
      l.at(kVatAmountAt[k]).text(amountField(kVatAmountAt[k]), 13);
      l.at(kTaxableAt[k]).text(amountField(kTaxableAt[k]), 13);
    }
    for (int offset : {kTotalTaxableAt, kTotalVatAt, kTotalAt}) l.at(offset).text(amountField(offset), 13);
    for (int offset : kZeroOffsets) l.at(offset).text(amountField(offset), 13);
    return l;
  }();
  return layout;
}

// The fields run back to back for 6 + 30 + 11 + 16 + 30 + 25 + 5 + 2 = 125 of the 400 characters,
// so changing one width shifts every field after it.
const RecordLayout& partyLayout() {
  static const RecordLayout layout = RecordLayout(kRecordLength)
                                         .text(QStringLiteral("tag"), 6)
                                         .text(QStringLiteral("name"), 30)
                                         .text(QStringLiteral("piva"), 11)
                                         .text(QStringLiteral("codfis"), 16)
                                         .text(QStringLiteral("indirizzo"), 30)
                                         .text(QStringLiteral("citta"), 25)
                                         .text(QStringLiteral("cap"), 5)
                                         .text(QStringLiteral("provincia"), 2);
  return layout;
}

// The text form (yyyy-MM-dd) in which the purchase query gets its bounds for `datare`.
QString isoDay(int32_t day) { return dateOfDayNumber(day).toString(Qt::ISODate); }

// The columns of the five VAT slots of a document, named once.
struct SlotColumns {
  QString code[5], vat[5], taxable[5];
};
const SlotColumns& slotColumns() {
  static const SlotColumns columns = [] {
    SlotColumns c;
    for (int k = 0; k < 5; ++k) {
      c.code[k] = QStringLiteral("iva0%1").arg(k + 1);
      // `ims` columns hold the tax and `imp` columns the taxable amount. Slots count from 0 but
      // columns from 1, so slot 0 reads iva01, ims01 and imp01.
      c.vat[k] = QStringLiteral("ims0%1").arg(k + 1);
      c.taxable[k] = QStringLiteral("imp0%1").arg(k + 1);
    }
    return c;
  }();
  return columns;
}

// The fields of the document record a document fills, found once.
struct DocumentFields {
  const FixedField *protocol, *date, *party, *kind;
  const FixedField* code[5];
  const FixedField *vat[5], *taxable[5];
  const FixedField *totalTaxable, *totalVat, *total;
};
// The pointers lead into the static layout of documentLayout(), which is never rebuilt, so they
// stay valid for every record made later.
const DocumentFields& documentFields() {
  static const DocumentFields fields = [] {
    const RecordLayout& l = documentLayout();
    DocumentFields f{};
    f.protocol = l.field(u"protocol");
    f.date = l.field(u"date");
    f.party = l.field(u"party");
    f.kind = l.field(u"kind");
    for (int k = 0; k < 5; ++k) {
      // The code fields bear the same names as the table's columns, which is why slotColumns()
      // serves here too.
      f.code[k] = l.field(slotColumns().code[k]);
      f.vat[k] = l.field(amountField(kVatAmountAt[k]));
      f.taxable[k] = l.field(amountField(kTaxableAt[k]));
    }
    f.totalTaxable = l.field(amountField(kTotalTaxableAt));
    f.totalVat = l.field(amountField(kTotalVatAt));
    f.total = l.field(amountField(kTotalAt));
    return f;
  }();
  return fields;
}

// A document ready for the file: its fields, its party's record, and why
// the file cannot take it when it cannot.
struct Entry {
  AccountantDocument document;
  QByteArray party;
  // Sales entries leave this empty: their checks come when the record is built. For purchases it
  // is set while the rows are added up.
  QString refusal;
};

// Reads the row `rs` stands on, so a seek must have succeeded first. The values are matched to
// AccountantParty's members by position, so reordering that struct would put them in the wrong
// fields. Customers and suppliers differ only in the name column.
AccountantParty partyOf(const db::Recordset& rs, const char* nameField) {
  return {rs.text(QString::fromLatin1(nameField)), rs.text(QStringLiteral("piva")), rs.text(QStringLiteral("codfis")),
          rs.text(QStringLiteral("indirizzo")),    rs.text(QStringLiteral("citta")), rs.text(QStringLiteral("cap")),
          rs.text(QStringLiteral("provincia"))};
}

// The company's invoices and credit notes of the range whose customer exists.
std::vector<Entry> salesEntries(db::Database& data, const AccountantRequest& request) {
  std::vector<Entry> entries;
  const ExportedInvoices taken = exportedInvoices(request.company, request.from, request.to);
  auto rows = db::Recordset::query(
      data,
      QStringLiteral("SELECT cliente, numero, codtipdoc, dataor, tipodoc, iva01, iva02, iva03, iva04, iva05, "
                     "ims01, ims02, ims03, ims04, ims05, imp01, imp02, imp03, imp04, imp05, totimp, totiva, totale "
                     "FROM fatte") +
          taken.where + QStringLiteral(" ORDER BY dataor, numero"),
      taken.params);
  auto customers = db::Recordset::table(data, QStringLiteral("clienti"), QStringLiteral("primary"));
  for (; !rows.eof(); rows.moveNext()) {
    AccountantDocument d;
    d.party = int32_t(rows.number(QStringLiteral("cliente")));
    // The seek also places `customers` on the row that partyOf() reads below.
    if (!customers.seek(QVariant(d.party))) continue;
    d.number = rows.number(QStringLiteral("numero"));
    d.series = rows.text(QStringLiteral("codtipdoc"));
    d.date = rows.date(QStringLiteral("dataor"));
    // The two-string arg() fills both places in one pass, so a percent marker inside the series is
    // not replaced by the date.
    d.name = kTextAccountantSale.arg(d.number).arg(d.series.trimmed(), formatDate(d.date));
    d.type = rows.text(QStringLiteral("tipodoc"));
    // Only the first eight characters count, so a longer type that starts this way is a credit
    // note too. The flag later changes the signs, writes "C" as the kind and keeps the document
    // out of the run's total.
    d.creditNote = d.type.left(8) == u"NCREDCLI";
    for (int k = 0; k < 5; ++k) {
      d.vat[k] = rows.text(slotColumns().code[k]);
      d.vatAmounts[k] = rows.money(slotColumns().vat[k]);
      d.taxable[k] = rows.money(slotColumns().taxable[k]);
    }
    d.totalTaxable = rows.money(QStringLiteral("totimp"));
    d.totalVat = rows.money(QStringLiteral("totiva"));
    d.total = rows.money(QStringLiteral("totale"));
    // The party record is made now because the next seek moves `customers` to another row.
    entries.push_back({d, accountantPartyRecord(partyOf(customers, "dsccliente")), {}});
  }
  return entries;
}

// A purchase registration as one document: its supplier and date from its
// row 1, its VAT slots one a VAT code (the taxable rows and the tax rows of
// the code added up), its total the amount of row 1.
QString purchaseDocument(const FirstNoteRow* rows, size_t count, AccountantDocument& d) {
  const FirstNoteRow& head = rows[0];
  d.party = int32_t(head.subAccount);
  d.date = head.documentDate;
  // Set before any refusal can return, since the message to the user names the document by it.
  d.name = kTextAccountantPurchase.arg(head.documentNumber.trimmed(), formatDate(d.date)).arg(head.registration);
  d.total = head.amount();
  // Slots are given in the order codes first appear: rows with codes 22, 10, 22 go to slots 0, 1,
  // 0, and the two rows of 22 add up.
  std::map<int, int> slotOfCode;
  // Watches all the additions below; whether any left the money range is asked once, after the
  // loop.
  CheckedMoney sums;
  for (size_t i = 0; i < count; ++i) {
    const FirstNoteRow& row = rows[i];
    // Rows without a VAT code, or with a role other than "M" (taxable) and "I" (tax), add to no
    // slot and no total.
    if (!row.vatCode || (row.vatRole != u"M" && row.vatRole != u"I")) continue;
    auto slot = slotOfCode.find(*row.vatCode);
    if (slot == slotOfCode.end()) {
      // Tested only for a code not met before, so a document may have any number of rows but at
      // most five distinct codes.
      if (slotOfCode.size() == 5) return kWhyAccountantVatSlots;
      // The record gives a code two characters; one digit is filled up with a zero, so 4 becomes
      // "04".
      if (*row.vatCode < 0 || *row.vatCode > 99) return kWhyAccountantVatCode.arg(*row.vatCode);
      // The size is taken before the insertion, so it is the index of the next free slot: 0 for
      // the first code.
      slot = slotOfCode.emplace(*row.vatCode, int(slotOfCode.size())).first;
      d.vat[slot->second] = QString::number(*row.vatCode).rightJustified(2, u'0');
    }
    const bool taxable = row.vatRole == u"M";
    sums.add(taxable ? d.taxable[slot->second] : d.vatAmounts[slot->second], row.amount());
    sums.add(taxable ? d.totalTaxable : d.totalVat, row.amount());
  }
  if (!sums.inRange()) return kWhyAccountantAmount.arg(exportAmountText(d.totalTaxable));
  return {};
}

// The company's purchase VAT registrations of the range whose supplier exists.
std::vector<Entry> purchaseEntries(db::Database& data, const AccountantRequest& request) {
  std::vector<Entry> entries;
  // The order puts the rows of a registration side by side with its lowest line first. Both the
  // row-1 test below and purchaseDocument(), which takes its head from rows[0], depend on it.
  const std::vector<FirstNoteRow> rows = readFirstNoteRows(
      data,
      QStringLiteral("codutente = ? AND registro = 'RA' AND tipoiva = 'I' AND datare >= ? AND datare <= ?"),
      {request.company, isoDay(request.from), isoDay(request.to)}, QStringLiteral("datare, codpnota, nriga"));
  auto suppliers = db::Recordset::table(data, QStringLiteral("fornitori"), QStringLiteral("primary"));
  // A span that starts on another line is skipped, as it has no row to name the supplier and give
  // the total.
  for (const RegistrationSpan& r : registrationsOf(rows)) {
    // The supplier is named by the registration's row 1.
    if (rows[r.first].line != 1 || !suppliers.seek(QVariant(qlonglong(rows[r.first].subAccount)))) continue;
    Entry e;
    // A refused registration still becomes an entry, so the run reports it instead of silently
    // leaving it out.
    e.refusal = purchaseDocument(&rows[r.first], r.end - r.first, e.document);
    e.party = accountantPartyRecord(partyOf(suppliers, "dscfornitore"));
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace accountant_file

using namespace accountant_file;

std::optional<QString> accountantAmount(Currency value) {
  // Raw units are ten-thousandths, so after rounding to cents the division leaves no remainder:
  // 1234.5 is raw 12,345,000 and gives 123,450 cents.
  const int64_t cents = value.round2AwayFromZero().raw() / 100;
  // Adding one before the negation keeps even the lowest int64 from overflowing: -5 gives -(-4) +
  // 1 = 5.
  const uint64_t magnitude = cents < 0 ? uint64_t(-(cents + 1)) + 1 : uint64_t(cents);
  // Made in place, right to left: every record holds a dozen amounts.
  char16_t text[32];
  // `at` is the index of the first character written so far and moves down from the end of the
  // buffer.
  int at = 32;
  text[--at] = char16_t(u'0' + magnitude % 10);
  text[--at] = char16_t(u'0' + magnitude / 10 % 10);
  text[--at] = u',';
  const int comma = at;
  uint64_t whole = magnitude / 100;
  // Runs at least once, so amounts below one still get their zero: 5 cents become "0,05".
  do {
    text[--at] = char16_t(u'0' + whole % 10);
    whole /= 10;
  } while (whole);
  if (cents < 0) text[--at] = u'-';
  // `comma - at` counts the digits and the sign: 9999999999,99 just fits, while the same amount
  // below zero needs 11 places and gives nothing.
  if (comma - at > 10) return std::nullopt;
  while (comma - at < 10) text[--at] = u' ';
  // Always 13 characters here: ten places, the comma and two decimals.
  return QString(reinterpret_cast<const QChar*>(text + at), 32 - at);
}

std::optional<QString> protocolText(int64_t number) {
  if (number < 0 || number > 999999) return std::nullopt;
  return QString::number(number).rightJustified(6, u' ');
}

std::optional<QString> ownProtocol(int64_t number, const QString& series, const QString& type) {
  using namespace documents::doccode;
  const QString kind = type.trimmed();
  QChar letter;
  // The series decides before the type: a document of series "NC" gets N whatever its type says.
  if (series == u"I1") letter = u'I';
  else if (series == u"F1") letter = u'D';
  else if (series == u"NC") letter = u'N';
  else if (kind == kFattImm || kind == kFattImmNm) letter = u'I';
  else if (kind == kFattDiff) letter = u'D';
  else if (kind == kNcredCli) letter = u'N';
  else return QString(6, u' ');
  // Tested only once a letter is found, so a document of another kind gets its blanks however
  // large its number. Number 37 of series "F1" becomes "A  37D".
  if (number < 0 || number > 9999) return std::nullopt;
  return u'A' + QString::number(number).rightJustified(4, u' ') + letter;
}

QByteArray accountantHeader(const QDate& today, const QString& first, const QString& last, AccountantKind kind) {
  FixedRecord header(headerLayout());
  header.setText(u"tag", u"******");
  header.setText(u"date", formatDate(today));
  header.setText(u"first", first);
  header.setText(u"last", last);
  header.setText(u"fixed", u"N ");
  header.setText(u"kind", kind == AccountantKind::Sales ? u"1" : u"2");
  header.setText(u"closing", u"N");
  return header.bytes();
}

std::optional<QByteArray> accountantDocumentRecord(const AccountantDocument& d, const QString& protocol,
                                                   QString* why) {
  // What every document record holds alike is written once.
  static const FixedRecord blank = [] {
    FixedRecord r(documentLayout());
    r.setText(u"one", u"1 ");
    // Zero always fits its field, so the optional is read without a test.
    for (int offset : kZeroOffsets) r.setText(amountField(offset), *accountantAmount(Currency()));
    return r;
  }();
  // The field has four places, filled with zeros on the left: 37 is written "0037".
  if (d.party < 0 || d.party > 9999) {
    *why = kWhyAccountantParty.arg(d.party);
    return std::nullopt;
  }
  const DocumentFields& f = documentFields();
  // Works on a copy, so the shared blank never keeps one document's values for the next.
  FixedRecord record = blank;
  record.setText(*f.protocol, protocol);
  record.setText(*f.date, formatDate(d.date));
  record.setText(*f.party, QString::number(d.party).rightJustified(4, u'0'));
  record.setText(*f.kind, d.creditNote ? u"C" : u"F");
  for (int k = 0; k < 5; ++k) {
    QString code = d.vat[k];
    // Only the first slot has a default code; the others are written as they stand, blank or not.
    if (k == 0 && code.trimmed().isEmpty()) code = QStringLiteral("04");
    record.setText(*f.code[k], code);
  }
  // An invoice of no amount still shows one cent.
  const Currency total = !d.creditNote && d.total.isZero() ? Currency::fromRaw(100) : d.total;
  // Pairs all thirteen filled fields with their values, so that the sign change, the width test
  // and the refusal are the same for each.
  const std::pair<const FixedField*, Currency> amounts[] = {
      {f.vat[0], d.vatAmounts[0]}, {f.vat[1], d.vatAmounts[1]}, {f.vat[2], d.vatAmounts[2]},
      {f.vat[3], d.vatAmounts[3]}, {f.vat[4], d.vatAmounts[4]}, {f.taxable[0], d.taxable[0]},
      {f.taxable[1], d.taxable[1]}, {f.taxable[2], d.taxable[2]}, {f.taxable[3], d.taxable[3]},
      {f.taxable[4], d.taxable[4]}, {f.totalTaxable, d.totalTaxable}, {f.totalVat, d.totalVat},
      {f.total, total}};
  for (const auto& [field, value] : amounts) {
    // The change applies to slots and totals alike: a credit note of 100 shows "-100,00", and one
    // stored below zero comes out positive. The minus takes a place, so a credit note can be
    // refused where an invoice of the same amount fits.
    const Currency amount = d.creditNote ? -value : value;
    const std::optional<QString> text = accountantAmount(amount);
    if (!text) {
      *why = kWhyAccountantAmount.arg(exportAmountText(amount));
      return std::nullopt;
    }
    record.setText(*field, *text);
  }
  return record.bytes();
}

QByteArray accountantPartyRecord(const AccountantParty& p) {
  FixedRecord party(partyLayout());
  party.setText(u"tag", u"AAAAAA");
  party.setText(u"name", p.name);
  party.setText(u"piva", p.vatNumber);
  party.setText(u"codfis", p.taxCode);
  party.setText(u"indirizzo", p.address);
  party.setText(u"citta", p.city);
  party.setText(u"cap", p.postCode);
  party.setText(u"provincia", p.province);
  return party.bytes();
}

std::optional<int64_t> storedProtocolNumber(db::Database& data) {
  const auto row = db::firstRowOf(data, QStringLiteral("SELECT cliente FROM parametri WHERE tipo = ?"), {kCounterRow});
  // A missing row is kept apart from a stored number: the run then has no counter to compare with
  // and reports `counterStored` as false.
  if (!row) return std::nullopt;
  return row->number(QStringLiteral("cliente"));
}

namespace accountant_file {

// The first and last numbers the header announces ("A00000", "ZZZZZZ"
// when the run keeps the documents' own numbers), or the refusal when the
// counter cannot hold the run's last number.
struct HeaderNumbers {
  QString first = QStringLiteral("A00000"), last = QStringLiteral("ZZZZZZ");
  QString refusal;
};
HeaderNumbers headerNumbers(const AccountantRequest& request, int64_t start, int64_t last, const Entry& lastEntry) {
  HeaderNumbers numbers;
  const bool sales = request.kind == AccountantKind::Sales;
  // Checked whether or not the run renumbers, because the counter moves on by every document in
  // both cases.
  if (last > (sales ? int64_t(std::numeric_limits<int32_t>::max()) : kLastPurchaseProtocol)) {
    numbers.refusal = kMsgAccountantCounterFull;
  } else if (request.renumber) {
    // Numbers only grow from a start of at least 0, so testing the last one covers them all. A
    // start of 999,998 with three documents would end at 1,000,001 and is refused before a file is
    // begun.
    if (!protocolText(last))
      numbers.refusal = kMsgAccountantDocumentRefused.arg(lastEntry.document.name, kWhyAccountantProtocol.arg(last));
    else {
      numbers.first = *protocolText(start + 1);
      numbers.last = *protocolText(last);
    }
  }
  return numbers;
}

// The three records of a document with protocol number `protocol`, or the
// refusal.
QString writeEntry(StagedFile& file, const Entry& e, const AccountantRequest& request, int64_t protocol) {
  const AccountantDocument& d = e.document;
  if (!e.refusal.isEmpty()) return kMsgAccountantDocumentRefused.arg(d.name, e.refusal);
  // When the documents keep their own numbers, `protocol` is not used for the field.
  const std::optional<QString> field = request.renumber ? protocolText(protocol) : ownProtocol(d.number, d.series, d.type);
  if (!field)
    return kMsgAccountantDocumentRefused.arg(
        d.name, request.renumber ? kWhyAccountantProtocol.arg(protocol) : kWhyAccountantOwnNumber);
  QString why;
  // `why` is filled only when no record comes back.
  const std::optional<QByteArray> record = accountantDocumentRecord(d, *field, &why);
  if (!record) return kMsgAccountantDocumentRefused.arg(d.name, why);
  file.writeLine(*record);
  file.writeLine(e.party);
  file.writeLine(QByteArrayLiteral("BBBBBB"));
  return {};
}

// The accountant's plan: the header and each document's three records, and
// the protocol counter moved by every document, while it still stands
// where the form saw it.
class AccountantPlan : public ExportPlan {
 public:
  // The plan keeps references to all its arguments but `start`, so they must outlive it;
  // writeAccountantFile() holds them until runExport() has returned.
  AccountantPlan(const AccountantRequest& request, const QString& path, const std::vector<Entry>& entries,
                 const HeaderNumbers& numbers, int64_t start, const RunStepReport& progress)
      : request_(request), path_(path), entries_(entries), numbers_(numbers), start_(start),
        last_(start + int64_t(entries.size())), progress_(progress) {}

  AccountantResult out;

  ExportResult& result() override { return out; }
  QStringList targets() const override { return {path_}; }

  bool write(const std::vector<StagedFile*>& files) override {
    // targets() names a single path, so the first staged file is the accountant file.
    StagedFile& file = *files[0];
    // The header goes first and announces the last number, which is why headerNumbers() has to run
    // before the plan.
    file.writeLine(accountantHeader(request_.today, numbers_.first, numbers_.last, request_.kind));
    CheckedMoney totals;
    const auto build = [&](int i) {
      const Entry& e = entries_[size_t(i)];
      // `start_` is the number before the first one given, so entry 0 gets `start_ + 1` and the
      // final entry gets `last_`.
      const QString refusal = writeEntry(file, e, request_, start_ + i + 1);
      // Credit notes are left out of the total, not subtracted from it. An invoice of zero adds
      // zero here, although its record shows 0,01.
      if (refusal.isEmpty() && !e.document.creditNote) totals.add(out.total, e.document.total);
      // Set before the refusal is returned, so after a refused document it holds that document's
      // party.
      out.lastParty = e.document.party;
      return refusal;
    };
    if (!buildEach(int(entries_.size()), build, progress_, out)) return false;
    // An overflow of the run's total is looked for only after all entries are added, so its
    // refusal carries the last document's name.
    if (totals.inRange()) return true;
    out.outcome = ExportOutcome::Refused;
    out.refusal = kMsgAccountantDocumentRefused.arg(entries_.back().document.name,
                                                    kWhyAccountantAmount.arg(exportAmountText(out.total)));
    return false;
  }

  bool takeCounters(db::Database& data) override {
    // Without a counter seen by the form there is nothing to compare, and a row that has since
    // vanished does not count as moved.
    if (request_.counterSeen) {
      const std::optional<int64_t> counter = storedProtocolNumber(data);
      if (counter && *counter != *request_.counterSeen) {
        out.outcome = ExportOutcome::Refused;
        // The message gives the counter and the next free number: with the counter at 50 it gets
        // 50 and 51.
        out.refusal = kMsgAccountantCounterMoved.arg(path_).arg(*counter).arg(*counter + 1);
        out.counterMovedTo = *counter;
        return false;
      }
    }
    // Stores `last_` itself, not an increment, so the counter follows the first number chosen for
    // the run.
    if (!data.exec(QStringLiteral("UPDATE parametri SET cliente = ? WHERE tipo = ?"),
                   {QVariant::fromValue<qlonglong>(last_), kCounterRow})) {
      out.outcome = ExportOutcome::NotSaved;
      return false;
    }
    // An UPDATE that matches no row still succeeds, so the row is read back to learn whether the
    // number was really stored.
    out.counterStored = storedProtocolNumber(data).has_value();
    return true;
  }

  void report() override {
    // Owed or lost, the counter moved: the form shows where it stands.
    if (!out.written() && out.outcome != ExportOutcome::Owed && out.outcome != ExportOutcome::Lost) return;
    // After any other outcome `lastNumber` keeps its initial 0, which is then not a counter value.
    out.exported = int(entries_.size());
    out.lastNumber = last_;
  }

 private:
  const AccountantRequest& request_;
  const QString& path_;
  const std::vector<Entry>& entries_;
  const HeaderNumbers& numbers_;
  const int64_t start_, last_;
  const RunStepReport& progress_;
};

}  // namespace accountant_file

AccountantResult writeAccountantFile(db::Database& data, const AccountantRequest& request, const QString& path,
                                     const RunStepReport& progress) {
  const std::vector<Entry> entries =
      request.kind == AccountantKind::Sales ? salesEntries(data, request) : purchaseEntries(data, request);
  // With no documents the default result is returned: no file is written and the counter is not
  // touched.
  if (entries.empty()) return {};
  // The header announces every document the file holds; the counter moves
  // on by every exported document, renumbered or not.
  const int64_t start = std::max<int64_t>(request.firstNumber, 1) - 1;
  // With first number 12 and three documents, `start` is 11 and `last` 14: the documents get 12,
  // 13 and 14, and 14 is stored as the counter.
  const int64_t last = start + int64_t(entries.size());
  const HeaderNumbers numbers = headerNumbers(request, start, last, entries.back());
  AccountantPlan plan(request, path, entries, numbers, start, progress);
  // Refused before runExport(), so nothing is staged and no transaction starts; the plan only
  // supplies the result to return.
  if (!numbers.refusal.isEmpty()) {
    plan.out.outcome = ExportOutcome::Refused;
    plan.out.refusal = numbers.refusal;
    return plan.out;
  }
  // The outcome is read from the plan's own result, which write(), takeCounters() and report()
  // fill in.
  runExport(data, plan, {request.probe, request.beforeTransaction});
  return plan.out;
}

}  // namespace orva::exchange
