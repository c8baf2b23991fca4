#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <vector>

#include "documents/DocumentStates.h"
#include "documents/AmountMessages.h"
#include "documents/TypedAmounts.h"
#include "platform/PlatformMessages.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/counter_invoice_fixture.h"
#include "purchase/counterinvoices/CounterInvoiceMessages.h"
#include "purchase/orders/SupplierOrderMessages.h"
#include "purchase/counterinvoices/Ord01c.h"
#include "purchase/notes/ReceivedLineEditor.h"
#include "purchase/orders/Ord01d.h"
#include "support/UserKeys.h"

namespace orva::purchase {
namespace {

// The purchase line editors driven by the clerk's keys, each on a new line
// of its document (the receipts' documents: order 50, note 80,
// counter-invoice 1), the item A of supplier list "F1".
class LineEditorEnterTest : public test::CounterInvoiceFixture {
 protected:
  void SetUp() override {
    CounterInvoiceFixture::SetUp();
    logIn();
    addReceivedDocuments();
  }
  void TearDown() override { closeEditors(); }

  // Every window closed, a line typed and not written let go: the next
  // case starts on an editor built anew.
  void closeEditors() {
    for (int i = 0; i < 4; ++i) app.msgs().answer(MsgAnswer::Yes);
    EXPECT_TRUE(app.ctx().forms().closeAll());
    app.msgs().clear();
  }

  Form* openNewLine(const QString& form) {
    Form* editor = nullptr;
    if (form == u"Ord01d" || form == u"Ord01c") {
      const documents::DocumentKey key = form == u"Ord01c" ? invoiceKey(1) : order(50);
      editor = app.ctx().forms().show<Ord01d>(
          form, SupplierLineOpening{key, QStringLiteral("FORNITURE ALIMENTARI"), QStringLiteral("F1"), kToday, 0, {}});
    } else {
      const int32_t number = form == u"Ord01" ? 50 : form == u"Ord01b" ? 80 : 1;
      editor = app.ctx().forms().show<ReceivedLineEditor>(form, ReceivedLineOpening{order(number), 0, QString()});
    }
    if (editor) {
      QApplication::setActiveWindow(editor);
      EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
    }
    return editor;
  }
  static QLineEdit* box(Form* editor, const char* name) {
    return editor->findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  // `text` typed key by key over what `field` holds (nothing: what it held
  // rubbed out), then Enter, as the clerk types.
  static void typeThenEnter(QLineEdit* field, const QString& text) {
    test::typeKeys(field, text);
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Backspace);
    test::keyAsUser(field, Qt::Key_Return);
  }
  static void enterHere() { test::keyAsUser(QApplication::focusWidget(), Qt::Key_Return); }
  static std::string focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : "(none)";
  }
  std::string said() { return app.msgs().texts().join(u'|').toStdString(); }
};

// One Enter in one box of an editor: where the focus goes and what the key
// copies. Every step but the item's starts after the item typed and 5
// ordered and received.
struct EnterStep {
  const char* form;
  const char* box;
  const char* typed;
  const char* next;
  const char* copiedTo;  // a box that then shows what was typed; none: nothing copied
  const char* kept;      // a box the key leaves as it was (the 5 received); none: not looked at
};

TEST_F(LineEditorEnterTest, EnterGoesFromBoxToBoxAsEachEditorsChainGoes) {
  const EnterStep steps[] = {
      // The counter-invoice's editor: the item, the received quantity, the prices.
      {"Ord01c", "codarw", "A", "quanciw", nullptr, nullptr},
      {"Ord01c", "quanciw", "10", "pvw", nullptr, nullptr},
      {"Ord01c", "pvw", "2", "pviw", nullptr, nullptr},
      {"Ord01c", "pviw", "2,40", "Command3", nullptr, nullptr},
      {"Ord01c", "desarw", "PASTA", "costobw", nullptr, nullptr},
      {"Ord01c", "costobw", "1", "sco1w", nullptr, nullptr},
      {"Ord01c", "sco3w", "0", "smw", nullptr, nullptr},
      {"Ord01c", "smw", "", "conaiw", nullptr, nullptr},
      {"Ord01c", "conaiw", "0", "costofw", nullptr, nullptr},
      {"Ord01c", "costofw", "", "colliw", nullptr, nullptr},
      {"Ord01c", "colliw", "12", "quanciw", "quanciw", nullptr},
      // The supplier order's editor goes on as it always went.
      {"Ord01d", "codarw", "A", "colliw", nullptr, nullptr},
      {"Ord01d", "colliw", "12", "costobw", nullptr, "quanciw"},
      {"Ord01d", "quanciw", "10", "costobw", nullptr, nullptr},
      {"Ord01d", "costofw", "", "Command3", nullptr, nullptr},
      // The received-line editors: the item, then the ordered quantity.
      {"Ord01", "codarw", "A", "colliw", nullptr, nullptr},
      {"Ord01b", "codarw", "A", "colliw", nullptr, nullptr},
      {"Ord13", "codarw", "A", "colliw", nullptr, nullptr},
      {"Ord01", "colliw", "12", "umw1", nullptr, "quanciw"},
      {"Ord01b", "colliw", "12", "quanciw", "quanciw", nullptr},
      {"Ord13", "colliw", "12", "quanciw", "quanciw", nullptr},
      {"Ord13", "desarw", "PASTA", "costobw", nullptr, nullptr},
      {"Ord13", "costofw", "", "colliw", nullptr, nullptr},
  };
  for (const EnterStep& s : steps) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(s.form), QString::fromLatin1(s.box)).toStdString());
    app.msgs().clear();
    Form* editor = openNewLine(QString::fromLatin1(s.form));
    ASSERT_NE(editor, nullptr);
    if (QString::fromLatin1(s.box) != u"codarw") {
      typeThenEnter(box(editor, "codarw"), QStringLiteral("A"));
      for (const char* quantity : {"colliw", "quanciw"}) box(editor, quantity)->setText(QStringLiteral("5"));
    }
    typeThenEnter(box(editor, s.box), QString::fromLatin1(s.typed));
    EXPECT_EQ(said(), "");
    EXPECT_EQ(focusName(), s.next);
    if (s.copiedTo) EXPECT_EQ(box(editor, s.copiedTo)->text(), QString::fromLatin1(s.typed));
    if (s.kept) EXPECT_EQ(box(editor, s.kept)->text(), "5");
    closeEditors();
  }
}

