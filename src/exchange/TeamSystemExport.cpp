/*
 * Writes a company's VAT registrations as TeamSystem lines, one fixed-width line a registration.
 * The selected rows are read in one pass and split into spans; each span is checked by
 * teamSystemRefusal(), the parties are looked up, and only then does the plan given to runExport()
 * build the lines. The check and the line builder share vatSlotSums(), maskedAmount() and the
 * width constants, so what is checked is what is written: a change to one side must be made to the
 * other. The first row of a span acts as the registration's head and supplies its party, dates,
 * document number and total.
 */
#include "exchange/TeamSystemExport.h"

#include <QHash>
#include <QPair>
#include <charconv>


#include "exchange/ExchangeMessages.h"
#include "exchange/ExportRun.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/files/FixedRecord.h"

namespace orva::exchange {

namespace {

// These names tie lineLayout(), which declares the fields, to lineSlots(), which looks them up.
// They never appear in the exported line.
const QString kCode = QStringLiteral("code"), kName = QStringLiteral("name"), kAddress = QStringLiteral("address"),
              kPostCode = QStringLiteral("cap"), kCity = QStringLiteral("city"), kProvince = QStringLiteral("prov"),
              kTaxCode = QStringLiteral("codfis"), kVatNumber = QStringLiteral("piva"),
              kPhone = QStringLiteral("phone"), kFax = QStringLiteral("fax"), kSubAccount = QStringLiteral("cosot"),
              kPayment = QStringLiteral("payment"), kCausal = QStringLiteral("causal"),
              kCausalText = QStringLiteral("causaltext"), kDate = QStringLiteral("datare"),
              kDocDate = QStringLiteral("datadoc"), kDocNumber = QStringLiteral("numdoc"),
              kProtocol = QStringLiteral("numpa"), kProtocolYear = QStringLiteral("annopa"),
              kTotal = QStringLiteral("total"), kPartyKind = QStringLiteral("kind");

QString slotName(const char* prefix, int n) { return QLatin1String(prefix) + QString::number(n); }

// The line's fields by position (offsets from 0); everything else is blank.
const RecordLayout& lineLayout() {
  static const RecordLayout layout = [] {
    RecordLayout l(kTeamSystemLineLength);
    l.at(5).text(QStringLiteral("thirty"), 2).text(kCode, 5).text(kName, 32).text(kAddress, 30)
        .text(kPostCode, 5).text(kCity, 25).text(kProvince, 2).text(kTaxCode, 16).text(kVatNumber, 11)
        .text(QStringLiteral("n"), 1);
    l.at(212).text(kPhone, 20).filler(4).text(kFax, 9).text(kSubAccount, 7).text(kPayment, 4);
    l.at(267).text(kCausal, 3).text(kCausalText, 15);
    l.at(371).text(kDate, 8).text(kDocDate, 8).filler(8).text(kDocNumber, 5).filler(2).text(kProtocol, 6)
        .text(kProtocolYear, 4);
    // From here the fields run on without gaps: 31 places for each VAT slot, 12 for the total, 19
    // for each taxable-account slot. With n slots they end at 474 + 12 + 50n, which must not pass
    // 972, where the account rows begin, so n can be at most 9.
    l.at(474);
    for (int i = 1; i <= kTeamSystemMaxVatSlots; ++i) l.text(slotName("vat", i), 31);
    l.text(kTotal, 12);
    for (int i = 1; i <= kTeamSystemMaxVatSlots; ++i) l.text(slotName("taxable", i), 19);
    l.at(972);
    // Each account row has 64 places and the rows must end by 6288, where the next field starts:
    // (6288 - 972) / 64 leaves room for 83 of them.
    for (int i = 1; i <= kTeamSystemMaxRows; ++i) l.text(slotName("row", i), 64);
    l.at(6288).text(QStringLiteral("s"), 1);
    l.at(6737).text(kPartyKind, 1);
    return l;
  }();
  return layout;
}

// The fields of the line, found once rather than by name in every line:
// the head's, the VAT slots, the taxable-account slots and the account rows.
struct LineSlots {
  const FixedField *thirty, *n, *s, *code, *name, *address, *postCode, *city, *province, *taxCode, *vatNumber, *phone,
      *fax, *subAccount, *payment, *causal, *causalText, *partyKind, *date, *docDate, *docNumber, *protocol,
      *protocolYear, *total;
  const FixedField* vat[kTeamSystemMaxVatSlots];
  const FixedField* taxable[kTeamSystemMaxVatSlots];
  const FixedField* rows[kTeamSystemMaxRows];
};
// The pointers lead into the static layout of lineLayout(), so they stay valid for the whole run
// and fit only records made from that layout. Field names count from 1 and the arrays from 0:
// vat[0] is "vat1".
const LineSlots& lineSlots() {
  static const LineSlots found = [] {
    LineSlots s{};
    const RecordLayout& l = lineLayout();
    s.thirty = l.field(QStringLiteral("thirty"));
    s.n = l.field(QStringLiteral("n"));
    s.s = l.field(QStringLiteral("s"));
    s.code = l.field(kCode);
    s.name = l.field(kName);
    s.address = l.field(kAddress);
    s.postCode = l.field(kPostCode);
    s.city = l.field(kCity);
    s.province = l.field(kProvince);
    s.taxCode = l.field(kTaxCode);
    s.vatNumber = l.field(kVatNumber);
    s.phone = l.field(kPhone);
    s.fax = l.field(kFax);
    s.subAccount = l.field(kSubAccount);
    s.payment = l.field(kPayment);
    s.causal = l.field(kCausal);
    s.causalText = l.field(kCausalText);
    s.partyKind = l.field(kPartyKind);
    s.date = l.field(kDate);
    s.docDate = l.field(kDocDate);
    s.docNumber = l.field(kDocNumber);
    s.protocol = l.field(kProtocol);
    s.protocolYear = l.field(kProtocolYear);
    s.total = l.field(kTotal);
    for (int i = 0; i < kTeamSystemMaxVatSlots; ++i) {
      s.vat[i] = l.field(slotName("vat", i + 1));
      s.taxable[i] = l.field(slotName("taxable", i + 1));
    }
    for (int i = 0; i < kTeamSystemMaxRows; ++i) s.rows[i] = l.field(slotName("row", i + 1));
    return s;
  }();
  return found;
}

// allinea: cut to the width or followed by blanks.
QString aligned(const QString& text, int width) { return text.left(width).leftJustified(width, u' '); }

QString dayText(const QDate& date) {
  if (!date.isValid()) return {};
  const int year = date.year(), month = date.month(), day = date.day();
  // The digit arithmetic below holds for four-digit years only: for 12024, year / 1000 is 12, and
  // adding that to '0' gives a character that is no digit.
  if (year < 0 || year > 9999) return date.toString(QStringLiteral("ddMMyyyy"));
  // Day, month, year without separators: 5 March 2024 becomes "05032024".
  const char16_t digits[8] = {char16_t(u'0' + day / 10),   char16_t(u'0' + day % 10),
                              char16_t(u'0' + month / 10), char16_t(u'0' + month % 10),
                              char16_t(u'0' + year / 1000), char16_t(u'0' + year / 100 % 10),
                              char16_t(u'0' + year / 10 % 10), char16_t(u'0' + year % 10)};
  return QString(reinterpret_cast<const QChar*>(digits), 8);
}

// The mask "0000000" of an account: seven digits at least, never cut.
QString sevenDigits(int64_t subAccount) {
  const QString digits = QString::number(subAccount < 0 ? -subAccount : subAccount);
  // The sign takes one of the seven places: 42 gives "0000042" and -42 gives "-000042". An account
  // of eight digits comes out with all eight.
  return subAccount < 0 ? u'-' + digits.rightJustified(6, u'0') : digits.rightJustified(7, u'0');
}

// The account of an account row: the mask cut to its seven places.
QString masked7(int64_t subAccount) { return aligned(sevenDigits(subAccount), 7); }

// A sign, up to 15 digits, and optionally a point or comma with more digits.
bool readsAsNumber(const QString& text) {
  // The ASCII test beside isDigit() matters because isDigit() also accepts the digits of other
  // scripts, which wholeOrRounded() would turn into wrong values by subtracting '0'. The limit of
  // 15 digits keeps the whole part well inside a qint64. "12", "+12" and "12,5" pass; ",5", "12."
  // and "1e3" do not.
  qsizetype i = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
  const qsizetype digitsFrom = i;
  while (i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80) ++i;
  const qsizetype whole = i - digitsFrom;
  if (whole < 1 || whole > 15) return false;
  if (i == text.size()) return true;
  if (text[i] != u'.' && text[i] != u',') return false;
  const qsizetype fractionFrom = ++i;
  while (i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80) ++i;
  return i == text.size() && i > fractionFrom;
}

// A number readsAsNumber() accepts, rounded to a whole one (halves away
// from zero); a whole number of its at most 15 digits is taken as it stands.
qint64 wholeOrRounded(const QString& text) {
  // Only a text with a fraction goes through double: "12,5" becomes 12.5 and then 13.
  if (text.contains(u'.') || text.contains(u',')) return qRound64(QString(text).replace(u',', u'.').toDouble());
  const bool negative = text.startsWith(u'-');
  qint64 whole = 0;
  for (qsizetype i = negative || text.startsWith(u'+') ? 1 : 0; i < text.size(); ++i)
    whole = whole * 10 + (text[i].unicode() - u'0');
  return negative ? -whole : whole;
}

// The VAT codes a registration's rows name, in the order met.
QList<int> vatCodesOf(const FirstNoteRow* rows, size_t count) {
  QList<int> codes;
  for (size_t i = 0; i < count; ++i)
    if (rows[i].vatCode && !codes.contains(*rows[i].vatCode)) codes << *rows[i].vatCode;
  return codes;
}

// Counts rows, not codes, because each taxable row takes a taxable-account slot of its own: three
// taxable rows of one code need one VAT slot but three taxable-account slots.
int taxableRowsOf(const FirstNoteRow* rows, size_t count) {
  int n = 0;
  for (size_t i = 0; i < count; ++i) n += rows[i].vatCode && rows[i].vatRole == u"M";
  return n;
}

// The VAT slots of a registration, one a code in the order met: its
// taxable rows and its tax rows, each added up (none when no row of that
// role names the code).
struct VatSlotSums {
  QList<int> codes;
  std::vector<std::optional<Currency>> taxable, tax;
  bool inRange = true;
};
VatSlotSums vatSlotSums(const FirstNoteRow* rows, size_t count) {
  VatSlotSums s;
  s.codes = vatCodesOf(rows, count);
  s.taxable.resize(size_t(s.codes.size()));
  s.tax.resize(size_t(s.codes.size()));
  CheckedMoney sums;
  for (size_t i = 0; i < count && i < size_t(kTeamSystemMaxRows); ++i) {
    const FirstNoteRow& row = rows[i];
    if (!row.vatCode) continue;
    // Any role other than "M" is added to the tax side. The index is always found, since the codes
    // were collected from these same rows. The first row of a role turns an empty slot into an
    // amount, so a role whose rows cancel out is written as ",00", while a role with no row stays
    // blank.
    std::optional<Currency>& slot = (row.vatRole == u"M" ? s.taxable : s.tax)[size_t(s.codes.indexOf(*row.vatCode))];
    slot = sums.sum(slot.value_or(Currency()), row.amount());
  }
  s.inRange = sums.inRange();
  return s;
}

// The widths the line writes amounts in: the document total and an account
// row's amount ("#######0.00", "######0.00"), a VAT slot's and a
// taxable-account slot's taxable amount, a VAT slot's tax ("#######.00").
constexpr int kTotalWidth = 12, kRowAmountWidth = 12, kSlotTaxableWidth = 12, kSlotTaxWidth = 11;

}  // namespace

// Null or blank gives all zeros, a number is rounded and filled with zeros on the left, and other
// text is kept, cut or followed by blanks. For width 5, "12" gives "00012", "-12" gives "-0012"
// and "123456" gives "12345". A tax code with letters, or one of 16 digits, counts as text and
// keeps its characters.
QString zeroMasked(const QVariant& value, int width) {
  const QString text = value.isNull() ? QString() : value.toString().trimmed();
  if (text.isEmpty()) return QString(width, u'0');
  if (!readsAsNumber(text)) return aligned(text, width);
  const qint64 whole = wholeOrRounded(text);
  const QString digits = QString::number(whole < 0 ? -whole : whole).rightJustified(width - (whole < 0), u'0');
  return aligned(whole < 0 ? u'-' + digits : digits, width);
}

// The head row's group and account decide the table: 10/10 reads customers, 25/30 suppliers, with
// the sub-account as the party's code. For any other account, or when no such party exists, the
// kind stays None and the values stay null, which teamSystemLine() turns into zeros, blanks and
// the causal "027".
TeamSystemParty teamSystemParty(db::Database& data, const FirstNoteRow& head) {
  TeamSystemParty party;
  const bool customer = head.group == 10 && head.account == 10;
  const bool supplier = head.group == 25 && head.account == 30;
  if (!customer && !supplier) return party;
  // Both queries give the same column names, so one block below reads either. Customers get a NULL
  // cosot.
  const QString sql =
      customer ? QStringLiteral(
                     "SELECT codcliente AS code, dsccliente AS name, indirizzo, cap, citta, provincia, codfis, piva, "
                     "telefono1, fax, NULL AS cosot, codpagamento FROM clienti WHERE codcliente = ? LIMIT 1")
               : QStringLiteral(
                     "SELECT codfornitore AS code, dscfornitore AS name, indirizzo, cap, citta, provincia, codfis, "
                     "piva, telefono1, fax, cosot, codpagamento FROM fornitori WHERE codfornitore = ? LIMIT 1");
  auto rs = db::Recordset::query(data, sql, {qlonglong(head.subAccount)});
  if (rs.eof()) return party;
  party.kind = customer ? TeamSystemParty::Kind::Customer : TeamSystemParty::Kind::Supplier;
  party.code = rs.field(QStringLiteral("code"));
  party.name = rs.field(QStringLiteral("name"));
  party.address = rs.field(QStringLiteral("indirizzo"));
  party.postCode = rs.field(QStringLiteral("cap"));
  party.city = rs.field(QStringLiteral("citta"));
  party.province = rs.field(QStringLiteral("provincia"));
  party.taxCode = rs.field(QStringLiteral("codfis"));
  party.vatNumber = rs.field(QStringLiteral("piva"));
  party.phone = rs.field(QStringLiteral("telefono1"));
  party.fax = rs.field(QStringLiteral("fax"));
  party.subAccount = rs.field(QStringLiteral("cosot"));
  party.payment = rs.field(QStringLiteral("codpagamento"));
  return party;
}

// Answers the first reason why a registration cannot be written, or an empty text when it can. The
// counts are checked before the amounts, because teamSystemLine() stops at the last row and slot
// it has room for and would leave the rest out silently.
QString teamSystemRefusal(const FirstNoteRow* rows, size_t count) {
  if (count == 0) return {};
  const QString registration = QString::number(rows[0].registration);
  if (count > size_t(kTeamSystemMaxRows)) return kMsgTeamSystemTooManyRows.arg(registration).arg(count);
  // VAT slots go by code and taxable-account slots by row, and both have the same limit, so the
  // larger need decides.
  const int slotCount = std::max<int>(vatCodesOf(rows, count).size(), taxableRowsOf(rows, count));
  if (slotCount > kTeamSystemMaxVatSlots) return kMsgTeamSystemTooManyVat.arg(registration).arg(slotCount);
  // An amount wider than its field would lose its last digits: the file
  // is not made.
  const auto misfit = [&](Currency amount, bool zeroWhole, int width, const QString& field) {
    // maskedAmount() never cuts, so its length shows whether the field can hold the amount. Twelve
    // places hold up to 999999999,99, or -99999999,99 with a sign; 999999999.995 rounds up to
    // 1000000000,00, which takes 13 and is refused.
    return !amount.inRange() || maskedAmount(amount, zeroWhole).size() > width
               ? kMsgExportValueDoesNotFit.arg(registration, exportAmountText(amount), field)
               : QString();
  };
  // The first row's amount is also the document total. It is tried here first, so a misfit there
  // is reported under the total's name.
  QString refused = misfit(rows[0].amount(), true, kTotalWidth, kFieldTeamSystemTotal);
  for (size_t i = 0; refused.isEmpty() && i < count; ++i) {
    const FirstNoteRow& row = rows[i];
    refused = misfit(row.amount(), true, kRowAmountWidth, kFieldTeamSystemRow.arg(row.line));
    // Without the test on refused, a taxable check that passes would replace the row's refusal
    // with an empty text.
    if (refused.isEmpty() && row.vatCode && row.vatRole == u"M")
      refused = misfit(row.amount(), false, kSlotTaxableWidth, kFieldTeamSystemTaxableAccount.arg(row.subAccount));
  }
  // Rows that fit one by one can still add up to too much: two taxable rows of 600000000,00 under
  // one code make 1200000000,00, one place more than the slot has.
  const VatSlotSums sums = vatSlotSums(rows, count);
  for (qsizetype slot = 0; refused.isEmpty() && slot < sums.codes.size(); ++slot) {
    const QString code = QString::number(sums.codes[slot]);
    if (const std::optional<Currency>& t = sums.taxable[size_t(slot)])
      refused = misfit(*t, false, kSlotTaxableWidth, kFieldTeamSystemTaxable.arg(code));
    // The taxable refusal must survive this step too, hence the second test on refused.
    if (const std::optional<Currency>& t = sums.tax[size_t(slot)]; refused.isEmpty() && t)
      refused = misfit(*t, false, kSlotTaxWidth, kFieldTeamSystemTax.arg(code));
  }
  return refused;
}

// Expects a registration that teamSystemRefusal() has let through: the limits in the loops below
// only keep the arrays in bounds and report nothing. No rows give a line with no field set.
QByteArray teamSystemLine(const FirstNoteRow* rows, size_t count, const TeamSystemParty& party) {
  FixedRecord line(lineLayout());
  if (count == 0) return line.bytes();
  const FirstNoteRow& head = rows[0];
  const bool customer = party.kind == TeamSystemParty::Kind::Customer;
  const bool found = party.kind != TeamSystemParty::Kind::None;
  const auto text = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };

