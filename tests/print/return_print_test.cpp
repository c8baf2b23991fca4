#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "platform/print/PdfSurface.h"
#include "print/ReturnPrintFigures.h"
#include "print/layouts/ReturnLayouts.h"
#include "print/prt13.h"
#include "print_fixture.h"
#include "support/StandInForm.h"
#include "support/TempDir.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The documents of the returns tables on A4 sheets and continuous forms,
// and their print form as the returns forms open it.
class ReturnPrintTest : public PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    app.withClientDb();
    refillPrinters(app.ctx());  // HP-Ufficio (the default) and Epson-Magazzino
    print::registerPrintForms(app.ctx());
    addRow("fornitori", {{"codfornitore", 12}, {"dscfornitore", "GRANAI RIUNITI SPA"}, {"indirizzo", "VIA MULINO 4"},
                         {"cap", "46100"}, {"citta", "MANTOVA"}, {"provincia", "MN"}, {"piva", "11122233344"},
                         {"codpagamento", 4}});
    addRow("fornitori", {{"codfornitore", 13}, {"dscfornitore", "CASEIFICIO ALPINO"}});
    // A supplier type that carries no transport data.
    addRow("tipodoc", {{"coddoc", "RESONOTRA"}, {"dscdoc", "Reso senza trasporto"}, {"archi", "F"},
                       {"stafi", "NO"}, {"testos", "RESO MERCE"}});
  }
  void TearDown() override { app.ctx().forms().closeAll(); }

  // A return to supplier 12 with one VAT slot (100,00 at 22 %) and its
  // transport data; `fields` add to or replace them.
  void addReturn(int32_t number, const QVariantMap& fields = {}) {
    QVariantMap row{{"codutente", kCompany}, {"anno", kYear}, {"numero", number}, {"dataor", QDate(2012, 3, 15)},
                    {"cliente", 12}, {"codsede", 0}, {"tipodoc", QStringLiteral("DDTRESFOR").leftJustified(13)},
                    {"causa", "RESO A FORNITORE"}, {"imp01", 100.0}, {"iva01", "22"}, {"ims01", 22.0},
                    {"totimp", 100.0}, {"totiva", 22.0}, {"totale", 122.0}, {"bolli", 1.81},
                    {"aspetto", "CARTONI"}, {"colli", 3}, {"peso", 12.5}, {"porto", "FRANCO"},
                    {"acura", "MITTENTE"}, {"dataus", QDate(2012, 3, 16)}, {"oraus", "08:30"},
                    {"note", "MERCE AVARIATA"}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) row.insert(it.key(), it.value());
    addRow("reste", row);
  }
  void addReturnLine(int32_t number, int bns, const QVariantMap& fields = {}) {
    QVariantMap row{{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", number}, {"bns", bns},
                    {"tipmov", "AR"}, {"articoli", QStringLiteral("ART%1").arg(bns)},
                    {"descrizione", QStringLiteral("ARTICOLO %1").arg(bns)}, {"unitam", "PZ"}, {"quantita", 2.0},
                    {"prezzo", 1.5}, {"sconto", 0.0}, {"totrig", 3.0}, {"iva", "22"}, {"bflag1", "V"}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) row.insert(it.key(), it.value());
    addRow("resmo", row);
  }
  void addReturnLines(int32_t number, int count) {
    for (int bns = 1; bns <= count; ++bns) addReturnLine(number, bns);
  }

  print::PrintedDocument readReturn(int32_t number, print::ReturnSlots vatSlots) {
    const auto company = print::readCompanyRow(data, kCompany);
    print::DocumentRead read = print::readPrintedDocument(data, documents::kSupplierReturns,
                                                          {kCompany, kYear, number, QString()},
                                                          company.value_or(print::StoredRow()));
    EXPECT_EQ(read.problem, print::DocumentProblem::None);
    print::PrintedDocument doc = read.document.value_or(print::PrintedDocument());
    doc.vat = print::returnVatFigures(data, doc, vatSlots);
    return doc;
  }
  std::shared_ptr<PrintRecorder> printSheet(int32_t number) {
    auto recorder = std::make_shared<PrintRecorder>();
    EXPECT_TRUE(print::printDocument(*recorder, print::returnSheetLayout(), readReturn(number, print::ReturnSlots::All),
                                     {true, false, 1}));
    return recorder;
  }
  std::shared_ptr<PrintRecorder> printContinuous(int32_t number) {
    auto recorder = std::make_shared<PrintRecorder>();
    EXPECT_TRUE(print::printDocument(*recorder, print::returnContinuousLayout(),
                                     readReturn(number, print::ReturnSlots::AfterFirst), {true, false, 1}));
    return recorder;
  }

  // The returns have no series.
  print::prt13* openForm(int32_t first, int32_t last) {
    return showOnRange<print::prt13>(QStringLiteral("prt13"), QString(), first, last);
  }
  QList<std::shared_ptr<PrintRecorder>> jobs() { return recordersHandedOut(app); }

  // The text at (x, y) on `page`, or "<none>".
  static QString at(const PrintRecorder& r, int page, double x, double y) { return textAtPlace(r, page, x, y); }
  // The item codes printed at `x` on `page` (the rows), top down.
  static QStringList codesAt(const PrintRecorder& r, int page, double x, double top, double bottom) {
    QStringList out;
    for (const PrintItem& i : r.itemsOnPage(page))
      if (i.kind == PrintItem::Kind::Text && qAbs(i.x() - x) < 0.01 && i.y() > top && i.y() < bottom &&
          i.text.startsWith(u"ART"))
        out << i.text;
    return out;
  }
};

