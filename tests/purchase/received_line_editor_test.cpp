#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "documents/DocumentMessages.h"
#include "items/linesearch/art07o.h"
#include "documents/AmountMessages.h"
#include "platform/PlatformMessages.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/counterinvoices/CounterInvoiceFromOrder.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/counterinvoices/ord11.h"
#include "purchase/notes/ReceivedLineEditor.h"
#include "purchase/orders/SupplierOrderMessages.h"
#include "purchase/orders/ord02.h"
#include "purchase/receipts_fixture.h"
#include "support/UserKeys.h"

namespace orva::purchase {
namespace {

// The received-line editors driven as a user types: an open order (50), a
// recorded note (80: line 1, 10 of A at 1,50, in stock) and a
// counter-invoice made from order 60 (number 1: line 2, 10 of A at 1,50).
class ReceivedLineEditorTest : public test::ReceiptsFixture {
 protected:
  void SetUp() override {
    ReceiptsFixture::SetUp();
    logIn();
    addReceivedDocuments();
    ASSERT_TRUE(data.exec("UPDATE articoli SET qgia = 100, valgia = 150, cosmp = 1.5"));
  }
  void TearDown() override { app.ctx().forms().closeAll(); }

  // The editor `form` on line `line` (0: a new one) of the document `number`.
  ReceivedLineEditor* open(const char* form, int32_t number, int line) {
    const ReceivedLineOpening opening{{kCompany, kYear, number, QString()}, line, QString()};
    return app.ctx().forms().show<ReceivedLineEditor>(QString::fromLatin1(form), opening);
  }
  // F3 in the lines `grid` of `host`, then `code` chosen in the item search.
  void chooseOnF3(Form* host, QWidget* grid, const QString& code) {
    grid->setFocus();
    host->pressKey(grid, Qt::Key_F3);
    auto* search = app.ctx().forms().findAs<art07o>(QStringLiteral("art07o"));
    ASSERT_NE(search, nullptr);
    int row = -1;
    for (int r = 0; r < search->model().rowCount(); ++r)
      if (gridValue(search->model(), r, QStringLiteral("Codice")).toString().trimmed() == code) row = r;
    ASSERT_GE(row, 0);
    search->flex1->setCurrentIndex(search->model().index(row, 0));
    search->pressKey(search->flex1, Qt::Key_Return);
  }
  QVariant invoiceLine(int bns, const char* field) {
    return value(QStringLiteral("SELECT %1 FROM ordinif WHERE bnumer = 1 AND bns = ?").arg(QString::fromLatin1(field)),
                 {bns});
  }
  static void type(ReceivedLineEditor* e, const char* item, const char* ordered, const char* received,
                   const char* cost) {
    test::enterText(e->codarw, QString::fromLatin1(item));
    e->costobw->setText(QString::fromLatin1(cost));
    for (QLineEdit* d : {e->sco1w, e->sco2w, e->sco3w}) d->setText(QStringLiteral("0"));
    e->colliw->setText(QString::fromLatin1(ordered));
    e->quanciw->setText(QString::fromLatin1(received));
    if (e->ivaw->text().trimmed().isEmpty() || e->ivaw->text() == u"0") e->ivaw->setText(QStringLiteral("20"));
  }
};

TEST_F(ReceivedLineEditorTest, EachEditorWritesANewLineReadingAPointAsTheDecimalComma) {
  struct Case {
    const char* form;
    int32_t document;
    const char* table;
    const char* stockAfter;  // the order moves no stock before it is fulfilled
  } cases[] = {
      {"Ord01", 50, "ordini", "100.0000"},
      {"Ord01b", 80, "ordini", "102.5000"},
      {"Ord13", 1, "ordinif", "102.5000"},
  };
  for (const Case& c : cases) {
    app.msgs().clear();
    ASSERT_TRUE(data.exec("UPDATE articoli SET qgia = 100, valgia = 150 WHERE codart = 'A'"));
    ReceivedLineEditor* e = open(c.form, c.document, 0);
    ASSERT_NE(e, nullptr) << c.form;
    type(e, "A", "2.5", "2.5", "1.5");
    e->pressKey(e->quanciw, Qt::Key_Return);
    EXPECT_EQ(app.msgs().texts(), QStringList()) << c.form;
    const QString table = QString::fromLatin1(c.table);
    const QString written = QStringLiteral("SELECT %2 FROM %1 WHERE bnumer = ? ORDER BY bns DESC LIMIT 1");
    EXPECT_EQ(value(written.arg(table, QStringLiteral("quanci")), {c.document}).toDouble(), 2.5) << c.form;
    EXPECT_EQ(value(written.arg(table, QStringLiteral("costob")), {c.document}).toDouble(), 1.5) << c.form;
    EXPECT_EQ(stockOf("A"), c.stockAfter) << c.form;
    EXPECT_EQ(e->codarw->text(), "") << c.form << ": ready for the next line";
    test::closeAllLettingGo(app.ctx().forms(), app.msgs());
  }
}

TEST_F(ReceivedLineEditorTest, TheNoteEditorMovesTheChangeAndRevaluesWhatCameBefore) {
  ReceivedLineEditor* e = open("Ord01b", 80, 1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->codarw->text(), "A");
  EXPECT_EQ(e->costobw->text(), "1,50000");
  EXPECT_EQ(e->quanciw->text(), "10");
  e->costobw->setText(QStringLiteral("1,60"));
  e->quanciw->setText(QStringLiteral("12"));
  e->pressKey(e->quanciw, Qt::Key_Return);
  // 2 more at 1,60 (+3,20), the 10 before revalued by 0,10 (+1,00).
  EXPECT_EQ(stockOf("A"), "102.0000");
  EXPECT_EQ(itemMoney("A", "valgia"), "154.2000");
  EXPECT_EQ(lineField(80, 1, "costof").toDouble(), 1.6);
}

TEST_F(ReceivedLineEditorTest, RefusalsWriteNothing) {
  struct Case {
    const char* name;
    const char* form;
    int32_t document;
    int line;
    const char* item;
    const char* ordered;
    const char* goods;
    const char* vat;
    QWidget* ReceivedLineEditor::*field;
    QString message;
  } cases[] = {
      {"another item on a loaded line, by the quantity", "Ord01b", 80, 1, "B", "10", "", "20",
       reinterpret_cast<QWidget* ReceivedLineEditor::*>(&ReceivedLineEditor::quanciw), kMsgItemsDiffer},
      {"another item on a loaded line, by the VAT code", "Ord13", 1, 2, "B", "10", "", "20",
       reinterpret_cast<QWidget* ReceivedLineEditor::*>(&ReceivedLineEditor::ivaw), kMsgItemsDiffer},
      {"an ordered quantity of 0", "Ord01b", 80, 0, "B", "0", "", "20",
       reinterpret_cast<QWidget* ReceivedLineEditor::*>(&ReceivedLineEditor::quanciw), documents::kMsgOrderedZero},
      {"a goods discount adding up to 0", "Ord01b", 80, 0, "B", "10", "1+-1", "20",
       reinterpret_cast<QWidget* ReceivedLineEditor::*>(&ReceivedLineEditor::quanciw),
       documents::kMsgBoxNotNumeric.arg(kBoxGoodsDiscount)},
      {"a counter-invoice VAT code of 0", "Ord13", 1, 0, "B", "10", "", "00",
       reinterpret_cast<QWidget* ReceivedLineEditor::*>(&ReceivedLineEditor::ivaw), kMsgVatCodeWrong},
      {"the unit of a fulfilled order's line", "Ord01", 80, 1, "A", "10", "", "20",
       reinterpret_cast<QWidget* ReceivedLineEditor::*>(&ReceivedLineEditor::umw1), kMsgOrderFulfilledLocked},
  };
  const auto snapshot = [this] {
    return QStringLiteral("%1|%2|%3|%4")
        .arg(count("SELECT COUNT(*) FROM ordini") + count("SELECT COUNT(*) FROM ordinif"))
        .arg(value("SELECT group_concat(articoli || quanci || costof) FROM ordini").toString())
        .arg(value("SELECT group_concat(articoli || quanci || costof) FROM ordinif").toString())
        .arg(itemState("A") + itemState("B"));
  };
  const QString before = snapshot();
  for (const Case& c : cases) {
    app.msgs().clear();
    ReceivedLineEditor* e = open(c.form, c.document, c.line);
    ASSERT_NE(e, nullptr) << c.name;
    e->codarw->setText(QString::fromLatin1(c.item));
    e->colliw->setText(QString::fromLatin1(c.ordered));
    e->quanciw->setText(QStringLiteral("12"));
    e->smw->setText(QString::fromLatin1(c.goods));
    e->ivaw->setText(QString::fromLatin1(c.vat));
    e->umw1->setText(QStringLiteral("PZ"));
    e->pressKey(static_cast<QWidget*>(e->*(c.field)), Qt::Key_Return);
    EXPECT_EQ(app.msgs().texts(), QStringList{c.message}) << c.name;
    EXPECT_EQ(snapshot(), before) << c.name;
    test::closeAllLettingGo(app.ctx().forms(), app.msgs());
  }
}

TEST_F(ReceivedLineEditorTest, DeletingANoteLineTakesItsGoodsOutAndTellsTheNote) {
  ReceivedLineEditor* e = open("Ord01b", 80, 1);
  ASSERT_NE(e, nullptr);
  app.msgs().answer(MsgAnswer::Yes);
  test::click(e->Command2);
  EXPECT_EQ(stockOf("A"), "90.0000");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini WHERE bnumer = 80"), 0);
  EXPECT_EQ(app.ctx().forms().find(QStringLiteral("Ord01b")), nullptr);
}

// F3 in the order's lines: the item search, whose choice opens the order's
// received-line editor on a new line of that order, whatever document
// another form left in the working state meanwhile.
TEST_F(ReceivedLineEditorTest, F3InTheOrderLinesOpensTheItemSearchAndItsChoiceStartsANewLine) {
  auto* order = app.ctx().forms().show<ord02>(QStringLiteral("ord02"), SupplierOrderOpening{this->order(50)});
  ASSERT_NE(order, nullptr);
  chooseOnF3(order, order->flex1, QStringLiteral("B"));
  auto* e = app.ctx().forms().findAs<ReceivedLineEditor>(QStringLiteral("Ord01"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->lineNumber(), 2) << "a new line, after the order's last";
  EXPECT_EQ(e->codarw->text().trimmed(), "B");
  EXPECT_EQ(app.msgs().lastText(), kMsgNotInOrderSupplierList);
  EXPECT_EQ(e->costobw->text(), "0") << "an item without a supplier's list row costs 0 until typed";
  e->costobw->setText(QStringLiteral("2"));
  e->colliw->setText(QStringLiteral("3"));
  e->quanciw->setText(QStringLiteral("0"));
  e->ivaw->setText(QStringLiteral("04"));
  e->pressKey(e->ivaw, Qt::Key_Return);
  test::afterTheAction();
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini WHERE bnumer = 50"), 2) << app.msgs().texts().join(u'|').toStdString();
  EXPECT_EQ(order->totcow->text(), "13,00") << "the order shows its new line";
}

// F3 in the counter-invoice's lines: the item search, whose choice starts a
// new line of that counter-invoice in its received-line editor, whatever
// line or item another editor left in the working state.
TEST_F(ReceivedLineEditorTest, F3InTheCounterInvoiceLinesOpensTheItemSearchForANewLine) {
  ReceivedLineEditor* other = open("Ord01b", 80, 1);
  ASSERT_NE(other, nullptr);
  app.ctx().forms().closeAll();
  auto* entry = app.ctx().forms().show<ord11>(
      QStringLiteral("ord11"), CounterInvoiceOpening{{kCompany, kYear, 1, QStringLiteral("AF")}, QStringLiteral("FATTACQIMM"), {}});
  ASSERT_NE(entry, nullptr);
  app.ws().artsel = "A";
  chooseOnF3(entry, entry->flex1, QStringLiteral("B"));
  auto* e = app.ctx().forms().findAs<ReceivedLineEditor>(QStringLiteral("Ord13"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->lineNumber(), 3) << "a new line after the counter-invoice's last";
  EXPECT_EQ(e->codarw->text().trimmed(), "B");
  e->costobw->setText(QStringLiteral("2"));
  e->colliw->setText(QStringLiteral("3"));
  e->quanciw->setText(QStringLiteral("3"));
  e->ivaw->setText(QStringLiteral("20"));
  const int rowsBefore = entry->flex1->model()->rowCount();
  e->pressKey(e->quanciw, Qt::Key_Return);
  test::afterTheAction();
  EXPECT_EQ(invoiceLine(3, "articoli").toString().trimmed(), "B");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini WHERE bnumer = 80"), 1) << "the note's line is untouched";
  // The counter-invoice shows the line written, and counts it.
  ASSERT_EQ(entry->flex1->model()->rowCount(), rowsBefore + 1);
  EXPECT_EQ(entry->flex1->model()->index(rowsBefore, 0).data().toString().trimmed(), "B");
  EXPECT_EQ(entry->qcow->text(), "13,00");
}

// The final cost typed through the Enter chain of the counter-invoice's
// editor: five decimals shown, the same five stored, and the amount of a
// line with nothing received priced on its ordered quantity.
TEST_F(ReceivedLineEditorTest, TheFinalCostIsShownAndStoredWithFiveDecimals) {
  ReceivedLineEditor* e = open("Ord13", 1, 0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->lineNumber(), 3);
  test::enterText(e->codarw, QStringLiteral("A"));
  const std::pair<QLineEdit*, const char*> typed[] = {
      {e->costobw, "100"}, {e->sco1w, "10"}, {e->sco2w, "5"}, {e->sco3w, "0"},
      {e->smw, "10+1"},    {e->conaiw, "0,5"}, {e->costofw, ""}};
  for (const auto& [box, text] : typed) test::enterText(box, QString::fromLatin1(text));
  EXPECT_EQ(e->costobw->text(), "100,00000");
  EXPECT_EQ(e->costofw->text(), "78,22727");
  e->ivaw->setText(QStringLiteral("20"));
  test::enterText(e->colliw, QStringLiteral("12"));
  EXPECT_EQ(e->quanciw->text(), "12") << "the ordered quantity is copied into the received one";
  test::enterText(e->quanciw, QStringLiteral("0"));
  EXPECT_EQ(app.msgs().texts(), QStringList());
  EXPECT_EQ(invoiceLine(3, "costof").toString(), "78.22727");
  EXPECT_EQ(invoiceLine(3, "costob").toDouble(), 100.0);
  // 12 x 78,22727 = 938,72724: nothing received, the ordered quantity is priced.
  EXPECT_EQ(test::money(Currency::fromVariant(invoiceLine(3, "totrig"))), "938.7300");

  // Opened again, the line shows what it stores.
  app.ctx().forms().closeAll();
  e = open("Ord13", 1, 3);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->costofw->text(), "78,22727");
  EXPECT_EQ(e->costobw->text(), "100,00000");
}

// Where each editor takes an item's costs: the card's first, the
// supplier's list row over them (the order's from the list only, said
// when the list lacks the item).
TEST_F(ReceivedLineEditorTest, AnItemComesInAtTheCardsCostsWithTheListRowOverThem) {
  ASSERT_TRUE(data.exec("UPDATE articoli SET cobart = 2, cofart = 1.8, sc1art = 10, conai = 0.05 "
                        "WHERE codart IN ('A', 'B')"));
  struct Case {
    const char* form;
    int32_t document;
    const char* item;
    const char *base, *finished, *discount1, *levy;
    QStringList said;
  } cases[] = {
      // A has the row of list "F1": 0,5 less 10 % = 0,45, levy 0,02.
      {"Ord01b", 80, "A", "0,5", "0,45", "10", "0,02", {}},
      {"Ord13", 1, "A", "0,5", "0,45", "10", "0,02", {}},
      {"Ord01", 50, "A", "0,5", "0,45", "10", "0,02", {}},
      // B has none: the card's costs, unsaid, but in the order's editor.
      {"Ord01b", 80, "B", "2", "1,8", "10", "0,05", {}},
      {"Ord13", 1, "B", "2", "1,8", "10", "0,05", {}},
      {"Ord01", 50, "B", "0", "0", "0", "0", {kMsgNotInOrderSupplierList}},
      // An item in neither: the list's message, then the card's.
      {"Ord01", 50, "Z", "0", "0", "0", "0", {kMsgNotInOrderSupplierList, kMsgUnknownItem}},
      {"Ord13", 1, "Z", "0", "0", "0", "0", {kMsgUnknownItem}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(c.form), QString::fromLatin1(c.item)).toStdString());
    app.msgs().clear();
    ReceivedLineEditor* e = open(c.form, c.document, 0);
    ASSERT_NE(e, nullptr);
    test::enterText(e->codarw, QString::fromLatin1(c.item));
    EXPECT_EQ(app.msgs().texts(), c.said);
    EXPECT_EQ(e->costobw->text(), c.base);
    EXPECT_EQ(e->costofw->text(), c.finished);
    EXPECT_EQ(e->sco1w->text(), c.discount1);
    EXPECT_EQ(e->conaiw->text(), c.levy);
    test::closeAllLettingGo(app.ctx().forms(), app.msgs());
  }
  // The order's editor takes the item's unit into both of its units; the
  // second, typed, is stored apart.
  ReceivedLineEditor* e = open("Ord01", 50, 0);
  ASSERT_NE(e, nullptr);
  test::enterText(e->codarw, QStringLiteral("A"));
  EXPECT_EQ(e->umw->text(), "CF");
  EXPECT_EQ(e->umw1->text(), "CF");
  e->colliw->setText(QStringLiteral("4"));
  e->quanciw->setText(QStringLiteral("0"));
  test::enterText(e->umw1, QStringLiteral("KG"));
  EXPECT_EQ(lineField(50, 2, "unitam").toString(), "CF");
  EXPECT_EQ(lineField(50, 2, "unitamod").toString(), "KG");
  // Ordered 4, nothing received: the amount prices the 4 at the final cost
  // shown, which the unit's Enter does not recompute.
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(50, 2, "totrig"))), "1.8000");
}