// A line received in full is its item and one quantity: the code, the
// quantity and Enter to the confirmation write it at the item's costs,
// the sale price proposed from the reference list's markup.
TEST_F(LineEditorEnterTest, TheCounterInvoicesLineIsTheItemAndTheQuantityReceived) {
  auto* e = dynamic_cast<Ord01c*>(openNewLine(QStringLiteral("Ord01c")));
  ASSERT_NE(e, nullptr);
  typeThenEnter(e->codarw, QStringLiteral("A"));
  typeThenEnter(e->quanciw, QStringLiteral("10"));
  ASSERT_EQ(focusName(), "pvw");
  // 0,5 less 10 % and 0,02 of levy, 30 % on it.
  EXPECT_EQ(e->costofw->text(), "0,470");
  EXPECT_EQ(e->pvw->text(), "0,61");
  enterHere();
  enterHere();
  ASSERT_EQ(QApplication::focusWidget(), e->Command3);
  enterHere();
  EXPECT_EQ(said(), "");
  EXPECT_EQ(value("SELECT quanci FROM ordinif WHERE bnumer = 1 AND bns = 3").toDouble(), 10.0);
  EXPECT_EQ(value("SELECT costof FROM ordinif WHERE bnumer = 1 AND bns = 3").toDouble(), 0.47);
  EXPECT_EQ(e->codarw->text(), "") << "ready for the next line";
  EXPECT_EQ(QApplication::focusWidget(), e->codarw);
  // The views show nothing of the line written, where they stood: no box
  // moves under the clerk's eyes.
  for (QTableView* view : {e->carichi, e->listi, e->listiv}) {
    EXPECT_TRUE(view->isVisible()) << view->objectName().toStdString();
    EXPECT_EQ(view->model()->rowCount(), 0) << view->objectName().toStdString();
  }
}