  const LineSlots& at = lineSlots();
  line.setText(*at.thirty, u"30");
  line.setText(*at.n, u"N");
  line.setText(*at.s, u"S");
  // The width given to zeroMasked() here and below repeats the field's width in lineLayout(); the
  // two must change together, or the zeros no longer fill the field.
  line.setText(*at.code, zeroMasked(party.code, 5));
  line.setText(*at.name, text(party.name));
  line.setText(*at.address, text(party.address));
  line.setText(*at.postCode, zeroMasked(party.postCode, 5));
  line.setText(*at.city, text(party.city));
  line.setText(*at.province, text(party.province));
  line.setText(*at.taxCode, zeroMasked(party.taxCode, 16));
  line.setText(*at.vatNumber, zeroMasked(party.vatNumber, 11));
  line.setText(*at.phone, text(party.phone));
  line.setText(*at.fax, text(party.fax));
  // A customer's sub-account is written as seven zeros whatever the party holds; a supplier's
  // comes from its cosot.
  line.setText(*at.subAccount, zeroMasked(customer ? QVariant() : party.subAccount, 7));
  line.setText(*at.payment, zeroMasked(party.payment, 4));
  line.setText(*at.causal, !found ? u"027" : customer ? u"001" : u"011");
  line.setText(*at.causalText, !found ? QString() : customer ? QStringLiteral("Fattura di vendita")
                                                              : QStringLiteral("Fattura di acquisto"));
  line.setText(*at.partyKind, !found ? u" " : customer ? u"C" : u"F");
  line.setText(*at.date, dayText(head.date));
  line.setText(*at.docDate, dayText(head.documentDate));
  // Five characters: a sales registration's number without its kind, so
  // that its invoices keep their numbers apart; any other number as it
  // stands, cut.
  line.setText(*at.docNumber, isSalesDocumentNumber(head.documentNumber) ? salesNumberPart(head.documentNumber)
                                                                         : head.documentNumber);
  line.setText(*at.protocol, head.protocol.value_or(QString()));
  line.setText(*at.protocolYear, head.protocolYear);
  line.setText(*at.total, maskedAmount(head.amount()));

