#include "support/UserKeys.h"
#include "sales/deliverynotes/NoteFinish.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/deliverynotes/bol01a.h"
#include "sales/note_dialogs_fixture.h"

namespace orva::sales {
namespace {

// The finishing dialog as the entry form's "Stampa" opens it: on the note
// on screen, its key and type.
class Bol01aTest : public test::NoteDialogsFixture {
 protected:
  void SetUp() override {
    NoteDialogsFixture::SetUp();
    setLastNumber(6);
    addNote(7, QDate(2012, 3, 10));
    standIn("bol04");
    printStandIn("prt11");
  }
  // The number of copies is reset first, so that the value a print form sees comes from the run
  // just made and not from an earlier round. The entry form has to be open before the dialog, as
  // the tests check whether a run closes it.
  bol01a* openFor(int32_t number, const QString& type = QStringLiteral("DDTVEN"), const QString& series = kSeries) {
    app.ws().ncopie = 0;
    app.ctx().forms().show("bol04");
    return app.ctx().forms().show<bol01a>(QStringLiteral("bol01a"),
                                          DocumentOpening{{kCompany, kYear, number, series}, type});
  }
  // Setting the index of a combo box in code does not emit Qt's activated(), which belongs to a
  // user's choice, so the row is passed to reasonChosen() by hand. A reason missing from the list
  // gives row -1 and fails here.
  void pickReason(bol01a* dialog, const QString& reason) {
    const int row = dialog->DBCombo4->findText(reason);
    ASSERT_GE(row, 0);
    dialog->DBCombo4->setCurrentIndex(row);
    dialog->reasonChosen(row);
  }
};

TEST_F(Bol01aTest, ANoteWithoutTransportDataTakesTheDefaultsAndHandsOverToThePrint) {
  bol01a* dialog = openFor(7);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->windowTitle(), "Stampa Bolla");
  EXPECT_EQ(dialog->annobow->text(), "2012");
  EXPECT_EQ(dialog->numbow->text(), "7");
  // The document date is the note's own, while the exit date, not yet stored, is proposed.
  EXPECT_EQ(dialog->data1w->text(), "10/03/2012");
  EXPECT_EQ(dialog->data2w->text(), "30/04/2012");  // today, not tomorrow
  EXPECT_EQ(dialog->oraw->text(), "08.15");
  EXPECT_EQ(dialog->DBCombo1->currentText(), "A VISTA");
  EXPECT_EQ(dialog->DBCombo2->currentText(), "FRANCO");
  EXPECT_EQ(dialog->DBCombo3->currentText(), "DESTINATARIO");
  EXPECT_EQ(dialog->DBCombo4->currentText(), "VENDITA");
  for (QLineEdit* zero : {dialog->colliw, dialog->pesow, dialog->spesew}) EXPECT_EQ(zero->text(), "0");
  EXPECT_EQ(dialog->copiew->text(), "0");
  EXPECT_EQ(dialog->desutew->text(), "ORVA DEMO S.R.L.");

  dialog->colliw->setText("3");
  dialog->notew->setText("CONSEGNA AL MATTINO");
  test::click(dialog->Command2);
  EXPECT_TRUE(app.msgs().shown().isEmpty()) << app.msgs().lastText().toStdString();
  // One box feeds two columns: dataor and databo both take the document date.
  EXPECT_EQ(noteField(7, "dataor").toString(), "2012-03-10");
  EXPECT_EQ(noteField(7, "databo").toString(), "2012-03-10");
  EXPECT_EQ(noteField(7, "dataus").toString(), "2012-04-30");
  EXPECT_EQ(noteField(7, "oraus").toString(), "08.15");
  // The texts of the combo boxes are stored padded with blanks to 25 characters, so the expected
  // value has to be padded too.
  EXPECT_EQ(noteField(7, "aspetto").toString(), QString("A VISTA").leftJustified(25));
  EXPECT_EQ(noteField(7, "acura").toString(), QString("DESTINATARIO").leftJustified(25));
  EXPECT_EQ(noteField(7, "causa").toString(), QString("VENDITA").leftJustified(25));
  EXPECT_EQ(noteField(7, "colli").toDouble(), 3.0);
  EXPECT_EQ(noteField(7, "note").toString(), "CONSEGNA AL MATTINO");
  EXPECT_EQ(noteField(7, "flagfa").toString(), "B");
  // The lines are left as they are.
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo WHERE bnumer = 7"), 1);