// Where a line ordered at 0 is refused and where it is written, and the
// order of the refusals: the order's and the note's editors say the zero
// quantity first, the counter-invoice's its lock first.
TEST_F(ReceivedLineEditorTest, AZeroQuantityAndALockAreRefusedWhereEachEditorRefusesThem) {
  ASSERT_TRUE(data.exec("INSERT INTO testao (codutente, anno, numero, codfor, dscfornitore, tipodoc, fl1ts, fl2ts, "
                        "fl3ts, codlis) VALUES (1, 2012, 81, 7, 'FORN', 'DDTACQ', 'E', 'F', 'F', 'F1')"));
  struct Case {
    const char* name;
    const char* form;
    int32_t document;
    QLineEdit* ReceivedLineEditor::*field;
    const char* ordered;
    QString said;  // empty: written
  } cases[] = {
      {"order, Q.Ordinata at 0", "Ord01", 50, &ReceivedLineEditor::colliw, "0", documents::kMsgOrderedZero},
      {"order, Iva at 0: written", "Ord01", 50, &ReceivedLineEditor::ivaw, "0", {}},
      {"order, second unit at 0: written", "Ord01", 50, &ReceivedLineEditor::umw1, "0", {}},
      {"fulfilled order, Q.Ordinata", "Ord01", 80, &ReceivedLineEditor::colliw, "3", kMsgOrderFulfilledLocked},
      {"note, Iva at 0", "Ord01b", 80, &ReceivedLineEditor::ivaw, "0", documents::kMsgOrderedZero},
      {"invoiced note at 0: the quantity first", "Ord01b", 81, &ReceivedLineEditor::quanciw, "0",
       documents::kMsgOrderedZero},
      {"invoiced note", "Ord01b", 81, &ReceivedLineEditor::quanciw, "3", kMsgSupplierNoteInvoiced},
      {"counter-invoice, Iva at 0: written", "Ord13", 1, &ReceivedLineEditor::ivaw, "0", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.msgs().clear();
    const int before = count("SELECT COUNT(*) FROM ordini") + count("SELECT COUNT(*) FROM ordinif");
    ReceivedLineEditor* e = open(c.form, c.document, 0);
    ASSERT_NE(e, nullptr);
    e->codarw->setText(QStringLiteral("A"));
    e->costobw->setText(QStringLiteral("1"));
    e->colliw->setText(QString::fromLatin1(c.ordered));
    e->quanciw->setText(QStringLiteral("0"));
    e->ivaw->setText(QStringLiteral("20"));
    e->umw1->setText(QStringLiteral("PZ"));
    e->pressKey(e->*(c.field), Qt::Key_Return);
    const int after = count("SELECT COUNT(*) FROM ordini") + count("SELECT COUNT(*) FROM ordinif");
    if (c.said.isEmpty()) {
      EXPECT_EQ(app.msgs().texts(), QStringList());
      EXPECT_EQ(after, before + 1);
    } else {
      EXPECT_EQ(app.msgs().texts(), QStringList{c.said});
      EXPECT_EQ(after, before);
    }
    test::closeAllLettingGo(app.ctx().forms(), app.msgs());
  }
  // A counter-invoice handed to accounting: its lock before anything else.
  ASSERT_TRUE(data.exec("UPDATE testaof SET fl1ts = 'T'"));
  app.msgs().clear();
  ReceivedLineEditor* e = open("Ord13", 1, 0);
  ASSERT_NE(e, nullptr);
  e->codarw->setText(QStringLiteral("A"));
  e->colliw->clear();
  e->ivaw->setText(QStringLiteral("00"));
  e->pressKey(e->ivaw, Qt::Key_Return);
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgCounterInvoiceLineLocked});
}

