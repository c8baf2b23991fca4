#include "items/lookup/Art14.h"
#include "master/agents/age04.h"
#include "master/lookup/cli04.h"
#include "master/sites/sed03.h"
#include "sales/bol04_fixture.h"

namespace orva::test {
namespace {

class NoteHeaderEntryTest : public NoteEntryTest {
 protected:
  // F3 in the customer code, then customer `code` chosen in the look-up.
  void chooseInLookUp(bol04* f, int code) {
    press(f->codcliw, Qt::Key_F3);
    auto* customers = app.ctx().forms().findAs<cli04>(QStringLiteral("cli04"));
    ASSERT_NE(customers, nullptr);
    customers->chooseCustomer(rowOf(customers->flex1, "Codice", code));
  }
};

TEST_F(NoteHeaderEntryTest, ANewNoteOpensAtNumberZeroAndIsNumberedOnlyOnceItHasACustomer) {
  app.ws().chiama[16] = "S";
  bol04* f = openNew();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Gestione bolle  1 ORVA DEMO SRL                  2012");
  EXPECT_EQ(f->numerw->text(), "0");
  EXPECT_EQ(f->dataw->text(), "30/04/2012");
  EXPECT_EQ(f->tipnumw->text(), "BA");
  EXPECT_EQ(f->tipdocw->text(), "Documento di trasporto vendita");
  EXPECT_EQ(totals(f), QStringList({"0,00", "0,00", "0,00", "0,00"}));
  EXPECT_FALSE(f->Command3->isVisibleTo(f));
  EXPECT_FALSE(f->Command7->isVisibleTo(f));
  EXPECT_EQ(f->focusWidget(), f->numerw);
  // The form is the look-ups' caller now, and the only one.
  EXPECT_TRUE(callerMarked(app.ws(), callerEntry::bol04));
  EXPECT_FALSE(callerMarked(app.ws(), callerEntry::bol05));

  press(f->numerw, Qt::Key_Return);
  EXPECT_EQ(f->focusWidget(), f->dataw);
  // No customer yet: leaving now would keep no empty note and waste no number.
  press(f->dataw, Qt::Key_Return);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 0);
  EXPECT_EQ(lastNumber(), 6);
  EXPECT_EQ(f->focusWidget(), f->codcliw);

  // A typed customer shows the customer's list and terms; without a choice
  // in the look-up the header is not saved yet.
  typeCustomer(f, "5");
  EXPECT_EQ(f->descliw->text(), "ROSSI SNC");
  EXPECT_EQ(f->codlisw->text(), "01");
  EXPECT_EQ(f->deslisw->text(), "LISTINO BASE");
  EXPECT_EQ(f->codpagw->text(), "3");
  EXPECT_EQ(f->focusWidget(), f->descliw);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 0);

  // A date typed in full; Enter takes the next number.
  enter(f->dataw, "15/04/2012");
  EXPECT_EQ(f->numerw->text(), "7");
  EXPECT_EQ(lastNumber(), 7);
  EXPECT_EQ(headerField(7, "cliente").toInt(), 5);
  EXPECT_EQ(headerField(7, "dsccliente").toString(), QString("ROSSI SNC").leftJustified(45));
  EXPECT_EQ(headerField(7, "tipodoc").toString(), "DDTVEN       ");
  EXPECT_EQ(headerField(7, "codtipdoc").toString(), "BA");
  EXPECT_EQ(headerField(7, "codlis").toString(), "01");
  EXPECT_EQ(headerField(7, "agente").toInt(), 2);
  EXPECT_EQ(headerField(7, "codpagamento").toInt(), 3);  // the customer's terms
  EXPECT_EQ(headerField(7, "flagfa").toString(), "B");
  EXPECT_EQ(headerField(7, "dataor").toString(), "2012-04-15");
  // Saved again: the same note, no new number.
  press(f->dataw, Qt::Key_Return);
  EXPECT_EQ(lastNumber(), 7);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 1);
  // A date that is no date is refused and stays in its box.
  enter(f->dataw, "31/02/2012");
  EXPECT_EQ(app.msgs().lastText(), "La data inserita non è corretta !!!");
  EXPECT_EQ(lastIcon(), MsgIcon::Information);
  EXPECT_EQ(headerField(7, "dataor").toString(), "2012-04-15");
  EXPECT_TRUE(texts().size() == 1) << texts().join(" | ").toStdString();
}