// The received quantity's Enter is refused, once and with nothing
// computed, where the line may not be written: no quantity, another item
// on a stored line, a counter-invoice handed to accounting.
TEST_F(LineEditorEnterTest, TheCounterInvoicesReceivedQuantityRefusesWhatTheLineMayNotTake) {
  struct Case {
    const char* name;
    int line;
    const char* item;
    const char* received;
    QString lock;  // the header's fl1ts; empty: none
    QString said;
  } cases[] = {
      {"nothing received", 0, "A", "", {}, documents::kMsgBoxNotNumeric.arg(kBoxReceived)},
      {"another item on a stored line", 2, "B", "3", {}, kMsgItemsDiffer},
      {"a locked counter-invoice", 0, "A", "3", documents::invoice_lock::kLocked, kMsgCounterInvoiceLocked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.msgs().clear();
    ASSERT_TRUE(data.exec("UPDATE testaof SET fl1ts = ? WHERE numero = 1", {c.lock.isEmpty() ? QVariant() : QVariant(c.lock)}));
    Ord01d* e = app.ctx().forms().show<Ord01d>(
        QStringLiteral("Ord01c"),
        SupplierLineOpening{invoiceKey(1), QStringLiteral("FORNITURE ALIMENTARI"), QStringLiteral("F1"), kToday,
                            c.line, {}});
    ASSERT_NE(e, nullptr);
    QApplication::setActiveWindow(e);
    ASSERT_TRUE(QTest::qWaitForWindowActive(e));
    typeThenEnter(e->codarw, QString::fromLatin1(c.item));
    e->pvw->clear();
    typeThenEnter(e->quanciw, QString::fromLatin1(c.received));
    EXPECT_EQ(said(), c.said.toStdString());
    EXPECT_EQ(QApplication::focusWidget(), e->quanciw);
    EXPECT_EQ(e->pvw->text(), "") << "no price proposed";
    closeEditors();
  }
}

// A number box of an editor refused with the clerk's keys: what is typed
// into it, where Enter (or the confirmation) is pressed, and what is said.
struct NumberBoxCase {
  const char* form;
  const char* box;
  const char* caption;  // the box as the sentence names it
  const char* enterIn;  // the box Enter checks it from; "Command3": the confirmation
};

// Every number box of the purchase line editors that the clerk types into
// is refused naming it, for letters, for more whole digits than an amount
// holds (said as too large), and left empty where a number is needed: the
// focus goes back to it and no line is stored. The item typed first, 5
// ordered and received and sale prices of 2 and 2,40 (nothing derived over
// what is typed); a box Enter does not check is checked where the clerk
// confirms it (the cost that follows, or the confirmation).
TEST_F(LineEditorEnterTest, EveryNumberBoxRefusedNamesItselfAndStoresNothing) {
  const NumberBoxCase boxes[] = {
      {"Ord01c", "quanciw", "Q.Consegnata", "quanciw"},
      {"Ord01c", "costobw", "Costo Base", "costobw"},
      {"Ord01c", "sco1w", "1° Sc.", "sco1w"},
      {"Ord01c", "sco2w", "2° Sc.", "sco2w"},
      {"Ord01c", "sco3w", "3° Sc.", "sco3w"},
      {"Ord01c", "conaiw", "Conai", "conaiw"},
      {"Ord01c", "pvw", "P.Vendita", "pvw"},
      {"Ord01c", "pviw", "P.V. + Iva", "Command3"},
      {"Ord01c", "percew", "% Ricarica", "Command3"},
      {"Ord01c", "colliw", "Q.Ordinata", "Command3"},
      {"Ord01d", "colliw", "Q.Ordinata", "costobw"},
      {"Ord01d", "quanciw", "Q.Consegnata", "Command3"},
      {"Ord01d", "costobw", "Costo Base", "costobw"},
      {"Ord01d", "sco1w", "1° Sc.", "sco1w"},
      {"Ord01d", "sco2w", "2° Sc.", "sco2w"},
      {"Ord01d", "sco3w", "3° Sc.", "sco3w"},
      {"Ord01d", "conaiw", "Conai", "conaiw"},
      {"Ord01d", "pvw", "P.Vendita", "pvw"},
      {"Ord01d", "pviw", "P.V. + Iva", "Command3"},
      {"Ord01d", "percew", "% Ricarica", "Command3"},
  };
  const char* receivedBoxes[][3] = {{"costobw", "Costo Base", "costobw"}, {"sco1w", "1° Sc.", "sco1w"},
                                    {"sco2w", "2° Sc.", "sco2w"},         {"sco3w", "3° Sc.", "sco3w"},
                                    {"conaiw", "Conai", "conaiw"},        {"colliw", "Q.Ordinata", "quanciw"},
                                    {"quanciw", "Q.Consegnata", "quanciw"}};
  std::vector<NumberBoxCase> cases(std::begin(boxes), std::end(boxes));
  for (const char* form : {"Ord01", "Ord01b", "Ord13"})
    for (const auto& b : receivedBoxes) cases.push_back({form, b[0], b[1], b[2]});
  // What is typed, and the sentence it gets; an empty box only where the
  // editor needs a number there.
  enum class Typed { Letters, TooLarge, Empty };
  const auto emptyRefused = [](const NumberBoxCase& c) {
    const QString form = QString::fromLatin1(c.form), box = QString::fromLatin1(c.box);
    if (form == u"Ord01c") return box == u"quanciw" || box == u"costobw" || box.startsWith(u"sco");
    if (form == u"Ord01d") return box == u"colliw" || box == u"costobw" || box.startsWith(u"sco") || box == u"pviw";
    return false;
  };
  const auto lines = [this] {
    return value("SELECT COUNT(*) FROM ordini").toInt() + value("SELECT COUNT(*) FROM ordinif").toInt();
  };
  for (const NumberBoxCase& c : cases) {
    for (const Typed typed : {Typed::Letters, Typed::TooLarge, Typed::Empty}) {
      if (typed == Typed::Empty && !emptyRefused(c)) continue;
      const QString text = typed == Typed::Letters ? QStringLiteral("abc")
                           : typed == Typed::TooLarge ? QStringLiteral("99999999999999")
                                                      : QString();
      SCOPED_TRACE(QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(c.form), QString::fromLatin1(c.box), text)
                       .toStdString());
      Form* editor = openNewLine(QString::fromLatin1(c.form));
      ASSERT_NE(editor, nullptr);
      typeThenEnter(box(editor, "codarw"), QStringLiteral("A"));
      for (const char* quantity : {"colliw", "quanciw"}) box(editor, quantity)->setText(QStringLiteral("5"));
      if (QLineEdit* price = box(editor, "pvw")) price->setText(QStringLiteral("2"));
      if (QLineEdit* price = box(editor, "pviw")) price->setText(QStringLiteral("2,40"));
      app.msgs().clear();
      const int before = lines();
      QLineEdit* refused = box(editor, c.box);
      refused->setFocus();
      test::typeKeys(refused, text);
      if (text.isEmpty()) QTest::keyClick(refused, Qt::Key_Backspace);
      if (QString::fromLatin1(c.enterIn) == u"Command3") {
        auto* confirm = editor->findChild<QPushButton*>(QStringLiteral("Command3"));
        confirm->setFocus();
        test::keyAsUser(confirm, Qt::Key_Return);
      } else {
        test::keyAsUser(box(editor, c.enterIn), Qt::Key_Return);
      }
      const QString caption = QString::fromUtf8(c.caption);
      const QString sentence = typed == Typed::TooLarge
                                   ? documents::numberBoxMessage(documents::NumberFault::TooLarge, caption)
                                   : documents::numberBoxMessage(documents::NumberFault::NotNumeric, caption);
      EXPECT_EQ(said(), sentence.toStdString());
      EXPECT_EQ(focusName(), c.box);
      EXPECT_EQ(lines(), before) << "nothing stored";
      closeEditors();
    }
  }
}