// The A4 page header: title, legal reference, the captioned frame, the
// letterhead with the company's own phone and fax, the supplier as
// addressee with "I D E M" as destination, the document data, payment and
// bank, on every page with its own page number.
TEST_F(ReturnPrintTest, TheSheetHeaderPrintsItsFrameLetterheadAddresseeAndDataOnEveryPage) {
  addReturn(7);
  addReturnLines(7, 30);
  const auto r = printSheet(7);
  ASSERT_EQ(r->pageCount(), 2);
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    const auto title = textAt(*r, page, "DDT RESO A FORNITORE");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text, QStringLiteral("DDT RESO A FORNITORE").leftJustified(25));
    EXPECT_EQ(title->at, QPointF(300, 45));
    EXPECT_EQ(title->font.size, 15);
    const auto legal = textAt(*r, page, "(D.P.R. 472 del 14/08/1996 - D.P.R. del 21/12/1996)");
    ASSERT_TRUE(legal);
    EXPECT_EQ(legal->at, QPointF(300, 60));
    EXPECT_EQ(legal->font.size, 8);
    for (auto [text, x, y, size] : {std::tuple{"LUOGO DI DESTINAZIONE", 3, 102, 5},
                                    {"CESSIONARIO:DOMICILIO O RESIDENZA", 251, 102, 5},
                                    {"PARTITA IVA O CODICE FISCALE CLIENTE", 81, 172, 5},
                                    {"CAUSALE DEL TRASPORTO", 201, 172, 5}, {"PAGINA", 481, 172, 5},
                                    {"BANCA D'APPOGGIO", 171, 192, 5}, {" COD.ARTICOLO", 4, 212, 8},
                                    {"QUANTITA'", 292, 212, 8}, {"PREZZO V.", 342, 212, 8}, {"IVA", 492, 212, 8},
                                    {"COD.IVA", 3, 514, 5}, {"TOTALE IMPONIBILE", 331, 514, 5},
                                    {"NETTO A PAGARE", 331, 554, 5}, {"ORA DEL RITIRO", 301, 594, 5},
                                    {"FIRMA DEL CESSIONARIO", 401, 614, 5}}) {
      const auto caption = textAt(*r, page, QString::fromUtf8(text).trimmed());
      ASSERT_TRUE(caption) << text;
      EXPECT_EQ(caption->text, QString::fromUtf8(text));
      EXPECT_EQ(caption->at, QPointF(x, y)) << text;
      EXPECT_EQ(caption->font.name.toUpper(), "TERMINAL") << text;
      EXPECT_EQ(caption->font.size, size) << text;
    }
    const auto name = textAt(*r, page, "ORTOFRUTTA BIANCHI SRL");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->at, QPointF(15, 22));
    EXPECT_EQ(name->font.size, 20);
    EXPECT_TRUE(name->font.bold);
    EXPECT_EQ(at(*r, page, 15, 42), "VIA ROMA 1");
    const auto phones = textAt(*r, page, "Tel.   02 1234567   Fax 02 7654321");
    ASSERT_TRUE(phones);
    EXPECT_EQ(phones->x(), 15);
    const auto party = textAt(*r, page, "GRANAI RIUNITI SPA");
    ASSERT_TRUE(party);
    EXPECT_EQ(party->at, QPointF(280, 112));
    EXPECT_TRUE(party->font.bold);
    const auto idem = textAt(*r, page, "I D E M");
    ASSERT_TRUE(idem);
    EXPECT_EQ(idem->at, QPointF(15, 112));
    EXPECT_TRUE(textAt(*r, page, "46100     MANTOVA"));
    EXPECT_EQ(at(*r, page, 5, 177), " 12 ");
    EXPECT_EQ(at(*r, page, 85, 177), "11122233344");
    EXPECT_EQ(at(*r, page, 220, 177), "RESO A FORNITORE");
    EXPECT_EQ(at(*r, page, 325, 177), "15/03/2012");
    EXPECT_EQ(at(*r, page, 425, 177), " 7 ");
    EXPECT_EQ(at(*r, page, 485, 177), QStringLiteral(" %1 ").arg(page));
    // No payment code of its own: the supplier's terms.
    EXPECT_EQ(at(*r, page, 5, 197), "CONTANTI");
    EXPECT_EQ(at(*r, page, 175, 197), "BANCA DEMO");
    EXPECT_TRUE(textAt(*r, page, "Abi: 01234"));
    EXPECT_TRUE(textAt(*r, page, "C/C: 000000123456"));
  }
  // The first column head's box is outlined in the colour value 1, so its
  // caption shows; the column frames run down to 510.
  int headBoxes = 0, frames = 0;
  for (const PrintItem& i : r->itemsOfKind(PrintItem::Kind::Box)) {
    if (i.at == QPointF(2, 210) && i.to == QPointF(70, 220)) {
      ++headBoxes;
      EXPECT_EQ(i.color, QColor(1, 0, 0));
    }
    if (i.at == QPointF(490, 220) && i.to == QPointF(510, 510)) ++frames;
  }
  EXPECT_EQ(headBoxes, 2);
  EXPECT_EQ(frames, 2);
  EXPECT_TRUE(r->itemsOfKind(PrintItem::Kind::FilledBox).isEmpty());
}

