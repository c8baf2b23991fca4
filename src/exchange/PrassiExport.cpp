#include "exchange/PrassiExport.h"

#include <QFileInfo>
#include <map>
#include <set>

#include "app/DataPath.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/PrassiRecords.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::exchange {

namespace {

bool isSales(PrassiKind kind) {
  return kind == PrassiKind::Invoices || kind == PrassiKind::DeferredInvoices || kind == PrassiKind::CreditNotes;
}
bool isCash(PrassiKind kind) { return kind == PrassiKind::Collections || kind == PrassiKind::Payments; }

// A value that did not fit its field: the run stops naming the registration.
struct Misfit {
  QString message;
};

class PrassiBuilder {
 public:
  PrassiBuilder(db::Database& data, const PrassiRequest& request) : data_(data), request_(request) {
    codes_ = prassiCodes(request.kind);
    bool ok = false;
    const int first = request.firstProtocol.trimmed().toInt(&ok);
    protocol_ = (ok ? first : 0) - 1;
  }

  std::optional<Misfit> misfit;
  QList<QByteArray> records;
  std::vector<int64_t> parties;  // given an A1 record, in order
  Currency total;
  int lines = 0, vatRecords = 0, registrations = 0;
  int64_t lastParty = 0;
  int lastYear = 0;

  void partyRecords(const std::vector<FirstNoteRow>& rows, const std::vector<RegistrationSpan>& spans) {
    std::set<int64_t> seen;
    for (const RegistrationSpan& r : spans) {
      const int64_t party = partyOf(rows, r);
      lastParty = party;
      if (!seen.insert(party).second) continue;
      if (auto record = partyRecord(party)) {
        records << *record;
        parties.push_back(party);
      }
      if (misfit) return;
    }
  }

  void registration(const FirstNoteRow* rows, size_t count, int64_t party) {
    const bool creditNotes = request_.kind == PrassiKind::CreditNotes;
    std::vector<const FirstNoteRow*> exported;
    for (size_t i = 0; i < count; ++i)
      if (!isSales(request_.kind) || rows[i].documentNumber.left(2) == codes_.numsel) exported.push_back(&rows[i]);
    if (exported.empty()) return;
    ++protocol_;
    ++registrations;
    const QString name = QString::number(rows[0].registration);
    std::map<int, Currency> taxable, vat;
    CheckedMoney sums;
    const QString partyAccount = isSales(request_.kind) ? QStringLiteral("0115") + sixDigits(party) : QString();
    const QString ownPartyAccount = accountOf(*rows);
    const QString counterOfParty = counterOfPartyRow(rows, count);
    for (const FirstNoteRow* row : exported) {
      const Currency debit = creditNotes ? -row->debit : row->debit;
      const Currency credit = creditNotes ? -row->credit : row->credit;
      const bool vatRow = row->vatRole == u"M" || row->vatRole == u"I";
      if (vatRow && !isCash(request_.kind)) {
        if (!row->vatCode || *row->vatCode <= 0 || *row->vatCode > 100) {
          misfit = Misfit{kMsgPrassiBadVatCode.arg(name, row->vatCode ? QString::number(*row->vatCode) : QString())};
          return;
        }
        auto& slot = row->vatRole == u"M" ? taxable[*row->vatCode] : vat[*row->vatCode];
        sums.add(slot, sums.sum(credit, debit));
      }
      if (row->line == 1) sums.add(total, sums.sum(row->debit, row->credit));
      QString account, counter;
      if (isSales(request_.kind)) {
        account = row->line == 1 ? partyAccount : row->vatRole == u"I" ? QStringLiteral("0217000001")
                                                                      : QStringLiteral("0409000001");
        counter = row->line == 1 ? QStringLiteral("0409000001") : partyAccount;
      } else {
        account = accountOf(*row);
        counter = row == &rows[0] ? counterOfParty : ownPartyAccount;
      }
      if (!sums.inRange()) {
        misfit = Misfit{kMsgPrassiDoesNotFit.arg(name, total.toString(), QStringLiteral("importo"))};
        return;
      }
      lineRecord(*row, name, account, counter, row->side == u"D" ? debit : credit);
      if (misfit) return;
      lastYear = row->date.year();
    }
    // One U1 a VAT code with a taxable amount, numbered from 1 in each registration.
    int sequence = 0;
    for (const auto& [code, amount] : taxable) {
      if (amount.isZero()) continue;
      FixedRecord u1(prassiVatLayout());
      u1.setText(u"type", u"U1");
      const bool fits = u1.setInteger(u"protocol", protocol_) && u1.setInteger(u"sequence", ++sequence) &&
                        u1.setInteger(u"party", party) && u1.setNumber(u"taxable", amount) &&
                        u1.setInteger(u"code", code) && u1.setNumber(u"vat", vat[code]);
      if (!fits) {
        misfit = Misfit{kMsgPrassiDoesNotFit.arg(
            name, QStringLiteral("%1 / %2").arg(amount.toString(), vat[code].toString()),
            QStringLiteral("U1 ") + QString::number(code))};
        return;
      }
      u1.setText(u"kind", request_.kind == PrassiKind::Purchases ? u"10" : u"00");
      u1.setText(u"account", u"0409000001");
      records << u1.bytes();
      ++vatRecords;
    }
  }

