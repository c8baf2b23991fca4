#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "app/Context.h"
#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "master/agents/age04.h"
#include "platform/forms/QueryGrid.h"
#include "platform/format/ItalianDate.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "print/prt14.h"
#include "stock/InventoryConfirmationForm.h"
#include "stock/InventoryEntryForm.h"
#include "stock/InventoryFrontForm.h"
#include "stock/InventoryGroupForm.h"
#include "stock/InventoryListForm.h"
#include "stock/InventoryMessages.h"
#include "stock/InventoryStock.h"
#include "stock/WholeInventory.h"
#include "stock/InventoryFixture.h"
#include "support/UserKeys.h"

namespace orva::stock {
namespace {

class InventoryFormsTest : public test_support::InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    add("tipodoc", {{"coddoc", "INVENTARIO"}, {"dscdoc", "INVENTARIO"}, {"numeratore", "IV"}});
    add("gruppi", {{"codgru", 1}, {"dscgruppo", "ALIMENTARI"}});
    add("gruppi", {{"codgru", 2}, {"dscgruppo", "BEVANDE"}});
    add("articoli", {{"codart", "A1"}, {"desart", "ACQUA"}, {"tipges", "M"}, {"codgru", 2}, {"ivart", "10"}});
    add("articoli", {{"codart", "P1"}, {"desart", "PASTA"}, {"tipges", "M"}, {"codgru", 1}, {"ivart", "10"}});
    WorkingState& ws = app.ws();
    ws.codsoc = 1;
    ws.annolav = 2012;
    registerForms(app.ctx());
    app.withClientDb();
    refillPrinters(app.ctx());
  }
  void TearDown() override { app.ctx().forms().closeAll(); }
  template <class F>
  F* show(const QString& name) {
    return dynamic_cast<F*>(app.ctx().forms().show(name));
  }
  // "Gestione" on row `row` of the list: the single-item entry it opens.
  InventoryEntryForm* gestione(inv01* list, int row) {
    list->flex1->setCurrentIndex(list->flex1->model()->index(row, 1));
    test::click(list->Command4);
    return app.ctx().forms().findAs<InventoryEntryForm>(QStringLiteral("inv02"));
  }
  // Inventory 3 stored and opened from the list (`*list`) as the clerk opens it.
  InventoryEntryForm* openedFromTheList(inv01** list) {
    EXPECT_EQ(saveInventoryHeader(data, header(3)), InventorySave::Created);
    *list = show<inv01>(QStringLiteral("inv01"));
    return *list ? gestione(*list, 0) : nullptr;
  }
  // The entry of inventory `number`, as the list opens it.
  // The entry opened as the clerk opens it: what the fixture wrote before
  // was told when the event loop turned, before the click that opens it.
  InventoryEntryForm* showEntry(int number, const InventoryKindRules& kind = kSingleItemsInventory) {
    test::afterTheAction();
    return app.ctx().forms().show<InventoryEntryForm>(kind.form, opening(number, kind));
  }
};

TEST_F(InventoryFormsTest, TheListOpensEachInventoryInTheFormOfItsKind) {
  ASSERT_EQ(saveInventoryHeader(data, header(3)), InventorySave::Created);
  ASSERT_EQ(createWholeInventory(data, header(4, kWholeInventory), 0).lines.added, 2);
  // "Gestione", and Enter on the row as a double-click.
  for (const bool byEnter : {false, true}) {
    for (const auto& [row, form] : {std::pair{0, "inv02"}, std::pair{1, "inv02a"}}) {
      auto* list = show<inv01>(QStringLiteral("inv01"));
      ASSERT_NE(list, nullptr);
      list->flex1->setCurrentIndex(list->flex1->model()->index(row, 1));
      if (byEnter) {
        list->flex1->setFocus();
        QTest::keyClick(list->flex1, Qt::Key_Return);
      } else {
        test::click(list->Command4);
      }
      auto* entry = app.ctx().forms().findAs<InventoryEntryForm>(QString::fromLatin1(form));
      ASSERT_NE(entry, nullptr) << form << byEnter;
      EXPECT_EQ(entry->numerw->text(), QString::number(3 + row)) << form;
      app.ctx().forms().closeAll();
    }
  }
  // The whole inventory kept its kind.
  EXPECT_EQ(value("SELECT cliente FROM invte WHERE numero = 4").toInt(), 2);
}