// The page break of each layout: the rows a page holds, and the totals on
// the last page only (a full last page is followed by one with no row).
TEST_F(ReturnPrintTest, EachLayoutBreaksAtItsRowLimitAndClosesOnTheLastPage) {
  struct Case {
    const char* name;
    bool sheet;
    int lines;
    QList<int> rowsPerPage;
  };
  const QList<Case> cases{{"A4 30 lines", true, 30, {23, 7}},       {"A4 23 lines", true, 23, {23, 0}},
                          {"A4 5 lines", true, 5, {5}},             {"continuous 20 lines", false, 20, {19, 1}},
                          {"continuous 19 lines", false, 19, {19, 0}}, {"continuous 3 lines", false, 3, {3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(data.exec("DELETE FROM resmo"));
    ASSERT_TRUE(data.exec("DELETE FROM reste"));
    addReturn(3);
    addReturnLines(3, c.lines);
    const auto r = c.sheet ? printSheet(3) : printContinuous(3);
    ASSERT_EQ(r->pageCount(), c.rowsPerPage.size());
    const double codeX = c.sheet ? 4 : 17;
    int bns = 0;
    for (int page = 1; page <= c.rowsPerPage.size(); ++page) {
      const QStringList codes = codesAt(*r, page, codeX, 100, 520);
      ASSERT_EQ(codes.size(), c.rowsPerPage.at(page - 1)) << "page " << page;
      for (const QString& code : codes) EXPECT_EQ(code, QStringLiteral("ART%1").arg(++bns));
      const bool last = page == c.rowsPerPage.size();
      // The total due: on A4 at (410, 556), on the form on its totals row.
      if (c.sheet) EXPECT_EQ(at(*r, page, 410, 556), last ? "122,00" : "<none>");
      else EXPECT_EQ(textsOnPage(*r, page, "122,00").size(), last ? 1 : 0);
    }
    if (!c.sheet) {
      // The continuous rows stand 10 apart from 260.
      QList<double> ys;
      for (const PrintItem& i : r->itemsOnPage(1))
        if (i.kind == PrintItem::Kind::Text && i.x() == 17 && i.text.startsWith(u"ART")) ys << i.y();
      ASSERT_FALSE(ys.isEmpty());
      EXPECT_EQ(ys.first(), 260);
      if (ys.size() == 19) EXPECT_EQ(ys.last(), 440);
    }
  }
}

// Lines print in line-number order, whatever order they were stored in.
TEST_F(ReturnPrintTest, LinesPrintInLineNumberOrder) {
  addReturn(4);
  for (int bns : {3, 1, 2}) addReturnLine(4, bns);
  const auto sheet = printSheet(4);
  EXPECT_EQ(codesAt(*sheet, 1, 4, 100, 520), QStringList({"ART1", "ART2", "ART3"}));
  const auto form = printContinuous(4);
  EXPECT_EQ(codesAt(*form, 1, 17, 100, 470), QStringList({"ART1", "ART2", "ART3"}));
}

// What a row prints in each layout, by its quantity, price (as the entry
// shows it, at least two decimals), discount,
// amount and kind: the figures lined up by blanks (none when wider than
// their room), the marks "OM", "SM" and "Sconto Merce".
TEST_F(ReturnPrintTest, RowFiguresMarksAndPads) {
  struct Places {
    double quantity, price, discount, amount, vat;
  };
  const Places sheetAt{300, 348, 402, 430, 492};
  const Places formAt{290, 370, 420, 463, 510};
  struct Case {
    const char* name;
    QVariantMap fields;
    QString quantity, price, discount, amount, vat;  // A4; the continuous form the same unless given
    QString formQuantity = QStringLiteral("=");
  };
  const QString none = QStringLiteral("<none>");
  const QList<Case> cases{
      {"thousands", {{"quantita", 1234.5}, {"totrig", 1851.75}}, "  1.234,50", "1,50", none, "     1.851,75", "22"},
      {"tens", {{"quantita", 12.5}, {"totrig", 18.75}}, "     12,50", "1,50", none, "        18,75", "22"},
      {"amount under one", {{"totrig", 0.5}}, "      2,00", "1,50", none, "         0,50", "22"},
      {"wider than its room", {{"quantita", 1234567.0}, {"totrig", 1234567890.0}}, "1.234.567,00", "1,50", none,
       "1.234.567.890,00", "22"},
      {"discount", {{"sconto", 10.0}}, "      2,00", "1,50", "10,00", "         3,00", "22"},
      {"free goods", {{"bflag1", "O"}}, "      2,00", "1,50", "OM", "         3,00", "22"},
      {"goods discount", {{"bflag1", "S"}, {"totrig", 5.0}}, "      2,00", "1,50", "SM", "Sconto Merce", "22"},
      {"discounted free goods", {{"bflag1", "O"}, {"sconto", 5.0}}, "      2,00", "1,50", "5,00", "         3,00",
       "22"},
      // The price with the decimals it holds, as the return's entry shows it.
      {"a price of three decimals", {{"prezzo", 18.765}, {"totrig", 37.53}}, "      2,00", "18,765", none,
       "        37,53", "22"},
      {"a price of four decimals", {{"prezzo", 0.1234}, {"totrig", 0.25}}, "      2,00", "0,1234", none,
       "         0,25", "22"},
      {"no amount", {{"totrig", 0.0}, {"prezzo", 0.0}}, "      2,00", none, none, none, "  "},
      {"no quantity", {{"quantita", 0.0}}, none, none, none, none, none, "      0,00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(data.exec("DELETE FROM resmo"));
    ASSERT_TRUE(data.exec("DELETE FROM reste"));
    addReturn(5);
    addReturnLine(5, 1, c.fields);
    const auto sheet = printSheet(5);
    const auto form = printContinuous(5);
    const auto rowOf = [](const PrintRecorder& r, double top) {
      for (const PrintItem& i : r.itemsOnPage(1))
        if (i.kind == PrintItem::Kind::Text && i.text == u"ART1" && i.y() > top) return i.y();
      return -1.0;
    };
    const double sheetY = rowOf(*sheet, 212);
    const double formY = rowOf(*form, 250);
    ASSERT_GT(sheetY, 220);
    EXPECT_EQ(formY, 260);
    EXPECT_EQ(at(*sheet, 1, 72, sheetY), "ARTICOLO 1");
    EXPECT_EQ(at(*sheet, 1, 272, sheetY), "PZ");
    EXPECT_EQ(at(*sheet, 1, sheetAt.quantity, sheetY), c.quantity);
    EXPECT_EQ(at(*sheet, 1, sheetAt.price, sheetY), c.price);
    EXPECT_EQ(at(*sheet, 1, sheetAt.discount, sheetY), c.discount);
    EXPECT_EQ(at(*sheet, 1, sheetAt.amount, sheetY), c.amount);
    EXPECT_EQ(at(*sheet, 1, sheetAt.vat, sheetY), c.vat);
    EXPECT_EQ(at(*form, 1, 87, formY), "ARTICOLO 1");
    EXPECT_EQ(at(*form, 1, 269, formY), "PZ");
    // The continuous form prints a quantity of 0 too, and its price and
    // VAT code whatever the quantity.
    EXPECT_EQ(at(*form, 1, formAt.quantity, formY), c.formQuantity == u"=" ? c.quantity : c.formQuantity);
    if (c.quantity != none) {
      EXPECT_EQ(at(*form, 1, formAt.price, formY), c.price);
      EXPECT_EQ(at(*form, 1, formAt.discount, formY), c.discount);
      EXPECT_EQ(at(*form, 1, formAt.amount, formY), c.amount);
    }
    EXPECT_EQ(at(*form, 1, formAt.vat, formY), "22");
  }
}

// A reference line ("Rif" as its description begins) is bold throughout on
// A4 and in its code and description on the continuous form; "rif" in
// lower case is not one. The line after it is not bold.
TEST_F(ReturnPrintTest, AReferenceLineIsBold) {
  addReturn(6);
  addReturnLine(6, 1, {{"descrizione", "Rif. DDT 12 del 01/03/2012"}, {"quantita", 0.0}});
  addReturnLine(6, 2, {{"descrizione", "rif. ordine"}});
  addReturnLine(6, 3);
  const auto sheet = printSheet(6);
  const auto form = printContinuous(6);
  for (const auto& r : {sheet, form}) {
    ASSERT_TRUE(textAt(*r, 1, "Rif. DDT 12 del 01/03/2012"));
    EXPECT_TRUE(textAt(*r, 1, "Rif. DDT 12 del 01/03/2012")->font.bold);
    EXPECT_TRUE(textAt(*r, 1, "ART1")->font.bold);
    EXPECT_FALSE(textAt(*r, 1, "rif. ordine")->font.bold);
    EXPECT_FALSE(textAt(*r, 1, "ART3")->font.bold);
  }
  EXPECT_TRUE(textAt(*sheet, 1, "PZ")->font.bold);  // the first PZ is the reference line's unit
  EXPECT_FALSE(textAt(*form, 1, "PZ")->font.bold);
}

// Every VAT slot holding an amount prints on both layouts, not only the
// first two or four; a slot of 0 is left out; the totals print as stored.
TEST_F(ReturnPrintTest, EveryVatSlotWithAnAmountPrintsOnBothLayouts) {
  addReturn(8, {{"imp01", 100.0}, {"iva01", "22"}, {"ims01", 22.0},
                {"imp02", 50.0}, {"iva02", "10"}, {"ims02", 5.0},
                {"imp03", 0.0}, {"iva03", "04"}, {"ims03", 0.0},
                {"imp04", 25.0}, {"iva04", "04"}, {"ims04", 1.0},
                {"imp07", 10.0}, {"iva07", "99"}, {"ims07", 0.0},
                {"totimp", 185.0}, {"totiva", 28.0}, {"totale", 213.0}});
  addReturnLine(8, 1);
  const auto sheet = printSheet(8);
  const QList<std::tuple<QString, QString, QString, QString>> sheetRows{
      {"22", "IVA 22%", "100,00", "22,00"}, {"10", "IVA 10%", "50,00", "5,00"}, {"04", "IVA 4%", "25,00", "1,00"},
      {"99", "<none>", "10,00", "0,00"}};
  for (int i = 0; i < sheetRows.size(); ++i) {
    const auto& [code, description, taxable, tax] = sheetRows.at(i);
    const double y = 520 + 10 * i;
    EXPECT_EQ(at(*sheet, 1, 5, y), code) << i;
    EXPECT_EQ(at(*sheet, 1, 35, y), description) << i;
    EXPECT_EQ(at(*sheet, 1, 141, y), taxable) << i;
    EXPECT_EQ(at(*sheet, 1, 241, y), tax) << i;
  }
  EXPECT_EQ(at(*sheet, 1, 5, 560), "<none>");
  EXPECT_EQ(at(*sheet, 1, 410, 516), "185,00");
  EXPECT_EQ(at(*sheet, 1, 410, 536), "28,00");
  ASSERT_TRUE(textAt(*sheet, 1, "213,00"));
  EXPECT_TRUE(textAt(*sheet, 1, "213,00")->font.bold);

  const auto form = printContinuous(8);
  // The first slot beside the carriage terms, the later ones under it.
  EXPECT_EQ(at(*form, 1, 120, 497), "100,00");
  EXPECT_EQ(at(*form, 1, 170, 497), "22");
  EXPECT_EQ(at(*form, 1, 230, 497), "22,00");
  EXPECT_EQ(at(*form, 1, 435, 497), "FRANCO");
  const QList<std::tuple<QString, QString, QString>> formRows{
      {"50,00", "10", "5,00"}, {"25,00", "04", "1,00"}, {"10,00", "99", "0,00"}};
  for (int i = 0; i < formRows.size(); ++i) {
    const auto& [taxable, code, tax] = formRows.at(i);
    const double y = 509 + 10 * i;
    EXPECT_EQ(at(*form, 1, 70, y), taxable) << i;
    EXPECT_EQ(at(*form, 1, 116, y), code) << i;
    EXPECT_EQ(at(*form, 1, 176, y), tax) << i;
  }
  EXPECT_EQ(at(*form, 1, 70, 475), "185,00");
  EXPECT_EQ(at(*form, 1, 455, 475), "1,81");
  EXPECT_EQ(at(*form, 1, 280, 547), "185,00");
  EXPECT_EQ(at(*form, 1, 380, 547), "28,00");
  EXPECT_EQ(at(*form, 1, 480, 547), "213,00");
}

// The continuous form with the first slot empty: its row holds only the
// carriage terms; seven slots close up above the totals row.
TEST_F(ReturnPrintTest, TheContinuousSlotsKeepClearOfTheTotals) {
  addReturn(9, {{"imp01", 0.0}, {"imp02", 50.0}, {"iva02", "10"}, {"ims02", 5.0}, {"porto", QVariant()}});
  addReturnLine(9, 1);
  const auto r = printContinuous(9);
  EXPECT_EQ(at(*r, 1, 120, 497), "<none>");
  EXPECT_EQ(at(*r, 1, 435, 497), " ");
  EXPECT_EQ(at(*r, 1, 70, 509), "50,00");

  QVariantMap seven;
  for (int slot = 1; slot <= 7; ++slot) {
    const QString n = QStringLiteral("%1").arg(slot, 2, 10, QChar(u'0'));
    seven.insert(QStringLiteral("imp") + n, 10.0 * slot);
    seven.insert(QStringLiteral("iva") + n, "22");
    seven.insert(QStringLiteral("ims") + n, 2.2 * slot);
  }
  addReturn(10, seven);
  addReturnLine(10, 1);
  const auto full = printContinuous(10);
  QList<double> ys;
  for (const PrintItem& i : full->itemsOnPage(1))
    if (i.kind == PrintItem::Kind::Text && i.x() == 70 && i.y() > 500) ys << i.y();
  ASSERT_EQ(ys.size(), 6) << "slots 2 to 7";
  EXPECT_EQ(ys.first(), 509);
  for (double y : ys) EXPECT_LE(y, 529);
  EXPECT_EQ(at(*full, 1, 120, 497), "10,00");
}

// The transport data print only for a type that carries them; the totals
// and (on A4) the note always.
TEST_F(ReturnPrintTest, TransportDataOnlyForATypeThatCarriesThem) {
  for (const char* type : {"DDTRESFOR", "RESONOTRA"}) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(data.exec("DELETE FROM resmo"));
    ASSERT_TRUE(data.exec("DELETE FROM reste"));
    addReturn(11, {{"tipodoc", QString::fromLatin1(type).leftJustified(13)}});
    addReturnLine(11, 1);
    const bool carries = QString::fromLatin1(type) == u"DDTRESFOR";
    const auto sheet = printSheet(11);
    EXPECT_EQ(at(*sheet, 1, 10, 578), carries ? "CARTONI" : "<none>");
    EXPECT_EQ(at(*sheet, 1, 320, 578), carries ? "FRANCO" : "<none>");
    EXPECT_EQ(at(*sheet, 1, 350, 598), carries ? "08:30" : "<none>");
    EXPECT_EQ(at(*sheet, 1, 205, 618), "MERCE AVARIATA");
    EXPECT_EQ(at(*sheet, 1, 410, 516), "100,00");
    EXPECT_TRUE(textAt(*sheet, 1, carries ? "DDT RESO A FORNITORE" : "RESO MERCE"));
    const auto form = printContinuous(11);
    EXPECT_EQ(form->findAll("MITTENTE", true).size(), carries ? 1 : 0);
    EXPECT_EQ(form->findAll("MERCE AVARIATA", true).size(), carries ? 1 : 0);
    EXPECT_EQ(form->findAll("08:30", true).size(), carries ? 1 : 0);
  }
}

// A customer document of the returns tables prints its delivery site
// beside the customer, line by line; the continuous header too.
TEST_F(ReturnPrintTest, ACustomerDocumentPrintsItsDeliverySite) {
  addReturn(12, {{"tipodoc", QStringLiteral("DDTVEN").leftJustified(13)}, {"cliente", 123}, {"codsede", 2},
                 {"codpagamento", 3}});
  addReturnLine(12, 1);
  const auto sheet = printSheet(12);
  const auto site = textAt(*sheet, 1, "BAR SPORT CENTRO");
  const auto customer = textAt(*sheet, 1, "BAR SPORT");
  ASSERT_TRUE(site && customer);
  EXPECT_EQ(site->at, QPointF(15, 112));
  EXPECT_EQ(customer->at, QPointF(280, 112));
  const auto siteStreet = textAt(*sheet, 1, "PIAZZA DUOMO 1");
  const auto street = textAt(*sheet, 1, "VIA DANTE 5");
  ASSERT_TRUE(siteStreet && street);
  EXPECT_EQ(siteStreet->y(), street->y());
  EXPECT_FALSE(textAt(*sheet, 1, "I D E M"));
  EXPECT_EQ(at(*sheet, 1, 5, 197), "RIMESSA DIRETTA 30 GG");
  const auto form = printContinuous(12);
  const auto formSite = textAt(*form, 1, "BAR SPORT CENTRO");
  const auto formCustomer = textAt(*form, 1, "BAR SPORT");
  ASSERT_TRUE(formSite && formCustomer);
  EXPECT_EQ(formSite->x(), 15);
  EXPECT_EQ(formCustomer->x(), 285);
  EXPECT_EQ(formSite->y(), formCustomer->y());
  EXPECT_TRUE(formCustomer->font.bold);
  EXPECT_FALSE(formSite->font.bold);
}

// The continuous header: the title with the legal reference, the party's
// code and data on the reference row, the payment terms and the company's
// bank under it; the page number on every page.
TEST_F(ReturnPrintTest, TheContinuousHeaderPlacesItsValues) {
  addReturn(13, {{"codpagamento", QVariant()}});
  addReturnLines(13, 20);
  const auto r = printContinuous(13);
  ASSERT_EQ(r->pageCount(), 2);
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    const auto title = textAt(*r, page, "DDT RESO A FORNITORE");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->at, QPointF(300, 45));
    EXPECT_EQ(title->font.size, 15);
    EXPECT_EQ(textAt(*r, page, "(D.P.R. 472 del 14/08/1996 - D.P.R. del 21/12/1996)")->at, QPointF(300, 60));
    const auto party = textAt(*r, page, "GRANAI RIUNITI SPA");
    const auto idem = textAt(*r, page, "I D E M");
    ASSERT_TRUE(party && idem);
    EXPECT_EQ(party->x(), 285);
    EXPECT_TRUE(party->font.bold);
    EXPECT_EQ(idem->x(), 15);
    EXPECT_EQ(idem->y(), party->y());
    const auto code = textAt(*r, page, "12");
    const auto number = textAt(*r, page, "13");
    const auto pageNumber = textAt(*r, page, QString::number(page));
    ASSERT_TRUE(code && number && pageNumber);
    EXPECT_EQ(code->x(), 15);
    EXPECT_EQ(number->x(), 465);
    EXPECT_EQ(pageNumber->x(), 515);
    EXPECT_EQ(code->y(), pageNumber->y());
    EXPECT_GT(code->y(), party->y());
    const auto terms = textAt(*r, page, "CONTANTI");
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->x(), 15);
    EXPECT_GT(terms->y(), code->y());
    EXPECT_EQ(textAt(*r, page, "BANCA DEMO")->x(), 265);
    EXPECT_EQ(textAt(*r, page, "Abi: 01234")->x(), 315);
    EXPECT_EQ(textAt(*r, page, "C/C: 000000123456")->x(), 465);
    // The bank's name keeps clear of its codes, the account of the edge.
    const auto bank = textAt(*r, page, "BANCA DEMO");
    EXPECT_LE(bank->x() + bank->width, 313);
    const auto account = textAt(*r, page, "C/C: 000000123456");
    EXPECT_LE(account->x() + account->width, 520);
    // No caption, frame or letterhead: the stationery carries them.
    EXPECT_FALSE(textAt(*r, page, "ORTOFRUTTA BIANCHI SRL"));
  }
  EXPECT_TRUE(r->itemsOfKind(PrintItem::Kind::Box).isEmpty());
}