TEST_F(NoteHeaderEntryTest, ATypedNumberIsTakenWhenFreeAndRaisesTheCounterOnlyWhenHigher) {
  writeNote(4, {"1"});
  struct Case {
    const char* typed;
    QStringList messages;
    int32_t lastNumber;
    int notes;
  } cases[] = {
      {"3", {}, 6, 2},
      {"9", {}, 9, 2},
      {"4",
       {"ATTENZIONE !!!! Numero Bolla immesso  già esiste ...",
        "ATTENZIONE !!!! Il numero bolla inserito è già stato creato ..."},
       6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    setLastNumber(6);
    ASSERT_TRUE(data.exec("DELETE FROM bolte WHERE numero <> 4"));
    app.msgs().clear();
    bol04* f = openNew();
    enter(f->numerw, c.typed);
    press(f->dataw, Qt::Key_Return);
    EXPECT_EQ(texts(), c.messages);
    EXPECT_EQ(lastNumber(), c.lastNumber);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), c.notes);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bolte WHERE numero = 4 AND cliente = 5"), 1);
    EXPECT_EQ(f->focusWidget(), f->codcliw);
    f->close();
  }
}

TEST_F(NoteHeaderEntryTest, CustomerAndSiteChosenInTheLookUpsLandInTheHeaderAndSaveIt) {
  addRow("sedi", {{"codcliente", 5}, {"codsed", 2}, {"desede", "MAGAZZINO NORD"}, {"indirizzo", "VIA PO 3"},
                  {"codclicli", 2201}});
  bol04* f = openNew();
  // The site look-up needs a customer first.
  press(f->codsedw, Qt::Key_F3);
  EXPECT_EQ(app.msgs().lastText(), "ATTENZIONE !!!! Non è stato selezionato alcun Cliente ...");
  EXPECT_FALSE(isOpen("sed03"));

  // A double click in the customer code opens the look-up from no customer.
  app.ws().clisel = 6;
  QTest::mouseDClick(f->codcliw, Qt::LeftButton);
  EXPECT_TRUE(isOpen("cli04"));
  EXPECT_EQ(app.ws().clisel, 0);
  app.ctx().forms().close(QStringLiteral("cli04"));

  press(f->codcliw, Qt::Key_F3);
  EXPECT_EQ(f->codcliw->text(), "0");
  auto* customers = app.ctx().forms().findAs<cli04>(QStringLiteral("cli04"));
  ASSERT_NE(customers, nullptr);
  customers->chooseCustomer(rowOf(customers->flex1, "Codice", 5));
  EXPECT_FALSE(isOpen("cli04"));
  EXPECT_EQ(f->codcliw->text(), "5");
  EXPECT_EQ(f->descliw->text(), "ROSSI SNC");
  EXPECT_EQ(f->codlisw->text(), "01");
  EXPECT_EQ(f->deslisw->text(), "LISTINO BASE");
  press(f->codcliw, Qt::Key_Return);
  EXPECT_EQ(f->numerw->text(), "7");
  EXPECT_EQ(headerField(7, "cliente").toInt(), 5);

  press(f->codsedw, Qt::Key_F3);
  auto* sites = app.ctx().forms().findAs<sed03>(QStringLiteral("sed03"));
  ASSERT_NE(sites, nullptr);
  sites->flex2->setCurrentIndex(sites->flex2->model()->index(rowOf(sites->flex2, "Codice", 2), 0));
  sites->choose();
  EXPECT_EQ(f->codsedw->text(), "2");
  EXPECT_EQ(f->desedew->text(), "MAGAZZINO NORD");
  press(f->codsedw, Qt::Key_Return);
  EXPECT_EQ(f->indsedw->text(), "VIA PO 3");
  EXPECT_EQ(f->codfattw->text(), "2201");
  EXPECT_EQ(headerField(7, "codsede").toInt(), 2);
  EXPECT_EQ(headerField(7, "dscsede").toString(), "MAGAZZINO NORD");
  EXPECT_EQ(f->focusWidget(), f->codarw);
  EXPECT_EQ(lastNumber(), 7);
}

// The customer chosen in the look-up the note opened is the note's customer
// from then on, with its card's agent and terms, even when the clerk goes
// straight on to the line; what other windows leave in the working state
// meanwhile, or register in it, changes nothing.
TEST_F(NoteHeaderEntryTest, TheCustomerChosenInTheLookUpIsTheNotesWhateverTheWorkingStateSaysAfter) {
  bol04* f = openNew();
  chooseInLookUp(f, 5);
  ASSERT_EQ(f->codcliw->text(), "5");
  // Another window's load.
  WorkingState& ws = app.ws();
  ws.clisel = 0;
  ws.dclisel = "";
  ws.agesel = 0;
  ws.trasel = 0;
  typeLine(f, "A", "1", "2");
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  EXPECT_EQ(f->numerw->text(), "7");
  EXPECT_EQ(headerField(7, "cliente").toInt(), 5);
  EXPECT_EQ(headerField(7, "dsccliente").toString(), QString("ROSSI SNC").leftJustified(45));
  EXPECT_EQ(headerField(7, "agente").toInt(), 2);
  EXPECT_EQ(headerField(7, "codpagamento").toInt(), 3);

  // Another customer chosen in the note's look-up while another entry
  // registered itself (as every entry does at its load): the note's
  // customer, with that customer's own agent (none), not the last one's.
  press(f->codcliw, Qt::Key_F3);
  registerCaller(ws, callerEntry::fat02);
  auto* customers = app.ctx().forms().findAs<cli04>(QStringLiteral("cli04"));
  ASSERT_NE(customers, nullptr);
  customers->chooseCustomer(rowOf(customers->flex1, "Codice", 6));
  EXPECT_EQ(f->codcliw->text(), "6");
  ws.agesel = 2;
  typeLine(f, "A", "1", "2");
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo WHERE bnumer = 7"), 2);
  EXPECT_EQ(headerField(7, "cliente").toInt(), 6);
  EXPECT_EQ(headerField(7, "dsccliente").toString(), QString("VERDI SPA").leftJustified(45));
  EXPECT_EQ(headerField(7, "agente").toInt(), 0);
}

