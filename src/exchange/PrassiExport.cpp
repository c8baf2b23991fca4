#include "exchange/PrassiExport.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/DataPath.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/ExportRun.h"
#include "exchange/PrassiRecords.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::exchange {

namespace prassi_export {

bool isSales(PrassiKind kind) {
  return kind == PrassiKind::Invoices || kind == PrassiKind::DeferredInvoices || kind == PrassiKind::CreditNotes;
}
bool isCash(PrassiKind kind) { return kind == PrassiKind::Collections || kind == PrassiKind::Payments; }

QString sixDigits(int64_t n) { return QString::number(n).rightJustified(6, u'0'); }

// Group, account and sub-account as the ten digits of an account.
QString accountOf(const FirstNoteRow& row) {
  return QString::number(row.group).rightJustified(2, u'0').right(2) +
         QString::number(row.account).rightJustified(2, u'0').right(2) + sixDigits(row.subAccount).right(6);
}

// The party row's counter-account: the registration's first taxable row,
// else its second row, else none.
QString counterOfPartyRow(const FirstNoteRow* rows, size_t count) {
  for (size_t i = 1; i < count; ++i)
    if (rows[i].vatRole == u"M") return accountOf(rows[i]);
  return count > 1 ? accountOf(rows[1]) : QString();
}

// The A1 record of a customer or supplier; none when the party is gone, or
// (with `misfit` said) when its code does not fit.
std::optional<QByteArray> partyRecord(db::Database& data, bool supplier, int64_t party, QString* misfit) {
  const QString sql = supplier ? QStringLiteral(
                                     "SELECT dscfornitore AS name, NULL AS name2, piva, codfis, indirizzo, cap, "
                                     "citta, provincia, telefono1 FROM fornitori WHERE codfornitore = ? LIMIT 1")
                               : QStringLiteral(
                                     "SELECT dsccliente AS name, descli2 AS name2, piva, codfis, indirizzo, cap, "
                                     "citta, provincia, telefono1 FROM clienti WHERE codcliente = ? LIMIT 1");
  auto rs = db::Recordset::query(data, sql, {qlonglong(party)});
  if (rs.eof()) return std::nullopt;
  FixedRecord a1(prassiPartyLayout());
  a1.setText(u"type", u"A1");
  a1.setText(u"kind", supplier ? u"2" : u"1");
  if (!a1.setInteger(u"code", party)) {
    *misfit = kMsgExportValueDoesNotFit.arg(QString::number(party), QString::number(party), QStringLiteral("A1 codice"));
    return std::nullopt;
  }
  a1.setText(u"zero1", u"0");
  a1.setText(u"name", rs.text(QStringLiteral("name")));
  a1.setText(u"name2", rs.text(QStringLiteral("name2")));
  a1.setText(u"piva", rs.text(QStringLiteral("piva")));
  const QString taxCode = rs.text(QStringLiteral("codfis"));
  a1.setText(u"codfis", taxCode.left(4).trimmed().isEmpty() ? a1.text(u"piva") : taxCode);
  a1.setText(u"address", rs.text(QStringLiteral("indirizzo")));
  a1.setText(u"cap", rs.text(QStringLiteral("cap")));
  a1.setText(u"city", rs.text(QStringLiteral("citta")));
  a1.setText(u"prov", rs.text(QStringLiteral("provincia")));
  a1.setText(u"phone", rs.text(QStringLiteral("telefono1")));
  a1.setText(u"zero2", u"0");
  a1.setText(u"zero3", u"0");
  a1.setText(u"zeros", u"000000");
  return a1.bytes();
}

// A date's year (its last two digits), month and day, two digits each as
// "yy", "MM" and "dd" write them; all empty for no date. Built without a
// date format: a run writes six of them a row.
class TwoDigits {
 public:
  explicit TwoDigits(const QDate& d) : valid_(d.isValid()) {
    if (!valid_) return;
    put(0, d.year() % 100);
    put(2, d.month());
    put(4, d.day());
  }
  QStringView year() const { return part(0); }
  QStringView month() const { return part(2); }
  QStringView day() const { return part(4); }

 private:
  void put(int at, int n) {
    digits_[at] = char16_t(u'0' + n / 10);
    digits_[at + 1] = char16_t(u'0' + n % 10);
  }
  QStringView part(int at) const { return valid_ ? QStringView(digits_ + at, 2) : QStringView(); }