// ---- the print form ---------------------------------------------------------

// Opened with one number: both boxes show it, the copies "2"; the A4 run
// draws the document twice in one job on the current printer; the
// continuous run prints one copy on the printer chosen in the list.
TEST_F(ReturnPrintTest, TheFormPrintsTheNumberOnA4InTheCopiesTypedAndOnContinuousFormsOnce) {
  addReturn(100000);  // 32-bit numbers
  addReturnLines(100000, 3);
  print::prt13* form = openForm(100000, 100000);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Stampa Documenti");
  EXPECT_EQ(form->ninizw->text(), "100000");
  EXPECT_EQ(form->Nfiniw->text(), "100000");
  EXPECT_EQ(form->copiew->text(), "2");
  EXPECT_EQ(form->annow->text(), "2012");
  test::click(form->Command1);
  ASSERT_EQ(jobs().size(), 1);
  EXPECT_EQ(app.prints().requests().first().target, "HP-Ufficio");
  const auto a4 = jobs().first();
  EXPECT_EQ(a4->documents(), 1);
  EXPECT_EQ(a4->pageCount(), 2) << "two copies drawn in the one job";
  EXPECT_EQ(textsOnPage(*a4, 2, "GRANAI RIUNITI SPA").size(), 1);
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("prt13")));
  EXPECT_EQ(app.ws().ncopie, 2);

  app.prints().clear();
  form = openForm(100000, 100000);
  ASSERT_NE(form, nullptr);
  form->printerChosen(form->DBCombo1->findText(QStringLiteral("Epson-Magazzino")));
  form->copiew->setText(QStringLiteral("3"));
  test::click(form->Command2);
  ASSERT_EQ(jobs().size(), 1);
  EXPECT_EQ(app.prints().requests().first().target, "Epson-Magazzino");
  EXPECT_EQ(jobs().first()->pageCount(), 1);
  EXPECT_EQ(jobs().first()->copiesOf(), 1);
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("prt13")));
}

