#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QVariantMap>

#include "app/company/StandardDocumentTypes.h"
#include "app/forms/RangePrintOpening.h"
#include "documents/DocumentTables.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/print/FontNames.h"
#include "platform/print/PrintRecorder.h"
#include "print/DocumentLayout.h"
#include "print/DocumentVat.h"
#include "print/PrintedDocument.h"
#include "support/AppFixture.h"

// Texts in failure messages as texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace orva::test {

// A company with its letterhead, the standard document types, VAT codes,
// payment terms, an agent, a carrier, customers with a delivery site, and
// builders of delivery notes and their lines.
class PrintFixture : public ::testing::Test {
 protected:
  static constexpr int kCompany = 1;
  static constexpr int kYear = 2012;
  static inline const QString kSeries = QStringLiteral("BA");

  PrintFixture() = default;
  explicit PrintFixture(AppFixture::Boxes boxes) : app(QDate(2012, 4, 30), {"HP-Ufficio", "Epson-Magazzino"}, boxes) {}

  AppFixture app;
  db::Database& data = app.withDataDb();

  void SetUp() override {
    app.ws().codsoc = kCompany;
    app.ws().annolav = kYear;
    app.ws().dessoc = "ORTOFRUTTA BIANCHI SRL";
    ASSERT_TRUE(app::seedStandardDocumentTypes(data));
    addRow("utenti", {{"codutente", kCompany}, {"dscutente", "ORTOFRUTTA BIANCHI SRL"},
                      {"attività", "Commercio all'ingrosso"}, {"indirizzo", "VIA ROMA 1"}, {"cap", "20121"},
                      {"località", "MILANO"}, {"pr", "MI"}, {"piva", "01234567897"}, {"codfis", "01234567897"},
                      {"telefono1", "02 1234567"}, {"fax", "02 7654321"}, {"email", "info@bianchi.example"},
                      {"sito", "www.bianchi.example"}, {"banca", "BANCA DEMO"}, {"abi", "01234"},
                      {"cab", "01600"}, {"cin", "J"}, {"ccbanca", "000000123456"}, {"cc", "C:\\DATI\\PDF"},
                      {"iban", "IT71J0123401600000000123456"}});
    addRow("aliquote", {{"codali", "22"}, {"perce", 22.0}, {"dscaliquo", "IVA 22%"}, {"dscbreve", "IVA 22%"}});
    addRow("aliquote", {{"codali", "10"}, {"perce", 10.0}, {"dscaliquo", "IVA 10%"}, {"dscbreve", "IVA 10%"}});
    addRow("aliquote", {{"codali", "04"}, {"perce", 4.0}, {"dscaliquo", "IVA 4%"}, {"dscbreve", "IVA 4%"}});
    addRow("tabsca", {{"tcod", 3}, {"tdsc", "RIMESSA DIRETTA 30 GG"}});
    addRow("tabsca", {{"tcod", 4}, {"tdsc", "CONTANTI"}});
    addRow("agenti", {{"codage", 2}, {"dscagente", "MARIO NERI"}});
    addRow("trasportatori", {{"codtra", 7}, {"dsctraspo", "TRASPORTI VELOCI SRL"}, {"indirizzo", "VIA PO 3"},
                             {"cap", "10100"}, {"citta", "TORINO"}, {"provincia", "TO"}});
    addRow("clienti", {{"codcliente", 123}, {"dsccliente", "BAR SPORT"}, {"indirizzo", "VIA DANTE 5"},
                       {"cap", "20100"}, {"citta", "MILANO"}, {"provincia", "MI"}, {"piva", "09876543210"},
                       {"codfis", "09876543210"}, {"codpagamento", 3}, {"stato", "A"}});
    addRow("sedi", {{"codcliente", 123}, {"codsed", 2}, {"desede", "BAR SPORT CENTRO"}, {"desede2", "INGRESSO RETRO"},
                    {"indirizzo", "PIAZZA DUOMO 1"}, {"cap", "20121"}, {"citta", "MILANO"}, {"provincia", "MI"}});
  }

  void addRow(const char* table, const QVariantMap& row) {
    auto rs = db::Recordset::table(data, QString::fromLatin1(table), QString());
    rs.addNew();
    for (auto it = row.cbegin(); it != row.cend(); ++it) rs.setField(it.key(), it.value());
    ASSERT_TRUE(rs.update()) << table << ": " << rs.lastError().toStdString();
  }