  // One VAT slot a code: its taxable rows, and its tax rows, add up there in
  // whatever order they come.
  const VatSlotSums sums = vatSlotSums(rows, count);
  // Counts the taxable rows written so far, apart from the row index: if only rows 1 and 3 are
  // taxable, they take taxable slots 0 and 1 but keep row slots 1 and 3.
  int taxableSlots = 0;
  const QString headAccount = !found ? QStringLiteral("0000000") : customer ? QStringLiteral("999999999")
                                                                           : QStringLiteral("999999998");
  for (size_t i = 0; i < count && i < size_t(kTeamSystemMaxRows); ++i) {
    const FirstNoteRow& row = rows[i];
    const QString account = i == 0 ? headAccount : masked7(row.subAccount);
    // The account keeps all its digits; only the whole slot is cut to its width.
    if (row.vatCode && row.vatRole == u"M" && taxableSlots < kTeamSystemMaxVatSlots)
      line.setText(*at.taxable[taxableSlots++],
                   sevenDigits(row.subAccount) + aligned(maskedAmount(row.amount(), false), kSlotTaxableWidth));
    // The side is brought to exactly one character, so that an empty one does not pull the amount
    // a place to the left.
    line.setText(*at.rows[i], account + row.side.left(1).leftJustified(1, u' ') +
                                  aligned(maskedAmount(row.amount()), kRowAmountWidth));
  }
  const auto slotText = [](const std::optional<Currency>& amount, int width) {
    return amount ? aligned(maskedAmount(*amount, false), width) : QString(width, u' ');
  };
  // A slot is 12 places of taxable amount, 8 blanks and 11 of tax, the 31 of the layout. The code
  // itself is not written: taxable 100 with tax 22 gives "100,00" and "22,00", each followed by
  // blanks up to its width.
  for (qsizetype slot = 0; slot < sums.codes.size() && slot < kTeamSystemMaxVatSlots; ++slot)
    line.setText(*at.vat[slot], slotText(sums.taxable[size_t(slot)], kSlotTaxableWidth) + QString(8, u' ') +
                                    slotText(sums.tax[size_t(slot)], kSlotTaxWidth));
  return line.bytes();
}