// A copies box that is not a whole number from 1 up is refused before
// anything prints; the form stays open.
TEST_F(ReturnPrintTest, ACopiesBoxThatIsNotAWholeNumberFromOneIsRefused) {
  addReturn(14);
  addReturnLines(14, 1);
  for (const char* typed : {"0", "", "1,5", "-1", "abc", "2x"}) {
    SCOPED_TRACE(typed);
    app.prints().clear();
    app.msgs().clear();
    print::prt13* form = openForm(14, 14);
    ASSERT_NE(form, nullptr);
    form->copiew->setText(QString::fromLatin1(typed));
    test::click(form->Command1);
    EXPECT_TRUE(app.prints().requests().isEmpty());
    EXPECT_EQ(app.msgs().lastText(), print::kMsgBadCopies);
    EXPECT_TRUE(app.ctx().forms().isOpen(QStringLiteral("prt13")));
  }
}

// A range prints each document as its own job, each from page 1 under its
// own type's title; the numbers it could not print are named in one message
// at its end: no document, no lines, its supplier missing.
TEST_F(ReturnPrintTest, ARangePrintsEachDocumentAsAJobAndNamesTheOnesItSkipped) {
  addReturn(20);
  addReturnLines(20, 1);
  addReturn(21, {{"tipodoc", QStringLiteral("RESONOTRA").leftJustified(13)}});
  addReturnLines(21, 1);
  addReturn(22);  // no lines
  addReturn(24, {{"cliente", 99}});  // no such supplier
  addReturnLines(24, 1);
  addReturn(25);
  addReturnLines(25, 30);
  print::prt13* form = openForm(20, 20);
  ASSERT_NE(form, nullptr);
  form->Nfiniw->setText(QStringLiteral("26"));
  test::click(form->Command2);
  const auto printed = jobs();
  ASSERT_EQ(printed.size(), 3);
  EXPECT_TRUE(textAt(*printed.at(0), 1, "DDT RESO A FORNITORE"));
  EXPECT_TRUE(textAt(*printed.at(1), 1, "RESO MERCE"));
  EXPECT_FALSE(textAt(*printed.at(1), 1, "DDT RESO A FORNITORE"));
  EXPECT_TRUE(textAt(*printed.at(2), 1, "DDT RESO A FORNITORE"));
  EXPECT_EQ(printed.at(2)->pageCount(), 2);
  EXPECT_EQ(app.msgs().lastText(), "ATTENZIONE !!! Documenti non stampati:\n"
                                   "Documento 22: non ha righe\n"
                                   "Documento 23: non esiste in archivio\n"
                                   "Documento 24: il fornitore non esiste in archivio\n"
                                   "Documento 26: non esiste in archivio");
}