  bool valid_;
  char16_t digits_[6] = {};
};

// What a Z1 record says besides its row.
struct LineFields {
  QString registration;  // how a refusal names it
  int64_t protocol = 0;
  QString text;          // "FATTURA NR. 12"
  QString account, counter;
  Currency amount;
};

// The fields of the Z1 and U1 records, found once rather than by name in
// every record of a run.
struct PrassiLineSlots {
  const FixedField *type, *ryy, *rmm, *rdd, *zero1, *dyy, *dmm, *ddd, *number, *reg, *causal, *text, *account, *side,
      *counter, *zero2, *protocol, *protocol5, *line, *amount;
};
PrassiLineSlots prassiLineSlotsOf(const RecordLayout& l) {
  PrassiLineSlots s{};
  s.type = l.field(u"type");
  s.ryy = l.field(u"ryy");
  s.rmm = l.field(u"rmm");
  s.rdd = l.field(u"rdd");
  s.zero1 = l.field(u"zero1");
  s.dyy = l.field(u"dyy");
  s.dmm = l.field(u"dmm");
  s.ddd = l.field(u"ddd");
  s.number = l.field(u"number");
  s.reg = l.field(u"register");
  s.causal = l.field(u"causal");
  s.text = l.field(u"text");
  s.account = l.field(u"account");
  s.side = l.field(u"side");
  s.counter = l.field(u"counter");
  s.zero2 = l.field(u"zero2");
  s.protocol = l.field(u"protocol");
  s.protocol5 = l.field(u"protocol5");
  s.line = l.field(u"line");
  s.amount = l.field(u"amount");
  return s;
}
const PrassiLineSlots& prassiLineSlots(bool cash) {
  static const PrassiLineSlots sales = prassiLineSlotsOf(prassiLineLayout(false));
  static const PrassiLineSlots collections = prassiLineSlotsOf(prassiLineLayout(true));
  return cash ? collections : sales;
}

struct PrassiVatSlots {
  const FixedField *type, *code, *protocol, *sequence, *party, *taxable, *vat, *kind, *account;
};
const PrassiVatSlots& prassiVatSlots() {
  static const PrassiVatSlots found = [] {
    const RecordLayout& l = prassiVatLayout();
    return PrassiVatSlots{l.field(u"type"),  l.field(u"code"),    l.field(u"protocol"),
                          l.field(u"sequence"), l.field(u"party"), l.field(u"taxable"),
                          l.field(u"vat"),   l.field(u"kind"),    l.field(u"account")};
  }();
  return found;
}

// The Z1 record of a row; none (with `misfit` said) when a value does not fit.
std::optional<QByteArray> lineRecord(const FirstNoteRow& row, const PrassiCodes& codes, bool cash,
                                     const LineFields& f, QString* misfit) {
  const PrassiLineSlots& at = prassiLineSlots(cash);
  FixedRecord z1(prassiLineLayout(cash));
  z1.setText(*at.type, u"Z1");
  const TwoDigits date(row.date), documentDate(row.documentDate);
  z1.setText(*at.ryy, date.year());
  z1.setText(*at.rmm, date.month());
  z1.setText(*at.rdd, date.day());
  z1.setText(*at.zero1, u"0");
  z1.setText(*at.dyy, documentDate.year());
  z1.setText(*at.dmm, documentDate.month());
  z1.setText(*at.ddd, documentDate.day());
  z1.setText(*at.number, row.documentNumber);
  z1.setText(*at.reg, codes.regpra);
  z1.setText(*at.causal, codes.caupra);
  z1.setText(*at.text, f.text);
  z1.setText(*at.account, f.account);
  z1.setText(*at.side, row.side);
  z1.setText(*at.counter, f.counter);
  z1.setText(*at.zero2, u"0");
  QString field, value;
  if (!z1.setInteger(*at.protocol, f.protocol) || !z1.setInteger(*at.protocol5, f.protocol)) {
    field = QStringLiteral("protocollo");
    value = QString::number(f.protocol);
  } else if (!z1.setInteger(*at.line, row.line)) {
    field = QStringLiteral("riga");
    value = QString::number(row.line);
  } else if (!z1.setNumber(*at.amount, f.amount)) {
    field = QStringLiteral("importo");
    value = exportAmountText(f.amount);
  }
  if (!field.isEmpty()) {
    *misfit = kMsgExportValueDoesNotFit.arg(f.registration, value, field);
    return std::nullopt;
  }
  return z1.bytes();
}

// The U1 record of a VAT code of a registration; none (with `misfit` said)
// when a value does not fit.
std::optional<QByteArray> vatRecord(const QString& registration, int64_t protocol, int sequence, int64_t party,
                                    int code, Currency taxable, Currency vat, bool purchases, QString* misfit) {
  const PrassiVatSlots& at = prassiVatSlots();
  FixedRecord u1(prassiVatLayout());
  u1.setText(*at.type, u"U1");
  if (!u1.setInteger(*at.code, code)) {
    *misfit = kMsgPrassiVatCodeTooWide.arg(registration).arg(code);
    return std::nullopt;
  }
  const bool fits = u1.setInteger(*at.protocol, protocol) && u1.setInteger(*at.sequence, sequence) &&
                    u1.setInteger(*at.party, party) && u1.setNumber(*at.taxable, taxable) &&
                    u1.setNumber(*at.vat, vat);
  if (!fits) {
    *misfit = kMsgExportValueDoesNotFit.arg(registration,
                                       QStringLiteral("%1 / %2").arg(exportAmountText(taxable), exportAmountText(vat)),
                                       QStringLiteral("U1 ") + QString::number(code));
    return std::nullopt;
  }
  u1.setText(*at.kind, purchases ? u"10" : u"00");
  u1.setText(*at.account, u"0409000001");
  return u1.bytes();
}

// The records of a run, built registration by registration.
class PrassiRun {
 public:
  PrassiRun(db::Database& data, const PrassiRequest& request)
      : data_(data), request_(request), codes_(prassiCodes(request.kind)), cash_(isCash(request.kind)),
        sales_(isSales(request.kind)) {
    bool ok = false;
    const int first = request.firstProtocol.trimmed().toInt(&ok);
    protocol_ = (ok ? first : 0) - 1;
  }

