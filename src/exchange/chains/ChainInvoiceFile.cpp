#include "exchange/chains/ChainInvoiceFile.h"

#include <QHash>
#include <QSet>
#include <QVariantList>

#include "documents/DocumentTables.h"
#include "exchange/ExportedInvoices.h"
#include "exchange/chains/ChainInvoiceSteps.h"
#include "exchange/chains/ChainMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/files/FixedRecord.h"
#include "platform/format/ItalianDate.h"
#include "platform/types/Currency.h"
#include "platform/types/Val.h"

namespace orva::exchange {

namespace chain_invoice_file {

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

// The record builders of a run: what every record of a kind holds alike is
// written once, the fields that change are found once, not by name in
// every record.
class ChainRecords {
 public:
  ChainRecords(ChainFileKind kind, const QString& companyName)
      : notes_(noteLayout(kind)), noteTemplate_(notes_), lineTemplate_(chainLineLayout()) {
    const RecordLayout& lines = chainLineLayout();
    noteGroup_ = notes_.field(u"group");
    noteInvoice_ = notes_.field(u"invoice");
    noteInvoiceDate_ = notes_.field(u"invoiceDate");
    noteNumber_ = notes_.field(u"note");
    noteDate_ = notes_.field(u"noteDate");
    noteOwnCode_ = notes_.field(u"ownCode");
    noteLetter_ = notes_.field(u"letter");
    lineGroup_ = lines.field(u"group");
    lineItem_ = lines.field(u"item");
    lineDescription_ = lines.field(u"description");
    lineUnit_ = lines.field(u"unit");
    lineQuantity_ = lines.field(u"quantity");
    linePrice_ = lines.field(u"price");
    lineAmount_ = lines.field(u"amount");
    lineVat_ = lines.field(u"vat");
    noteTemplate_.setText(u"tag", u"01");
    noteTemplate_.setText(u"company", companyName.left(15));
    lineTemplate_.setText(u"tag", u"02");
    lineTemplate_.setText(u"zeros4", u"0000");
    lineTemplate_.setText(u"one", u" 1");
    lineTemplate_.setText(u"zeros6", u"000000");
    lineTemplate_.setText(u"zeros13", u"0000000000000");
    lineTemplate_.setText(u"zeros7", u"0000000");
    lineTemplate_.setText(u"zeros4b", u"0000");
  }

  // Record "01" of a delivery note of an invoice.
  QByteArray note(int group, int64_t invoice, const QDate& invoiceDate, int64_t note, const QDate& noteDate,
                  const QString& ownCode, const QString& letter) const {
    FixedRecord record = noteTemplate_;
    record.setInteger(*noteGroup_, group);
    record.setInteger(*noteInvoice_, invoice);
    record.setText(*noteInvoiceDate_, chainDate(invoiceDate));
    record.setInteger(*noteNumber_, note);
    record.setText(*noteDate_, chainDate(noteDate));
    record.setText(*noteOwnCode_, ownCode);
    record.setText(*noteLetter_, letter);
    return record.bytes();
  }

  // Record "02" of a line with a quantity; none when a number does not fit.
  std::optional<QByteArray> line(int group, const QString& item, const QString& description, const QString& unit,
                                 Currency quantity, Currency price, Currency amount, const QString& vat) const {
    FixedRecord record = lineTemplate_;
    record.setInteger(*lineGroup_, group);
    record.setText(*lineItem_, item);
    record.setText(*lineDescription_, description);
    record.setText(*lineUnit_, unit);
    const bool fits = record.setNumber(*lineQuantity_, quantity) && record.setNumber(*linePrice_, price) &&
                      record.setNumber(*lineAmount_, amount);
    if (!fits) return std::nullopt;
    record.setText(*lineVat_, vat);
    return record.bytes();
  }