  // A delivery note of customer 123; `fields` add to or replace the usual ones.
  void addNote(int32_t number, const QVariantMap& fields = {}) {
    QVariantMap row{{"codutente", kCompany}, {"anno", kYear}, {"numero", number}, {"codtipdoc", kSeries},
                    {"tipodoc", "DDTVEN"}, {"dataor", QDate(2012, 3, 15)}, {"cliente", 123},
                    {"dsccliente", "BAR SPORT"}, {"codsede", 0}, {"causa", "VENDITA"}, {"flagfa", "B"},
                    {"aspetto", "CARTONI"}, {"colli", 3}, {"peso", 12.5}, {"porto", "FRANCO"},
                    {"acura", "MITTENTE"}, {"dataus", QDate(2012, 3, 16)}, {"note", "CONSEGNA MATTINA"}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) row.insert(it.key(), it.value());
    addRow("bolte", row);
  }
  // A sale line of the note: quantity x price at the VAT code.
  void addLine(int32_t note, int bns, const QVariantMap& fields = {}) {
    QVariantMap row{{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", note}, {"codtipdoc", kSeries},
                    {"bns", bns}, {"articoli", QString("ART%1").arg(bns).leftJustified(15)},
                    {"descrizione", QString("ARTICOLO %1").arg(bns)}, {"unitam", "PZ"}, {"quantita", 2.0},
                    {"prezzo", 1.5}, {"sconto", 0.0}, {"totrig", 3.0}, {"iva", "22"}, {"bflag1", "V"},
                    {"tipmov", "AR"}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) row.insert(it.key(), it.value());
    addRow("bolmo", row);
  }
  void addLines(int32_t note, int count) {
    for (int i = 1; i <= count; ++i) addLine(note, i);
  }

  documents::DocumentKey noteKey(int32_t number) const { return {kCompany, kYear, number, kSeries}; }

  // An immediate invoice of customer 123 in series "FA" with its VAT block:
  // one slot of 22 % (100,00 and 22,00), total 122,00.
  static inline const QString kInvoiceSeries = QStringLiteral("FA");
  void addInvoice(int32_t number, const QVariantMap& fields = {}) {
    QVariantMap row{{"codutente", kCompany}, {"anno", kYear}, {"numero", number}, {"codtipdoc", kInvoiceSeries},
                    {"tipodoc", "FATTIMM"}, {"dataor", QDate(2012, 3, 15)}, {"cliente", 123},
                    {"dsccliente", "BAR SPORT"}, {"codsede", 0}, {"causa", "VENDITA"}, {"fl1ts", "F"},
                    {"imp01", 100.0}, {"ims01", 22.0}, {"iva01", "22"}, {"totimp", 100.0}, {"totiva", 22.0},
                    {"totale", 122.0}, {"bolli", 0.0}, {"aspetto", "CARTONI"}, {"colli", 3}, {"peso", 12.5},
                    {"porto", "FRANCO"}, {"acura", "MITTENTE"}, {"dataus", QDate(2012, 3, 16)},
                    {"note", "CONSEGNA MATTINA"}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) row.insert(it.key(), it.value());
    addRow("fatte", row);
  }
  void addInvoiceLine(int32_t invoice, int bns, const QVariantMap& fields = {}) {
    QVariantMap row{{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", invoice}, {"codtipdoc", kInvoiceSeries},
                    {"bns", bns}, {"articoli", QString("ART%1").arg(bns).leftJustified(15)},
                    {"descrizione", QString("ARTICOLO %1").arg(bns)}, {"unitam", "PZ"}, {"quantita", 2.0},
                    {"prezzo", 1.5}, {"sconto", 0.0}, {"totrig", 3.0}, {"iva", "22"}, {"bflag1", "V"},
                    {"tipmov", "AR"}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) row.insert(it.key(), it.value());
    addRow("fatmo", row);
  }
  documents::DocumentKey invoiceKey(int32_t number) const { return {kCompany, kYear, number, kInvoiceSeries}; }

  // Prints invoice `number` in `layout` on a fresh recorder, with the VAT
  // figures its header stores.
  std::shared_ptr<PrintRecorder> printInvoice(const print::DocumentLayout& layout, int32_t number,
                                              bool notice = true) {
    const auto company = print::readCompanyRow(data, kCompany);
    print::DocumentRead read = print::readPrintedDocument(data, documents::kInvoices, invoiceKey(number),
                                                          company.value_or(print::StoredRow()));
    EXPECT_EQ(read.problem, print::DocumentProblem::None);
    print::PrintedDocument doc = read.document.value_or(print::PrintedDocument());
    doc.vat = print::invoiceVatFigures(data, doc);
    auto recorder = std::make_shared<PrintRecorder>();
    EXPECT_TRUE(print::printDocument(*recorder, layout, doc, {true, notice, 1}));
    return recorder;
  }

  print::PrintedDocument readNote(int32_t number) {
    const auto company = print::readCompanyRow(data, kCompany);
    EXPECT_TRUE(company.has_value());
    print::DocumentRead read =
        print::readPrintedDocument(data, documents::kDeliveryNotes, noteKey(number), company.value_or(print::StoredRow()));
    EXPECT_EQ(read.problem, print::DocumentProblem::None);
    return read.document.value_or(print::PrintedDocument());
  }

  // Prints note `number` in `layout` on a fresh recorder.
  std::shared_ptr<PrintRecorder> printNote(const print::DocumentLayout& layout, int32_t number,
                                           print::PrintChoices choices = {},
                                           const print::NoteVatRule* vat = nullptr) {
    print::PrintedDocument doc = readNote(number);
    if (vat) doc.vat = print::noteVatFigures(app.ctx(), doc, *vat);
    auto recorder = std::make_shared<PrintRecorder>();
    EXPECT_TRUE(print::printDocument(*recorder, layout, doc, choices));
    return recorder;
  }

  // Print form `name` opened on the company's documents first..last of
  // `series` of `year`, as an entry or a list opens it; null when `name` is
  // no F.
  template <class F>
  F* showOnRange(const QString& name, const QString& series, int32_t first, int32_t last, int year = kYear) {
    const app::RangePrintOpening range = app::RangePrintOpening::range({kCompany, year, first, series}, last);
    return dynamic_cast<F*>(app.ctx().forms().show<app::RangePrintTarget>(name, range));
  }
};

// The first text item of `page` whose text, trimmed, is `text`.
inline std::optional<PrintItem> textAt(const PrintRecorder& r, int page, const QString& text) {
  for (const PrintItem& i : r.itemsOnPage(page))
    if (i.kind == PrintItem::Kind::Text && i.text.trimmed() == text) return i;
  return std::nullopt;
}

// Whether `page` has a text item starting at (x, y), and its text.
inline QString textAtPlace(const PrintRecorder& r, int page, double x, double y) {
  for (const PrintItem& i : r.itemsOnPage(page))
    if (i.kind == PrintItem::Kind::Text && qAbs(i.x() - x) < 0.01 && qAbs(i.y() - y) < 0.01) return i.text;
  return QStringLiteral("<none>");
}

// The Y of every text at `x` on `page` between Y 220 and 512 (the rows of
// the layouts), in order.
inline QList<double> rowsAt(const PrintRecorder& r, int page, double x) {
  QList<double> ys;
  for (const PrintItem& i : r.itemsOnPage(page))
    if (i.kind == PrintItem::Kind::Text && qAbs(i.x() - x) < 0.01 && i.y() > 220 && i.y() < 512) ys << i.y();
  return ys;
}

// The Y of every text starting at `x` on `page` between `top` and `bottom`, in order.
inline QList<double> textsDownAt(const PrintRecorder& r, int page, double x, double top, double bottom) {
  QList<double> ys;
  for (const PrintItem& i : r.itemsOnPage(page))
    if (i.kind == PrintItem::Kind::Text && qAbs(i.x() - x) < 0.01 && i.y() > top && i.y() < bottom) ys << i.y();
  return ys;
}

// Where each text containing `part` prints: its page and Y.
inline QList<QPair<int, double>> placesOfText(const PrintRecorder& r, const QString& part) {
  QList<QPair<int, double>> out;
  for (const PrintItem& i : r.items())
    if (i.kind == PrintItem::Kind::Text && i.text.contains(part)) out << qMakePair(i.page, i.y());
  return out;
}

// The recorders the fixture's print destinations handed out, in order.
// A range print form shown as an opener that names where the run goes back
// to shows it: the range of the company, working year and series in hand
// (`numsel`). Null when `name` is not an F.
template <class F>
F* showGoingBack(AppFixture& app, const QString& name, int32_t first, int32_t last, app::AfterRangePrint after) {
  app::RangePrintOpening opening = app::RangePrintOpening::range(
      {app.ws().codsoc, app.ws().annolav, first, app.ws().numsel.str().trimmed()}, last);
  opening.after = after;
  return dynamic_cast<F*>(app.ctx().forms().show<app::RangePrintTarget>(name, opening));
}

inline QList<std::shared_ptr<PrintRecorder>> recordersHandedOut(AppFixture& app) {
  QList<std::shared_ptr<PrintRecorder>> out;
  for (const auto& request : app.prints().requests())
    if (auto recorder = std::dynamic_pointer_cast<PrintRecorder>(request.surface)) out << recorder;
  return out;
}

// The pages of the PDF file at `path`; -1 when it is not a PDF file.
inline int pdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QString bytes = QString::fromLatin1(file.readAll());
  if (!bytes.startsWith(QStringLiteral("%PDF-"))) return -1;
  return int(bytes.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// The text items of `page` whose text, trimmed, is `text`.
inline QList<PrintItem> textsOnPage(const PrintRecorder& r, int page, const QString& text) {
  QList<PrintItem> out;
  for (const PrintItem& i : r.itemsOnPage(page))
    if (i.kind == PrintItem::Kind::Text && i.text.trimmed() == text) out << i;
  return out;
}

// Where a drawn text leaves ink: the glyphs' own bounds, in the units of a
// page `width` x `height` (trailing and leading blanks leave none).
inline QRectF inkOf(const PrintItem& item, double width, double height) {
  const QString& t = item.text;
  qsizetype first = 0, end = t.size();
  while (first < end && t.at(first) == u' ') ++first;
  while (end > first && t.at(end - 1) == u' ') --end;
  if (first == end) return {};
  PrintRecorder measure;
  measure.scale(width, height);
  measure.setFont(item.font);
  // The recorder measures at 720 dpi: the same metrics give the glyphs' bounds.
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(720 / 0.0254));
    image.setDotsPerMeterY(qRound(720 / 0.0254));
    return image;
  }();
  const QFontMetricsF metrics(makeQFont(item.font), &device);
  const QString ink = t.mid(first, end - first);
  const double perPixelX = measure.textWidth(ink) / metrics.horizontalAdvance(ink);
  const double perPixelY = measure.textHeight() / metrics.lineSpacing();
  const QRectF glyphs = metrics.tightBoundingRect(ink);
  const double left = item.x() + measure.textWidth(t.left(first));
  return QRectF(left + glyphs.left() * perPixelX, item.y() + (metrics.ascent() + glyphs.top()) * perPixelY,
                glyphs.width() * perPixelX, glyphs.height() * perPixelY);
}

// Every pair of `items` (texts of one page) whose ink overlaps, or, on one
// line, stands less than `apart` from the other's across (two figures that
// touch read as one), named.
inline QStringList textsOverTexts(const QList<PrintItem>& items, double width, double height, double apart = 0) {
  QList<QRectF> inks;
  for (const PrintItem& i : items) inks << inkOf(i, width, height);
  QStringList found;
  for (qsizetype a = 0; a < items.size(); ++a) {
    for (qsizetype b = a + 1; b < items.size(); ++b) {
      const QRectF& first = inks.at(a);
      const QRectF& second = inks.at(b);
      const double shared = std::min(first.bottom(), second.bottom()) - std::max(first.top(), second.top());
      const bool oneLine = shared > std::min(first.height(), second.height()) / 2;
      const auto widened = [apart](const QRectF& ink) { return ink.adjusted(-apart / 2, 0, apart / 2, 0); };
      const QRectF both = oneLine ? widened(first).intersected(widened(second)) : first.intersected(second);
      if (both.width() > 0.01 && both.height() > 0.01)
        found << QStringLiteral("\"%1\" over \"%2\" at Y %3")
                     .arg(items.at(a).text.trimmed(), items.at(b).text.trimmed())
                     .arg(items.at(b).y());
    }
  }
  return found;
}

// Every text of `page` whose ink passes the right edge of the narrowest box
// its ink starts in, named (a text in no box is not judged, nor one that
// starts with one of `acrossTheGrid`: a line printed across a table's
// columns on purpose).
inline QStringList textsOutOfTheirBoxes(const PrintRecorder& r, int page, double width, double height,
                                        const QStringList& acrossTheGrid = {}) {
  QList<QRectF> boxes;
  for (const PrintItem& i : r.itemsOnPage(page))
    if (i.kind == PrintItem::Kind::Box) boxes << QRectF(i.at, i.to).normalized();
  QStringList found;
  for (const PrintItem& i : r.itemsOnPage(page)) {
    if (i.kind != PrintItem::Kind::Text) continue;
    const QString text = i.text.trimmed();
    const auto across = [&](const QString& start) { return text.startsWith(start.trimmed()); };
    if (std::any_of(acrossTheGrid.cbegin(), acrossTheGrid.cend(), across)) continue;
    const QRectF ink = inkOf(i, width, height);
    if (ink.isEmpty()) continue;
    const QRectF* narrowest = nullptr;
    for (const QRectF& b : boxes)
      if (b.contains(ink.topLeft()) && (!narrowest || b.width() < narrowest->width())) narrowest = &b;
    if (narrowest && ink.right() > narrowest->right() + 0.01)
      found << QStringLiteral("\"%1\" at (%2, %3) past %4").arg(text).arg(i.x()).arg(i.y()).arg(narrowest->right());
  }
  return found;
}

}  // namespace orva::test