  EXPECT_FALSE(isOpen("bol01a"));
  EXPECT_FALSE(isOpen("bol04"));
  test::StandInPrintForm* print = printOpen("prt11");
  ASSERT_TRUE(print);
  EXPECT_EQ(print->handed.first.series, kSeries);
  EXPECT_EQ(print->handed.first.number, 7);
  // A single note is handed over as a range whose first and last number are the same.
  EXPECT_EQ(print->handed.last.number, 7);
  EXPECT_EQ(print->seen.annolav, kYear);
  // The copies box still says 0, and the run makes one copy of it.
  EXPECT_EQ(print->seen.ncopie, 1);
  EXPECT_EQ(print->seen.clisel, 0);
}

TEST_F(Bol01aTest, AVansLoadingNoteHandsOverToTheLoadingNotePrintWhateverTheLayout) {
  printStandIn("prt11b");
  // A loading note is numbered in its type's series.
  ASSERT_TRUE(data.exec("UPDATE bolte SET codtipdoc = 'B4'"));
  ASSERT_TRUE(data.exec("UPDATE bolmo SET codtipdoc = 'B4'"));
  for (const char* layout : {"1", "3"}) {
    app.ws().prgfat = layout;
    app.ws().docsel = "DDTVEN";  // what another form left: the dialog goes by the note's type
    bol01a* dialog = openFor(7, "DDTVEN4", "B4");
    ASSERT_TRUE(dialog);
    test::click(dialog->Command2);
    EXPECT_TRUE(app.msgs().shown().isEmpty()) << app.msgs().lastText().toStdString();
    EXPECT_FALSE(isOpen("prt11")) << layout;
    test::StandInPrintForm* print = printOpen("prt11b");
    ASSERT_TRUE(print) << layout;
    EXPECT_EQ(print->handed.first.series, "B4");
    EXPECT_EQ(print->handed.first.number, 7);
    // Closed so that the next layout cannot find the form of this round.
    print->close();
  }
}

TEST_F(Bol01aTest, ANoteFinishedBeforeShowsWhatWasWrittenAndItsReasonsOwnState) {
  // The row is filled directly, with the texts padded to 25 characters as a run would store them.
  ASSERT_TRUE(data.exec("UPDATE bolte SET dataus = '2012-03-11', oraus = '17.40', aspetto = ?, porto = ?, "
                        "acura = ?, causa = ?, colli = 2, peso = 12.5, spese = 8, note = 'RITIRO IN SEDE', "
                        "flagfa = 'C' WHERE numero = 7",
                        {QString("BANCALI").leftJustified(25), QString("ASSEGNATO").leftJustified(25),
                         QString("MITTENTE").leftJustified(25), QString("C/VISIONE").leftJustified(25)}));
  bol01a* dialog = openFor(7);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->data2w->text(), "11/03/2012");
  EXPECT_EQ(dialog->oraw->text(), "17.40");
  EXPECT_EQ(dialog->DBCombo1->currentText(), "BANCALI");  // typed once, not in the list
  EXPECT_EQ(dialog->DBCombo2->currentText(), "ASSEGNATO");
  EXPECT_EQ(dialog->DBCombo3->currentText(), "MITTENTE");
  EXPECT_EQ(dialog->DBCombo4->currentText(), "C/VISIONE");
  EXPECT_EQ(dialog->colliw->text(), "2");
  // Stored as 12.5, the weight is shown with a decimal comma.
  EXPECT_EQ(dialog->pesow->text(), "12,5");
  EXPECT_EQ(dialog->spesew->text(), "8");
  EXPECT_EQ(dialog->notew->text(), "RITIRO IN SEDE");
  EXPECT_EQ(dialog->reason().description.trimmed(), "C/VISIONE");
  // The mark belongs to the reason: it is the letter that a run with C/VISIONE writes into flagfa
  // when the note stands at B.
  EXPECT_EQ(dialog->reason().mark, "C");
}

