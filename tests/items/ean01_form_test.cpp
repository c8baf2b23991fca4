#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/PlatformMessages.h"
#include "platform/forms/InPlaceGrid.h"
#include "items/barcodes/ean01.h"
#include "logistic_fixture.h"
#include "documents/StockMoves.h"
#include "support/UserKeys.h"

namespace orva::items {
namespace {

class Ean01Test : public test::ItemsFormTest {
 protected:
  void SetUp() override {
    ItemsFormTest::SetUp();
    addItem("1234", "PASTA DI SEMOLA 500G", "CF");
    exec("INSERT INTO fornitori (codfornitore, dscfornitore) VALUES (5, 'MOLINO BIANCHI SPA'), (6, 'PASTIFICIO VERDI')");
    exec("INSERT INTO colori (codcol, dsccolore) VALUES (1, 'ROSSO'), (2, 'BLU')");
    forItem("1234", "PASTA DI SEMOLA 500G", "MOLINO BIANCHI SPA", "PS500");
  }

  // The item the form is opened on next, as its openers hand it.
  void forItem(const QString& code, const QString& description, const QString& supplier, const QString& supplierCode) {
    opening_ = {code, description, supplier, supplierCode};
    ws().lisatt = "01";
  }

  ean01* form() { return ctx().forms().show<ean01>("ean01", opening_); }
  BarcodeOpening opening_;
  int codes(const QString& item) { return scalar("SELECT COUNT(*) FROM codean WHERE codare = ?", {item}).toInt(); }
  QString field(const QString& code, const QString& name) {
    return scalar(QStringLiteral("SELECT %1 FROM codean WHERE eanare = ?").arg(name), {code}).toString();
  }
  void add(ean01* f, const QString& code) {
    f->Eanw->setText(code);
    test::click(f->Command2);
  }
  // Makes the grid row of `code` the current one, as a click does.
  void choose(ean01* f, const QString& code) {
    InPlaceTableModel* m = f->codes();
    for (int r = 0; r < m->storedRows(); ++r) {
      if (m->index(r, m->fieldIndex("eanare")).data().toString() == code) {
        f->DBGrid1->setCurrentIndex(m->index(r, m->fieldIndex("eanare")));
        return;
      }
    }
    ADD_FAILURE() << "no row " << code.toStdString();
  }
};

TEST_F(Ean01Test, ItemWithoutCodesOpensOnTheProposalAndStoresNothing) {
  ean01* f = form();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Gestione Barcode");
  EXPECT_EQ(f->codarw->text(), "1234");
  EXPECT_EQ(f->desarw->text(), "PASTA DI SEMOLA 500G");
  EXPECT_EQ(f->Eanw->text(), "2000000000015");
  EXPECT_EQ(f->DBCombo1->currentText().trimmed(), "UNICO");
  EXPECT_EQ(f->tagliaw->text(), "VAR");
  EXPECT_EQ(f->DBCombo2->currentText(), "MOLINO BIANCHI SPA");
  EXPECT_EQ(f->pesow->text(), "2,00");
  EXPECT_EQ(f->datacow->text(), "30/04/2012");
  EXPECT_FALSE(f->Frame1->isVisibleTo(f));
  EXPECT_FALSE(f->Command3->isVisibleTo(f));
  EXPECT_EQ(codes("1234"), 0);

  // Adding the proposal stores it with the item's working data.
  test::click(f->Command2);
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  ASSERT_EQ(codes("1234"), 1);
  auto row = db::Recordset::query(*data, "SELECT * FROM codean WHERE eanare = '2000000000015'");
  EXPECT_EQ(row.text("codare"), QString("1234").leftJustified(15));
  EXPECT_EQ(row.text("colare"), QString("UNICO").leftJustified(15));
  EXPECT_EQ(row.text("tagliare"), "VAR");
  EXPECT_EQ(row.text("desart"), QString("PASTA DI SEMOLA 500G").leftJustified(35));
  EXPECT_EQ(row.text("desfor"), "MOLINO BIANCHI SPA");
  EXPECT_EQ(row.text("codafo"), QString("PS500").leftJustified(10));
  EXPECT_EQ(row.text("codlis"), "01");
  EXPECT_EQ(row.text("stato"), "B");
  EXPECT_EQ(row.number("neti"), 1);
  // The fields are emptied for the next code.
  EXPECT_TRUE(f->Eanw->text().isEmpty());
  EXPECT_TRUE(f->tagliaw->text().isEmpty());
  EXPECT_EQ(f->codes()->storedRows(), 1);
}

TEST_F(Ean01Test, WrongCheckDigitIsCorrectedThenStoredOnTheSecondPress) {
  ean01* f = form();
  // OK in the message confirms the proposed code at once.
  msgs().answer(MsgAnswer::Ok);
  add(f, "400638133393");
  EXPECT_EQ(msgs().shown().size(), 1);
  EXPECT_EQ(msgs().lastText(), items::kMsgWrongCheck);
  EXPECT_EQ(msgs().shown().last().buttons, MsgButtons::OkCancel);
  EXPECT_EQ(field("4006381333931", "stato"), "B");
  EXPECT_TRUE(f->Eanw->text().isEmpty());

  // Cancel leaves the proposed code in the box, for the button to add.
  msgs().clear();
  msgs().answer(MsgAnswer::Cancel);
  add(f, "800123456789");
  EXPECT_EQ(msgs().lastText(), items::kMsgWrongCheck);
  EXPECT_EQ(msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(f->Eanw->text(), "8001234567897");
  EXPECT_EQ(codes("1234"), 1);  // only the code confirmed above

  msgs().clear();
  test::click(f->Command2);
  EXPECT_TRUE(msgs().shown().isEmpty());
  EXPECT_EQ(field("8001234567897", "stato"), "B");
  EXPECT_EQ(field("8001234567897", "neti"), "1");

  // An EAN-8 code passes as typed.
  add(f, "12345670");
  EXPECT_TRUE(msgs().shown().isEmpty());
  EXPECT_EQ(field("12345670", "codare").trimmed(), "1234");

  // Letters never make a barcode.
  add(f, "80012345A789");
  EXPECT_EQ(msgs().lastText(), items::kMsgNotDigits);
  EXPECT_EQ(codes("1234"), 3);

  // An empty field does nothing.
  msgs().clear();
  add(f, "");
  EXPECT_TRUE(msgs().shown().isEmpty());
}

TEST_F(Ean01Test, CodeOfAnotherItemIsRefused) {
  addItem("999", "ALTRO ARTICOLO");
  addBarcode("8001234567897", "999", 1, 4);
  ean01* f = form();
  // Even a wrong check digit is first refused for belonging elsewhere.
  add(f, "8001234567897");
  EXPECT_EQ(msgs().lastText(), items::kMsgOtherItem);
  EXPECT_TRUE(f->Eanw->text().isEmpty());
  EXPECT_EQ(field("8001234567897", "codare"), "999");
  EXPECT_EQ(codes("1234"), 0);
}

TEST_F(Ean01Test, AddingACodeAgainRewritesItButKeepsItsCounters) {
  addBarcode("8001234567897", "1234", 4, 5, 2, 7, 0, 0, "A");
  ean01* f = form();
  EXPECT_TRUE(f->Eanw->text().isEmpty());  // the item has codes: no proposal
  f->Eanw->setText("8001234567897");
  f->DBCombo1->setEditText("ROSSO");
  f->tagliaw->setText("XL");
  f->DBCombo2->setEditText("PASTIFICIO VERDI");
  test::click(f->Command2);
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  auto row = db::Recordset::query(*data, "SELECT * FROM codean WHERE eanare = '8001234567897'");
  EXPECT_EQ(row.text("colare").trimmed(), "ROSSO");
  EXPECT_EQ(row.text("tagliare"), "XL");
  EXPECT_EQ(row.text("desfor"), "PASTIFICIO VERDI");
  EXPECT_EQ(row.text("stato"), "B");
  EXPECT_EQ(row.number("neti"), 1);
  EXPECT_EQ(row.real("egia"), 5);
  EXPECT_EQ(row.real("even"), 2);
  EXPECT_EQ(row.real("eacq"), 7);
}

TEST_F(Ean01Test, ChoosingARowFillsTheFieldsAndOffersDeletion) {
  addBarcode("8001234567897", "1234");
  exec("UPDATE codean SET colare = 'BLU', tagliare = 'M', desfor = 'PASTIFICIO VERDI'");
  ean01* f = form();
  choose(f, "8001234567897");
  EXPECT_EQ(f->Eanw->text(), "8001234567897");
  EXPECT_EQ(ws().eansel, "8001234567897");
  EXPECT_EQ(f->DBCombo1->currentText(), "BLU");
  EXPECT_EQ(ws().colsel.trimmed(), "BLU");
  EXPECT_EQ(f->tagliaw->text(), "M");
  EXPECT_EQ(f->desforw->text(), "PASTIFICIO VERDI");
  EXPECT_TRUE(f->Command3->isVisibleTo(f));
}

// A code typed and not added is asked about before a row chosen in the
// grid takes its boxes: No keeps what was typed, Yes shows the row.
TEST_F(Ean01Test, ARowChosenOverATypedCodeAsksFirst) {
  addBarcode("8001234567897", "1234");
  ean01* f = form();
  f->Eanw->setFocus();
  f->Eanw->selectAll();
  QTest::keyClicks(f->Eanw, QStringLiteral("8001234567903"));
  msgs().clear();
  msgs().answer(MsgAnswer::No);
  choose(f, "8001234567897");
  EXPECT_EQ(msgs().texts(), QStringList{kMsgConfirmExit});
  EXPECT_EQ(f->Eanw->text(), "8001234567903");
  EXPECT_TRUE(f->holdsUnsavedEdit());
  EXPECT_EQ(codes("1234"), 1);

  msgs().answer(MsgAnswer::Yes);
  f->DBGrid1->setCurrentIndex({});
  choose(f, "8001234567897");
  EXPECT_EQ(msgs().texts().size(), 2);
  EXPECT_EQ(f->Eanw->text(), "8001234567897");
  EXPECT_FALSE(f->holdsUnsavedEdit());
}

// What the form adds and deletes is what it shows, whatever another window
// took in hand meanwhile (the item look-up's choice leaves its barcode and
// model, an entry at a customer its list): the row chosen in the grid goes,
// a new code takes the model in the form's list and the list it opened on.
TEST_F(Ean01Test, ItAddsAndDeletesWhatItShowsWhateverAnotherWindowTookInHand) {
  addBarcode("8001234567897", "1234");
  addBarcode("8001234567880", "1234");
  ean01* f = form();
  choose(f, "8001234567897");
  ws().eansel = "8001234567880";
  ws().colsel = "ROSSO";
  ws().lisatt = "02";
  test::click(f->Command3);
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  EXPECT_EQ(field("8001234567897", "codare"), "");
  EXPECT_EQ(field("8001234567880", "codare").trimmed(), "1234");

  f->DBCombo1->setEditText("BLU");
  ws().colsel = "ROSSO";
  add(f, "4006381333931");
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  EXPECT_EQ(field("4006381333931", "colare").trimmed(), "BLU");
  EXPECT_EQ(field("4006381333931", "codlis"), "01");
}

TEST_F(Ean01Test, OnlyCodesThatNeverMovedAreDeleted) {
  struct Case {
    double onHand, sold, received, counted, returned;
    bool deleted;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, 0, 0, true},  {0, 0, 0, 3, 2, true},  // inventory and returns do not count
      {1, 0, 0, 0, 0, false}, {0, 2, 0, 0, 0, false}, {0, 0, 5, 0, 0, false}, {-1, 1, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    exec("DELETE FROM codean");
    addBarcode("8001234567897", "1234", 1, c.onHand, c.sold, c.received, c.counted, c.returned);
    ctx().forms().close("ean01");
    msgs().clear();
    ean01* f = form();
    choose(f, "8001234567897");
    test::click(f->Command3);
    EXPECT_EQ(codes("1234"), c.deleted ? 0 : 1) << c.onHand << c.sold << c.received;
    if (c.deleted) {
      EXPECT_TRUE(msgs().shown().isEmpty());
      EXPECT_FALSE(f->Command3->isVisibleTo(f));
      EXPECT_TRUE(f->Eanw->text().isEmpty());
    } else {
      EXPECT_EQ(msgs().lastText(), items::kMsgMoved);
    }
  }
}

TEST_F(Ean01Test, DeletionTheStoreRefusesIsReported) {
  addBarcode("8001234567897", "1234");
  exec("CREATE TRIGGER keep_codes BEFORE DELETE ON codean BEGIN SELECT RAISE(ABORT, 'kept'); END");
  ean01* f = form();
  choose(f, "8001234567897");
  test::click(f->Command3);
  EXPECT_EQ(msgs().lastText(), items::kMsgBarcodeNotDeleted);
  EXPECT_EQ(msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(codes("1234"), 1);
}

TEST_F(Ean01Test, BlockingTogglesTheState) {
  ean01* f = form();
  test::click(f->Command2);  // the proposal, state "B"
  test::click(f->Command6);
  EXPECT_EQ(msgs().lastText(), items::kMsgChooseCode);

  QStringList states;
  for (int press = 0; press < 3; ++press) {
    f->Eanw->setText("2000000000015");
    test::click(f->Command6);
    EXPECT_EQ(msgs().lastText(), items::kMsgBarcodeBlocked);
    EXPECT_EQ(msgs().shown().last().icon, MsgIcon::None);
    states << field("2000000000015", "stato");
  }
  EXPECT_EQ(states, QStringList({" ", "A", " "}));

  // A code the item does not have changes nothing and says nothing.
  msgs().clear();
  f->Eanw->setText("4006381333931");
  test::click(f->Command6);
  EXPECT_TRUE(msgs().shown().isEmpty());
}

TEST_F(Ean01Test, CreaEanProposesFromTheItemCode) {
  addBarcode("8001234567897", "1234");
  ean01* f = form();
  test::click(f->Command5);
  EXPECT_EQ(f->Eanw->text(), "9000000012349");
  EXPECT_EQ(f->DBCombo1->currentText().trimmed(), "UNICO");
  EXPECT_EQ(f->tagliaw->text(), "VAR");
  EXPECT_EQ(f->DBCombo2->currentText(), "MOLINO BIANCHI SPA");
  EXPECT_EQ(codes("1234"), 1);  // nothing written
}

// An EAN-13 is thirteen digits: an item code with letters gives no
// proposal ("OL5" once gave 900000000OL56), and the boxes stay as they were.
TEST_F(Ean01Test, CreaEanRefusesAnItemCodeThatIsNotAllDigits) {
  addItem("OL5", "OLIO 5 L", "PZ");
  forItem("OL5", "OLIO 5 L", "MOLINO BIANCHI SPA", "OL5");
  ean01* f = form();
  f->Eanw->setText("8001234567897");
  f->tagliaw->setText("5L");
  msgs().clear();
  test::click(f->Command5);
  EXPECT_EQ(msgs().lastText(), kMsgItemCodeNotDigits);
  EXPECT_EQ(msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(f->Eanw->text(), "8001234567897");
  EXPECT_EQ(f->tagliaw->text(), "5L");
  EXPECT_EQ(codes("OL5"), 0);
}

TEST_F(Ean01Test, LabelCompositionIsKeptAndItsDaysCountFromToday) {
  exec("INSERT INTO composi (codare, riga1, riga2, lotto, datasca, nagg) VALUES ('1234', 'INGREDIENTI', 'SEMOLA', "
       "'L7', '2011-01-01', 10)");
  ean01* f = form();
  EXPECT_EQ(f->riga1w->text(), "INGREDIENTI");
  EXPECT_EQ(f->riga2w->text(), "SEMOLA");
  EXPECT_EQ(f->Lottow->text(), "L7");
  EXPECT_EQ(f->naggw->text(), "10");
  EXPECT_EQ(f->datascaw->text(), "10/05/2012");

  test::click(f->Command10);
  EXPECT_TRUE(f->Frame1->isVisibleTo(f));
  f->riga3w->setText("PRODOTTO IN ITALIA");
  f->naggw->setText("30");
  EXPECT_EQ(f->datascaw->text(), "30/05/2012");
  test::click(f->Command8);
  EXPECT_FALSE(f->Frame1->isVisibleTo(f));
  auto row = db::Recordset::query(*data, "SELECT * FROM composi WHERE codare = '1234'");
  EXPECT_EQ(row.text("riga3"), "PRODOTTO IN ITALIA");
  EXPECT_EQ(row.date("datasca"), QDate(2012, 5, 30));
  EXPECT_EQ(row.number("nagg"), 30);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM composi").toInt(), 1);
}

TEST_F(Ean01Test, EmptyCompositionSavesTodayAndZeroDays) {
  ean01* f = form();
  test::click(f->Command10);
  f->riga1w->setText("SOLO LA PRIMA RIGA");
  test::click(f->Command8);
  auto row = db::Recordset::query(*data, "SELECT * FROM composi WHERE codare = '1234'");
  ASSERT_FALSE(row.eof());
  EXPECT_EQ(row.date("datasca"), QDate(2012, 4, 30));
  EXPECT_EQ(row.number("nagg"), 0);
}

TEST_F(Ean01Test, SmallLabelRunPrintsEachCodeItsCountAndMarksThemAll) {
  addBarcode("2000000000015", "1234", 2);
  addBarcode("8001234567897", "1234", 0);
  ean01* f = form();
  test::click(f->Command7);
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  const QByteArray program =
      "N\r\nQ216,24\r\nOD\r\nD10\r\nB530,10,0,E30,2,2,80,B,\"2000000000015\"\r\n"
      "A520,120,0,2,1,1,N,\"PASTA DI SEMOLA 500G               \"\r\nP1\r\n";
  EXPECT_EQ(labelBytes(), program + program);
  EXPECT_EQ(field("2000000000015", "flagean"), "S");
  EXPECT_EQ(field("8001234567897", "flagean"), "S");  // passed over, nothing printed
  EXPECT_EQ(ws().dartlis.trimmed(), "PASTA DI SEMOLA 500G");
}

TEST_F(Ean01Test, LargeLabelRunPrintsTheLargeLabelWhileTheSecondLineIsEmpty) {
  addBarcode("2000000000015", "1234", 1);
  ean01* f = form();
  test::click(f->Command4);
  const QByteArray bytes = labelBytes();
  EXPECT_TRUE(bytes.contains("A100,20,0,2,1,1,N,\"ALIMENTARI ROSSI SRL          \"\r\n"));
  EXPECT_TRUE(bytes.contains("A90,140,0,2,1,2,N,\"CF\"\r\n"));
  EXPECT_EQ(bytes.count("P1\r\n"), 1);
}

TEST_F(Ean01Test, LargeLabelRunPrintsTraceabilityLabelsWhenTheSecondLineIsFilled) {
  build(test::writeRecordingLp(folder("lp")));
  forItem("1234", "PASTA DI SEMOLA 500G", "MOLINO BIANCHI SPA", "PS500");
  addBarcode("2000000000015", "1234", 2);
  ws().nstpscon = 1;
  ean01* f = form();
  f->riga2w->setText("SEMOLA DI GRANO DURO");
  test::click(f->Command4);
  EXPECT_TRUE(labelBytes().isEmpty());  // nothing on the EPL2 label printer
  QFile job(folder("lp") + "/job-0");
  ASSERT_TRUE(job.open(QIODevice::ReadOnly));
  const QByteArray bytes = job.readAll();
  EXPECT_TRUE(bytes.contains("A800,300,2,3,2,3,N,\"SEMOLA DI GRANO DURO\"\r\n"));
  EXPECT_TRUE(bytes.contains("A150,170,2,2,1,2,N,\"2,00\"\r\n"));
  EXPECT_TRUE(bytes.contains("A800,80,2,2,1,2,N,\"30/04/2012\"\r\n"));
  EXPECT_EQ(bytes.count("JF\r\n"), 2);
  QFile args(folder("lp") + "/args-0");
  ASSERT_TRUE(args.open(QIODevice::ReadOnly));
  EXPECT_TRUE(args.readAll().contains("Epson-Magazzino"));
}

TEST_F(Ean01Test, LabelRunStopsAtAPrinterThatRefuses) {
  // A folder is no file the labels can be written to.
  QDir().mkpath(labelFile());
  addBarcode("2000000000015", "1234", 1);
  addBarcode("8001234567897", "1234", 1);
  ean01* f = form();
  test::click(f->Command7);
  EXPECT_EQ(msgs().texts().size(), 1);  // said once, not once per code
  EXPECT_NE(field("2000000000015", "flagean"), "S");
  EXPECT_NE(field("8001234567897", "flagean"), "S");
}

TEST_F(Ean01Test, GridShowsTheCodesColumnsInTheFormsOrder) {
  addBarcode("8001234567897", "1234", 3, 5);
  addBarcode("2000000000015", "999");
  ean01* f = form();
  InPlaceTableModel* m = f->codes();
  ASSERT_EQ(m->storedRows(), 1);
  const QStringList expected = {"CodiceEan", "Fornitore", "Modello", "Varie", "Inv", "Acq",
                                "Resi",      "Ven",       "Giac",    "NrE",   "Stato"};
  QStringList shown;
  QHeaderView* header = f->DBGrid1->horizontalHeader();
  for (int visual = 0; visual < header->count(); ++visual) {
    const int logical = header->logicalIndex(visual);
    if (!f->DBGrid1->isColumnHidden(logical)) shown << m->headerData(logical, Qt::Horizontal).toString();
  }
  EXPECT_EQ(shown, expected);
  // The label count is typed in the grid; the counters are locked.
  EXPECT_TRUE(m->flags(m->index(0, m->fieldIndex("neti"))) & Qt::ItemIsEditable);
  EXPECT_FALSE(m->flags(m->index(0, m->fieldIndex("egia"))) & Qt::ItemIsEditable);
  ASSERT_TRUE(m->setData(m->index(0, m->fieldIndex("neti")), "4"));
  f->close();
  EXPECT_EQ(field("8001234567897", "neti"), "4");
}

// The counters a sale line moves on the item's codes, and codes written by
// another window, show in the open grid once the event loop turns; a line
// of another item does not have it read its codes again.
TEST_F(Ean01Test, TheGridShowsTheCountersALineMovedAndCodesWrittenElsewhere) {
  addBarcode("8001234567897", "1234", 1, 10);
  addItem("5678", "FUSILLI 500G", "CF");
  addBarcode("8005678000003", "5678", 1, 10);
  exec("UPDATE articoli SET tipges = 'M', qgia = 10");
  test::afterTheAction();
  ean01* f = form();
  const auto onHand = [f] {
    InPlaceTableModel* m = f->codes();
    for (int r = 0; r < m->storedRows(); ++r)
      if (m->index(r, m->fieldIndex("eanare")).data().toString() == "8001234567897")
        return m->index(r, m->fieldIndex("egia")).data().toDouble();
    return -1.0;
  };
  ASSERT_EQ(f->codes()->storedRows(), 1);
  ASSERT_TRUE(documents::moveSaleStock(*data, {QStringLiteral("SI"), QStringLiteral("1234"),
                                               QStringLiteral("8001234567897"), Currency::fromInt(3)}));
  EXPECT_EQ(onHand(), 10) << "not inside the writer's action";
  test::afterTheAction();
  EXPECT_EQ(onHand(), 7);

  // Another program's write is not told; a line of another item does not
  // read the codes again.
  std::unique_ptr<db::Database> other = db::Database::open(data->path(), data->schema());
  ASSERT_TRUE(other);
  ASSERT_TRUE(other->exec("UPDATE codean SET egia = 50 WHERE eanare = '8001234567897'"));
  ASSERT_TRUE(documents::moveSaleStock(*data, {QStringLiteral("SI"), QStringLiteral("5678"),
                                               QStringLiteral("8005678000003"), Currency::fromInt(1)}));
  test::afterTheAction();
  EXPECT_EQ(onHand(), 7);

  // A code this program adds for the item (a run, another window): read
  // again, with what the other program wrote meanwhile.
  exec("INSERT INTO codean (eanare, codare, egia) VALUES ('8001234567880', '1234', 0)");
  test::afterTheAction();
  EXPECT_EQ(f->codes()->storedRows(), 2);
  EXPECT_EQ(onHand(), 50);
}

}  // namespace
}  // namespace orva::items