  int64_t partyOf(const std::vector<FirstNoteRow>& rows, const RegistrationSpan& r) const {
    for (size_t i = r.first; i < r.end; ++i)
      if (rows[i].line == 1) return rows[i].subAccount;
    return rows[r.first].subAccount;
  }

 private:
  static QString sixDigits(int64_t n) { return QString::number(n).rightJustified(6, u'0'); }
  // Group, account and sub-account as the ten digits of an account.
  static QString accountOf(const FirstNoteRow& row) {
    return QString::number(row.group).rightJustified(2, u'0').right(2) +
           QString::number(row.account).rightJustified(2, u'0').right(2) + sixDigits(row.subAccount).right(6);
  }
  // The party row's counter-account: the registration's first taxable row,
  // else its second row, else none.
  static QString counterOfPartyRow(const FirstNoteRow* rows, size_t count) {
    for (size_t i = 1; i < count; ++i)
      if (rows[i].vatRole == u"M") return accountOf(rows[i]);
    return count > 1 ? accountOf(rows[1]) : QString();
  }

  std::optional<QByteArray> partyRecord(int64_t party) {
    const bool supplier = request_.kind == PrassiKind::Purchases;
    const QString sql = supplier ? QStringLiteral(
                                       "SELECT dscfornitore AS name, NULL AS name2, piva, codfis, indirizzo, cap, "
                                       "citta, provincia, telefono1 FROM fornitori WHERE codfornitore = ? LIMIT 1")
                                 : QStringLiteral(
                                       "SELECT dsccliente AS name, descli2 AS name2, piva, codfis, indirizzo, cap, "
                                       "citta, provincia, telefono1 FROM clienti WHERE codcliente = ? LIMIT 1");
    auto rs = db::Recordset::query(data_, sql, {qlonglong(party)});
    if (rs.eof()) return std::nullopt;
    FixedRecord a1(prassiPartyLayout());
    a1.setText(u"type", u"A1");
    a1.setText(u"kind", supplier ? u"2" : u"1");
    if (!a1.setInteger(u"code", party)) {
      misfit = Misfit{kMsgPrassiDoesNotFit.arg(QString::number(party), QString::number(party),
                                               QStringLiteral("A1 codice"))};
      return std::nullopt;
    }
    a1.setText(u"zero1", u"0");
    a1.setText(u"name", rs.text(QStringLiteral("name")));
    a1.setText(u"name2", rs.text(QStringLiteral("name2")));
    const QString piva = rs.text(QStringLiteral("piva"));
    a1.setText(u"piva", piva);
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

  void lineRecord(const FirstNoteRow& row, const QString& name, const QString& account, const QString& counter,
                  Currency amount) {
    FixedRecord z1(prassiLineLayout(isCash(request_.kind)));
    z1.setText(u"type", u"Z1");
    const auto datePart = [](const QDate& d, const char* form) {
      return d.isValid() ? d.toString(QLatin1String(form)) : QString();
    };
    z1.setText(u"ryy", datePart(row.date, "yy"));
    z1.setText(u"rmm", datePart(row.date, "MM"));
    z1.setText(u"rdd", datePart(row.date, "dd"));
    z1.setText(u"zero1", u"0");
    z1.setText(u"dyy", datePart(row.documentDate, "yy"));
    z1.setText(u"dmm", datePart(row.documentDate, "MM"));
    z1.setText(u"ddd", datePart(row.documentDate, "dd"));
    z1.setText(u"number", row.documentNumber);
    z1.setText(u"register", codes_.regpra);
    z1.setText(u"causal", codes_.caupra);
    z1.setText(u"text", (row.documentNumber.startsWith(u"NC") ? QStringLiteral("NOTA CREDITO NR. ")
                                                              : QStringLiteral("FATTURA NR. ")) +
                            documentNumberText(row.documentNumber));
    z1.setText(u"account", account);
    z1.setText(u"side", row.side);
    z1.setText(u"counter", counter);
    z1.setText(u"zero2", u"0");
    const char* field = nullptr;
    if (!z1.setInteger(u"protocol", protocol_)) field = "protocollo";
    else if (!z1.setInteger(u"protocol5", protocol_)) field = "protocollo";
    else if (!z1.setInteger(u"line", row.line)) field = "riga";
    else if (!z1.setNumber(u"amount", amount)) field = "importo";
    if (field) {
      const QString value = QString(field) == u"importo" ? amount.toString()
                            : QString(field) == u"riga"  ? QString::number(row.line)
                                                         : QString::number(protocol_);
      misfit = Misfit{kMsgPrassiDoesNotFit.arg(name, value, QString::fromLatin1(field))};
      return;
    }
    records << z1.bytes();
    ++lines;
  }

  // Sales documents carry their number in characters 4 to 8 ("FA 00012"
  // is 12); other kinds print the number as it stands.
  QString documentNumberText(const QString& number) const {
    if (!isSales(request_.kind)) return number.trimmed();
    bool ok = false;
    const double value = number.mid(3, 5).trimmed().toDouble(&ok);
    return QString::number(ok ? qRound64(value) : 0);
  }

  db::Database& data_;
  const PrassiRequest& request_;
  PrassiCodes codes_;
  int64_t protocol_ = -1;
};

}  // namespace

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

PrassiResult exportPrassi(db::Database& data, const PrassiRequest& request, const RunStepReport& progress) {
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
  const std::vector<FirstNoteRow> rows =
      readFirstNoteRows(data, where, params, QStringLiteral("datare, codpnota, nriga"));
  PrassiResult result;
  if (rows.empty()) return result;
  const std::vector<RegistrationSpan> spans = registrationsOf(rows);

  PrassiBuilder build(data, request);
  const bool cash = isCash(request.kind);
  const qsizetype headAt = 0;
  build.records << QByteArray();  // the head, once the parties are counted
  if (!cash) build.partyRecords(rows, spans);
  const auto refused = [&result](const QString& message) {
    result.outcome = ExportOutcome::Refused;
    result.message = message;
    return result;
  };
  if (build.misfit) return refused(build.misfit->message);
  for (const RegistrationSpan& r : spans) {
    build.registration(&rows[r.first], r.end - r.first, build.partyOf(rows, r));
    if (build.misfit) return refused(build.misfit->message);
    if (progress && !progress(int(r.end), int(rows.size()), {})) {
      result.outcome = ExportOutcome::Stopped;
      result.message = kMsgExportStopped;
      return result;
    }
  }
  build.records[headAt] = prassiHead(request.today, int(build.parties.size()), cash).bytes();

  const auto failed = [&result](const QString& message) {
    result.outcome = ExportOutcome::Failed;
    result.message = message;
    return result;
  };
  db::Transaction transaction(data);
  if (!data.exec(QStringLiteral("DELETE FROM ctrcli"))) return failed(kMsgExportNotSaved);
  for (int64_t party : build.parties)
    if (!data.exec(QStringLiteral("INSERT INTO ctrcli (codcliente) VALUES (?)"), {qlonglong(party)}))
      return failed(kMsgExportNotSaved);
  StagedFiles files;
  AnsiTextWriter* work = files.open(request.workPath);
  AnsiTextWriter* transfer = work ? files.open(request.transferPath) : nullptr;
  if (!work || !transfer) return failed(files.failure());
  work->writeBytes(prassiWorkBytes(build.records));
  transfer->writeBytes(prassiTransferBytes(build.records));
  if (!files.failure().isEmpty()) return failed(files.failure());
  if (!transaction.commit()) return failed(kMsgExportNotSaved);
  if (!files.commit()) return failed(files.failure());

  result.outcome = ExportOutcome::Written;
  result.total = build.total;
  result.registrations = build.registrations;
  result.parties = int(build.parties.size());
  result.lines = build.lines;
  result.vatRecords = build.vatRecords;
  result.lastParty = build.lastParty;
  result.lastYear = build.lastYear;
  return result;
}

}  // namespace orva::exchange