// A list that has an entry of that kind open hands it the inventory chosen
// next: the open entry shows it and writes its lines into it.
TEST_F(InventoryFormsTest, TheListHandsAnOpenEntryTheNextInventoryChosen) {
  ASSERT_EQ(saveInventoryHeader(data, header(3)), InventorySave::Created);
  ASSERT_EQ(saveInventoryHeader(data, header(5)), InventorySave::Created);
  auto* list = show<inv01>(QStringLiteral("inv01"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->flex1->model()->rowCount(), 2);
  auto* entry = gestione(list, 0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->numerw->text(), "3");
  // The entry leaves the inventory it held and opens on the one chosen.
  entry = gestione(list, 1);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->numerw->text(), "5");
  entry->codarw->setText(QStringLiteral("P1"));
  entry->dear();
  entry->quanw->setText(QStringLiteral("4"));
  entry->prezzow->setText(QStringLiteral("2"));
  entry->carica();
  EXPECT_EQ(value("SELECT group_concat(bnumer) FROM invmo").toString(), "5");
}

// Leaving the entry clears the number its F3 left for the item look-up and
// the customer: a document entry shown by name alone, and the sales
// searches, would read them.
TEST_F(InventoryFormsTest, LeavingTheEntryClearsItsNumberAndTheCustomer) {
  inv01* list = nullptr;
  auto* entry = openedFromTheList(&list);
  ASSERT_NE(entry, nullptr);
  app.ws().clisel = 5;
  test::click(entry->Command2);
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("inv02")));
  EXPECT_EQ(app.ws().clisel, 0);
}

// "Nuovo" on the front form opens the entry of the kind ticked on the next
// number of the type's series; a whole inventory is made of the group
// chosen there, whatever earlier forms left in the working state. F12 in
// the entry brings the year's list.
TEST_F(InventoryFormsTest, TheFrontFormOpensANewInventoryOnTheNextNumberWithTheGroupChosen) {
  WorkingState& ws = app.ws();
  ws.numsel = "XX";
  ws.docsel = "FATTURA";
  ws.datini = dayNumber(QDate(2012, 12, 1));
  auto* front = show<inv03>(QStringLiteral("inv03"));
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->ultimow->text(), "11");
  front->tut->setChecked(true);
  const int pasta = front->DBCombo2->findText(QStringLiteral("ALIMENTARI"));
  ASSERT_GE(pasta, 0);
  front->DBCombo2->setCurrentIndex(pasta);
  emit front->DBCombo2->activated(pasta);
  test::click(front->Command2);
  auto* entry = app.ctx().forms().findAs<InventoryEntryForm>(kWholeInventory.form);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->numerw->text(), "12");
  EXPECT_EQ(value("SELECT trim(tipodoc) || '|' || cliente FROM invte WHERE numero = 12").toString(), "INVENTARIO|2");
  EXPECT_EQ(value("SELECT group_concat(trim(articoli)) FROM invmo WHERE bnumer = 12").toString(), "P1");
  entry->codarw->setFocus();
  QTest::keyClick(entry->codarw, Qt::Key_F12);
  EXPECT_FALSE(app.ctx().forms().isOpen(kWholeInventory.form));
  auto* list = app.ctx().forms().findAs<inv01>(QStringLiteral("inv01"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->flex1->model()->rowCount(), 1);
  EXPECT_EQ(list->flex1->model()->data(list->flex1->model()->index(0, 1)).toInt(), 12);
}

