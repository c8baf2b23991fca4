#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <functional>

#include "master/supplieragents/ord06.h"
#include "purchase/lists/ord03.h"
#include "platform/forms/Form.h"
#include "sales/invoices/fat03.h"
#include "support/DemoMenuTest.h"
#include "support/UserKeys.h"
#include "master/commissions/CommissionRowsForm.h"

namespace orva::test {
namespace {

// What a clerk types in a look-up: text, or a key named in angle brackets.
void typeInFocus(const QStringList& steps) {
  for (const QString& step : steps) {
    QWidget* field = QApplication::focusWidget();
    ASSERT_NE(field, nullptr) << step.toStdString();
    if (step == QStringLiteral("<Tab>")) QTest::keyClick(field, Qt::Key_Tab);
    else if (step == QStringLiteral("<Down>")) QTest::keyClick(field, Qt::Key_Down);
    else if (step == QStringLiteral("<Return>")) QTest::keyClick(field, Qt::Key_Return);
    else QTest::keyClicks(field, step);
  }
}

class LookupTypingTest : public DemoMenuTest {
 protected:
  FormRegistry& forms() { return fx.ctx().forms(); }
  // Back to the main menu alone, as after the log-in.
  void closeAllButTheMenu() {
    for (const QString& name : forms().names()) {
      if (name == QStringLiteral("main") || name == QStringLiteral("com02")) continue;
      // What a look-up handed back is the caller's unwritten edit: let go.
      if (Form* open = forms().find(name)) closeLettingGo(*open, fx.msgs());
    }
    fx.msgs().clear();
  }

  // The rows editor of supplier list `list`, opened from the menu as the
  // user does: the list clicked in the headers, then "Articoli".
  Form* supplierListRows(const QString& list) {
    menu->entry(QStringLiteral("mlisfor"))->trigger();
    auto* headers = forms().findAs<ord06>(QStringLiteral("ord06"));
    if (!headers) return nullptr;
    QAbstractItemModel* m = headers->flex1->model();
    for (int row = 0; row < m->rowCount(); ++row) {
      if (m->index(row, 0).data().toString().trimmed() != list) continue;
      headers->rowClicked(row);
      test::click(headers->Command6);
      return forms().find(QStringLiteral("ord12"));
    }
    return nullptr;
  }

  // A new immediate invoice, from the invoices' selection.
  Form* newInvoice() {
    menu->entry(QStringLiteral("gesfat"))->trigger();
    auto* selection = forms().findAs<sales::fat03>(QStringLiteral("fat03"));
    if (!selection) return nullptr;
    test::click(selection->Command2);
    return forms().find(QStringLiteral("fat02"));
  }

  // The delivery notes' selection.
  Form* noteSelection() {
    menu->entry(QStringLiteral("gesbol"))->trigger();
    return forms().find(QStringLiteral("bol05"));
  }

  // The supplier orders' selection, over every order.
  Form* supplierOrderSelection() {
    menu->entry(QStringLiteral("mnuordfor"))->trigger();
    auto* selection = forms().findAs<purchase::ord03>(QStringLiteral("ord03"));
    if (selection) test::click(selection->tut);
    return selection;
  }