 private:
  RecordLayout notes_;
  FixedRecord noteTemplate_, lineTemplate_;
  const FixedField *noteGroup_, *noteInvoice_, *noteInvoiceDate_, *noteNumber_, *noteDate_, *noteOwnCode_,
      *noteLetter_;
  const FixedField *lineGroup_, *lineItem_, *lineDescription_, *lineUnit_, *lineQuantity_, *linePrice_,
      *lineAmount_, *lineVat_;
};

}  // namespace chain_invoice_file

using namespace chain_invoice_file;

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

std::vector<ChainInvoice> chainInvoices(db::Database& data, int company, int32_t from, int32_t to) {
  std::vector<ChainInvoice> invoices;
  const ExportedInvoices taken = exportedInvoices(company, from, to);
  for (auto rs = db::Recordset::query(
           data,
           QStringLiteral("SELECT numero, codtipdoc, dataor, cliente, codsede, anno, tipodoc FROM fatte") +
               taken.where + QStringLiteral(" ORDER BY dataor, numero, codtipdoc"),
           taken.params);
       !rs.eof(); rs.moveNext())
    invoices.push_back({rs.number(0), rs.text(1), rs.date(2), rs.number(3), rs.number(4), int(rs.number(5)), rs.text(6)});
  return invoices;
}

QSet<int64_t> chainCustomers(db::Database& data, const std::function<bool(const QString& disk)>& takes) {
  QSet<int64_t> taken;
  for (auto rs = db::Recordset::query(data, QStringLiteral("SELECT codcliente, disk FROM clienti")); !rs.eof();
       rs.moveNext())
    if (takes(rs.text(1))) taken.insert(rs.number(0));
  return taken;
}

QString chainInvoiceRefusal(const ChainInvoice& invoice, const QString& why) {
  return kMsgChainInvoiceRefused.arg(invoice.number).arg(invoice.series.trimmed(), formatDate(invoice.date), why);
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

namespace chain_invoice_file {

// What the records of the file need of an invoice's line, as it is read.
struct ChainLine {
  NoteKey note;  // numbo, codtipdocbo, annobo as the line holds them
  QDate noteDate;
  // The code of the note's site, when the note and its site are found: the
  // customer's own code from this note on.
  std::optional<QString> siteCode;
  int lineNumber = 0;
  Currency quantity, price;
  QString item, description, unit, vat;
};

// The lines of one run's invoices, each with the site of its delivery note.
class ChainLineReader {
 public:
  ChainLineReader(db::Database& data, const ChainRequest& request)
      : data_(data), request_(request), todis_(request.kind == ChainFileKind::Todis) {}

  std::vector<ChainLine> operator()(const ChainInvoice& invoice) {
    std::vector<ChainLine> read;
    for (auto lines = db::Recordset::query(
             data_,
             QStringLiteral("SELECT bns, numbo, databo, annobo, codtipdocbo, articoli, descrizione, unitam, quantita, "
                            "prezzo, iva FROM fatmo WHERE codute = ? AND bannoc = ? AND bnumer = ? AND codtipdoc = ? "
                            "ORDER BY bns"),
             {request_.company, invoice.year, QVariant::fromValue<qlonglong>(invoice.number),
              documents::invoiceLineSeries(invoice.year, invoice.series)});
         !lines.eof(); lines.moveNext()) {
      const NoteKey note{lines.field(1), lines.field(4), lines.field(3)};
      const bool noted = note.number.isValid() && !note.number.isNull();
      // A line of the same delivery note as the line before it opens no
      // record of its own: its note's date and site are the last line's.
      const ChainLine* last = read.empty() ? nullptr : &read.back();
      const bool sameNote = last && last->note.number == note.number && last->note.series == note.series &&
                            last->note.year == note.year;
      read.push_back({.note = note,
                      .noteDate = sameNote ? last->noteDate : lines.date(2),
                      .siteCode = sameNote ? last->siteCode : noted ? siteCode(lines, invoice) : std::nullopt,
                      .lineNumber = int(lines.field(0).toLongLong()),
                      .quantity = lines.money(8),
                      .price = lines.money(9),
                      .item = lines.text(5),
                      .description = lines.text(6),
                      .unit = lines.text(7),
                      .vat = lines.text(10)});
    }
    return read;
  }

 private:
  // The customer's own code of the note's site, when the note and its site
  // are found: the note in its own year (the invoice's when the line has
  // none), the TODIS file's also by its series. Each note is looked up once.
  std::optional<QString> siteCode(const db::Recordset& lines, const ChainInvoice& invoice) {
    static const QString siteOfNote = QStringLiteral(
        "SELECT s.codclicli, s.codcliente IS NOT NULL AS found FROM bolte b "
        "LEFT JOIN sedi s ON s.codcliente = ? AND s.codsed = b.codsede "
        "WHERE b.codutente = ? AND b.numero = ? AND b.anno = ?");
    static const QString siteOfTypedNote = siteOfNote + QStringLiteral(" AND b.codtipdoc = ? LIMIT 1");
    static const QString siteOfAnyNote = siteOfNote + QStringLiteral(" LIMIT 1");
    const int64_t note = lines.field(1).toLongLong();
    const int64_t noteYear = lines.number(3);
    const int year = noteYear != 0 ? int(noteYear) : invoice.year;
    const QString type = todis_ ? lines.text(4) : QString();
    // The lines of a note follow each other: most ask for the last one's.
    const SiteKey key{{invoice.customer, note}, {year, type}};
    if (lastSite_ && lastSite_->first == key) return lastSite_->second;
    const auto known = sites_.constFind(key);
    if (known != sites_.constEnd()) {
      lastSite_.emplace(key, *known);
      return *known;
    }
    QVariantList params{QVariant::fromValue<qlonglong>(invoice.customer), request_.company,
                        QVariant::fromValue<qlonglong>(note), year};
    if (todis_) params << type;
    std::optional<QString> code;
    const auto site = db::firstRowOf(data_, todis_ ? siteOfTypedNote : siteOfAnyNote, params);
    if (site && site->number(QStringLiteral("found")) != 0) {
      // The site card keeps the chain's code as a number, 0 for none; older
      // archives kept it as text, blank for none.
      const QString chainCode = site->text(QStringLiteral("codclicli"));
      const bool none = chainCode.trimmed().isEmpty() || chainCode.startsWith(QStringLiteral("  ")) ||
                        chainCode.trimmed() == u"0";
      code = none ? QString() : chainCode;
    }
    sites_.insert(key, code);
    lastSite_.emplace(key, code);
    return code;
  }

  db::Database& data_;
  const ChainRequest& request_;
  const bool todis_;
  // A note by its customer, number, year and (TODIS) series.
  using SiteKey = QPair<QPair<qint64, qint64>, QPair<int, QString>>;
  QHash<SiteKey, std::optional<QString>> sites_;
  std::optional<std::pair<SiteKey, std::optional<QString>>> lastSite_;
};

// The FILCONAD and TODIS files' plan: the invoices, each into its records
// "01" and "02".
class ChainPlan : public ChainFilePlan<ChainLine, ChainResult> {
 public:
  ChainPlan(const ChainRequest& request, const QString& path, const RunStepReport& progress)
      : ChainFilePlan(path, progress), todis_(request.kind == ChainFileKind::Todis),
        records_(request.kind, request.companyName) {}

 private:
  // The invoice's lines come in groups of their delivery note.
  QString begins() override {
    letter_ = invoice_.type.left(1);
    // Until a note's site names it: the customer's code and the invoice's site.
    ownCode_ = QString::number(invoice_.customer) + QString::number(invoice_.site);
    last_.number = 99999;
    opened_ = false;
    if (invoice_.number < 0 || invoice_.number > kMaxSixDigits) return refusal(kWhyChainNumber.arg(invoice_.number));
    return {};
  }

  // Record "01" when the line comes from another delivery note than the
  // line before it, and before the document's first line whatever note it
  // names: the lines of a credit note name none, and go under the credit
  // note's own record, whose letter tells the chain they are taken back.
  QString opens(const ChainLine& line) override {
    const NoteKey& key = line.note;
    const bool newGroup = !opened_ || differs(key.number, last_.number) ||
                          (todis_ && (differs(key.series, last_.series) || differs(key.year, last_.year)));
    if (!newGroup) return {};
    opened_ = true;
    if (++group_ > kMaxGroups) return refusal(kWhyChainGroups);
    last_.number = key.number;
    if (todis_) {
      last_.series = key.series;
      last_.year = key.year;
    }
    const int64_t note = key.number.toLongLong();
    if (note < 0 || note > kMaxSixDigits) return refusal(kWhyChainNumber.arg(note));
    if (line.siteCode) ownCode_ = *line.siteCode;
    file_->writeLine(records_.note(group_, invoice_.number, invoice_.date, note, line.noteDate, ownCode_, letter_));
    ++out.groups;
    return {};
  }

  // Record "02" of a line with a quantity.
  QString own(const ChainLine& line) override {
    if (line.quantity.isZero()) return {};
    CheckedMoney money;
    const Currency amount = money.times(line.quantity, line.price, 4);
    if (!money.inRange()) return refusal(kWhyChainTooLong.arg(line.lineNumber));
    if (line.quantity < Currency() || line.price < Currency() || amount < Currency())
      return refusal(kWhyChainNegative.arg(line.lineNumber));
    const std::optional<QByteArray> record =
        records_.line(group_, line.item, line.description, line.unit, line.quantity, line.price, amount, line.vat);
    if (!record) return refusal(kWhyChainTooLong.arg(line.lineNumber));
    file_->writeLine(*record);
    return {};
  }

  const bool todis_;
  const ChainRecords records_;
  QString letter_;  // of the document type: "F" invoice, "N" credit note
  QString ownCode_;
  NoteKey last_;  // of the last group; TODIS keeps its series and year across invoices
  bool opened_ = false;  // the document under way has its first record "01"
  int group_ = 0;
};

}  // namespace chain_invoice_file

ChainResult writeChainInvoiceFile(db::Database& data, const ChainRequest& request, const QString& path,
                                  const RunStepReport& progress) {
  ChainPlan plan(request, path, progress);
  const bool any = plan.readInvoices<ChainLineReader>(
      data, request, [&](const QString& disk) { return !disk.isEmpty() && int64_t(val(disk)) == request.fileNumber; });
  plan.out.periodInvoices = plan.invoiceCount();
  if (any) runExport(data, plan);
  return plan.out;
}

}  // namespace orva::exchange