// "Gestione" hands the list the dates and numbers typed on the front form.
TEST_F(InventoryFormsTest, TheFrontFormHandsTheListItsSelection) {
  for (const auto& [n, date] : {std::pair{3, QDate(2012, 3, 1)}, {5, QDate(2012, 5, 2)}, {7, QDate(2012, 6, 3)}}) {
    InventoryHeaderWrite h = header(n);
    h.date = date;
    ASSERT_EQ(saveInventoryHeader(data, h), InventorySave::Created);
  }
  struct Case {
    const char *from, *to, *first, *last;
    QStringList numbers;
  };
  for (const Case& c : {Case{"01/04/2012", "", "", "", {"5", "7"}}, Case{"", "31/05/2012", "", "", {"3", "5"}},
                        Case{"", "", "5", "", {"5", "7"}}, Case{"", "", "", "6", {"3", "5"}}}) {
    auto* front = show<inv03>(QStringLiteral("inv03"));
    ASSERT_NE(front, nullptr);
    front->data1w->setText(QString::fromLatin1(c.from));
    front->data2w->setText(QString::fromLatin1(c.to));
    front->numer1w->setText(QString::fromLatin1(c.first));
    front->numer2w->setText(QString::fromLatin1(c.last));
    test::click(front->Command1);
    auto* list = app.ctx().forms().findAs<inv01>(QStringLiteral("inv01"));
    ASSERT_NE(list, nullptr) << c.from << c.to;
    QStringList numbers;
    for (int r = 0; r < list->flex1->model()->rowCount(); ++r)
      numbers << list->flex1->model()->data(list->flex1->model()->index(r, 1)).toString();
    EXPECT_EQ(numbers, c.numbers) << c.from << "|" << c.to << "|" << c.first << "|" << c.last;
    app.ctx().forms().closeAll();
  }
}

TEST_F(InventoryFormsTest, TheGroupChooserAddsTheGroupChosenInItNeverOneLeftInTheWorkingState) {
  InventoryOpening made = opening(12, kWholeInventory);
  made.group = 1;  // chosen on the front form
  auto* entry = app.ctx().forms().show<InventoryEntryForm>(kWholeInventory.form, made);
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(value("SELECT group_concat(trim(articoli)) FROM invmo").toString(), QStringLiteral("P1"));
  test::click(entry->Command5);
  auto* chooser = app.ctx().forms().findAs<gru01>(QStringLiteral("gru01"));
  ASSERT_NE(chooser, nullptr);
  chooser->DBCombo2->setCurrentIndex(chooser->DBCombo2->findText(QStringLiteral("BEVANDE")));
  chooser->conferma();
  test::afterTheAction();
  EXPECT_EQ(value("SELECT group_concat(trim(articoli)) FROM (SELECT articoli FROM invmo WHERE bnumer = 12 "
                  "ORDER BY bns)")
                .toString(),
            QStringLiteral("P1,A1"));
  EXPECT_EQ(value("SELECT COUNT(*) FROM invmo WHERE bnumer <> 12").toInt(), 0);
  EXPECT_EQ(entry->findChild<QTableView*>(QStringLiteral("DBGrid1"))->model()->rowCount(), 2);
}

// The header holds the carrier its box shows and the agent chosen in the
// carrier's look-up, whatever another form leaves in the working state; a
// new whole inventory is made at once under the carrier chosen last before
// the front form's "Nuovo".
TEST_F(InventoryFormsTest, TheHeaderTakesTheEntrysCarrierAndTheAgentChosenInItsLookUp) {
  add("agenti", {{"codage", 4}, {"dscagente", "NERI LUCA"}});
  const auto stored = [this](int number) {
    return value("SELECT codtra || '|' || agente FROM invte WHERE numero = ?", {number}).toString();
  };
  app.ws().trasel = 3;
  auto* front = show<inv03>(QStringLiteral("inv03"));
  ASSERT_NE(front, nullptr);
  front->tut->setChecked(true);
  app.ws().agesel = 9;  // another form's agent
  test::click(front->Command2);
  auto* entry = app.ctx().forms().findAs<InventoryEntryForm>(kWholeInventory.form);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(stored(12), "3|0");

  app.ws().agesel = 9;
  app.ws().trasel = 8;
  // The carrier box takes its keys as the clerk's, the focus in it.
  entry->codtraw->setFocus();
  test::enterText(entry->codtraw, QStringLiteral("2"));
  EXPECT_EQ(stored(12), "2|0");
  entry->codtraw->setFocus();
  test::pressInForm(entry->codtraw, Qt::Key_F3);
  auto* lookUp = app.ctx().forms().findAs<age04>(QStringLiteral("age04"));
  ASSERT_NE(lookUp, nullptr);
  lookUp->choose(0);
  EXPECT_EQ(entry->codtraw->text(), "4");
  EXPECT_EQ(entry->destraw->text().trimmed(), "NERI LUCA");
  app.ws().agesel = 9;
  entry->codtraw->setFocus();
  test::pressInForm(entry->codtraw, Qt::Key_Return);
  EXPECT_EQ(stored(12), "4|4");
}