TEST_F(NoteHeaderEntryTest, TheCarrierBoxTakesAnAgentFromItsLookUpAndOpensTheAgentCards) {
  addRow("agenti", {{"codage", 3}, {"dscagente", "FERRARI LUCA"}});
  addRow("trasportatori", {{"codtra", 8}, {"dsctraspo", "TRASPORTI VELOCI"}});
  bol04* f = openNew();
  press(f->codtraw, Qt::Key_F3);
  auto* agents = app.ctx().forms().findAs<age04>(QStringLiteral("age04"));
  ASSERT_NE(agents, nullptr);
  agents->choose(rowOf(agents->flex1, "Codice", 3));
  EXPECT_EQ(f->codtraw->text(), "3");
  EXPECT_EQ(f->destraw->text(), "FERRARI LUCA");
  press(f->codtraw, Qt::Key_Return);
  EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
  EXPECT_EQ(f->focusWidget(), f->codcliw);
  EXPECT_EQ(app.ws().trasel, 3);
  // A carrier typed by its code; a code nobody has is reported.
  enter(f->codtraw, "8");
  EXPECT_EQ(f->destraw->text(), "TRASPORTI VELOCI");
  enter(f->codtraw, "99");
  EXPECT_EQ(app.msgs().lastText(), "ATTENZIONE !!!! Codice Agente/Trasportatore non esiste in archivio ...");
  // The header keeps the carrier.
  typeCustomer(f, "5");
  press(f->dataw, Qt::Key_Return);
  EXPECT_EQ(headerField(7, "codtra").toInt(), 99);

  // F4: the agent's card when the code is an agent's, else a new agent.
  enter(f->codtraw, "3");
  press(f->codtraw, Qt::Key_F4);
  EXPECT_TRUE(isOpen("ute02"));
  app.ctx().forms().close(QStringLiteral("ute02"));
  f->codtraw->setText("77");
  press(f->codtraw, Qt::Key_F4);
  EXPECT_TRUE(isOpen("ute02a"));
}

TEST_F(NoteHeaderEntryTest, AnExistingNoteOpensWithTheCustomersCurrentValuesAndItsLastLinesInView) {
  writeNote(11, QStringList(14, "1"));
  writeNote(12, QStringList(13, "1"));
  // The customer moved to another list since.
  addRow("listini", {{"codlis", "02"}, {"dsclistino", "LISTINO INGROSSO"}});
  ASSERT_TRUE(data.exec("UPDATE clienti SET codlis = '02', codpagamento = 9 WHERE codcliente = 5"));
  ASSERT_TRUE(data.exec("UPDATE bolte SET codtra = 0, codpagamento = 3"));
  bol04* f = openExisting(11);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->numerw->text(), "11");
  EXPECT_EQ(f->dataw->text(), "10/03/2012");
  EXPECT_EQ(f->descliw->text(), "ROSSI SNC");
  EXPECT_EQ(f->codlisw->text(), "02");
  EXPECT_EQ(f->deslisw->text(), "LISTINO INGROSSO");
  EXPECT_EQ(f->codpagw->text(), "9");
  EXPECT_EQ(f->flex1->model()->rowCount(), 14);
  EXPECT_EQ(f->flex1->currentIndex().row(), 13);
  EXPECT_EQ(totals(f), QStringList({"14,00", "28,00", "0,00", "28,00"}));
  // The grid's headings and their widths.
  EXPECT_EQ(f->flex1->model()->headerData(1, Qt::Horizontal).toString(), "Codice");
  EXPECT_EQ(f->flex1->model()->headerData(9, Qt::Horizontal).toString(), "Totale");
  EXPECT_EQ(f->flex1->columnWidth(3), 233);  // 3500 twips
  f->close();

  f = openExisting(12);
  EXPECT_EQ(f->flex1->currentIndex().row(), 0);
}

}  // namespace
}  // namespace orva::test