// A company without its row stops the run with its message; a document and
// party without payment terms print an empty payment line.
TEST_F(ReturnPrintTest, NoCompanyRowStopsTheRunAndNoPaymentCodePrintsAnEmptyLine) {
  addReturn(30, {{"cliente", 13}, {"codpagamento", QVariant()}});
  addReturnLines(30, 1);
  const auto sheet = printSheet(30);
  // Nothing in the payment box; the bank on its row as usual.
  EXPECT_EQ(at(*sheet, 1, 5, 197).remove(QStringLiteral("<none>")).trimmed(), "");
  EXPECT_EQ(at(*sheet, 1, 175, 197), "BANCA DEMO");
  EXPECT_TRUE(textAt(*sheet, 1, "CASEIFICIO ALPINO"));

  ASSERT_TRUE(data.exec("DELETE FROM utenti"));
  print::prt13* form = openForm(30, 30);
  ASSERT_NE(form, nullptr);
  test::click(form->Command1);
  EXPECT_TRUE(app.prints().requests().isEmpty());
  EXPECT_EQ(app.msgs().lastText(), print::kMsgNoCompanyRow);
}

// After an A4 run the return entry closes, and the returns front shows,
// only when the entry opened the print; the caller register left by another
// form does not count.
TEST_F(ReturnPrintTest, AnA4RunClosesTheReturnEntryOnlyWhenTheEntryOpenedIt) {
  addReturn(40);
  addReturnLines(40, 1);
  for (const char* name : {"fat07", "fat05"})
    app.ctx().forms().registerForm(QString::fromLatin1(name),
                                   [this, name] { return new StandInForm(app.ctx(), QString::fromLatin1(name)); });
  struct Case {
    const char* name;
    const char* mark;       // what the opener left
    const char* register13;  // the caller register's entry 13
    bool button4;           // the A4 run, else the continuous one
    bool closes;
  };
  for (const Case& c : {Case{"from the entry", "S", "S", true, true}, Case{"from the list", " ", "S", true, false},
                        Case{"from the entry, continuous", "S", "S", false, false},
                        Case{"from the entry, register blanked", "S", " ", true, true}}) {
    SCOPED_TRACE(c.name);
    app.ctx().forms().closeAll();
    app.ctx().forms().show(QStringLiteral("fat07"));
    app.ws().chiama[13] = c.register13;
    app.ws().dafat07 = c.mark;
    print::prt13* form = openForm(40, 40);
    ASSERT_NE(form, nullptr);
    test::click((c.button4 ? form->Command1 : form->Command2));
    EXPECT_EQ(app.ctx().forms().isOpen(QStringLiteral("fat07")), !c.closes);
    EXPECT_EQ(app.ctx().forms().isOpen(QStringLiteral("fat05")), c.closes);
  }
}