TEST_F(Bol01aTest, TheRunWritesTheReasonsStateButNeverOverAnInvoicedOrBlockedNote) {
  // The reason's mark is written only over a B: C/VISIONE turns B into C. A note at C or F keeps
  // its letter whatever the reason, so choosing VENDITA does not bring a blocked note back.
  struct Case {
    const char* before;
    const char* reason;
    const char* after;
  } cases[] = {
      {"B", "C/VISIONE", "C"},  // on approval: out of the invoicing
      {"C", "VENDITA", "C"},    // blocked stays blocked
      {"F", "VENDITA", "F"},    // invoiced stays invoiced
      {"F", "C/VISIONE", "F"},
  };
  for (const Case& c : cases) {
    // The same note serves all the cases. The last two both type GIRO F, so without clearing the
    // text the fourth could pass on what the third had written.
    ASSERT_TRUE(data.exec("UPDATE bolte SET flagfa = ?, note = NULL WHERE numero = 7", {c.before}));
    bol01a* dialog = openFor(7);
    ASSERT_TRUE(dialog);
    pickReason(dialog, c.reason);
    dialog->notew->setText(QStringLiteral("GIRO %1").arg(c.before));
    test::click(dialog->Command2);
    EXPECT_FALSE(isOpen("bol01a")) << c.before << " " << c.reason;
    EXPECT_EQ(noteField(7, "flagfa").toString(), c.after) << c.before << " " << c.reason;
    // The rest of the transport data is written all the same.
    EXPECT_EQ(noteField(7, "causa").toString().trimmed(), c.reason) << c.before;
    EXPECT_EQ(noteField(7, "note").toString(), QStringLiteral("GIRO %1").arg(c.before));
    standInOpen("prt11")->close();
  }
}

TEST_F(Bol01aTest, ANoteThatIsNotThereShowsOnlyItsNumberAndWritesNothing) {
  bol01a* dialog = openFor(99);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->numbow->text(), "99");
  EXPECT_EQ(dialog->annobow->text(), "2012");
  for (QLineEdit* zero : {dialog->colliw, dialog->pesow, dialog->spesew}) EXPECT_EQ(zero->text(), "0");
  // The copies box is empty here too, whereas a note that is found shows 0 in it.
  for (QLineEdit* empty : {dialog->data1w, dialog->data2w, dialog->oraw, dialog->desutew, dialog->copiew})
    EXPECT_EQ(empty->text(), "") << empty->objectName().toStdString();
  EXPECT_EQ(dialog->DBCombo1->currentText(), "");

  // With a document date typed in, the refusal that remains is the one about the missing note.
  dialog->data1w->setText("10/03/2012");
  test::click(dialog->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgNoteNotFound);
  // The run does not insert a note 99, and the only row there is, note 7, stays untouched.
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 1);
  EXPECT_TRUE(noteField(7, "causa").isNull());
  EXPECT_TRUE(isOpen("bol01a"));
  EXPECT_TRUE(isOpen("bol04"));
  EXPECT_FALSE(isOpen("prt11"));

  // A weight that is no number writes nothing either. (The date typed
  // above is let go.)
  EXPECT_TRUE(test::closeLettingGo(*dialog, app.msgs()));
  dialog = openFor(7);
  dialog->pesow->setText("dodici");
  test::click(dialog->Command2);
  EXPECT_EQ(app.msgs().lastText(), "Il campo Peso(Kg) non contiene dati numerici validi !!!");
  // The refusal covers the whole note: even the reason, which was valid, is not written.
  EXPECT_TRUE(noteField(7, "causa").isNull());
  EXPECT_TRUE(isOpen("bol01a"));
}

}  // namespace
}  // namespace orva::sales