// The line number the editor opens on is the one it writes: a line chosen
// that is no longer there comes back under its own number; a text line of
// the counter-invoice takes the unit "PZ"; an item no card has leaves the
// ordered quantity at 0.
TEST_F(ReceivedLineEditorTest, ALineIsWrittenUnderItsOwnNumberWithItsKindsUnit) {
  ReceivedLineEditor* e = open("Ord13", 1, 7);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->lineNumber(), 7);
  e->codarw->setText(QStringLiteral(" NOTE"));
  e->desarw->setText(QStringLiteral("TRASPORTO A CARICO"));
  e->colliw->setText(QStringLiteral("0"));
  e->ivaw->setText(QStringLiteral("20"));
  e->pressKey(e->ivaw, Qt::Key_Return);
  EXPECT_EQ(app.msgs().texts(), QStringList());
  EXPECT_EQ(invoiceLine(7, "unitam").toString(), "PZ");
  EXPECT_EQ(invoiceLine(7, "tipmov").toString(), "NO");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordinif WHERE bnumer = 1 AND bns = 3"), 0);
  app.ctx().forms().closeAll();

  e = open("Ord01b", 80, 0);
  ASSERT_NE(e, nullptr);
  type(e, "A", "4", "4", "1");
  e->codarw->setText(QStringLiteral("NOSUCH"));
  e->pressKey(e->quanciw, Qt::Key_Return);
  EXPECT_EQ(app.msgs().lastText(), kMsgUnknownItem);
  EXPECT_EQ(e->colliw->text(), "0");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini WHERE bnumer = 80"), 1);
}

