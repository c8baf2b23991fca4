#include "exchange/accountant/AccountantFile.h"

#include <QVariantList>
#include <limits>
#include <vector>

#include "exchange/StagedExportFile.h"
#include "exchange/accountant/AccountantMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/files/FixedRecord.h"
#include "platform/format/ItalianDate.h"

namespace orva::exchange {

namespace {

const QString kCounterRow = QStringLiteral("01A");
constexpr int kRecordLength = 400;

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

// The thirteen amounts of a document, in the order the record holds them,
// and where each goes.
struct AmountField {
  const char* column;
  int offset;
};
constexpr AmountField kAmounts[] = {
    {"ims01", 36},   {"ims02", 49},   {"ims03", 62},   {"ims04", 75},  {"ims05", 88},
    {"imp01", 101},  {"imp02", 114},  {"imp03", 127},  {"imp04", 140}, {"imp05", 153},
    {"totimp", 166}, {"totiva", 179}, {"totale", 283},
};
constexpr int kZeroOffsets[] = {218, 231, 244, 257, 270, 296, 340};

const RecordLayout& documentLayout() {
  static const RecordLayout layout = [] {
    RecordLayout l(kRecordLength);
    l.text(QStringLiteral("protocol"), 6).text(QStringLiteral("date"), 10).text(QStringLiteral("party"), 4);
    l.at(23).text(QStringLiteral("kind"), 1).text(QStringLiteral("one"), 2);
    for (int k = 1; k <= 5; ++k) l.text(QStringLiteral("iva0%1").arg(k), 2);
    for (const AmountField& a : kAmounts) l.at(a.offset).text(QString::fromLatin1(a.column), 13);
    for (int offset : kZeroOffsets) l.at(offset).text(QStringLiteral("zero%1").arg(offset), 13);
    return l;
  }();
  return layout;
}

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

// The fields of one document as they go into its record.
struct AccountantDocument {
  int64_t number = 0;
  QString series;
  QDate date;
  int32_t party = 0;
  bool creditNote = false;
  QString vat[5];
  Currency amounts[std::size(kAmounts)];
};

QString accountantIsoDay(int32_t day) { return dateOfDayNumber(day).toString(Qt::ISODate); }

QString refusalOf(const AccountantDocument& d, const QString& why) {
  return kMsgAccountantDocumentRefused.arg(d.number).arg(d.series.trimmed(), formatDate(d.date), why);
}

}  // namespace

std::optional<QString> accountantAmount(Currency value) {
  const int64_t cents = value.round2AwayFromZero().raw() / 100;
  const uint64_t magnitude = cents < 0 ? uint64_t(-(cents + 1)) + 1 : uint64_t(cents);
  QString whole = QString::number(magnitude / 100);
  if (cents < 0) whole.prepend(u'-');
  if (whole.size() > 10) return std::nullopt;
  return whole.rightJustified(10, u' ') + u',' + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QChar(u'0'));
}

std::optional<QString> protocolText(int64_t number) {
  if (number < 0 || number > 999999) return std::nullopt;
  return QString::number(number).rightJustified(6, u' ');
}

std::optional<QString> ownProtocol(int64_t number, const QString& series) {
  QChar letter;
  if (series == u"I1") letter = u'I';
  else if (series == u"F1") letter = u'D';
  else if (series == u"NC") letter = u'N';
  else return QString(6, u' ');
  if (number < 0 || number > 9999) return std::nullopt;
  return u'A' + QString::number(number).rightJustified(4, u' ') + letter;
}

std::optional<int64_t> storedProtocolNumber(db::Database& data) {
  const auto row = db::firstRowOf(data, QStringLiteral("SELECT cliente FROM parametri WHERE tipo = ?"), {kCounterRow});
  if (!row) return std::nullopt;
  return row->number(QStringLiteral("cliente"));
}

