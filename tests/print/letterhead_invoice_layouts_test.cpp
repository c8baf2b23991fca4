/*
 * Prints invoices through the layouts "4" and "6" onto a recorder and checks the place, font,
 * colour and text of what was drawn. The first fixture builds the document straight from the
 * database and hands it to a layout; the second opens the print form and collects what it sent to
 * print. Pictures are small files saved in the database's folder before printing. Expected places
 * are written out as numbers, so moving something on the page means changing it here.
 */
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "print/LetterheadPicture.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/vindo01.h"
#include "print_fixture.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The invoice layouts "4" and "6": the same page, told apart by their pictures.
class LetterheadInvoiceLayoutsTest : public PrintFixture {
 protected:
  // Follows the same steps for either layout: company, rows, VAT figures, pictures. Both
  // letterheads are added whatever the layout, so one that drew the other's picture would show up
  // in the count or in the frame.
  std::shared_ptr<PrintRecorder> printWithPictures(const print::DocumentLayout& layout, int32_t number) {
    const auto company = print::readCompanyRow(data, kCompany);
    print::PrintedDocument doc =
        *print::readPrintedDocument(data, documents::kInvoices, invoiceKey(number), *company).document;
    doc.vat = print::invoiceVatFigures(data, doc);
    for (const QString& file : {print::kLayout4Letterhead, print::kLayout6Letterhead})
      print::addLetterheadPicture(doc, data.path(), file);
    print::addLetterheadPicture(doc, data.path(), print::kLayout4PaleLogo, print::kLetterheadFields[1]);
    auto r = std::make_shared<PrintRecorder>();
    EXPECT_TRUE(print::printDocument(*r, layout, doc, {true, false, 1}));
    return r;
  }
  // The picture goes into the folder of the database, whose path is also what
  // `addLetterheadPicture` receives. A failed ASSERT leaves only this helper, not the test that
  // called it.
  void savePicture(const QString& file) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QFileInfo(data.path()).dir().filePath(file)));
  }
  // The Y of the item codes on `page` (the rows).
  static QList<double> rowYs(const PrintRecorder& r, int page) {
    // An item code is known by its left edge, 4, alone. The limits 255 and 560 keep out the
    // captions at 252 and whatever is printed at that edge below the rows.
    QList<double> ys;
    for (const PrintItem& i : r.itemsOnPage(page))
      if (i.kind == PrintItem::Kind::Text && qAbs(i.x() - 4) < 0.01 && i.y() > 255 && i.y() < 560) ys << i.y();
    return ys;
  }
};

TEST_F(LetterheadInvoiceLayoutsTest, FieldsStartByTheirFiguresAndLongFiguresKeepTheFourCharacterShift) {
  struct Case {
    double quantity;
    double start;
  };
  // The start moves 2 to the left for each further figure, a minus sign counting as one, and stops
  // at 291: 7 gives 297, 25 gives 295, 250 gives 293, while 2500, -250 and 25000 all give 291. The
  // last 7 checks that a wide value leaves no shift behind for the next row.
  const QList<Case> cases{{7, 297}, {25, 295}, {250, 293}, {2500, 291}, {-250, 291}, {25000, 291}, {7, 297}};
  addInvoice(45);
  for (int i = 0; i < cases.size(); ++i)
    addInvoiceLine(45, i + 1, {{"quantita", cases.at(i).quantity}, {"prezzo", cases.at(i).quantity},
                               {"totrig", cases.at(i).quantity}});
  addInvoiceLine(45, 20, {{"quantita", 1.0}, {"totrig", 123456789.0}});
  for (const print::DocumentLayout* layout : {&print::layout4SheetLayout(), &print::layout6SheetLayout()}) {
    const auto r = printInvoice(*layout, 45);
    const QList<double> ys = rowYs(*r, 1);
    ASSERT_EQ(ys.size(), cases.size() + 1);
    for (int i = 0; i < cases.size(); ++i) {
      for (const double column : {295.0, 348.0, 430.0}) {
        // `start` is written for the first column, so its distance from 295 is carried over to the
        // others: 250 is 2 to the left, at 293, 346 and 428.
        const double x = column + cases.at(i).start - 295;
        EXPECT_EQ(textAtPlace(*r, 1, x, ys.at(i)).size(), 11) << cases.at(i).quantity << " at " << x;
      }
    }
    EXPECT_EQ(textAtPlace(*r, 1, 297, ys.at(0)), "      7,000");
    // Wider than its field: printed whole, never cut to eleven characters.
    EXPECT_TRUE(r->find("123.456.789,000"));
  }
}