  QList<QByteArray> records;
  std::vector<int64_t> written;  // parties given an A1 record, in order
  int partyCount = 0;
  int lines = 0, vatRecords = 0, registrations = 0;
  Currency total;
  int64_t current = 0;  // the current party (clisel) as the rows are read
  int lastYear = 0;

  // The customer pass: every row makes its party the current one; each
  // row 1 counts its party, and gives it an A1 record once when the party
  // exists. False (with `misfit`) when a code does not fit.
  bool partyPass(const std::vector<FirstNoteRow>& rows, QString* misfit) {
    std::set<int64_t> counted, given;
    for (const FirstNoteRow& row : rows) {
      current = row.subAccount;
      if (row.line != 1 || cash_) continue;
      counted.insert(row.subAccount);
      if (given.count(row.subAccount)) continue;
      const std::optional<QByteArray> a1 =
          partyRecord(data_, request_.kind == PrassiKind::Purchases, row.subAccount, misfit);
      if (!misfit->isEmpty()) return false;
      if (!a1) continue;
      records << *a1;
      given.insert(row.subAccount);
      written.push_back(row.subAccount);
    }
    partyCount = int(counted.size());
    return true;
  }

  // The document pass over one registration: its rows 1 make their party
  // the current one, its exported rows (a sales kind takes the rows of its
  // prefix) their Z1 records with that party, then one U1 a VAT code with a
  // taxable amount. The refusal, or nothing.
  QString registration(const FirstNoteRow* rows, size_t count) {
    const QString name = QString::number(rows[0].registration);
    const QString ownPartyAccount = accountOf(rows[0]);
    const QString counterOfParty = counterOfPartyRow(rows, count);
    std::map<int, Currency> taxable, vat;
    CheckedMoney sums;
    bool opened = false;
    QString misfit;
    for (size_t i = 0; i < count; ++i) {
      const FirstNoteRow& row = rows[i];
      if (row.line == 1) current = row.subAccount;
      if (sales_ && row.documentNumber.left(2) != codes_.numsel) continue;
      if (!opened) {
        opened = true;
        ++protocol_;
        ++registrations;
      }
      const bool creditNotes = request_.kind == PrassiKind::CreditNotes;
      const Currency debit = creditNotes ? -row.debit : row.debit;
      const Currency credit = creditNotes ? -row.credit : row.credit;
      // A VAT code of 0 (or below) fills no slot; only an empty code, or
      // one above 100, cannot be exported.
      if ((row.vatRole == u"M" || row.vatRole == u"I") && !cash_) {
        if (!row.vatCode || *row.vatCode > 100)
          return kMsgPrassiBadVatCode.arg(name, row.vatCode ? QString::number(*row.vatCode) : QString());
        if (*row.vatCode > 0) {
          Currency& slot = (row.vatRole == u"M" ? taxable : vat)[*row.vatCode];
          sums.add(slot, sums.sum(credit, debit));
          if (!sums.inRange()) return kMsgExportValueDoesNotFit.arg(name, exportAmountText(slot), QStringLiteral("importo"));
        }
      }
      if (row.line == 1) sums.add(total, sums.sum(row.debit, row.credit));
      if (!sums.inRange()) return kMsgExportValueDoesNotFit.arg(name, exportAmountText(total), QStringLiteral("importo"));
      LineFields f;
      f.registration = name;
      f.protocol = protocol_;
      f.text = (row.documentNumber.startsWith(u"NC") ? QStringLiteral("NOTA CREDITO NR. ")
                                                     : QStringLiteral("FATTURA NR. ")) +
               documentNumberText(row.documentNumber);
      if (sales_) {
        const QString partyAccount = QStringLiteral("0115") + sixDigits(current);
        f.account = row.line == 1 ? partyAccount : row.vatRole == u"I" ? QStringLiteral("0217000001")
                                                                      : QStringLiteral("0409000001");
        f.counter = row.line == 1 ? QStringLiteral("0409000001") : partyAccount;
      } else {
        f.account = accountOf(row);
        f.counter = i == 0 ? counterOfParty : ownPartyAccount;
      }
      f.amount = row.side == u"D" ? debit : credit;
      const std::optional<QByteArray> z1 = lineRecord(row, codes_, cash_, f, &misfit);
      if (!z1) return misfit;
      records << *z1;
      ++lines;
      lastYear = row.date.year();
    }
    // One U1 a VAT code with a taxable amount, numbered from 1 in each
    // registration, for the party of its last exported row.
    int sequence = 0;
    for (const auto& [code, amount] : taxable) {
      if (amount.isZero()) continue;
      const std::optional<QByteArray> u1 = vatRecord(name, protocol_, ++sequence, current, code, amount, vat[code],
                                                     request_.kind == PrassiKind::Purchases, &misfit);
      if (!u1) return misfit;
      records << *u1;
      ++vatRecords;
    }
    return {};
  }