// A line written leaves the counter-invoice's editors for the next line as
// a new line starts: the goods discount and the VAT code of the item just
// written go with it, and the next item, without a goods discount of its
// own, is costed without one.
TEST_F(LineEditorEnterTest, TheNextLineTakesNoGoodsDiscountOrVatOfTheLineWritten) {
  ASSERT_TRUE(data.exec("UPDATE articoli SET scomag = '10+1' WHERE codart = 'A'"));
  ASSERT_TRUE(data.exec("UPDATE articoli SET scomag = NULL WHERE codart = 'B'"));
  ASSERT_TRUE(data.exec("UPDATE listi02 SET scomag = NULL"));
  const QString vatOfB = value("SELECT ivart FROM articoli WHERE codart = 'B'").toString();
  for (const char* form : {"Ord01c", "Ord13"}) {
    SCOPED_TRACE(form);
    const bool priced = QString::fromLatin1(form) == u"Ord01c";
    Form* editor = openNewLine(QString::fromLatin1(form));
    ASSERT_NE(editor, nullptr);
    const int before = value("SELECT COUNT(*) FROM ordinif").toInt();
    typeThenEnter(box(editor, "codarw"), QStringLiteral("A"));
    ASSERT_EQ(box(editor, "smw")->text(), "10+1");
    if (priced) {
      typeThenEnter(box(editor, "quanciw"), QStringLiteral("10"));
      enterHere();
      enterHere();
      enterHere();
    } else {
      box(editor, "ivaw")->setText(QStringLiteral("20"));
      typeThenEnter(box(editor, "colliw"), QStringLiteral("10"));
      enterHere();
    }
    ASSERT_EQ(said(), "");
    ASSERT_EQ(value("SELECT COUNT(*) FROM ordinif").toInt(), before + 1) << "the line of A written";
    EXPECT_EQ(value("SELECT bflag2 FROM ordinif ORDER BY rowid DESC LIMIT 1").toString(), "10+1");
    EXPECT_EQ(box(editor, "smw")->text(), "");
    EXPECT_EQ(box(editor, "ivaw")->text(), priced ? "" : "0");
    typeThenEnter(box(editor, "codarw"), QStringLiteral("B"));
    EXPECT_EQ(box(editor, "smw")->text(), "") << "B has no goods discount";
    EXPECT_EQ(box(editor, "ivaw")->text(), vatOfB);
    closeEditors();
  }
}