// The open list shows what the entry writes at once.
TEST_F(InventoryFormsTest, TheOpenListShowsTheEntrysWrites) {
  inv01* list = nullptr;
  auto* entry = openedFromTheList(&list);
  ASSERT_NE(entry, nullptr);
  const auto listed = [list](const char* column) {
    return gridValue(*static_cast<GridModel*>(list->flex1->model()), 0, QString::fromLatin1(column)).toDouble();
  };
  EXPECT_EQ(listed("Totale"), 0);
  entry->codarw->setText(QStringLiteral("P1"));
  entry->dear();
  entry->quanw->setText(QStringLiteral("4"));
  entry->prezzow->setText(QStringLiteral("2"));
  entry->carica();
  test::afterTheAction();
  EXPECT_DOUBLE_EQ(listed("Imponibile"), 8);
  EXPECT_DOUBLE_EQ(listed("Totale"), 8.8);
}

// "Stampa" hands the chosen inventory and its date to the print form; the
// list's own selection stays as it was.
TEST_F(InventoryFormsTest, PrintOpensThePrintFormOnTheChosenInventory) {
  for (int n : {3, 5}) {
    InventoryHeaderWrite h = header(n);
    h.date = QDate(2012, 4, 20 + n);
    ASSERT_EQ(saveInventoryHeader(data, h), InventorySave::Created);
  }
  auto* list = show<inv01>(QStringLiteral("inv01"));
  ASSERT_NE(list, nullptr);
  list->flex1->setCurrentIndex(list->flex1->model()->index(1, 1));
  app.ws().nrdal = 3;  // a number another print left
  test::click(list->Command1);
  auto* printForm = app.ctx().forms().findAs<print::prt14>(QStringLiteral("prt14"));
  ASSERT_NE(printForm, nullptr);
  EXPECT_EQ(printForm->ninizw->text(), "5");
  EXPECT_EQ(printForm->dataw->text(), "25/04/2012");
  list->reload();
  EXPECT_EQ(list->flex1->model()->rowCount(), 2);
}

// The entry's "Stampa" opens the print on the inventory it holds.
TEST_F(InventoryFormsTest, TheEntryPrintsTheInventoryItHolds) {
  for (int n : {3, 5}) {
    InventoryHeaderWrite h = header(n);
    h.date = QDate(2012, 4, 20 + n);
    ASSERT_EQ(saveInventoryHeader(data, h), InventorySave::Created);
  }
  for (int n : {3, 5}) {
    auto* entry = showEntry(n);
    ASSERT_NE(entry, nullptr);
    test::click(entry->Command4);
    auto* printForm = app.ctx().forms().findAs<print::prt14>(QStringLiteral("prt14"));
    ASSERT_NE(printForm, nullptr);
    EXPECT_EQ(printForm->ninizw->text(), QString::number(n));
    EXPECT_EQ(printForm->annow->text(), "2012");
    EXPECT_EQ(printForm->dataw->text(), QStringLiteral("%1/04/2012").arg(20 + n));
    printForm->close();
    entry->close();
  }
}