 private:
  // Sales documents carry their number in characters 4 to 8 ("FA 00012"
  // is 12); other kinds print the number as it stands.
  QString documentNumberText(const QString& number) const {
    if (!sales_) return number.trimmed();
    const QString part = salesNumberPart(number).trimmed();
    // Digits alone, nearly every number, need no reading as a decimal.
    if (!part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit() && c.unicode() < 0x80; }))
      return QString::number(part.toLongLong());
    bool ok = false;
    const double value = part.toDouble(&ok);
    return QString::number(ok ? qRound64(value) : 0);
  }

  db::Database& data_;
  const PrassiRequest& request_;
  PrassiCodes codes_;
  bool cash_, sales_;
  int64_t protocol_ = -1;
};

}  // namespace prassi_export

using namespace prassi_export;

PrassiCodes prassiCodes(PrassiKind kind) {
  switch (kind) {
    case PrassiKind::Invoices: return {QStringLiteral("2"), QStringLiteral("083"), QStringLiteral("FA")};
    case PrassiKind::DeferredInvoices: return {QStringLiteral("5"), QStringLiteral("082"), QStringLiteral("F1")};
    case PrassiKind::CreditNotes: return {QStringLiteral("4"), QStringLiteral("089"), QStringLiteral("NC")};
    case PrassiKind::Purchases: return {QStringLiteral("1"), QStringLiteral("031"), QStringLiteral("  ")};
    case PrassiKind::Collections: return {QStringLiteral(" "), QStringLiteral("400"), QStringLiteral("  ")};
    case PrassiKind::Payments: return {QStringLiteral(" "), QStringLiteral("500"), QStringLiteral("  ")};
  }
  return {};
}

