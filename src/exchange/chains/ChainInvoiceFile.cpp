#include "exchange/chains/ChainInvoiceFile.h"

#include <QSet>
#include <QVariantList>

#include "exchange/StagedExportFile.h"
#include "exchange/chains/ChainMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/files/FixedRecord.h"
#include "platform/format/ItalianDate.h"
#include "platform/types/Currency.h"
#include "platform/types/Val.h"

namespace orva::exchange {

namespace {

constexpr int kChainRecordLength = 128;
constexpr int64_t kMaxSixDigits = 999999;
constexpr int kMaxGroups = 99999;

// Record "01": the columns up to 47 are common; the customer's own code and
// the document letter sit further right in the TODIS file.
RecordLayout noteLayout(ChainFileKind kind) {
  RecordLayout l(kChainRecordLength);
  l.text(QStringLiteral("tag"), 2)
      .number(QStringLiteral("group"), 5)
      .number(QStringLiteral("invoice"), 6)
      .text(QStringLiteral("invoiceDate"), 6)
      .number(QStringLiteral("note"), 6)
      .text(QStringLiteral("noteDate"), 6)
      .text(QStringLiteral("company"), 15);
  if (kind == ChainFileKind::Filconad) l.at(47).text(QStringLiteral("ownCode"), 15).at(93).text(QStringLiteral("letter"), 1);
  else l.at(77).text(QStringLiteral("ownCode"), 15).at(123).text(QStringLiteral("letter"), 1);
  return l;
}

const RecordLayout& chainLineLayout() {
  static const RecordLayout layout = RecordLayout(kChainRecordLength)
                                         .text(QStringLiteral("tag"), 2)
                                         .number(QStringLiteral("group"), 5)
                                         .text(QStringLiteral("item"), 15)
                                         .text(QStringLiteral("description"), 30)
                                         .text(QStringLiteral("unit"), 2)
                                         .implied(QStringLiteral("quantity"), 7, 2)
                                         .implied(QStringLiteral("price"), 9, 3)
                                         .implied(QStringLiteral("amount"), 9, 2)
                                         .text(QStringLiteral("zeros4"), 4)
                                         .filler(1)
                                         .text(QStringLiteral("vat"), 2)
                                         .text(QStringLiteral("one"), 2)
                                         .text(QStringLiteral("zeros6"), 6)
                                         .text(QStringLiteral("zeros13"), 13)
                                         .text(QStringLiteral("zeros7"), 7)
                                         .text(QStringLiteral("zeros4b"), 4);
  return layout;
}

QString chainIsoDay(int32_t day) { return dateOfDayNumber(day).toString(Qt::ISODate); }

// A line's delivery note: its number, series and year as the line names them.
struct NoteKey {
  QVariant number, series, year;
};

// Whether a line opens a new group: a value the line leaves empty never
// differs from the last one.
bool differs(const QVariant& value, const QVariant& last) {
  if (!value.isValid() || value.isNull()) return false;
  const auto whole = [](const QVariant& v) { return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int; };
  if (whole(value) && whole(last)) return value.toLongLong() != last.toLongLong();
  return value.toString().trimmed() != last.toString().trimmed();
}

}  // namespace

std::optional<QString> chainDataFolder(const QString& pathdati) {
  const qsizetype upper = pathdati.indexOf(QStringLiteral("DATI"), 0, Qt::CaseSensitive);
  const qsizetype lower = pathdati.indexOf(QStringLiteral("dati"), 0, Qt::CaseSensitive);
  qsizetype at = -1;
  if (upper >= 0 && (lower < 0 || upper < lower)) at = upper;
  else at = lower;
  if (at < 0) return std::nullopt;
  return pathdati.left(at);
}

std::optional<int> chainFileNumber(const QString& typed) {
  if (typed.isEmpty()) return std::nullopt;
  for (QChar c : typed)
    if (!c.isDigit() || c.unicode() > u'9') return std::nullopt;
  qsizetype first = 0;
  while (first + 1 < typed.size() && typed[first] == u'0') ++first;
  if (typed.size() - first != 1) return std::nullopt;
  return typed[first].unicode() - u'0';
}

QString chainDate(const QDate& date) {
  if (!date.isValid()) return QStringLiteral("000000");
  // Written by hand: two records a note make this a hot path.
  const int yy = ((date.year() % 100) + 100) % 100;
  const char16_t digits[6] = {char16_t(u'0' + yy / 10),           char16_t(u'0' + yy % 10),
                              char16_t(u'0' + date.month() / 10), char16_t(u'0' + date.month() % 10),
                              char16_t(u'0' + date.day() / 10),   char16_t(u'0' + date.day() % 10)};
  return QString(reinterpret_cast<const QChar*>(digits), 6);
}

ChainResult writeChainInvoiceFile(db::Database& data, const ChainRequest& request, const QString& path,
                                  const RunStepReport& progress) {
  ChainResult result;
  auto invoices = db::Recordset::query(
      data,
      QStringLiteral("SELECT numero, codtipdoc, dataor, cliente, codsede, anno, tipodoc FROM fatte "
                     "WHERE codutente = ? AND dataor >= ? AND dataor <= ? ORDER BY dataor, numero, codtipdoc"),
      {request.company, chainIsoDay(request.from), chainIsoDay(request.to)});
  if (invoices.eof()) return result;
  const int total = invoices.recordCount();
  // The customers this file takes, read once rather than looked up for
  // every invoice.
  QSet<int64_t> takenCustomers;
  for (auto customers = db::Recordset::query(data, QStringLiteral("SELECT codcliente, disk FROM clienti"));
       !customers.eof(); customers.moveNext()) {
    const QString disk = customers.text(QStringLiteral("disk"));
    if (!disk.isEmpty() && int64_t(val(disk)) == request.fileNumber)
      takenCustomers.insert(customers.number(QStringLiteral("codcliente")));
  }
  const bool todis = request.kind == ChainFileKind::Todis;
  // What every record of a kind holds alike is written once; the fields
  // that change are found once, not by name in every record.
  const RecordLayout notes = noteLayout(request.kind);
  const RecordLayout& lineFields = chainLineLayout();
  const FixedField& noteGroup = *notes.field(u"group");
  const FixedField& noteInvoice = *notes.field(u"invoice");
  const FixedField& noteInvoiceDate = *notes.field(u"invoiceDate");
  const FixedField& noteNumber = *notes.field(u"note");
  const FixedField& noteDate = *notes.field(u"noteDate");
  const FixedField& noteOwnCode = *notes.field(u"ownCode");
  const FixedField& noteLetter = *notes.field(u"letter");
  const FixedField& lineGroup = *lineFields.field(u"group");
  const FixedField& lineItem = *lineFields.field(u"item");
  const FixedField& lineDescription = *lineFields.field(u"description");
  const FixedField& lineUnit = *lineFields.field(u"unit");
  const FixedField& lineQuantity = *lineFields.field(u"quantity");
  const FixedField& linePrice = *lineFields.field(u"price");
  const FixedField& lineAmount = *lineFields.field(u"amount");
  const FixedField& lineVat = *lineFields.field(u"vat");
  FixedRecord noteTemplate(notes);
  noteTemplate.setText(u"tag", u"01");
  noteTemplate.setText(u"company", request.companyName.left(15));
  FixedRecord lineTemplate(lineFields);
  lineTemplate.setText(u"tag", u"02");
  lineTemplate.setText(u"zeros4", u"0000");
  lineTemplate.setText(u"one", u" 1");
  lineTemplate.setText(u"zeros6", u"000000");
  lineTemplate.setText(u"zeros13", u"0000000000000");
  lineTemplate.setText(u"zeros7", u"0000000");
  lineTemplate.setText(u"zeros4b", u"0000");
  StagedExportFile file;
  if (!file.open(path)) {
    result.outcome = FileExportOutcome::NoFile;
    result.fileError = file.errorString();
    return result;
  }
  const QString siteOfNote = QStringLiteral(
      "SELECT s.codclicli, s.codcliente IS NOT NULL AS found FROM bolte b "
      "LEFT JOIN sedi s ON s.codcliente = ? AND s.codsed = b.codsede "
      "WHERE b.codutente = ? AND b.numero = ? AND b.anno = ?");
  const QString siteOfTypedNote = siteOfNote + QStringLiteral(" AND b.codtipdoc = ? LIMIT 1");
  const QString siteOfAnyNote = siteOfNote + QStringLiteral(" LIMIT 1");
  int group = 0;
  NoteKey last;
  int done = 0;

  for (; !invoices.eof(); invoices.moveNext()) {
    // The columns by their place in the SELECT above.
    const int64_t number = invoices.field(0).toLongLong();
    const QString series = invoices.field(1).toString();
    const QDate date = invoices.date(QStringLiteral("dataor"));
    const auto refuse = [&](const QString& why) {
      result.outcome = FileExportOutcome::Refused;
      result.refusal = kMsgChainInvoiceRefused.arg(number).arg(series.trimmed(), formatDate(date), why);
      return result;
    };
    const int64_t customer = invoices.field(3).toLongLong();
    if (takenCustomers.contains(customer)) {
      const int year = int(invoices.field(5).toLongLong());
      QString ownCode = QString::number(customer) + QString::number(invoices.field(4).toLongLong());
      const QString letter = invoices.field(6).toString().left(1);
      last.number = 99999;
      if (number < 0 || number > kMaxSixDigits) return refuse(kWhyChainNumber.arg(number));
      auto lines = db::Recordset::query(
          data,
          QStringLiteral("SELECT bns, numbo, databo, annobo, codtipdocbo, articoli, descrizione, unitam, quantita, "
                         "prezzo, iva FROM fatmo WHERE codute = ? AND bannoc = ? AND bnumer = ? AND codtipdoc = ? "
                         "ORDER BY bns"),
          {request.company, year, QVariant::fromValue<qlonglong>(number), series});
      for (; !lines.eof(); lines.moveNext()) {
        // The columns by their place in the SELECT above.
        const NoteKey key{lines.field(1), lines.field(4), lines.field(3)};
        const bool newGroup = differs(key.number, last.number) ||
                              (todis && (differs(key.series, last.series) || differs(key.year, last.year)));
        if (newGroup) {
          if (++group > kMaxGroups) return refuse(kWhyChainGroups);
          last.number = key.number;
          if (todis) {
            last.series = key.series;
            last.year = key.year;
          }
          const int64_t note = key.number.toLongLong();
          if (note < 0 || note > kMaxSixDigits) return refuse(kWhyChainNumber.arg(note));
          // The note in its own year (the invoice's when the line has none);
          // the TODIS file also by its series.
          const int noteYear = lines.number(QStringLiteral("annobo")) != 0 ? int(lines.number(QStringLiteral("annobo")))
                                                                            : year;
          // The note and, when the customer has it, the site it went to.
          const QVariant customerKey = QVariant::fromValue<qlonglong>(customer);
          QVariantList params{customerKey, request.company, QVariant::fromValue<qlonglong>(note), noteYear};
          if (todis) params << lines.text(QStringLiteral("codtipdocbo"));
          const auto site = db::firstRowOf(data, todis ? siteOfTypedNote : siteOfAnyNote, params);
          if (site && site->number(QStringLiteral("found")) != 0) {
            // The site card keeps the chain's code as a number, 0 for none;
            // older archives kept it as text, blank for none.
            const QString chainCode = site->text(QStringLiteral("codclicli"));
            const bool none = chainCode.trimmed().isEmpty() || chainCode.startsWith(QStringLiteral("  ")) ||
                              chainCode.trimmed() == u"0";
            ownCode = none ? QString() : chainCode;
          }
          FixedRecord record = noteTemplate;
          record.setInteger(noteGroup, group);
          record.setInteger(noteInvoice, number);
          record.setText(noteInvoiceDate, chainDate(date));
          record.setInteger(noteNumber, note);
          record.setText(noteDate, chainDate(lines.date(QStringLiteral("databo"))));
          record.setText(noteOwnCode, ownCode);
          record.setText(noteLetter, letter);
          file.addRecord(record.bytes());
          ++result.groups;
        }
        const Currency quantity = Currency::fromVariant(lines.field(8));
        if (quantity.isZero()) continue;
        const int lineNumber = int(lines.field(0).toLongLong());
        const Currency price = Currency::fromVariant(lines.field(9));
        CheckedMoney money;
        const Currency amount = money.times(quantity, price, 4);
        if (!money.inRange()) return refuse(kWhyChainTooLong.arg(lineNumber));
        if (quantity < Currency() || price < Currency() || amount < Currency())
          return refuse(kWhyChainNegative.arg(lineNumber));
        FixedRecord record = lineTemplate;
        record.setInteger(lineGroup, group);
        record.setText(lineItem, lines.field(5).toString());
        record.setText(lineDescription, lines.field(6).toString());
        record.setText(lineUnit, lines.field(7).toString());
        const bool fits = record.setNumber(lineQuantity, quantity) && record.setNumber(linePrice, price) &&
                          record.setNumber(lineAmount, amount);
        if (!fits) return refuse(kWhyChainTooLong.arg(lineNumber));
        record.setText(lineVat, lines.field(10).toString());
        file.addRecord(record.bytes());
      }
      ++result.invoices;
    }
    if (progress && !progress(++done, total, {})) {
      result.outcome = FileExportOutcome::Stopped;
      return result;
    }
  }
  if (result.invoices == 0) return result;
  if (!file.replace()) {
    result.outcome = FileExportOutcome::NoFile;
    result.fileError = file.errorString();
    return result;
  }
  result.outcome = FileExportOutcome::Written;
  return result;
}

}  // namespace orva::exchange