  // The sales agents' commissions per price list, of demo agent 1.
  Form* agentCommissions() {
    CommissionOpening opening;
    opening.agent = 1;
    opening.agentName = "BIANCHI MARCO";
    return forms().show<CommissionRowsForm>(QStringLiteral("Ute03"), opening);
  }
};

// Every look-up opens with what its caller handed over shown without the
// blanks that pad it in the working state, and selected: what the clerk
// types searches for what it says, and Return on the row the list shows
// current hands that row back.
TEST_F(LookupTypingTest, WhatIsTypedNarrowsTheListAndReturnHandsTheRowShown) {
  using Opener = std::function<Form*()>;
  const Opener supplierList02 = [this] { return supplierListRows(QStringLiteral("02")); };
  const Opener invoice = [this] { return newInvoice(); };
  const Opener commissions = [this] { return agentCommissions(); };
  const Opener notes = [this] { return noteSelection(); };
  const Opener supplierOrders = [this] { return supplierOrderSelection(); };
  const struct {
    const char* name;
    Opener open;
    const char* typedInCaller;  // typed in the caller's box before F3
    const char* dtrasel;        // the carrier name a choice left (null: as the demo starts)
    const char* callerBox;      // F3 is pressed there
    const char* lookup;
    const char* seedBox;  // the look-up's box that shows what was handed over
    QString seed;
    QStringList typed;  // in the look-up, from the box that has the focus when it opens
    const char* handedBox;
    QString handed;
  } cases[] = {
      // Supplier list 02 holds items 1 to 4: 5 and 6 are taken.
      {"price-list rows, code typed in the look-up", supplierList02, "", nullptr, "codarw", "Art15", "codarw", "",
       {"<Tab>", "5", "<Down>", "<Return>"}, "codarw", QStringLiteral("5").leftJustified(15)},
      {"price-list rows, code typed in the caller", supplierList02, "3", nullptr, "codarw", "Art15", "codarw", "3",
       {"<Tab>", "6", "<Down>", "<Return>"}, "codarw", QStringLiteral("6").leftJustified(15)},
      {"carrier, name typed", invoice, "", nullptr, "codtraw", "tra04", "descliw", "", {"FER", "<Return>", "<Return>"},
       "codtraw", "2"},
      {"carrier, over the name chosen last", invoice, "", "BIANCHI MARCO", "codtraw", "tra04", "descliw",
       "BIANCHI MARCO", {"TRA", "<Return>", "<Return>"}, "codtraw", "3"},
      {"customer, name typed", invoice, "", nullptr, "codcliw", "cli04", "ricw", "", {"ALI", "<Down>", "<Return>"},
       "codcliw", "3"},
      {"item of an invoice line", invoice, "", nullptr, "codarw", "Art14", "codarw", "", {"5", "<Down>", "<Return>"},
       "codarw", QStringLiteral("5").leftJustified(15)},
      {"agent of the notes' selection", notes, "", nullptr, "codtraw", "age04", "descliw", "",
       {"FER", "<Return>", "<Return>"}, "codtraw", "2"},
      {"supplier of the orders' selection", supplierOrders, "", nullptr, "codforw", "for04", "desforw", "",
       {"CAS", "<Return>", "<Return>"}, "codforw", "2"},
      {"sale price list of the commissions", commissions, "", nullptr, "codlisw", "lis09", "codlisw", "",
       {"02", "<Down>", "<Return>"}, "codlisw", "02"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    closeAllButTheMenu();
    if (c.dtrasel) fx.ws().dtrasel = c.dtrasel;
    Form* caller = c.open();
    ASSERT_NE(caller, nullptr);
    auto* box = caller->findChild<QLineEdit*>(QString::fromLatin1(c.callerBox));
    ASSERT_NE(box, nullptr);
    box->setText(QString::fromLatin1(c.typedInCaller));
    keyAsUser(box, Qt::Key_F3);

    Form* lookup = forms().find(QString::fromLatin1(c.lookup));
    ASSERT_NE(lookup, nullptr);
    auto* seedBox = lookup->findChild<QLineEdit*>(QString::fromLatin1(c.seedBox));
    ASSERT_NE(seedBox, nullptr);
    EXPECT_EQ(seedBox->text(), c.seed);
    EXPECT_EQ(seedBox->selectedText(), c.seed);
    QApplication::setActiveWindow(lookup);
    ASSERT_TRUE(QTest::qWaitForWindowActive(lookup));
    typeInFocus(c.typed);

    EXPECT_FALSE(forms().isOpen(QString::fromLatin1(c.lookup)));
    EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
    auto* handed = caller->findChild<QLineEdit*>(QString::fromLatin1(c.handedBox));
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->text(), c.handed);
    fx.msgs().clear();
  }
}

}  // namespace
}  // namespace orva::test