// Rounds to cents and writes them with a decimal comma and no thousands separator; the result is
// not padded or cut. With zeroWhole a half is "0,50", without it ",50".
QString maskedAmount(Currency amount, bool zeroWhole) {
  const int64_t raw = amount.round2AwayFromZero().raw();
  const bool negative = raw < 0;
  // The raw value counts ten-thousandths: 1234.565 is 12345650, rounded to 12345700, so 123457
  // cents and "1234,57". Negating as unsigned avoids the overflow that the lowest int64_t would
  // cause.
  const uint64_t cents = (negative ? uint64_t(0) - uint64_t(raw) : uint64_t(raw)) / 100;
  const uint64_t whole = cents / 100;
  char text[32];
  char* end = text;
  if (negative && cents != 0) *end++ = '-';
  if (whole != 0 || zeroWhole) end = std::to_chars(end, text + sizeof text, whole).ptr;
  *end++ = ',';
  *end++ = char('0' + cents % 100 / 10);
  *end++ = char('0' + cents % 10);
  return QString::fromLatin1(text, end - text);
}

namespace teamsystem_export {

// The parties of a run's registrations, each read once.
struct TeamSystemParties {
  std::vector<TeamSystemParty> read;
  // Positions rather than pointers, because `read` may move its elements while it grows.
  std::vector<size_t> ofRegistration;  // into `read`, one a registration
};

// A party is read once a run (registrations of one customer are many), and
// before the run: its file is written with no read of the archive open.
TeamSystemParties readParties(db::Database& data, const std::vector<FirstNoteRow>& rows,
                              const std::vector<RegistrationSpan>& registrations) {
  QHash<QPair<int, qint64>, size_t> partyAt;
  TeamSystemParties parties;
  parties.ofRegistration.reserve(registrations.size());
  for (const RegistrationSpan& r : registrations) {
    const FirstNoteRow& head = rows[r.first];
    // Group and account are part of the key so that customer 5 (1010) and supplier 5 (2530) are
    // kept apart although their sub-accounts are equal.
    const QPair<int, qint64> key{head.group * 100 + head.account, head.subAccount};
    auto found = partyAt.find(key);
    if (found == partyAt.end()) {
      // The size before push_back is the position the new party is about to take, so these two
      // steps must keep their order. A party that is not found is remembered as well and not
      // looked up again.
      found = partyAt.insert(key, parties.read.size());
      parties.read.push_back(teamSystemParty(data, head));
    }
    parties.ofRegistration.push_back(*found);
  }
  return parties;
}

// The TeamSystem file's plan: one line a registration, nothing counted.
class TeamSystemPlan : public ExportPlan {
 public:
  // Keeps references to everything but the result, so the request, rows, spans, parties and
  // progress must outlive the plan.
  TeamSystemPlan(const TeamSystemRequest& request, const std::vector<FirstNoteRow>& rows,
                 const std::vector<RegistrationSpan>& registrations,
                 const TeamSystemParties& parties, const RunStepReport& progress)
      : request_(request), rows_(rows), registrations_(registrations), parties_(parties), progress_(progress) {}

