#include <QPlainTextEdit>

#include "support/UserKeys.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/deliverynotes/bol01.h"
#include "sales/note_dialogs_fixture.h"

namespace orva::sales {
namespace {

// The dialog as the order form opens it: the order's customer and number
// and the note's type in the working state.
class Bol01Test : public test::NoteDialogsFixture {
 protected:
  void SetUp() override {
    NoteDialogsFixture::SetUp();
    addRow("tabsca", {{"tcod", 1}, {"tdsc", "RB 60"}, {"tnrate", 1}, {"tprima", 60}, {"tiporata", "RB"}});
    addRow("tabsca", {{"tcod", 2}, {"tdsc", "RB 30"}, {"tnrate", 1}, {"tprima", 30}, {"tiporata", "RB"}});
    ASSERT_TRUE(data.exec("UPDATE clienti SET note = 'Chiuso il lunedì' WHERE codcliente = 5"));
    setLastNumber(57);
  }
  // Order `number` of customer 5: pasta and milk under 60-day terms.
  void addMixedOrder(int32_t number) {
    addOrder(number, 1);
    addOrderLine(number, 1, "A", "8000000000017", 3);
    addOrderLine(number, 2, "B", "8000000000031", 4);
  }
  // As the order entry's "Bolla" opens it on the order on screen.
  bol01* openFor(int32_t order) {
    return app.ctx().forms().show<bol01>(QStringLiteral("bol01"),
                                         NoteFromOrderOpening{{kCompany, kYear, order, {}}, "DDTVEN", 5, "ROSSI SNC"});
  }
  int notes() { return count("SELECT COUNT(*) FROM bolte"); }
};

TEST_F(Bol01Test, OpeningProposesTheCountersNextNumberBesideTheSeriesLastNote) {
  struct Case {
    const char* name;
    std::optional<int32_t> counter;  // none: the year has no counter for the series
    int32_t lastNote;                // 0: the series has no note
    const char* number;
    const char* last;
  } cases[] = {
      {"counter and notes agree", 57, 57, "58", "57"},
      {"a new series", 0, 0, "1", "0"},
      {"no counter", std::nullopt, 0, "", "0"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(data.exec("DELETE FROM bolte"));
    if (c.counter) setLastNumber(*c.counter);
    else ASSERT_TRUE(data.exec("DELETE FROM numeri WHERE tipo = ? AND anno = ?", {kSeries, kYear}));
    if (c.lastNote) addRow("bolte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", c.lastNote}, {"codtipdoc", kSeries}});
    bol01* dialog = openFor(3);
    ASSERT_TRUE(dialog) << c.name;
    EXPECT_EQ(dialog->numbow->text(), c.number) << c.name;
    EXPECT_EQ(dialog->ultimow->text(), c.last) << c.name;
    dialog->close();
  }
}

TEST_F(Bol01Test, OpeningShowsTheCustomerAndProposesTheTransportData) {
  bol01* dialog = openFor(3);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->windowTitle(), "Creazione Bolla");
  EXPECT_EQ(dialog->annobow->text(), "2012");
  EXPECT_EQ(dialog->codcliw->text(), "5");
  EXPECT_EQ(dialog->descliw->text(), "ROSSI SNC");
  EXPECT_EQ(dialog->notecw->toPlainText(), "Chiuso il lunedì");
  EXPECT_EQ(dialog->desutew->text(), "ORVA DEMO S.R.L.");
  EXPECT_EQ(dialog->data1w->text(), "30/04/2012");
  EXPECT_EQ(dialog->data2w->text(), "01/05/2012");
  EXPECT_EQ(dialog->oraw->text(), "08.15");
  for (QLineEdit* zero : {dialog->colliw, dialog->pesow, dialog->spesew}) EXPECT_EQ(zero->text(), "0");
  EXPECT_EQ(dialog->copiew->text(), "3");
  EXPECT_EQ(dialog->notew->text(), "");
  EXPECT_EQ(dialog->DBCombo1->currentText(), "A VISTA");
  EXPECT_EQ(dialog->DBCombo2->currentText(), "FRANCO");
  EXPECT_EQ(dialog->DBCombo3->currentText(), "DESTINATARIO");
  EXPECT_EQ(dialog->DBCombo4->currentText(), "VENDITA");
  const WorkingState& ws = app.ws();
  EXPECT_EQ(dialog->reason().description.trimmed(), "VENDITA");
  EXPECT_EQ(dialog->reason().mark, "B");
  EXPECT_EQ(ws.numsel, "BA");
  EXPECT_EQ(ws.magatt, "SI");