// One real PDF per layout, read back.
TEST_F(ReturnPrintTest, EachLayoutWritesAPdf) {
  TempDir dir;
  addReturn(50);
  addReturnLine(50, 1, {{"descrizione", "PASTA DI SEMOLA"}, {"quantita", 24.0}, {"totrig", 14.88}});
  struct Case {
    const char* name;
    const print::DocumentLayout& layout;
    print::ReturnSlots vatSlots;
  } cases[] = {{"reso-a4", print::returnSheetLayout(), print::ReturnSlots::All},
               {"reso-modulo", print::returnContinuousLayout(), print::ReturnSlots::AfterFirst}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.file(QString::fromLatin1(c.name) + ".pdf");
    PdfSurface pdf(path);
    ASSERT_TRUE(print::printDocument(pdf, c.layout, readReturn(50, c.vatSlots), {true, false, 1}));
    EXPECT_EQ(pdfPageCount(path), 1);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) continue;
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    text.waitForFinished(30000);
    const QString readBack = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(readBack.contains("GRANAI RIUNITI SPA")) << readBack.toStdString();
    EXPECT_TRUE(readBack.contains("PASTA DI SEMOLA")) << readBack.toStdString();
    EXPECT_TRUE(readBack.contains("122,00")) << readBack.toStdString();
  }
}

}  // namespace
}  // namespace orva::test