  ExportResult out;

  ExportResult& result() override { return out; }
  QStringList targets() const override { return {request_.path}; }
  bool write(const std::vector<StagedFile*>& files) override {
    const auto build = [&](int i) {
      const RegistrationSpan& r = registrations_[size_t(i)];
      // files[0] is the single path that targets() names. The party is found by the registration's
      // own index, so ofRegistration must stay in the order of the spans.
      files[0]->writeLine(teamSystemLine(&rows_[r.first], r.end - r.first, parties_.read[parties_.ofRegistration[size_t(i)]]));
      // Nothing is left to refuse here: exportTeamSystem() has checked each registration before
      // the plan is run.
      return QString();
    };
    return buildEach(int(registrations_.size()), build, progress_, out);
  }
  void report() override { out.exported = int(registrations_.size()); }

 private:
  const TeamSystemRequest& request_;
  const std::vector<FirstNoteRow>& rows_;
  const std::vector<RegistrationSpan>& registrations_;
  const TeamSystemParties& parties_;
  const RunStepReport& progress_;
};

}  // namespace teamsystem_export

using namespace teamsystem_export;

ExportResult exportTeamSystem(db::Database& data, const TeamSystemRequest& request, const RunStepReport& progress) {
  QString where = QStringLiteral("codutente = ? AND tipoiva = 'I'");
  QVariantList params{request.company};
  // Conditions and values grow together, since each "?" takes its value by position, the company
  // first.
  addDateBounds(request.bounds, where, params);
  // A span is a run of neighbouring rows, so the order must keep a registration's rows together;
  // ending with nriga puts its lowest line first, the one used as head.
  const std::vector<FirstNoteRow> rows =
      readFirstNoteRows(data, where, params, QStringLiteral("registro, datare, codpnota, nriga"));
  ExportResult result;
  // An empty selection ends here, before runExport(), so no file is written.
  if (rows.empty()) return result;
  const std::vector<RegistrationSpan> registrations = registrationsOf(rows);

  // Every registration is checked before anything is written.
  CheckedMoney sums;
  for (const RegistrationSpan& r : registrations) {
    result.refusal = teamSystemRefusal(&rows[r.first], r.end - r.first);
    if (!result.refusal.isEmpty()) {
      result.outcome = ExportOutcome::Refused;
      return result;
    }
    // Debit and credit both count: a registration with 122 in debit and 100 + 22 in credit adds
    // 244 to the total.
    for (size_t i = r.first; i < r.end; ++i) sums.add(result.total, sums.sum(rows[i].debit, rows[i].credit));
  }
  // Each registration may fit its fields while the sum of them all leaves the range, so this can
  // be judged only after the loop.
  if (!sums.inRange()) {
    result.outcome = ExportOutcome::Refused;
    result.refusal = kMsgExportTotalOutOfRange;
    return result;
  }

  const TeamSystemParties parties = readParties(data, rows, registrations);
  TeamSystemPlan plan(request, rows, registrations, parties, progress);
  // Hands the total gathered above to the plan, whose own result is the one returned after the
  // run.
  plan.out = result;
  runExport(data, plan);
  return plan.out;
}

}  // namespace orva::exchange