// "Carichi" of the counter-invoice's editor: every counter-invoice line of
// the item, typed or imported, of every company and year, the latest year
// and number first.
TEST_F(LineEditorEnterTest, TheCounterInvoicesReceiptsAreEveryLineOfTheItem) {
  const auto addReceipt = [this](int company, int year, int32_t number, const char* item, double received) {
    addRow("ordinif", {{"codutente", company}, {"bannoc", year}, {"bnumer", number}, {"bns", 1},
                       {"articoli", QString::fromLatin1(item).leftJustified(15)}, {"quanci", received},
                       {"costof", 1.0}, {"dscfornitore", "FORNITURE ALIMENTARI"}, {"tipmov", "AR"}, {"commesso", 0}});
  };
  addReceipt(kCompany, 2011, 7, "A", 3);
  addReceipt(kCompany + 1, kYear, 4, "A", 4);
  addReceipt(kCompany, kYear, 5, "B", 9);
  auto* e = dynamic_cast<Ord01c*>(openNewLine(QStringLiteral("Ord01c")));
  ASSERT_NE(e, nullptr);
  typeThenEnter(e->codarw, QStringLiteral("A"));
  const auto* shown = dynamic_cast<const GridModel*>(e->carichi->model());
  ASSERT_NE(shown, nullptr);
  QStringList rows;
  for (int r = 0; r < shown->rowCount(); ++r)
    rows << QStringLiteral("%1:%2").arg(gridValue(*shown, r, QStringLiteral("Numero")).toInt())
                .arg(gridValue(*shown, r, QStringLiteral("Quantità")).toDouble());
  // Counter-invoice 1 of 2012 (made from order 60: 10 of A), the other
  // company's 4 of 2012, then 7 of 2011.
  EXPECT_EQ(rows, QStringList({"4:4", "1:10", "7:3"}));
}