// A negative cost, a discount above 100% or a total beyond an amount is
// refused at the box, naming it; nothing reaches the line or the item.
TEST_F(ReceivedLineEditorTest, OutOfBoundsNumbersAreRefusedAtTheirBox) {
  struct Case {
    const char* name;
    const char *base, *discount, *ordered;
    QLineEdit* ReceivedLineEditor::*focus;
    QString said;
  } cases[] = {
      {"negative base", "-0,95", "0", "3", &ReceivedLineEditor::costobw,
       QStringLiteral("ATTENZIONE !!!! Campo Costo Base: il costo non può essere negativo ...")},
      {"discount of 150%", "10", "150", "3", &ReceivedLineEditor::sco1w,
       QStringLiteral("ATTENZIONE !!!! Campo 1° Sc.: lo sconto non può superare il 100% ...")},
      {"total beyond an amount", "999.999.999", "0", "999.999.999", &ReceivedLineEditor::costofw,
       QStringLiteral("ATTENZIONE !!!! Campo Costo Finito: il totale della riga supererebbe l'importo massimo "
                      "ammesso ...")},
  };
  const QString before = itemState("A") + value("SELECT group_concat(quanci || costof) FROM ordinif").toString();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.msgs().clear();
    ReceivedLineEditor* e = open("Ord13", 1, 0);
    ASSERT_NE(e, nullptr);
    e->codarw->setText(QStringLiteral("A"));
    e->costobw->setText(QString::fromUtf8(c.base));
    e->sco1w->setText(QString::fromUtf8(c.discount));
    e->colliw->setText(QString::fromUtf8(c.ordered));
    e->quanciw->setText(QString::fromUtf8(c.ordered));
    e->ivaw->setText(QStringLiteral("20"));
    e->pressKey(e->quanciw, Qt::Key_Return);
    EXPECT_EQ(app.msgs().texts(), QStringList{c.said});
    EXPECT_EQ(e->focusWidget(), e->*(c.focus)) << "the focus goes to the box named";
    EXPECT_EQ(itemState("A") + value("SELECT group_concat(quanci || costof) FROM ordinif").toString(), before);
    test::closeAllLettingGo(app.ctx().forms(), app.msgs());
  }
}