AccountantResult writeAccountantFile(db::Database& data, const AccountantRequest& request, const QString& path,
                                     const RunStepReport& progress) {
  AccountantResult result;
  db::Transaction transaction(data);

  // Every document whose customer exists, with its customer's record: the
  // count the header announces is the count the file holds.
  std::vector<AccountantDocument> documents;
  std::vector<QByteArray> parties;
  {
    auto rows = db::Recordset::query(
        data,
        QStringLiteral("SELECT cliente, numero, codtipdoc, dataor, tipodoc, iva01, iva02, iva03, iva04, iva05, "
                       "ims01, ims02, ims03, ims04, ims05, imp01, imp02, imp03, imp04, imp05, totimp, totiva, totale "
                       "FROM fatte WHERE codutente = ? AND dataor >= ? AND dataor <= ? ORDER BY dataor, numero"),
        {request.company, accountantIsoDay(request.from), accountantIsoDay(request.to)});
    auto customers = db::Recordset::table(data, QStringLiteral("clienti"), QStringLiteral("primary"));
    for (; !rows.eof(); rows.moveNext()) {
      AccountantDocument d;
      d.party = int32_t(rows.number(QStringLiteral("cliente")));
      if (!customers.seek(QVariant(d.party))) continue;
      d.number = rows.number(QStringLiteral("numero"));
      d.series = rows.text(QStringLiteral("codtipdoc"));
      d.date = rows.date(QStringLiteral("dataor"));
      d.creditNote = rows.text(QStringLiteral("tipodoc")).left(8) == u"NCREDCLI";
      for (int k = 0; k < 5; ++k) d.vat[k] = rows.text(QStringLiteral("iva0%1").arg(k + 1));
      for (size_t k = 0; k < std::size(kAmounts); ++k)
        d.amounts[k] = rows.money(QString::fromLatin1(kAmounts[k].column));
      FixedRecord party(partyLayout());
      party.setText(u"tag", u"AAAAAA");
      party.setText(u"name", customers.text(QStringLiteral("dsccliente")));
      for (const char* field : {"piva", "codfis", "indirizzo", "citta", "cap", "provincia"})
        party.setText(QString::fromLatin1(field), customers.text(QString::fromLatin1(field)));
      documents.push_back(d);
      parties.push_back(party.bytes());
    }
  }
  if (documents.empty()) return result;

  const int64_t start = std::max<int64_t>(request.firstNumber, 1) - 1;
  const int64_t last = start + int64_t(documents.size());
  if (last > std::numeric_limits<int32_t>::max()) {
    result.outcome = FileExportOutcome::Refused;
    result.refusal = kMsgAccountantCounterFull;
    return result;
  }

  StagedExportFile file;
  if (!file.open(path)) {
    result.outcome = FileExportOutcome::NoFile;
    result.fileError = file.errorString();
    return result;
  }
  FixedRecord header(headerLayout());
  header.setText(u"tag", u"******");
  header.setText(u"date", formatDate(request.today));
  if (request.renumber) {
    const auto first = protocolText(start + 1);
    const auto final = protocolText(last);
    if (!first || !final) {
      result.outcome = FileExportOutcome::Refused;
      result.refusal = refusalOf(documents.back(), kWhyAccountantProtocol.arg(last));
      return result;
    }
    header.setText(u"first", *first);
    header.setText(u"last", *final);
  } else {
    header.setText(u"first", u"A00000");
    header.setText(u"last", u"ZZZZZZ");
  }
  header.setText(u"fixed", u"N ");
  header.setText(u"kind", u"1");
  header.setText(u"closing", u"N");
  file.addRecord(header.bytes());

  // What every document record holds alike is written once.
  FixedRecord documentTemplate(documentLayout());
  documentTemplate.setText(u"one", u"1 ");
  const QString zero = *accountantAmount(Currency());
  for (int offset : kZeroOffsets) documentTemplate.setText(QStringLiteral("zero%1").arg(offset), zero);

  int64_t protocol = start;
  const int total = int(documents.size());
  for (int i = 0; i < total; ++i) {
    const AccountantDocument& d = documents[size_t(i)];
    ++protocol;
    FixedRecord record = documentTemplate;
    const std::optional<QString> protocolField =
        request.renumber ? protocolText(protocol) : ownProtocol(d.number, d.series);
    if (!protocolField) {
      result.outcome = FileExportOutcome::Refused;
      result.refusal = refusalOf(
          d, request.renumber ? kWhyAccountantProtocol.arg(protocol) : kWhyAccountantOwnNumber);
      return result;
    }
    if (d.party < 0 || d.party > 9999) {
      result.outcome = FileExportOutcome::Refused;
      result.refusal = refusalOf(d, kWhyAccountantParty.arg(d.party));
      return result;
    }
    record.setText(u"protocol", *protocolField);
    record.setText(u"date", formatDate(d.date));
    record.setText(u"party", QString::number(d.party).rightJustified(4, u'0'));
    record.setText(u"kind", d.creditNote ? u"C" : u"F");
    for (int k = 0; k < 5; ++k) {
      QString code = d.vat[k];
      if (k == 0 && code.trimmed().isEmpty()) code = QStringLiteral("04");
      record.setText(QStringLiteral("iva0%1").arg(k + 1), code);
    }
    for (size_t k = 0; k < std::size(kAmounts); ++k) {
      Currency amount = d.amounts[k];
      const bool isTotal = k + 1 == std::size(kAmounts);
      if (d.creditNote) amount = -amount;
      else if (isTotal) {
        result.total += amount;
        if (amount.isZero()) amount = Currency::fromRaw(100);
      }
      const std::optional<QString> text = accountantAmount(amount);
      if (!text) {
        result.outcome = FileExportOutcome::Refused;
        result.refusal = refusalOf(d, kWhyAccountantAmount.arg(amount.toString()));
        return result;
      }
      record.setText(QString::fromLatin1(kAmounts[k].column), *text);
    }
    file.addRecord(record.bytes());
    file.addRecord(parties[size_t(i)]);
    file.addRecord(QByteArrayLiteral("BBBBBB"));
    result.lastParty = d.party;
    if (progress && !progress(i + 1, total, {})) {
      result.outcome = FileExportOutcome::Stopped;
      return result;
    }
  }

  // The counter moves on by every exported document, renumbered or not.
  if (!data.exec(QStringLiteral("UPDATE parametri SET cliente = ? WHERE tipo = ?"),
                 {QVariant::fromValue<qlonglong>(protocol), kCounterRow})) {
    result.outcome = FileExportOutcome::NotSaved;
    return result;
  }
  result.counterStored = storedProtocolNumber(data).has_value();
  // The file is whole on the disk before the counter is committed.
  if (!file.flushed()) {
    result.outcome = FileExportOutcome::NoFile;
    result.fileError = file.errorString();
    return result;
  }
  if (!transaction.commit()) {
    result.outcome = FileExportOutcome::NotSaved;
    return result;
  }
  if (!file.replace()) {
    result.outcome = FileExportOutcome::NoFile;
    result.fileError = file.errorString();
    return result;
  }
  result.outcome = FileExportOutcome::Written;
  result.exported = total;
  result.lastNumber = protocol;
  return result;
}

}  // namespace orva::exchange