// The entry shows the value by VAT code, a row a code, under its own
// captions and boxes of each kind; a written line shows its row at once.
TEST_F(InventoryFormsTest, TheEntryShowsTheVatRows) {
  ASSERT_EQ(line(5, "A1", "2", "50", "20").outcome, InventoryLineOutcome::Written);
  auto* entry = showEntry(5);
  ASSERT_NE(entry, nullptr);
  const auto rows = [entry] {
    QStringList shown;
    for (int r = 0; r < 5; ++r)
      shown << entry->ivaRows[size_t(r)]->text() + u'|' + entry->impoRows[size_t(r)]->text() + u'|' +
                   entry->impsRows[size_t(r)]->text() + u'|' + entry->exemptRows[size_t(r)]->text();
    return shown;
  };
  EXPECT_EQ(rows(), QStringList({"20|100,00|20,00|", "|||", "|||", "|||", "|||"}));
  entry->codarw->setText(QStringLiteral("P1"));
  entry->dear();
  entry->quanw->setText(QStringLiteral("10"));
  entry->prezzow->setText(QStringLiteral("3"));
  entry->carica();
  EXPECT_EQ(rows(), QStringList({"20|100,00|20,00|", "10|30,00|3,00|", "|||", "|||", "|||"}));
  EXPECT_EQ(entry->totalew->text(), QStringLiteral("153,00"));
  for (const char* box : {"imps1w", "Text4", "Text6", "Text7", "Text8", "Text2", "Text1", "Text3", "Text5", "Text9"})
    EXPECT_NE(entry->findChild<QLineEdit*>(QString::fromLatin1(box)), nullptr) << box;
}

// "Conferma Inventario" opens the confirmation on the rule of the entry's
// kind: single items add their counts to the stock, a whole inventory sets
// the stock to them. Registered, the confirmation closes that entry form
// and leaves the list open.
TEST_F(InventoryFormsTest, EachEntryConfirmsByTheRuleOfItsKind) {
  struct Case {
    const InventoryKindRules* kind;
    int number;
    double stockAfter;  // from a stock of 4, the count 6
  };
  for (const Case& c : {Case{&kSingleItemsInventory, 3, 10}, Case{&kWholeInventory, 4, 6}}) {
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE articoli SET qinv = 4, qgia = 4")));
    ASSERT_EQ(saveInventoryHeader(data, header(c.number, *c.kind)), InventorySave::Created);
    ASSERT_EQ(line(c.number, "A1", "6", "1", "20", {}, *c.kind).outcome, InventoryLineOutcome::Written);
    auto* entry = showEntry(c.number, *c.kind);
    ASSERT_NE(entry, nullptr) << c.kind->form.toStdString();
    test::click(entry->Command9);
    auto* confirmation = app.ctx().forms().findAs<inv04>(QStringLiteral("inv04"));
    ASSERT_NE(confirmation, nullptr);
    // Adding to a stock that was not reset is said first.
    app.msgs().answer(MsgAnswer::Yes);
    test::click(confirmation->Command3);
    EXPECT_EQ(item("qgia", "A1"), c.stockAfter) << c.kind->form.toStdString();
    EXPECT_FALSE(app.ctx().forms().isOpen(c.kind->form));
    EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("inv04")));
    EXPECT_TRUE(app.ctx().forms().isOpen(QStringLiteral("inv01")));
    app.ctx().forms().closeAll();
  }
}