// Deleting a counter-invoice line takes its receipt back by the receipt's
// own rule: both received counters, stock and value at the line's final
// cost, the average cost recomputed, the barcode's counters; the date of
// the last receipt, the item's purchase costs and the barcode's mark
// untouched.
TEST_F(ReceivedLineEditorTest, DeletingACounterInvoiceLineTakesItsReceiptBack) {
  ASSERT_TRUE(data.exec("UPDATE ordinif SET eanrig = '8000000000017', quanci = 4, costof = 1.25 "
                        "WHERE bnumer = 1 AND bns = 2"));
  ASSERT_TRUE(data.exec("UPDATE articoli SET qgia = 100, valgia = 150, qacq = 30, dqacq = 30, "
                        "dataacq = '2012-04-01', cofart = 1.4 WHERE codart = 'A'"));
  ASSERT_TRUE(data.exec("UPDATE codean SET codare = 'A', egia = 20, eacq = 8, flagean = 'N' "
                        "WHERE eanare = '8000000000017'"));
  ReceivedLineEditor* e = open("Ord13", 1, 2);
  ASSERT_NE(e, nullptr);
  app.msgs().answer(MsgAnswer::Yes);
  test::click(e->Command2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordinif WHERE bnumer = 1 AND bns = 2"), 0);
  EXPECT_EQ(stockOf("A"), "96.0000");
  EXPECT_EQ(itemMoney("A", "valgia"), "145.0000");
  EXPECT_EQ(itemMoney("A", "qacq"), "26.0000");
  EXPECT_EQ(itemMoney("A", "dqacq"), "26.0000");
  EXPECT_EQ(itemMoney("A", "cosmp"), "1.5104");  // 145 / 96
  EXPECT_EQ(itemMoney("A", "cofart"), "1.4000");
  EXPECT_EQ(value("SELECT dataacq FROM articoli WHERE codart = 'A'").toString(), "2012-04-01");
  EXPECT_EQ(value("SELECT egia || '/' || eacq || '/' || flagean FROM codean WHERE eanare = '8000000000017'")
                .toString(),
            "16.0/4.0/N");

  // A "D" item, which its receipt left alone, stays alone: a line of -2 at
  // 2,005 taken back from a stock of -5 valued -3.
  ASSERT_TRUE(data.exec("INSERT INTO ordinif (codutente, bannoc, bnumer, bns, articoli, eanrig, quantita, quanci, "
                        "costob, costof, tipmov) VALUES (?, ?, 1, 3, 'A', '', -2, -2, 2.005, 2.005, 'AR')",
                        {kCompany, kYear}));
  ASSERT_TRUE(data.exec("UPDATE articoli SET tipges = 'D', qgia = -5, valgia = -3, cosmp = 0.6, qacq = 10 "
                        "WHERE codart = 'A'"));
  const std::string before = itemState("A").toStdString();
  e = open("Ord13", 1, 3);
  ASSERT_NE(e, nullptr);
  app.msgs().answer(MsgAnswer::Yes);
  test::click(e->Command2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordinif WHERE bnumer = 1 AND bns = 3"), 0);
  EXPECT_EQ(itemState("A").toStdString(), before);
}

}  // namespace
}  // namespace orva::purchase