  // The transport fields light up light green on light grey; the reason does not.
  focusAsUser(dialog->data2w);
  EXPECT_EQ(Form::fieldColour(dialog->data2w), Form::lightGreen());
  EXPECT_EQ(Form::fieldColour(dialog->data1w), Form::lightGrey());
  // Enter goes through the transport fields and ends on "Crea Bolla".
  dialog->spesew->setFocus();
  dialog->pressKey(dialog->spesew, Qt::Key_Return);
  EXPECT_EQ(dialog->focusWidget(), dialog->Command2);

  // Day and month typed take the working year; a day the month lacks is refused.
  dialog->data1w->setText("0503");
  dialog->pressKey(dialog->data1w, Qt::Key_Return);
  EXPECT_EQ(dialog->data1w->text(), "05/03/2012");
  dialog->data2w->setText("3102");
  dialog->pressKey(dialog->data2w, Qt::Key_Return);
  EXPECT_EQ(app.msgs().lastText(), "La data inserita non è corretta !!!");
  EXPECT_EQ(dialog->data2w->text(), "3102");
}

TEST_F(Bol01Test, TheQuestionsComeInOrderAndNoLeavesTheDialogAsItIs) {
  struct Case {
    const char* name;
    int32_t counter;          // the last note is 57
    const char* exitDate;
    QList<MsgAnswer> answers;
    QStringList asked;
    bool made;
  } cases[] = {
      {"in sequence, exit the same day", 57, "30/04/2012", {}, {}, true},
      {"exit the day before", 57, "29/04/2012", {MsgAnswer::No}, {kAskNoteDatesNotInOrder}, false},
      {"exit box emptied", 57, "", {MsgAnswer::No}, {kAskNoteDatesNotInOrder}, false},
      {"number out of sequence", 60, "01/05/2012", {MsgAnswer::No}, {kAskNoteNumberNotInSequence}, false},
      {"both, going on", 60, "29/04/2012", {MsgAnswer::Yes, MsgAnswer::Yes},
       {kAskNoteNumberNotInSequence, kAskNoteDatesNotInOrder}, true},
  };
  int32_t order = 3;
  for (const Case& c : cases) {
    setLastNumber(c.counter);
    addRow("bolte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 57}, {"codtipdoc", kSeries}});
    addMixedOrder(order);
    bol01* dialog = openFor(order);
    ASSERT_TRUE(dialog) << c.name;
    dialog->data2w->setText(c.exitDate);
    app.msgs().clear();
    for (MsgAnswer a : c.answers) app.msgs().answer(a);
    test::click(dialog->Command2);

    EXPECT_EQ(app.msgs().texts(), c.asked) << c.name;
    for (const MessageRequest& q : app.msgs().shown()) {
      EXPECT_EQ(q.title, "Creazione Bolla") << c.name;
      EXPECT_EQ(q.icon, MsgIcon::Critical) << c.name;
      EXPECT_EQ(q.buttons, MsgButtons::YesNo) << c.name;
      EXPECT_EQ(q.defaultAnswer, MsgAnswer::No) << c.name;
    }
    EXPECT_EQ(notes() > 1, c.made) << c.name;
    EXPECT_EQ(isOpen("bol01"), !c.made) << c.name;
    if (!c.made) EXPECT_EQ(dialog->data2w->text(), c.exitDate) << c.name;
    // The exit date typed stays, unwritten: the clerk lets it go.
    if (isOpen("bol01")) EXPECT_TRUE(test::closeLettingGo(*dialog, app.msgs()));
    ASSERT_TRUE(data.exec("DELETE FROM bolte"));
    ASSERT_TRUE(data.exec("DELETE FROM bolmo"));
    ++order;
  }

  // A document date that is no date stops before any question.
  addMixedOrder(order);
  bol01* dialog = openFor(order);
  dialog->data1w->setText("31/02/2012");
  app.msgs().clear();
  test::click(dialog->Command2);
  EXPECT_EQ(app.msgs().texts(), QStringList{"La data inserita non è corretta !!!"});
  EXPECT_EQ(app.msgs().shown().first().icon, MsgIcon::Information);
  EXPECT_EQ(notes(), 0);
}

TEST_F(Bol01Test, ACreatedNoteClosesTheOrderFormAndTheDialogAndOpensThePrintFormOfTheLayout) {
  standIn("ven02");
  for (const char* print : {"prt11", "prt11c", "prt11e"}) printStandIn(print);
  struct Case {
    const char* layout;
    const char* print;  // empty: the layout has no print form
  } cases[] = {{"1", "prt11"}, {"8", "prt11c"}, {"9", "prt11e"}, {"2", ""}};
  // The counter and the last note agree: no question.
  addRow("bolte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 57}, {"codtipdoc", kSeries}});
  int32_t order = 3;
  int32_t first = 58;
  for (const Case& c : cases) {
    app.ws().prgfat = c.layout;
    addMixedOrder(order);
    app.ctx().forms().show("ven02");
    bol01* dialog = openFor(order);
    ASSERT_TRUE(dialog);
    // The goods go on approval.
    const int approval = dialog->DBCombo4->findText("C/VISIONE");
    dialog->DBCombo4->setCurrentIndex(approval);
    dialog->reasonChosen(approval);
    dialog->colliw->setText("4");
    dialog->pesow->setText("12,5");
    dialog->copiew->setText("0");
    app.msgs().clear();
    test::click(dialog->Command2);

    EXPECT_TRUE(app.msgs().shown().isEmpty()) << c.layout << ": " << app.msgs().lastText().toStdString();
    // Milk under 60-day terms goes on a note of its own.
    EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo WHERE bnumer = ?", {first}), 1) << c.layout;
    EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo WHERE bnumer = ?", {first + 1}), 1) << c.layout;
    EXPECT_EQ(noteField(first, "flagfa").toString(), "C") << c.layout;
    EXPECT_EQ(noteField(first + 1, "causa").toString(), QString("C/VISIONE").leftJustified(25)) << c.layout;
    EXPECT_EQ(noteField(first, "peso").toDouble(), 12.5) << c.layout;
    EXPECT_EQ(noteField(first, "dataus").toString(), "2012-05-01") << c.layout;
    EXPECT_EQ(value("SELECT flagfa FROM testa WHERE numero = ?", {order}).toString(), "B") << c.layout;
    EXPECT_EQ(lastNumber(), first + 1) << c.layout;
    EXPECT_FALSE(isOpen("bol01")) << c.layout;
    EXPECT_FALSE(isOpen("ven02")) << c.layout;
    const WorkingState& ws = app.ws();
    for (const char* print : {"prt11", "prt11c", "prt11e"}) {
      test::StandInPrintForm* form = printOpen(print);
      EXPECT_EQ(form != nullptr, QString(print) == c.print) << c.layout << " " << print;
      if (!form) continue;
      EXPECT_EQ(form->handed.first.series, kSeries);
      EXPECT_EQ(form->handed.first.number, first);
      EXPECT_EQ(form->handed.last.number, first + 1);
      // The print goes back to the orders, where the note came from.
      EXPECT_EQ(form->handed.after, app::AfterRangePrint::BackToOrderList);
      EXPECT_EQ(form->seen.annolav, kYear);
      EXPECT_EQ(form->seen.ncopie, 1);  // copies 0 print one
      form->close();
    }
    ++order;
    first += 2;
  }
}

}  // namespace
}  // namespace orva::sales