// Counts added to items that still hold stock add to it: before anything
// is written the confirmation says how many of its items hold stock and
// asks; No leaves everything as it was. Stock reset first, or a whole
// inventory that sets the stock, asks nothing.
TEST_F(InventoryFormsTest, ConfirmingCountsOnStockNotResetAsksFirst) {
  add("articoli", {{"codart", "B1"}, {"desart", "BIRRA"}, {"tipges", "M"}, {"codgru", 2}, {"ivart", "10"}});
  struct Case {
    const InventoryKindRules* kind;
    int number;
    double stockA1, stockP1;  // B1 holds none
    MsgAnswer answer;
    QString asked;  // empty: nothing asked
    double afterA1;
  };
  const QString two = kAskInventoryAddsToStock.arg(2);
  const QList<Case> cases{
      {&kSingleItemsInventory, 3, 91, 96, MsgAnswer::No, two, 91},
      {&kSingleItemsInventory, 4, 91, 96, MsgAnswer::Yes, two, 181},
      {&kSingleItemsInventory, 5, 0, 0, MsgAnswer::No, {}, 90},
      {&kWholeInventory, 6, 91, 96, MsgAnswer::No, {}, 90},
  };
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.number);
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE articoli SET qinv = 0, qgia = 0, valgia = 0")));
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE articoli SET qgia = ? WHERE codart = 'A1'"), {c.stockA1}));
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE articoli SET qgia = ? WHERE codart = 'P1'"), {c.stockP1}));
    ASSERT_EQ(saveInventoryHeader(data, header(c.number, *c.kind)), InventorySave::Created);
    for (const auto& [code, count] : {std::pair{"A1", "90"}, std::pair{"P1", "95"}, std::pair{"B1", "58"}})
      ASSERT_EQ(line(c.number, code, count, "1", "10", {}, *c.kind).outcome, InventoryLineOutcome::Written) << label;
    auto* entry = showEntry(c.number, *c.kind);
    ASSERT_NE(entry, nullptr) << label;
    test::click(entry->Command9);
    auto* confirmation = app.ctx().forms().findAs<inv04>(QStringLiteral("inv04"));
    ASSERT_NE(confirmation, nullptr) << label;
    app.msgs().clear();
    app.msgs().answer(c.answer);
    test::click(confirmation->Command3);
    EXPECT_EQ(app.msgs().texts().contains(kAskInventoryAddsToStock.arg(2)), !c.asked.isEmpty()) << label;
    EXPECT_EQ(item("qgia", "A1"), c.afterA1) << label;
    const bool written = c.afterA1 != c.stockA1;
    EXPECT_EQ(value(QStringLiteral("SELECT regis FROM invte WHERE numero = ?"), {c.number}).toString().trimmed(),
              written ? "R" : "")
        << label;
    // Refused, the clerk stays on the confirmation to reset the stock first.
    EXPECT_EQ(app.ctx().forms().isOpen(QStringLiteral("inv04")), !written) << label;
    app.ctx().forms().closeAll();
  }
}

// An inventory already confirmed is refused at once: the clerk is not asked
// about stock its counts would add to, and nothing moves.
TEST_F(InventoryFormsTest, AConfirmedInventoryIsRefusedBeforeAnythingIsAsked) {
  ASSERT_TRUE(data.exec(QStringLiteral("UPDATE articoli SET qinv = 0, qgia = 91 WHERE codart = 'A1'")));
  ASSERT_EQ(saveInventoryHeader(data, header(3)), InventorySave::Created);
  ASSERT_EQ(line(3, "A1", "90", "1", "10").outcome, InventoryLineOutcome::Written);
  // Marked confirmed while a line still waits (an archive written elsewhere).
  ASSERT_TRUE(data.exec(QStringLiteral("UPDATE invte SET regis = 'R' WHERE numero = 3")));
  auto* confirmation = app.ctx().forms().show<inv04>(QStringLiteral("inv04"), opening(3));
  ASSERT_NE(confirmation, nullptr);
  app.msgs().clear();
  app.msgs().answer(MsgAnswer::Yes);
  test::click(confirmation->Command3);
  EXPECT_FALSE(app.msgs().texts().contains(kAskInventoryAddsToStock.arg(1)));
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgInventoryConfirmed});
  EXPECT_EQ(item("qgia", "A1"), 91);
}

