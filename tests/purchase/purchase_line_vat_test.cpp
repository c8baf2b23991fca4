#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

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

void confirmLineByButton(Form* editor) { test::click(editor->findChild<QPushButton*>(QStringLiteral("Command3"))); }

void confirmLineByReceived(Form* editor) {
  QLineEdit* received = editor->findChild<QLineEdit*>(QStringLiteral("quanciw"));
  received->setFocus();
  editor->pressKey(received, Qt::Key_Return);
}

// Every purchase line editor on its document's line of item A.
std::vector<VatEditorCase> vatEditors() {
  return {
      {"Ord01d", 50, 1, "ordini", confirmLineByButton},
      {"Ord01c", 1, 2, "ordinif", confirmLineByButton},
      {"Ord01", 50, 1, "ordini", confirmLineByReceived},
      {"Ord01b", 80, 1, "ordini", confirmLineByReceived},
      {"Ord13", 1, 2, "ordinif", confirmLineByReceived},
  };
}

// A VAT code the table lacks is refused by every editor with the sentence
// of the document lines, the focus on the code's box, nothing stored; the
// same line with a code of the table is written.
TEST_F(PurchaseLineVatTest, EveryEditorRefusesAVatCodeTheTableLacks) {
  for (const VatEditorCase& c : vatEditors()) {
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

// Every editor reads a code of digits by its number and stores it as the
// table writes it: "4" is the table's "04".
TEST_F(PurchaseLineVatTest, EveryEditorReadsACodeByItsNumber) {
  for (const VatEditorCase& c : vatEditors()) {
    SCOPED_TRACE(c.form);
    Form* editor = open(c.form, c.document, c.line);
    ASSERT_NE(editor, nullptr);
    app.msgs().clear();
    editorVatBox(editor)->setText(QStringLiteral("4"));
    c.confirm(editor);
    EXPECT_EQ(app.msgs().texts(), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT iva FROM %1 WHERE bnumer = ? AND bns = ?").arg(QString::fromLatin1(c.table)),
                    {c.document, c.line})
                  .toString(),
              "04");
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

// A new counter-invoice line of item A, whose reference list row the
// editor derives: cost 3,37 at the list's 30% is 4,38. The price with VAT
// is the one of the code the line is written with, whatever code the clerk
// confirmed first: "77" refused by the table, or "10" changed to "22" before
// the line is written; a price with VAT the clerk typed himself stays.
TEST_F(PurchaseLineVatTest, TheDerivedPriceWithVatFollowsTheCodeTheLineIsWrittenWith) {
  struct Case {
    const char* what;
    std::vector<const char*> codes;  // confirmed in turn by Enter in the code's box
    const char* typedWithVat;        // typed after the first code; empty for none
    const char* withVat;             // `przpub` of the list row written
  } cases[] = {
      {"the code alone", {"22"}, "", "5.35"},
      {"a code the table lacks, then the right one", {"77", "22"}, "", "5.35"},
      {"a code changed before the write", {"10", "22"}, "", "5.35"},
      {"a price with VAT of the clerk's own", {"10", "22"}, "6,00", "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(data.exec("DELETE FROM listi01 WHERE codart = 'A'"));
    ASSERT_TRUE(data.exec("DELETE FROM ordinif WHERE bnumer = 1 AND bns > 2"));
    auto* editor = dynamic_cast<Ord01c*>(open("Ord01c", 1, 0));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->lisr->isChecked());
    ASSERT_EQ(editor->pvw->text().trimmed(), QString()) << "no row of the reference list yet";
    editor->quanciw->setText(QStringLiteral("1"));
    editor->colliw->setText(QStringLiteral("1"));
    editor->costobw->setText(QStringLiteral("3,37"));
    for (QLineEdit* zero : {editor->sco1w, editor->sco2w, editor->sco3w, editor->conaiw})
      zero->setText(QStringLiteral("0"));
    editor->smw->clear();
    for (size_t k = 0; k < c.codes.size(); ++k) {
      editor->ivaw->setText(QString::fromLatin1(c.codes[k]));
      editor->ivaw->setFocus();
      editor->pressKey(editor->ivaw, Qt::Key_Return);
      if (k == 0 && *c.typedWithVat) editor->pviw->setText(QString::fromLatin1(c.typedWithVat));
      if (k + 1 < c.codes.size() && QString::fromLatin1(c.codes[k]) == u"77") {
        app.msgs().clear();
        test::click(editor->Command3);
        ASSERT_EQ(app.msgs().texts(), QStringList{documents::kMsgUnknownVat});
      }
    }
    app.msgs().clear();
    test::click(editor->Command3);
    ASSERT_EQ(app.msgs().texts(), QStringList());
    EXPECT_EQ(value("SELECT przart FROM listi01 WHERE codart = 'A' AND codlis = '01'").toString(), "4.38");
    EXPECT_EQ(value("SELECT przpub FROM listi01 WHERE codart = 'A' AND codlis = '01'").toString(),
              QString::fromLatin1(c.withVat));
    app.ctx().forms().closeAll();
  }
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
  test::click(editor->Command3);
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
