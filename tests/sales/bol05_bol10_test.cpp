#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "app/FormCatalog.h"
#include "master/agents/age04.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/cli04.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "print/ListingDocument.h"
#include "print/prt11.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/deliverynotes/bol05.h"
#include "sales/deliverynotes/bol10.h"
#include "sales/note_dialogs_fixture.h"
#include "support/UserKeys.h"

namespace orva::sales {
namespace {

QStringList gridColumn(const QTableView* grid, int column) {
  QStringList out;
  const QAbstractItemModel* m = grid->model();
  for (int r = 0; r < m->rowCount(); ++r) out << m->data(m->index(r, column)).toString();
  return out;
}

// The selection, the list and the entry form they hand over to, which
// here is a stand-in that keeps the working state it was opened with.
class NoteSelectionTest : public test::NoteDialogsFixture {
 protected:
  void SetUp() override {
    NoteDialogsFixture::SetUp();
    entryStandIn("bol04");
    setLastNumber(57);
  }
  bol05* selection() {
    if (auto* open = app.ctx().forms().findAs<bol05>("bol05")) return open;
    return this->open<bol05>("bol05");
  }
  bol10* list() { return app.ctx().forms().findAs<bol10>("bol10"); }
  // The selection's "Gestione" with the boxes as `fill` leaves them.
  template <class Fill>
  QStringList listed(Fill fill) {
    bol05* form = selection();
    fill(form);
    test::click(form->Command1);
    bol10* shown = list();
    if (!shown) return {QStringLiteral("no list")};
    const QStringList numbers = gridColumn(shown->flex1, 1);
    shown->close();  // the selection comes back
    return numbers;
  }
  // A note written as the entry form does, then given its state, carrier
  // and customer as the test needs.
  void addNoteAs(int32_t number, const QDate& date, const char* state, int agent = 0, int customer = 5,
                 const QString& name = QStringLiteral("ROSSI SNC")) {
    addNote(number, date);
    ASSERT_TRUE(data.exec("UPDATE bolte SET flagfa = ?, agente = ?, cliente = ?, dsccliente = ? WHERE numero = ?",
                          {state, agent, customer, name.leftJustified(45), number}));
  }
};

TEST_F(NoteSelectionTest, NuovoStartsTheNextNoteOfTheChosenSeriesInTheEntryForm) {
  struct Case {
    const char* type;
    std::optional<int32_t> counter;  // of the type's series; none: the year has no counter
    const char* shown;
    int32_t number;
    const char* series;
  } cases[] = {
      {"DDTVEN", 57, "57", 58, "BA"},
      {"DDTVEN4", 0, "0", 1, "B4"},
      {"DDTVEN4", std::nullopt, "", 1, "B4"},
  };
  for (const Case& c : cases) {
    if (!c.counter) ASSERT_TRUE(data.exec("DELETE FROM numeri WHERE tipo = 'B4'"));
    bol05* form = selection();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Gestione DDT");
    EXPECT_EQ(form->DBCombo1->currentText(), "Documento di trasporto vendita") << c.type;
    EXPECT_EQ(form->ultimow->text(), "57");
    EXPECT_EQ(form->annow->text(), "2012");
    EXPECT_EQ(form->codcliw->text(), "0");
    EXPECT_TRUE(form->Option3->isChecked());
    EXPECT_EQ(app.ws().chiama[callerEntry::bol05], "S");
    const int row = form->DBCombo1->findData(c.type);
    ASSERT_GE(row, 0) << c.type;
    form->DBCombo1->setCurrentIndex(row);
    form->typeChosen(row);
    EXPECT_EQ(Form::fieldColour(form->DBCombo1), Form::lightGreen());
    EXPECT_EQ(form->ultimow->text(), c.shown) << c.type;

    test::click(form->Command2);
    EXPECT_FALSE(isOpen("bol05"));
    test::DocumentEntryStandIn* entry = entryOpen("bol04");
    ASSERT_TRUE(entry) << c.type;
    // The entry is handed the note to start: the series' next number.
    EXPECT_EQ(entry->handed.key.company, kCompany);
    EXPECT_EQ(entry->handed.key.year, kYear);
    EXPECT_EQ(entry->handed.key.number, c.number) << c.type;
    EXPECT_EQ(entry->handed.key.series, c.series);
    EXPECT_EQ(entry->handed.type, c.type);
    // What the selection leaves for the lists and selections shown after
    // the entry.
    const WorkingState& seen = entry->seen;
    EXPECT_EQ(seen.annolav, kYear);
    EXPECT_EQ(seen.docsel.trimmed(), c.type);
    EXPECT_EQ(seen.numsel, c.series);
    EXPECT_EQ(seen.selbol, "S");  // closing the entry form shows the selection again
    entry->close();
  }
}

TEST_F(NoteSelectionTest, GestioneListsTheNotesTheBoxesChoose) {
  addRow("clienti", {{"codcliente", 8}, {"dsccliente", "BAR DELL'ORTO"}, {"indirizzo", "Via Roma 1"},
                     {"cap", "20100"}, {"citta", "Milano"}, {"stato", "A"}});
  addNoteAs(1, QDate(2012, 3, 1), "B", 2);
  addNoteAs(2, QDate(2012, 3, 10), "B", 0, 6, "VERDI SPA");
  addNoteAs(3, QDate(2012, 3, 20), "C");
  addNoteAs(4, QDate(2012, 4, 2), "F", 2);
  addNoteAs(5, QDate(2012, 4, 5), "B", 0, 8, "BAR DELL'ORTO");
  // Another series and another year are never listed.
  addRow("bolte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 6}, {"codtipdoc", "B4"}, {"flagfa", "B"}});
  addRow("bolte", {{"codutente", kCompany}, {"anno", 2011}, {"numero", 7}, {"codtipdoc", kSeries}, {"flagfa", "B"}});

  using L = QStringList;
  EXPECT_EQ(listed([](bol05*) {}), (L{"1", "2", "5"}));
  EXPECT_EQ(listed([](bol05* f) { test::click(f->Option5); }), (L{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(listed([](bol05* f) { test::click(f->Option4); }), (L{"4"}));
  EXPECT_EQ(listed([](bol05* f) {
              test::click(f->Option5);
              f->data1w->setText("10/03/2012");
              f->data2w->setText("02/04/2012");
            }),
            (L{"2", "3", "4"}));
  EXPECT_EQ(listed([](bol05* f) {
              f->numer1w->setText("2");
              f->numer2w->setText("3");
            }),
            (L{"2"}));
  EXPECT_EQ(listed([](bol05* f) {
              test::click(f->Option5);
              f->codtraw->setText("2");
            }),
            (L{"1", "4"}));
  // A customer confirmed by its code fills its name too.
  EXPECT_EQ(listed([](bol05* f) {
              f->codcliw->setText("6");
              f->pressKey(f->codcliw, Qt::Key_Return);
              EXPECT_EQ(f->descliw->text(), "VERDI SPA");
              EXPECT_EQ(f->focusWidget(), f->descliw);
            }),
            (L{"2"}));
  // A name alone, apostrophe and all.
  EXPECT_EQ(listed([](bol05* f) { f->descliw->setText("BAR DELL'ORTO"); }), (L{"5"}));

  // A date that is no date stays in the selection.
  bol05* form = selection();
  form->data2w->setText("31/04/2012");
  test::click(form->Command1);
  EXPECT_EQ(app.msgs().lastText(), "La data inserita non è corretta !!!");
  EXPECT_TRUE(isOpen("bol05"));
  EXPECT_FALSE(isOpen("bol10"));
}

// The list works on the selection it was handed: what other forms leave in
// the working state afterwards neither changes its rows nor its totals, and
// a list shown again without a selection lists what the selection opens on.
TEST_F(NoteSelectionTest, TheListKeepsTheSelectionItWasHanded) {
  addNoteAs(1, QDate(2012, 3, 1), "B");
  addNoteAs(2, QDate(2012, 3, 10), "F", 2);
  addNoteAs(3, QDate(2012, 3, 20), "F");
  addRow("bolte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 4}, {"codtipdoc", "B4"}, {"flagfa", "F"}});
  bol05* form = selection();
  test::click(form->Option4);
  form->codtraw->setText(QStringLiteral("2"));
  test::click(form->Command1);
  bol10* notes = list();
  ASSERT_TRUE(notes);
  EXPECT_EQ(gridColumn(notes->flex1, 1), (QStringList{"2"}));
  // Another series, state and bounds left by other forms.
  app.ws().numsel = "B4";
  notes->refresh();
  EXPECT_EQ(gridColumn(notes->flex1, 1), (QStringList{"2"}));
  test::click(notes->Command5);
  EXPECT_EQ(notes->totaw->text(), "1");

  // Shown again after its selection closed, with nothing handed.
  notes->close();
  app.ctx().forms().close(QStringLiteral("bol05"));
  ASSERT_FALSE(isOpen("bol05"));
  auto* fresh = dynamic_cast<bol10*>(app.ctx().forms().show(QStringLiteral("bol10")));
  ASSERT_TRUE(fresh);
  EXPECT_EQ(gridColumn(fresh->flex1, 1), (QStringList{"1"}));
  EXPECT_EQ(fresh->filter().series, kSeries);
  EXPECT_EQ(fresh->filter().state, "B");
}

TEST_F(NoteSelectionTest, TheCustomerAndAgentLookUpsFillTheirBoxesAndTheListFollows) {
  master::registerSiteForms(app.ctx());
  master::registerAgentForms(app.ctx());
  ASSERT_TRUE(data.exec("INSERT INTO agenti (codage, dscagente) VALUES (2, 'FERRARI LUCA')"));
  addNoteAs(1, QDate(2012, 3, 1), "B", 2, 6, "VERDI SPA");
  addNoteAs(2, QDate(2012, 3, 2), "B", 0, 6, "VERDI SPA");
  addNoteAs(3, QDate(2012, 3, 3), "B", 2);

  bol05* form = selection();
  form->pressKey(form->codtraw, Qt::Key_F3);
  EXPECT_EQ(app.ws().chiama[agentCallerEntry::bol05], "S");
  auto* agents = app.ctx().forms().findAs<age04>("age04");
  ASSERT_TRUE(agents);
  agents->choose(0);
  EXPECT_EQ(form->codtraw->text(), "2");
  EXPECT_EQ(form->destraw->text(), "FERRARI LUCA");

  form->descliw->setText("VERDI");
  form->pressKey(form->descliw, Qt::Key_F3);
  auto* customers = app.ctx().forms().findAs<cli04>("cli04");
  ASSERT_TRUE(customers);
  customers->chooseCustomer(0);
  EXPECT_EQ(form->codcliw->text(), "6");
  EXPECT_EQ(form->descliw->text(), "VERDI SPA");

  test::click(form->Command1);
  ASSERT_TRUE(list());
  EXPECT_EQ(gridColumn(list()->flex1, 1), QStringList{"1"});
}

TEST_F(NoteSelectionTest, TheListOpensTheChosenNoteAndCountsItsNotesAndPackages) {
  addNoteAs(1, QDate(2012, 3, 1), "B");
  addNoteAs(2, QDate(2012, 3, 10), "B", 0, 6, "VERDI SPA");
  ASSERT_TRUE(data.exec("UPDATE bolte SET colli = 1000 WHERE numero = 1"));
  ASSERT_TRUE(data.exec("UPDATE bolte SET colli = 234 WHERE numero = 2"));
  test::click(selection()->Command1);
  bol10* notes = list();
  ASSERT_TRUE(notes);
  EXPECT_EQ(app.ws().selbol, " ");
  const QAbstractItemModel* m = notes->flex1->model();
  QStringList headings;
  for (int c = 0; c < m->columnCount(); ++c) headings << m->headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(headings, (QStringList{"Data", "Numero", "Cliente", "Sede", "Colli", "Stato", "Tipo", "Anno", "Listino",
                                   "Tipo Doc."}));
  EXPECT_EQ(gridColumn(notes->flex1, 0), (QStringList{"01/03/2012", "10/03/2012"}));
  EXPECT_EQ(gridColumn(notes->flex1, 2).value(1).trimmed(), "VERDI SPA");
  EXPECT_FALSE(notes->timpw->isVisibleTo(notes));
  EXPECT_FALSE(notes->Command1->isEnabled());
  EXPECT_TRUE(notes->Command2->isEnabled());  // the list's printout

  // Enter on the second row, then a double click on the first, then the button.
  notes->flex1->setCurrentIndex(m->index(1, 0));
  app.ws().numsel = "FA";
  notes->pressKey(notes->flex1, Qt::Key_Return);
  test::DocumentEntryStandIn* entry = entryOpen("bol04");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->handed.key.company, kCompany);
  EXPECT_EQ(entry->handed.key.year, kYear);
  EXPECT_EQ(entry->handed.key.number, 2);
  EXPECT_EQ(entry->handed.key.series.trimmed(), "BA");
  EXPECT_EQ(entry->handed.type.trimmed(), "DDTVEN");
  EXPECT_TRUE(isOpen("bol10"));  // behind the entry form
  entry->close();
  const QRect first = notes->flex1->visualRect(m->index(0, 1));
  // A double click reaches the grid as a click, then the double click.
  QTest::mouseClick(notes->flex1->viewport(), Qt::LeftButton, {}, first.center());
  QTest::mouseDClick(notes->flex1->viewport(), Qt::LeftButton, {}, first.center());
  entry = entryOpen("bol04");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->handed.key.number, 1);
  entry->close();
  test::click(notes->Command4);
  ASSERT_TRUE(entryOpen("bol04"));
  EXPECT_EQ(entryOpen("bol04")->handed.key.number, 1);

  test::click(notes->Command5);
  EXPECT_TRUE(notes->timpw->isVisibleTo(notes));
  EXPECT_EQ(notes->timpw->text(), "1.234");
  EXPECT_EQ(notes->totaw->text(), "2");
  EXPECT_FALSE(notes->tivaw->isVisibleTo(notes));

  // Escape in the grid closes the list and brings the selection back.
  notes->pressKey(notes->flex1, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("bol10"));
  EXPECT_TRUE(isOpen("bol05"));
}

TEST_F(NoteSelectionTest, StampaProposesTheChosenNoteToTheDeliveryNotePrint) {
  app.ctx().forms().registerForm(QStringLiteral("prt11"), [this] { return new print::prt11(app.ctx()); });
  app.ws().prgfat = "8";  // the list prints with the base form whatever the layout
  app.ws().numsel = "B4";  // another form's series
  addNoteAs(1, QDate(2012, 3, 1), "B");
  addNoteAs(2, QDate(2012, 3, 10), "B");
  test::click(selection()->Command1);
  bol10* notes = list();
  ASSERT_TRUE(notes);
  ASSERT_TRUE(notes->Command1->isEnabled());
  notes->flex1->setCurrentIndex(notes->flex1->model()->index(1, 0));
  test::click(notes->Command1);
  auto* print = app.ctx().forms().findAs<print::prt11>("prt11");
  ASSERT_TRUE(print);
  EXPECT_EQ(print->ninizw->text(), "2");
  EXPECT_EQ(print->Nfiniw->text(), "2");
  EXPECT_EQ(print->series(), "BA");
  EXPECT_TRUE(isOpen("bol10"));
  print->close();

  notes->close();
  ASSERT_TRUE(data.exec("DELETE FROM bolte"));
  test::click(selection()->Command1);
  notes = list();
  ASSERT_TRUE(notes);
  test::click(notes->Command1);
  EXPECT_EQ(app.msgs().lastText(), "Attenzione!    Devi prima selezionere una Fattura");
  EXPECT_FALSE(isOpen("prt11"));
}

TEST_F(NoteSelectionTest, AnEmptyListOpensNothing) {
  test::click(selection()->Command1);
  bol10* notes = list();
  ASSERT_TRUE(notes);
  test::click(notes->Command4);
  ASSERT_FALSE(app.msgs().shown().isEmpty());
  EXPECT_EQ(app.msgs().lastText(), "Attenzione!    Devi prima selezionere una Fattura");
  EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::None);
  EXPECT_FALSE(isOpen("bol04"));
  test::click(notes->Command5);
  EXPECT_TRUE(notes->totaw->isVisibleTo(notes));
  EXPECT_EQ(notes->totaw->text(), "");
}

TEST_F(NoteSelectionTest, TheListPrintsItsNotesWithThePackagesCountedFromTheNotes) {
  addNoteAs(1, QDate(2012, 3, 1), "B");
  addNoteAs(2, QDate(2012, 3, 10), "B", 0, 6, "VERDI SPA");
  ASSERT_TRUE(data.exec("UPDATE bolte SET colli = 1000 WHERE numero = 1"));
  ASSERT_TRUE(data.exec("UPDATE bolte SET colli = 234 WHERE numero = 2"));
  selection()->data1w->setText("01/03/2012");
  test::click(selection()->Command1);
  ASSERT_TRUE(list());
  // "Calcola Totali" never pressed: the printout counts all the same.
  ASSERT_TRUE(list()->Command2->isEnabled());
  test::click(list()->Command2);
  ASSERT_EQ(app.prints().requests().size(), 1);
  const auto r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->documents(), 1);
  EXPECT_NE(r->find("ELENCO BOLLE", true), nullptr);
  EXPECT_NE(r->findContaining("Dal          01/03/2012"), nullptr);
  EXPECT_NE(r->find("VERDI SPA", true), nullptr);
  int states = 0;  // the notes' state, 2 into its column
  for (const PrintItem& item : r->findAll("B", true)) states += item.x() == 332;
  EXPECT_EQ(states, 2);
  EXPECT_EQ(r->find("1.234", true)->x(), 190);
  EXPECT_EQ(r->findAll("2", true).last().x(), 390);  // the notes counted
  EXPECT_TRUE(app.msgs().texts().isEmpty());
}

TEST_F(NoteSelectionTest, AnEmptyListPrintsNothingAndSaysSo) {
  test::click(selection()->Command1);
  ASSERT_TRUE(list());
  test::click(list()->Command2);
  EXPECT_TRUE(app.prints().requests().isEmpty());
  EXPECT_EQ(app.msgs().texts(), QStringList{print::kMsgEmptyListing});
}

}  // namespace
}  // namespace orva::sales