TEST_F(LetterheadInvoiceLayoutsTest, HeaderFrameCaptionsAndEachLayoutsPictures) {
  addInvoice(45);
  addInvoiceLine(45, 1);
  savePicture(print::kLayout4Letterhead);
  savePicture(print::kLayout4PaleLogo);
  savePicture(print::kLayout6Letterhead);
  struct Case {
    const print::DocumentLayout* layout;
    // Left, top, width and height: the first picture of layout "4" runs from (10, 2) to (230,
    // 172). The pictures are compared by index, so their drawing order counts too.
    QList<QRectF> pictures;
  };
  // The pale logo reaches past the page: only its part on the sheet is drawn.
  for (const Case& c : {Case{&print::layout4SheetLayout(), {QRectF(10, 2, 220, 170), QRectF(25, 320, 495, 360)}},
                        Case{&print::layout6SheetLayout(), {QRectF(10, 2, 230, 170)}}}) {
    const auto r = printWithPictures(*c.layout, 45);
    const QList<PrintItem> pictures = r->itemsOfKind(PrintItem::Kind::Picture);
    ASSERT_EQ(pictures.size(), c.pictures.size());
    for (int i = 0; i < pictures.size(); ++i)
      EXPECT_EQ(QRectF(pictures.at(i).at, pictures.at(i).to), c.pictures.at(i)) << i;
    const auto title = textAt(*r, 1, "FATTURA");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->at, QPointF(300, 85));
    EXPECT_EQ(title->font.size, 15);
    EXPECT_EQ(title->color, QColor(0, 0, 128));
    const auto bank = textAt(*r, 1, "BANCA D'APPOGGIO");
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->at, QPointF(171, 232));
    EXPECT_EQ(bank->font.name.toLower(), "terminal");
    EXPECT_EQ(bank->font.size, 5);
    EXPECT_EQ(textAt(*r, 1, "QUANTITA'")->at, QPointF(292, 252));
    EXPECT_EQ(textAt(*r, 1, "PRIVACY Art.13,D.Lgs. 30/06/2003 n.196")->at, QPointF(220, 624));
    // Data in black: the addressee, the payment terms, the bank with its codes.
    EXPECT_EQ(textAt(*r, 1, "BAR SPORT")->at, QPointF(280, 152));
    EXPECT_EQ(textAt(*r, 1, "BAR SPORT")->color, QColor(Qt::black));
    EXPECT_EQ(textAt(*r, 1, "I D E M")->at, QPointF(15, 152));
    EXPECT_EQ(textAtPlace(*r, 1, 5, 237), "RIMESSA DIRETTA 30 GG");
    const auto bankName = textAt(*r, 1, "BANCA DEMO");
    ASSERT_TRUE(bankName);
    // The codes start 10 after the rounded end of the bank's name, so their X follows from the
    // recorded text width and can't be a fixed number.
    EXPECT_EQ(textAt(*r, 1, "Abi: 01234")->x(), std::round(bankName->x() + bankName->width) + 10);
    // The first heading cell in the colour value 1, the others in navy.
    int tinted = 0;
    for (const PrintItem& i : r->itemsOfKind(PrintItem::Kind::Box)) {
      if (i.color == QColor(1, 0, 0)) {
        ++tinted;
        EXPECT_EQ(QRectF(i.at, i.to), QRectF(QPointF(2, 250), QPointF(70, 260)));
      } else {
        EXPECT_EQ(i.color, QColor(0, 0, 128));
      }
    }
    EXPECT_EQ(tinted, 1);
  }
  // No picture files: their places stay empty.
  QDir folder = QFileInfo(data.path()).dir();
  for (const QString& file : {print::kLayout4Letterhead, print::kLayout4PaleLogo, print::kLayout6Letterhead})
    ASSERT_TRUE(folder.remove(file));
  EXPECT_TRUE(printWithPictures(print::layout4SheetLayout(), 45)->itemsOfKind(PrintItem::Kind::Picture).isEmpty());
}