// "Cancella riga" on a confirmed inventory takes the line out and no longer
// shows it as confirmed.
TEST_F(InventoryFormsTest, DeletingALineOfAConfirmedInventoryHidesItsConfirmedButton) {
  ASSERT_EQ(saveInventoryHeader(data, header(3)), InventorySave::Created);
  ASSERT_EQ(line(3, "A1", "6", "1", "20").outcome, InventoryLineOutcome::Written);
  ASSERT_EQ(line(3, "P1", "2", "1", "20").outcome, InventoryLineOutcome::Written);
  ASSERT_EQ(confirmInventory(data, {1, 2012, 3, QStringLiteral("IV")}, documents::InventoryCountRule::AddToStock,
                             QDate(2012, 5, 2)),
            Confirmation::Registered);
  auto* entry = showEntry(3);
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->Command11->isHidden());
  auto* grid = entry->findChild<QTableView*>(QStringLiteral("DBGrid1"));
  ASSERT_NE(grid, nullptr);
  emit grid->clicked(grid->model()->index(0, 1));
  test::click(entry->findChild<QPushButton*>(QStringLiteral("Command3")));
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM invmo WHERE bnumer = 3")).toInt(), 1);
  EXPECT_TRUE(entry->Command11->isHidden());
}

// The list shows its amounts as money, two decimals and the thousands point.
TEST_F(InventoryFormsTest, TheListShowsItsAmountsWithTwoDecimals) {
  ASSERT_EQ(saveInventoryHeader(data, header(3)), InventorySave::Created);
  ASSERT_TRUE(data.exec(QStringLiteral("UPDATE invte SET totimp = 1070.5, totiva = 13.46, totale = 83.5 WHERE numero = 3")));
  auto* list = show<inv01>(QStringLiteral("inv01"));
  ASSERT_NE(list, nullptr);
  QAbstractItemModel* grid = list->flex1->model();
  ASSERT_EQ(grid->rowCount(), 1);
  EXPECT_EQ(grid->data(grid->index(0, 2)).toString(), "1.070,50");
  EXPECT_EQ(grid->data(grid->index(0, 3)).toString(), "13,46");
  EXPECT_EQ(grid->data(grid->index(0, 4)).toString(), "83,50");
}

// "Stampa Elenco": a row per listed inventory, its kind where a sales list
// has the customer, the site cell blank, an open date bound printed empty,
// the sums of the rows.
TEST_F(InventoryFormsTest, TheListingPrintsTheListedInventories) {
  ASSERT_EQ(saveInventoryHeader(data, header(3)), InventorySave::Created);
  ASSERT_EQ(createWholeInventory(data, header(4, kWholeInventory), 0).lines.added, 2);
  ASSERT_TRUE(data.exec(QStringLiteral("UPDATE invte SET totimp = 100.5, totiva = 10.05, totale = 110.55 WHERE numero = 3")));
  ASSERT_TRUE(data.exec(QStringLiteral("UPDATE invte SET totimp = 1000, totiva = 100, totale = 1100 WHERE numero = 4")));
  auto* list = app.ctx().forms().show<inv01>(QStringLiteral("inv01"),
                                             InventoryListFilter{.company = 1, .year = 2012,
                                                                 .fromDay = dayNumber(QDate(2012, 1, 1))});
  test::click(list->Command2);
  const auto r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  ASSERT_EQ(r->documents(), 1);
  EXPECT_TRUE(r->find(QStringLiteral(" ELENCO INVENTARI ")));
  EXPECT_NE(r->findContaining(QStringLiteral("Dal          01/01/2012          Al          ")), nullptr);
  QStringList kinds, sites;
  for (const PrintItem& i : r->itemsOnPage(1)) {
    if (i.kind != PrintItem::Kind::Text || i.font.bold) continue;
    if (qAbs(i.x() - 82) < 0.01) kinds << i.text.trimmed();
    if (qAbs(i.x() - 192) < 0.01) sites << i.text;
  }
  EXPECT_EQ(kinds, QStringList({"0", "2"}));
  EXPECT_TRUE(sites.isEmpty()) << sites.join(u'|').toStdString();
  EXPECT_TRUE(r->find(QStringLiteral("1.100,50"), true));
  EXPECT_TRUE(r->find(QStringLiteral("1.210,55"), true));
}

}  // namespace
}  // namespace orva::stock
