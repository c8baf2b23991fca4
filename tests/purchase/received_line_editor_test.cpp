#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "items/linesearch/art07o.h"
#include "platform/PlatformMessages.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/counterinvoices/CounterInvoiceFromOrder.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/notes/ReceivedLineEditor.h"
#include "purchase/orders/ord02.h"
#include "purchase/receipts_fixture.h"
#include "sales/counter/CounterSaleMessages.h"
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
    addOrder(50);
    addLine(50, 1, "A", 10, 0.0, 1.5);
    addOrder(80, "E", "B", QStringLiteral("DDTACQ"));
    addLine(80, 1, "A", 10, 10.0, 1.5);
    addOrder(60);
    addReceived(60, 1, "A", 10, 1.5, 15, "20");
    CounterInvoiceFromOrder r;
    r.order = order(60);
    r.number = 1;
    r.year = kYear;
    r.date = kToday;
    r.supplierInvoice = 9;
    r.supplierYear = kYear;
    r.supplierDate = kToday;
    ASSERT_EQ(makeCounterInvoice(data, r, kToday).outcome, CounterInvoiceOutcome::Made);
    ASSERT_TRUE(data.exec("UPDATE articoli SET qgia = 100, valgia = 150, cosmp = 1.5"));
  }
  void TearDown() override { app.ctx().forms().closeAll(); }

  // The editor `form` on line `line` (0: a new one) of the document `number`.
  ReceivedLineEditor* open(const char* form, int32_t number, int line) {
    WorkingState& ws = app.ws();
    ws.annodocf = kYear;
    ws.nrdocf = number;
    ws.rigsel = line;
    ws.artsel = "";
    return dynamic_cast<ReceivedLineEditor*>(app.ctx().forms().show(QString::fromLatin1(form)));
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
    ASSERT_TRUE(data.exec("UPDATE articoli SET qgia = 100, valgia = 150 WHERE codart = 'B'"));
    ReceivedLineEditor* e = open(c.form, c.document, 0);
    ASSERT_NE(e, nullptr) << c.form;
    type(e, "B", "2.5", "2.5", "1.5");
    e->pressKey(e->quanciw, Qt::Key_Return);
    EXPECT_EQ(app.msgs().texts(), QStringList()) << c.form;
    const QString table = QString::fromLatin1(c.table);
    EXPECT_EQ(value(QStringLiteral("SELECT quanci FROM %1 WHERE bnumer = ? AND articoli LIKE 'B%'").arg(table),
                    {c.document})
                  .toDouble(),
              2.5)
        << c.form;
    EXPECT_EQ(value(QStringLiteral("SELECT costob FROM %1 WHERE bnumer = ? AND articoli LIKE 'B%'").arg(table),
                    {c.document})
                  .toDouble(),
              1.5)
        << c.form;
    EXPECT_EQ(stockOf("B"), c.stockAfter) << c.form;
    EXPECT_EQ(e->codarw->text(), "") << c.form << ": ready for the next line";
    app.ctx().forms().closeAll();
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
       reinterpret_cast<QWidget* ReceivedLineEditor::*>(&ReceivedLineEditor::quanciw), sales::kMsgCounterOrderedZero},
      {"a goods discount adding up to 0", "Ord01b", 80, 0, "B", "10", "1+-1", "20",
       reinterpret_cast<QWidget* ReceivedLineEditor::*>(&ReceivedLineEditor::quanciw), kMsgNotNumeric},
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
    app.ctx().forms().closeAll();
  }
}

TEST_F(ReceivedLineEditorTest, DeletingANoteLineTakesItsGoodsOutAndTellsTheNote) {
  ReceivedLineEditor* e = open("Ord01b", 80, 1);
  ASSERT_NE(e, nullptr);
  app.msgs().answer(MsgAnswer::Yes);
  e->Command2->click();
  EXPECT_EQ(stockOf("A"), "90.0000");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini WHERE bnumer = 80"), 0);
  EXPECT_EQ(app.ctx().forms().find(QStringLiteral("Ord01b")), nullptr);
}

TEST_F(ReceivedLineEditorTest, F3InTheOrderLinesOpensTheItemSearchAndItsChoiceStartsANewLine) {
  app.ws().annodocf = kYear;
  app.ws().nrdocf = 50;
  auto* order = dynamic_cast<ord02*>(app.ctx().forms().show(QStringLiteral("ord02")));
  ASSERT_NE(order, nullptr);
  order->flex1->setFocus();
  order->pressKey(order->flex1, Qt::Key_F3);
  auto* search = app.ctx().forms().findAs<art07o>(QStringLiteral("art07o"));
  ASSERT_NE(search, nullptr);
  int row = -1;
  for (int r = 0; r < search->model().rowCount(); ++r)
    if (gridValue(search->model(), r, QStringLiteral("Codice")).toString().trimmed() == u"B") row = r;
  ASSERT_GE(row, 0);
  search->flex1->setCurrentIndex(search->model().index(row, 0));
  search->pressKey(search->flex1, Qt::Key_Return);
  auto* e = app.ctx().forms().findAs<ReceivedLineEditor>(QStringLiteral("Ord01"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->lineNumber(), 0) << "a new line";
  EXPECT_EQ(e->codarw->text().trimmed(), "B");
  EXPECT_EQ(e->costobw->text(), "0") << "an item without a supplier's list row costs 0 until typed";
  e->costobw->setText(QStringLiteral("2"));
  e->colliw->setText(QStringLiteral("3"));
  e->quanciw->setText(QStringLiteral("0"));
  e->ivaw->setText(QStringLiteral("04"));
  e->pressKey(e->ivaw, Qt::Key_Return);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini WHERE bnumer = 50"), 2) << app.msgs().texts().join(u'|').toStdString();
  EXPECT_EQ(order->totcow->text(), "13,00") << "the order shows its new line";
}

}  // namespace
}  // namespace orva::purchase