// The print form of layout "4", run as a user runs it.
class Vindo01FormTest : public LetterheadInvoiceLayoutsTest {
 protected:
  // This override replaces the base set-up, which therefore has to be called here. Printers and
  // forms are made ready before a test opens a form by its name and picks a printer by its text.
  void SetUp() override {
    LetterheadInvoiceLayoutsTest::SetUp();
    app.withClientDb();
    refillPrinters(app.ctx());
    print::registerPrintForms(app.ctx());
    app.ws().annodoc = kYear;
  }
  // Requests whose surface isn't a recorder are left out, so a count taken from here covers
  // recorded prints only.
  QList<std::shared_ptr<PrintRecorder>> printed() {
    QList<std::shared_ptr<PrintRecorder>> out;
    for (const auto& request : app.prints().requests())
      if (auto r = std::dynamic_pointer_cast<PrintRecorder>(request.surface)) out << r;
    return out;
  }
};

TEST_F(Vindo01FormTest, BothFormsPrintTheRangeWithTheirOwnPictures) {
  for (int n = 1; n <= 2; ++n) {
    addInvoice(n);
    addInvoiceLine(n, 1);
  }
  savePicture(print::kLayout4Letterhead);
  savePicture(print::kLayout4PaleLogo);
  savePicture(print::kLayout6Letterhead);
  struct Case {
    const char* form;
    int pictures;
  };
  // One form class serves both names; the name it is opened under decides the pictures. The
  // requests are cleared each time, or the second count would include the first form's two prints.
  for (const Case& c : {Case{"vindo01", 2}, Case{"brix01", 1}}) {
    app.prints().clear();
    auto* form = showOnRange<print::vindo01>(QString::fromLatin1(c.form), kInvoiceSeries, 1, 2);
    ASSERT_NE(form, nullptr) << c.form;
    EXPECT_EQ(form->windowTitle(), "Vindo01-Stampa Fatture e Note di Credito");
    EXPECT_EQ(form->Command1->text(), "Stampa");
    EXPECT_FALSE(form->Command2->isVisible());
    EXPECT_EQ(form->copiew->text(), "2");
    EXPECT_FALSE(form->Command1->isEnabled());  // until a printer is chosen
    form->printerChosen(form->DBCombo1->findText("Epson-Magazzino"));
    // The answer has to be waiting before the click, as the question comes up while the click is
    // handled.
    app.msgs().answer(MsgAnswer::Yes);  // company 1 is asked about A4 sheets
    test::click(form->Command1);
    // One surface for each invoice from 1 to 2; the two copies are a setting of the surface and
    // add no requests.
    ASSERT_EQ(printed().size(), 2) << c.form;
    for (const auto& r : printed()) {
      EXPECT_EQ(r->copiesOf(), 2);
      EXPECT_EQ(r->deviceName(), "Epson-Magazzino");
      EXPECT_EQ(r->itemsOfKind(PrintItem::Kind::Picture).size(), c.pictures) << c.form;
      EXPECT_EQ(textAtPlace(*r, 1, 485, 217), " 1 ");
    }
    EXPECT_FALSE(app.ctx().forms().isOpen(QString::fromLatin1(c.form)));
  }
}

}  // namespace
}  // namespace orva::test
