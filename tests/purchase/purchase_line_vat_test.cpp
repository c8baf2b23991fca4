#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "documents/AmountMessages.h"
#include "documents/DocumentMessages.h"
#include "purchase/counter_invoice_fixture.h"
#include "purchase/counterinvoices/Ord01c.h"
#include "purchase/notes/ReceivedLineEditor.h"
#include "purchase/orders/Ord01d.h"
#include "purchase/orders/ord02.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/UserKeys.h"

namespace orva::purchase {
namespace {

// Every purchase line editor on a stored line of its document (the
// receipts' documents: order 50, note 80, counter-invoice 1), each line of
// item A with a VAT code the table has.
class PurchaseLineVatTest : public test::CounterInvoiceFixture {
 protected:
  void SetUp() override {
    CounterInvoiceFixture::SetUp();
    logIn();
    addReceivedDocuments();
  }
  void TearDown() override { app.ctx().forms().closeAll(); }

  // The editor `form` on line `line` of the document `number`, its window
  // the active one as the clerk's is.
  Form* open(const char* form, int32_t number, int line) {
    const QString name = QString::fromLatin1(form);
    Form* editor = nullptr;
    if (name == u"Ord01d" || name == u"Ord01c") {
      const documents::DocumentKey key = name == u"Ord01c" ? invoiceKey(number) : order(number);
      const SupplierLineOpening opening{key, QStringLiteral("FORNITURE ALIMENTARI"), QStringLiteral("F1"), kToday,
                                        line, QStringLiteral("A"), false};
      editor = app.ctx().forms().show<Ord01d>(name, opening);
    } else {
      editor = app.ctx().forms().show<ReceivedLineEditor>(name, ReceivedLineOpening{order(number), line, QString()});
    }
    if (!editor) return nullptr;
    QApplication::setActiveWindow(editor);
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
    return editor;
  }
  // The VAT codes stored, of the orders' and the counter-invoices' lines.
  QString storedCodes() {
    return value("SELECT group_concat(bnumer || '/' || bns || '=' || iva) FROM ordini").toString() + u'|' +
           value("SELECT group_concat(bnumer || '/' || bns || '=' || iva) FROM ordinif").toString();
  }
};

struct VatEditorCase {
  const char* form;
  int32_t document;
  int line;
  const char* table;
  // The box the code is confirmed by, or the confirm button.
  std::function<void(Form*)> confirm;
};

QLineEdit* editorVatBox(Form* editor) { return editor->findChild<QLineEdit*>(QStringLiteral("ivaw")); }

void confirmLineByButton(Form* editor) { editor->findChild<QPushButton*>(QStringLiteral("Command3"))->click(); }

void confirmLineByReceived(Form* editor) {
  QLineEdit* received = editor->findChild<QLineEdit*>(QStringLiteral("quanciw"));
  received->setFocus();
  editor->pressKey(received, Qt::Key_Return);
}

// A VAT code the table lacks is refused by every editor with the sentence
// of the document lines, the focus on the code's box, nothing stored; the
// same line with a code of the table is written.
TEST_F(PurchaseLineVatTest, EveryEditorRefusesAVatCodeTheTableLacks) {
  const VatEditorCase cases[] = {
      {"Ord01d", 50, 1, "ordini", confirmLineByButton},
      {"Ord01c", 1, 2, "ordinif", confirmLineByButton},
      {"Ord01", 50, 1, "ordini", confirmLineByReceived},
      {"Ord01b", 80, 1, "ordini", confirmLineByReceived},
      {"Ord13", 1, 2, "ordinif", confirmLineByReceived},
  };
  for (const VatEditorCase& c : cases) {
    SCOPED_TRACE(c.form);
    const QString before = storedCodes();
    Form* editor = open(c.form, c.document, c.line);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editorVatBox(editor), nullptr);
    app.msgs().clear();
    editorVatBox(editor)->setText(QStringLiteral("77"));
    c.confirm(editor);
    EXPECT_EQ(app.msgs().texts(), QStringList{documents::kMsgUnknownVat});
    EXPECT_EQ(QApplication::focusWidget(), editorVatBox(editor));
    EXPECT_EQ(storedCodes(), before) << "nothing stored";

    app.msgs().clear();
    editorVatBox(editor)->setText(QStringLiteral("22"));
    c.confirm(editor);
    EXPECT_EQ(app.msgs().texts(), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT iva FROM %1 WHERE bnumer = ? AND bns = ?").arg(QString::fromLatin1(c.table)),
                    {c.document, c.line})
                  .toString(),
              "22");
    app.ctx().forms().closeAll();
  }
}

// A line the order editor would carry past what an amount holds (the
// order's other line already at the edge) is refused with the amount
// sentence, not as a failed write; nothing is stored.
TEST_F(PurchaseLineVatTest, TheOrderEditorRefusesALinePastTheEdgeWithTheAmountSentence) {
  addLine(50, 2, "A", 1, 0.0, 99999999999.0);
  ASSERT_TRUE(data.exec("UPDATE ordini SET totrig = costof * quantita WHERE bnumer = 50 AND bns = 2"));
  const QString before = value("SELECT group_concat(bns || '=' || quantita || '*' || costof) FROM ordini "
                               "WHERE bnumer = 50").toString();
  Form* editor = open("Ord01d", 50, 1);
  ASSERT_NE(editor, nullptr);
  app.msgs().clear();
  confirmLineByButton(editor);
  EXPECT_EQ(app.msgs().texts(), QStringList{documents::kMsgAmountOutOfRange});
  EXPECT_EQ(value("SELECT group_concat(bns || '=' || quantita || '*' || costof) FROM ordini WHERE bnumer = 50")
                .toString(),
            before);
}

// The demo's supplier order 8: its first line (24 of the red wine at 3,50,
// VAT 22) given the code 77, which the VAT table lacks, is refused, and the
// order still totals 84,00 + 18,48.
TEST(PurchaseLineVatDemoTest, TheDemoOrdersLineKeepsItsVatAndTheOrderItsTotals) {
  test::AppFixture fx;
  QString error;
  ASSERT_NE(test::logInToDemo(fx, &error), nullptr) << error.toStdString();
  Context& ctx = fx.ctx();
  const documents::DocumentKey order{ctx.ws().codsoc, ctx.ws().annolav, 8, {}};
  auto* entry = ctx.forms().show<ord02>(QStringLiteral("ord02"), SupplierOrderOpening{order});
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->imponw->text(), "84,00");
  ASSERT_EQ(entry->totalw->text(), "102,48");
  entry->lineClicked(0);
  auto* editor = ctx.forms().findAs<Ord01d>(QStringLiteral("Ord01d"));
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->lineNumber(), 1);
  editor->ivaw->setText(QStringLiteral("77"));
  editor->Command3->click();
  EXPECT_EQ(fx.msgs().texts(), QStringList{documents::kMsgUnknownVat});
  EXPECT_EQ(ctx.dataDb()->scalar(QStringLiteral("SELECT iva FROM ordini WHERE codutente = ? AND bannoc = ? AND "
                                                "bnumer = 8 AND bns = 1"),
                                 {order.company, order.year})
                .toString()
                .trimmed(),
            "22");
  editor->close();
  EXPECT_EQ(entry->totalw->text(), "102,48");
  ctx.forms().closeAll();
}

}  // namespace
}  // namespace orva::purchase