QString prassiTransferPath(const QString& oldDataPath) {
  if (hasDataWord(oldDataPath)) return dataFolder(oldDataPath) + QStringLiteral("trasfer");
  // Beside the archive, never the archive's own name with "trasfer" after it.
  const qsizetype cut = std::max(oldDataPath.lastIndexOf(u'\\'), oldDataPath.lastIndexOf(u'/'));
  return oldDataPath.left(cut + 1) + QStringLiteral("trasfer");
}

namespace prassi_export {

// The first-note rows a kind exports: the company's sales or purchase VAT
// registrations, or its collections or payments, within the bounds.
std::vector<FirstNoteRow> selectedRows(db::Database& data, const PrassiRequest& request) {
  QString where = QStringLiteral("codutente = ?");
  QVariantList params{request.company};
  switch (request.kind) {
    case PrassiKind::Purchases: where += QStringLiteral(" AND tipoiva = 'I' AND registro = 'RA'"); break;
    case PrassiKind::Collections:
    case PrassiKind::Payments:
      where += QStringLiteral(" AND TRIM(COALESCE(tipoiva, '')) = '' AND TRIM(COALESCE(registro, '')) = ''"
                              " AND causale = ?");
      params << (request.kind == PrassiKind::Collections ? 7 : 5);
      break;
    default: where += QStringLiteral(" AND tipoiva = 'I' AND registro = 'RV'"); break;
  }
  addDateBounds(request.bounds, where, params);
  // Prassi writes neither the book nor the protocol of a row.
  return readFirstNoteRows(data, where, params, QStringLiteral("datare, codpnota, nriga"),
                           FirstNoteFields::WithoutBookAndProtocol);
}

}  // namespace prassi_export

namespace prassi_export {

// The Prassi files' plan: the work file and the transfer file of the
// records already built, and `ctrcli` filled with the parties given an A1
// record.
class PrassiPlan : public ExportPlan {
 public:
  PrassiPlan(const PrassiRequest& request, const PrassiRun& run) : request_(request), run_(run) {}

  PrassiResult out;

  ExportResult& result() override { return out; }
  QStringList targets() const override { return {request_.workPath, request_.transferPath}; }
  bool write(const std::vector<StagedFile*>& files) override {
    // Every record is a whole 256 characters: written as built, one by one.
    for (const QByteArray& record : run_.records) files[0]->writeLine(record);
    files[1]->write(prassiTransferHead(run_.records[0], run_.lines, run_.vatRecords));
    for (qsizetype i = 1; i < run_.records.size(); ++i) files[1]->write(run_.records[i]);
    return true;
  }
  bool takeCounters(db::Database& data) override {
    bool saved = data.exec(QStringLiteral("DELETE FROM ctrcli"));
    for (int64_t party : run_.written)
      saved = saved && data.exec(QStringLiteral("INSERT INTO ctrcli (codcliente) VALUES (?)"), {qlonglong(party)});
    if (!saved) out.outcome = ExportOutcome::NotSaved;
    return saved;
  }
  void report() override {
    out.total = run_.total;
    out.exported = run_.registrations;
    out.parties = run_.partyCount;
    out.lines = run_.lines;
    out.vatRecords = run_.vatRecords;
    out.lastParty = run_.current;
    out.lastYear = run_.lastYear;
  }

 private:
  const PrassiRequest& request_;
  const PrassiRun& run_;
};

}  // namespace prassi_export

PrassiResult exportPrassi(db::Database& data, const PrassiRequest& request, const RunStepReport& progress) {
  const std::vector<FirstNoteRow> rows = selectedRows(data, request);
  PrassiResult result;
  if (rows.empty()) return result;
  const std::vector<RegistrationSpan> spans = registrationsOf(rows);

  PrassiRun run(data, request);
  run.records << QByteArray();  // the head, once the parties are counted
  QString misfit;
  if (!run.partyPass(rows, &misfit)) {
    result.outcome = ExportOutcome::Refused;
    result.refusal = misfit;
    return result;
  }
  const auto build = [&](int i) {
    const RegistrationSpan& r = spans[size_t(i)];
    return run.registration(&rows[r.first], r.end - r.first);
  };
  if (!buildEach(int(spans.size()), build, progress, result)) return result;
  run.records[0] = prassiHead(request.today, run.partyCount, isCash(request.kind)).bytes();

  PrassiPlan plan(request, run);
  runExport(data, plan, {request.probe, {}});
  return plan.out;
}

}  // namespace orva::exchange