// A barcode brought in with one item goes when another item is typed over
// it: the line is of the item typed, and no other item's barcode may take
// its goods. The editors with price lists then show the new item's first
// barcode; the received-line editors none, as they show none of an item
// typed.
TEST_F(LineEditorEnterTest, AnItemTypedOverAnotherKeepsNoBarcodeOfTheOther) {
  const std::pair<const char*, const char*> shownAfter[] = {
      {"Ord01", ""}, {"Ord01b", ""}, {"Ord13", ""}, {"Ord01c", "8000000000017"}, {"Ord01d", "8000000000017"}};
  for (const auto& [form, shown] : shownAfter) {
    SCOPED_TRACE(form);
    Form* editor = openNewLine(QString::fromLatin1(form));
    ASSERT_NE(editor, nullptr);
    typeThenEnter(box(editor, "codarw"), QStringLiteral("8000000000031"));
    ASSERT_EQ(box(editor, "codarw")->text(), "B");
    ASSERT_EQ(box(editor, "Eanw")->text(), "8000000000031");
    typeThenEnter(box(editor, "codarw"), QStringLiteral("A"));
    EXPECT_EQ(box(editor, "Eanw")->text().toStdString(), shown);
    closeEditors();
  }
}

// Written so, the line of A moves A's stock and leaves B's barcode as it
// was; a barcode of A typed after it is the variant the line keeps.
TEST_F(LineEditorEnterTest, TheLineOfTheItemTypedOverAnotherMovesNoStockOfTheOther) {
  const std::string barcodeBefore = barcodeStock(QStringLiteral("8000000000031"));
  const std::string variantBefore = barcodeStock(QStringLiteral("8000000000024"));
  const int linesBefore = value("SELECT MAX(bns) FROM ordinif WHERE bnumer = 1").toInt();
  Form* editor = openNewLine(QStringLiteral("Ord13"));
  ASSERT_NE(editor, nullptr);
  typeThenEnter(box(editor, "codarw"), QStringLiteral("8000000000031"));
  typeThenEnter(box(editor, "codarw"), QStringLiteral("A"));
  typeThenEnter(box(editor, "colliw"), QStringLiteral("4"));
  typeThenEnter(box(editor, "quanciw"), QStringLiteral("4"));
  typeThenEnter(box(editor, "codarw"), QStringLiteral("8000000000024"));
  EXPECT_EQ(box(editor, "codarw")->text(), "A");
  typeThenEnter(box(editor, "colliw"), QStringLiteral("2"));
  typeThenEnter(box(editor, "quanciw"), QStringLiteral("2"));
  EXPECT_EQ(value("SELECT group_concat(trim(articoli) || ':' || coalesce(trim(eanrig), '') || ':' || quanci, ',') "
                  "FROM (SELECT * FROM ordinif WHERE bnumer = 1 AND bns > ? ORDER BY bns)",
                  {linesBefore})
                .toString()
                .toStdString(),
            "A::4.0,A:8000000000024:2.0");
  EXPECT_EQ(barcodeStock(QStringLiteral("8000000000031")), barcodeBefore);
  EXPECT_NE(barcodeStock(QStringLiteral("8000000000024")), variantBefore);
}


// Only the box the clerk is in shows the highlight: the received quantity
// and the markup, once left by Enter, rest again as the other boxes do.
TEST_F(LineEditorEnterTest, TheCounterInvoicesBoxesLeftByEnterRestAgain) {
  auto* e = dynamic_cast<Ord01c*>(openNewLine(QStringLiteral("Ord01c")));
  ASSERT_NE(e, nullptr);
  typeThenEnter(e->codarw, QStringLiteral("A"));
  ASSERT_EQ(Form::fieldColour(e->quanciw), e->highlightColour());
  typeThenEnter(e->quanciw, QStringLiteral("10"));
  ASSERT_EQ(focusName(), "pvw");
  EXPECT_EQ(Form::fieldColour(e->pvw), e->highlightColour());
  EXPECT_EQ(Form::fieldColour(e->quanciw), e->restColour());
  typeThenEnter(e->percew, QStringLiteral("40"));
  ASSERT_EQ(focusName(), "pvw");
  EXPECT_EQ(Form::fieldColour(e->percew), e->restColour());
}

}  // namespace
}  // namespace orva::purchase
