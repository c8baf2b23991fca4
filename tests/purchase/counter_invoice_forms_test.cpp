#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "app/company/YearCounters.h"
#include "items/linesearch/art07o.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/print/PrintRecorder.h"
#include "print/layouts/PurchaseLayouts.h"
#include "purchase/counter_invoice_fixture.h"
#include "purchase/counterinvoices/CounterInvoiceEntry.h"
#include "purchase/counterinvoices/CounterInvoicePrint.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/counterinvoices/ord04b.h"
#include "purchase/counterinvoices/ord05a.h"
#include "purchase/counterinvoices/Ord01c.h"
#include "purchase/counterinvoices/ord11.h"
#include "purchase/orders/SupplierOrderMessages.h"
#include "support/UserKeys.h"
#include "purchase/lists/CounterSelectionForms.h"
#include "purchase/lists/ord10.h"
#include "platform/forms/QueryGrid.h"
#include "support/DocumentEntryStandIn.h"

namespace orva::purchase {
namespace {

class CounterInvoiceFormsTest : public test::CounterInvoiceFixture {
 protected:
  void SetUp() override {
    CounterInvoiceFixture::SetUp();
    app.ws().annolav = kYear;
    app.ws().codsoc = kCompany;
    purchase::registerSupplierListForms(app.ctx());
    purchase::registerCounterInvoiceForms(app.ctx());
  }
  template <class F>
  F* open(const char* name) {
    return dynamic_cast<F*>(app.ctx().forms().show(QString::fromLatin1(name)));
  }
  template <class F>
  F* find(const char* name) {
    return app.ctx().forms().findAs<F>(QString::fromLatin1(name));
  }
  // Counter-invoice `number` of the year, of the immediate type, as its list hands it.
  ord11* openInvoice(int32_t number) {
    return app.ctx().forms().show<ord11>(QStringLiteral("ord11"),
                                         CounterInvoiceOpening{invoiceKey(number), QStringLiteral("FATTACQIMM"), {}});
  }
  // Its confirmation, opened by the entry's "Conferma"; null when either did not open.
  ord04b* openConfirmation(int32_t number) {
    ord11* entry = openInvoice(number);
    if (!entry) return nullptr;
    entry->conferma();
    return find<ord04b>("ord04b");
  }
};

TEST_F(CounterInvoiceFormsTest, NuovoProposesTheNumberAfterTheLastOrOneWithoutCounter) {
  struct Case {
    const char* what;
    std::optional<int32_t> counter;
    const char* proposed;
  } cases[] = {{"after 57", 57, "58"}, {"no counter row", std::nullopt, "1"}};
  for (const Case& c : cases) {
    if (c.counter) setInvoiceCounter(*c.counter);
    else ASSERT_TRUE(data.exec("DELETE FROM numeri WHERE tipo = ?", {kInvoiceSeries}));
    auto* front = open<ord09>("ord09");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->ultimow->text(), c.counter ? QString::number(*c.counter) : QString()) << c.what;
    test::click(front->Command2);
    auto* entry = find<ord11>("ord11");
    ASSERT_NE(entry, nullptr) << c.what;
    EXPECT_EQ(entry->numerw->text(), QString::fromLatin1(c.proposed)) << c.what;
    EXPECT_FALSE(entry->Command5->isEnabled()) << "no header yet";
    entry->close();
    if (auto* again = find<ord09>("ord09")) again->close();
  }
}

// Closing a counter-invoice shows again the form it was opened from: the
// selection after its "Nuovo", the list after one of the list's rows, as
// its opening says; after its confirmation only the selection.
TEST_F(CounterInvoiceFormsTest, ClosingTheCounterInvoiceShowsTheFormItWasOpenedFrom) {
  setInvoiceCounter(8);
  addInvoice(8);
  auto* front = open<ord09>("ord09");
  ASSERT_NE(front, nullptr);
  test::click(front->Command2);
  auto* entry = find<ord11>("ord11");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(find<ord09>("ord09"), nullptr);
  entry->close();
  ASSERT_NE(find<ord09>("ord09"), nullptr) << "the new counter-invoice shows its selection again";
  EXPECT_EQ(find<ord10>("ord10"), nullptr);

  test::click(find<ord09>("ord09")->Command1);
  auto* list = find<ord10>("ord10");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->rows().rowCount(), 1);
  list->openRow(0);
  entry = find<ord11>("ord11");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->numerw->text(), "8");
  EXPECT_EQ(find<ord09>("ord09"), nullptr);
  entry->close();
  EXPECT_NE(find<ord10>("ord10"), nullptr) << "opened from the list, it shows the list again";
  EXPECT_EQ(find<ord09>("ord09"), nullptr) << "not the selection";
}

TEST_F(CounterInvoiceFormsTest, TheReturnFrontNumbersFromTheCounterOfTheYearTheReturnTakes) {
  app.ctx().forms().registerForm(QStringLiteral("fat07"), [this] {
    return new test::DocumentEntryStandIn(app.ctx(), QStringLiteral("fat07"));
  });
  // Another document's number and type left in the working state.
  app.ws().docsel = QStringLiteral("FATTACQIMM");
  ASSERT_TRUE(app::createYearCounters(data, kCompany, 2013));
  ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = CASE anno WHEN 2012 THEN 30 ELSE 4 END WHERE tipo = 'BR'"));
  auto* front = open<fat05>("fat05");
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->ultimow->text(), "30");
  front->Annow->setText(QStringLiteral("2013"));
  test::click(front->Command2);
  EXPECT_EQ(app.ws().annolav, 2013);
  auto* entry = find<test::DocumentEntryStandIn>("fat07");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->handed.key.company, kCompany);
  EXPECT_EQ(entry->handed.key.year, 2013);
  EXPECT_EQ(entry->handed.key.number, 5);
  EXPECT_EQ(entry->handed.type, QStringLiteral("DDTRESFOR"));
}

// A line clicked opens the line editor on that counter-invoice's line and
// item, whatever document, series, line or item another form left in the
// working state; "Articoli" opens it on a new line after the last.
TEST_F(CounterInvoiceFormsTest, ALineClickedOpensTheEditorOnTheCounterInvoicesLine) {
  addInvoice(8);
  addInvoiceLine(8, 1, QStringLiteral("A"), 10, 10, 1.5, 15, QStringLiteral("20"));
  addInvoiceLine(8, 2, QStringLiteral("B"), 4, 4, 2, 8, QStringLiteral("20"));
  auto* entry = openInvoice(8);
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->flex1->model()->rowCount(), 2);
  WorkingState& ws = app.ws();
  ws.numsel = QStringLiteral("ZZ");
  ws.artsel = "A";
  entry->lineClicked(1);
  auto* editor = find<Ord01c>("Ord01c");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->lineNumber(), 2);
  EXPECT_EQ(editor->codarw->text().trimmed(), "B");
  EXPECT_EQ(editor->colliw->text().trimmed(), "4");
}

// The counter-invoice's editor opens with "Listino Riferimento" chosen; a
// line confirmed with the reference list's prices as the boxes show them
// (to the cent) leaves the row's prices as they are, with their decimals,
// while a price the clerk types is written as typed, decimals and all.
TEST_F(CounterInvoiceFormsTest, TheReferencePricesTheClerkLeavesAloneKeepTheirDecimals) {
  addInvoice(8);
  addInvoiceLine(8, 1, QStringLiteral("A"), 10, 10, 1.5, 15, QStringLiteral("22"));
  ASSERT_TRUE(data.exec("UPDATE listi01 SET przart = 27.443, przpub = 33.481, ricart = 30.125 WHERE codart = 'A' "
                        "AND codlis = '01'"));
  const auto listField = [this](const char* field) {
    return value(QStringLiteral("SELECT %1 FROM listi01 WHERE codart = 'A' AND codlis = '01'")
                     .arg(QString::fromLatin1(field)))
        .toDouble();
  };
  auto* entry = openInvoice(8);
  ASSERT_NE(entry, nullptr);
  entry->lineClicked(0);
  auto* editor = find<Ord01c>("Ord01c");
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->lisr->isChecked()) << "the counter-invoice's editor opens on the reference list";
  EXPECT_EQ(editor->pvw->text(), "27,44");
  EXPECT_EQ(editor->pviw->text(), "33,48");
  editor->costobw->setText(QStringLiteral("1,6"));
  for (QLineEdit* discount : {editor->sco1w, editor->sco2w, editor->sco3w}) discount->setText(QStringLiteral("0"));
  test::click(editor->Command3);
  ASSERT_EQ(app.msgs().texts(), QStringList());
  EXPECT_EQ(value("SELECT costof FROM ordinif WHERE bnumer = 8 AND bns = 1").toDouble(), 1.6);
  EXPECT_EQ(listField("przart"), 27.443) << "not rewritten to the cent it showed";
  EXPECT_EQ(listField("przpub"), 33.481);
  EXPECT_EQ(listField("ricart"), 30.125);
  EXPECT_EQ(listField("cofart"), 1.6) << "the row takes the line's cost all the same";

  entry->lineClicked(0);
  editor = find<Ord01c>("Ord01c");
  ASSERT_NE(editor, nullptr);
  editor->pvw->setText(QStringLiteral("28,125"));
  for (QLineEdit* discount : {editor->sco1w, editor->sco2w, editor->sco3w}) discount->setText(QStringLiteral("0"));
  test::click(editor->Command3);
  ASSERT_EQ(app.msgs().texts(), QStringList());
  EXPECT_EQ(listField("przart"), 28.125) << "a price typed keeps its decimals";
  EXPECT_EQ(listField("przpub"), 33.481) << "the price with VAT left alone";
}

// F3 in the lines opens the item search on the counter-invoice's supplier;
// the item chosen opens the received-line editor on a new line of that
// counter-invoice, whatever document another form left in the working state.
TEST_F(CounterInvoiceFormsTest, TheItemSearchOfTheLinesOpensTheReceivedLineEditorOnTheCounterInvoice) {
  addInvoice(8);
  addInvoiceLine(8, 1, QStringLiteral("A"), 10, 10, 1.5, 15, QStringLiteral("20"));
  addInvoiceLine(8, 2, QStringLiteral("B"), 4, 4, 2, 8, QStringLiteral("20"));
  app.ctx().forms().registerForm(QStringLiteral("art07o"), [this] { return new art07o(app.ctx()); });
  purchase::registerSupplierOrderForms(app.ctx());
  auto* entry = openInvoice(8);
  ASSERT_NE(entry, nullptr);
  entry->flex1->setFocus();
  QTest::keyClick(entry->flex1, Qt::Key_F3);
  auto* search = find<art07o>("art07o");
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(search->deslisw->text(), entry->desforw->text().trimmed());
  WorkingState& ws = app.ws();
  int row = -1;
  for (int r = 0; r < search->model().rowCount(); ++r)
    if (gridValue(search->model(), r, QStringLiteral("Codice")).toString().trimmed() == "A") row = r;
  ASSERT_GE(row, 0);
  search->choose(row);
  auto* editor = find<ReceivedLineEditor>("Ord13");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->lineNumber(), 3) << "a new line after the counter-invoice's last";
  EXPECT_EQ(editor->codarw->text().trimmed(), "A");
}

TEST_F(CounterInvoiceFormsTest, TheSupplierWritesTheHeaderAndADeferredCounterInvoiceRefusesLineEdits) {
  setInvoiceCounter(7);
  auto* entry = openInvoice(8);
  ASSERT_NE(entry, nullptr);
  entry->codforw->setText(QStringLiteral("7"));
  entry->codforw->setFocus();
  QTest::keyClick(entry->codforw, Qt::Key_Return);
  EXPECT_EQ(invoiceField(8, "codfor").toInt(), 7);
  EXPECT_EQ(invoiceCounter(), 8);
  EXPECT_TRUE(entry->Command5->isEnabled());
  // A counter-invoice with a line is kept when its window closes.
  addInvoiceLine(8, 1, "A", 2, 2, 1.5, 3, "22");
  entry->close();

  addRow("tipodoc", {{"coddoc", "FATTACQDIFF"}, {"dscdoc", "Fattura differita fornitore"}, {"numeratore", "AF"},
                     {"posi", "A"}, {"maga", "NO"}});
  ASSERT_TRUE(data.exec("UPDATE testaof SET tipodoc = 'FATTACQDIFF' WHERE numero = 8"));
  entry = openInvoice(8);
  ASSERT_NE(entry, nullptr);
  entry->lineClicked(-1);
  ASSERT_FALSE(app.msgs().shown().isEmpty());
  EXPECT_EQ(app.msgs().shown().last().text,
            QStringLiteral("ATTENZIONE !!!! Controfattura Differita non modificabile. Cancellarla e modificare le "
                           "Bolle  ..."));
}

// Two users shown the same proposed number: the one who saves second is
// refused with the used number's sentence and offered the next free
// number, under which the supplier confirmed again writes the header; the
// first user's counter-invoice keeps its supplier and its lines.
TEST_F(CounterInvoiceFormsTest, ANumberAnotherUserTookIsRefusedAndTheNextProposed) {
  setInvoiceCounter(1);
  auto* front = open<ord09>("ord09");
  ASSERT_NE(front, nullptr);
  test::click(front->Command2);
  auto* entry = find<ord11>("ord11");
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->numerw->text(), "2");

  std::unique_ptr<db::Database> otherUser = db::Database::open(data.path(), data.schema());
  ASSERT_TRUE(otherUser);
  ASSERT_EQ(saveCounterInvoiceHeader(*otherUser, {invoiceKey(2), 0, 7, QStringLiteral("FORNITURE"),
                                                  QStringLiteral("FATTACQIMM"), QDate(2012, 4, 30)}),
            CounterInvoiceHeaderOutcome::Created);
  otherUser.reset();
  addInvoiceLine(2, 1, "A", 1, 1, 2, 2, "20");

  app.msgs().clear();
  test::enterText(entry->codforw, QStringLiteral("8"));
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgCounterInvoiceNumberUsed});
  EXPECT_EQ(entry->numerw->text(), "3");
  EXPECT_FALSE(entry->Command5->isEnabled());
  EXPECT_EQ(invoiceField(2, "codfor").toInt(), 7) << "the first user's counter-invoice stays his";
  test::enterText(entry->codforw, QStringLiteral("8"));
  EXPECT_EQ(invoiceField(3, "codfor").toInt(), 8);
  EXPECT_EQ(invoiceCounter(), 3);
  EXPECT_TRUE(entry->Command5->isEnabled());
  EXPECT_EQ(entry->invoice().number, 3);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordinif WHERE bnumer = 2"), 1);

  // A supplier no card has is refused; the header keeps its own.
  app.msgs().clear();
  test::enterText(entry->codforw, QStringLiteral("99"));
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgSupplierUnknown});
  EXPECT_EQ(invoiceField(3, "codfor").toInt(), 8);
}

// The import and the confirmation work on the counter-invoice, type and
// supplier the entry shows when it opens them, whatever another form left
// in the working state meanwhile.
TEST_F(CounterInvoiceFormsTest, TheImportAndTheConfirmationWorkOnTheCounterInvoiceTheEntryShows) {
  addInvoice(9);
  addInvoiceLine(9, 1, "A", 1, 1, 2, 2, "20");
  ord11* entry = openInvoice(9);
  ASSERT_NE(entry, nullptr);
  const QString shown = entry->desforw->text();  // the supplier's card's name
  ASSERT_TRUE(shown.startsWith("FORNITURE ALIMENTARI")) << shown.toStdString();
  const auto elsewhere = [this] {
    WorkingState& ws = app.ws();
    ws.numsel = QStringLiteral("XX");
    ws.docsel = QStringLiteral("FATTACQDIFF");
    ws.forsel = 99;
    ws.dforsel = QStringLiteral("ALTRO FORNITORE");
  };
  elsewhere();
  entry->importoBolle();
  auto* import = find<ord05a>("ord05a");
  ASSERT_NE(import, nullptr);
  EXPECT_EQ(import->windowTitle(), "Importa Bolle Fornitori. Fornitore : " + shown.leftJustified(45));
  import->close();

  elsewhere();
  entry->conferma();
  auto* confirmation = find<ord04b>("ord04b");
  ASSERT_NE(confirmation, nullptr);
  EXPECT_EQ(confirmation->numordw->text(), "9");
  EXPECT_EQ(confirmation->annordw->text(), "2012");
  elsewhere();
  confirmation->numbow->setText(QStringLiteral("456"));
  confirmation->datbolw->setText(QStringLiteral("18/04/2012"));
  app.msgs().clear();
  confirmation->conferma();
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgCounterInvoiceMade});
  EXPECT_EQ(invoiceField(9, "codfor").toInt(), 7);
  EXPECT_EQ(invoiceField(9, "dscfornitore").toString(), shown.left(45));
  EXPECT_EQ(invoiceField(9, "tipodoc").toString().trimmed(), "FATTACQIMM");
  EXPECT_EQ(invoiceField(9, "numfa").toInt(), 456);
}

// "Arrotond." is a box of the confirmation: a rounding typed and the window
// left asks first; No keeps the window with the rounding, Yes leaves with
// nothing stored. Confirmed, the rounding is stored with the invoice and the
// window closes without a question.
TEST_F(CounterInvoiceFormsTest, ARoundingTypedInTheConfirmationIsAskedAboutUntilItIsStored) {
  addInvoice(9);
  addInvoiceLine(9, 1, "A", 6, 4, 2, 8, "20");
  ord04b* confirmation = openConfirmation(9);
  ASSERT_NE(confirmation, nullptr);
  EXPECT_FALSE(confirmation->holdsUnsavedEdit()) << "opened, nothing typed";
  test::typeKeys(confirmation->arrow, QStringLiteral("0,50"));
  EXPECT_TRUE(confirmation->holdsUnsavedEdit());

  app.msgs().clear();
  app.msgs().answer(MsgAnswer::No);
  EXPECT_FALSE(confirmation->close());
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgConfirmExit});
  ASSERT_EQ(find<ord04b>("ord04b"), confirmation);
  EXPECT_EQ(confirmation->arrow->text(), "0,50");

  app.msgs().clear();
  app.msgs().answer(MsgAnswer::Yes);
  EXPECT_TRUE(confirmation->close());
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgConfirmExit});
  EXPECT_EQ(find<ord04b>("ord04b"), nullptr);
  EXPECT_TRUE(invoiceField(9, "arro").isNull()) << "nothing stored";
  EXPECT_TRUE(invoiceField(9, "numfa").isNull());

  confirmation = openConfirmation(9);
  ASSERT_NE(confirmation, nullptr);
  test::typeKeys(confirmation->arrow, QStringLiteral("0,50"));
  confirmation->numbow->setText(QStringLiteral("456"));
  confirmation->datbolw->setText(QStringLiteral("18/04/2012"));
  app.msgs().clear();
  confirmation->conferma();
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgCounterInvoiceMade}) << "closed without a question";
  EXPECT_EQ(find<ord04b>("ord04b"), nullptr);
  EXPECT_EQ(invoiceField(9, "arro").toDouble(), 0.5);
  EXPECT_EQ(invoiceField(9, "numfa").toInt(), 456);
}

// The supplier's name typed in the entry and the program left: the question
// names the counter-invoice held.
TEST_F(CounterInvoiceFormsTest, TheQuestionOnLeavingNamesTheCounterInvoiceHeld) {
  addInvoice(9);
  ord11* entry = openInvoice(9);
  ASSERT_NE(entry, nullptr);
  test::typeKeys(entry->dataw, QStringLiteral("21/04/2012"));
  EXPECT_FALSE(entry->holdsUnsavedEdit()) << "the date is handed on, never saved with the header";
  test::typeKeys(entry->desforw, QStringLiteral("ALTRO NOME"));
  ASSERT_TRUE(entry->holdsUnsavedEdit());
  EXPECT_EQ(askedOnLeavingTheProgram(),
            leavingQuestionNaming(QStringLiteral("Controfattura 9/2012")));
}

// The finishing dialog counts the goods received (4 + 4 of 6 + 4 ordered)
// and shows the rates its lines have: the transport code's slot, taken by
// expenses of 0, is no row of it.
TEST_F(CounterInvoiceFormsTest, TheConfirmationCountsTheQuantitiesReceivedAndShowsOnlyTheLinesRates) {
  app.ws().ivatrasp = "22";
  addInvoice(9);
  addInvoiceLine(9, 1, " Rif.Bolla nr. 3", 0, 0, 0, 0, "0");
  addInvoiceLine(9, 2, "A", 6, 4, 2, 8, "20");
  addInvoiceLine(9, 3, "B", 4, 4, 1, 4, "20");
  ord04b* confirmation = openConfirmation(9);
  ASSERT_NE(confirmation, nullptr);
  EXPECT_EQ(confirmation->quantiw->text(), "8,00");
  EXPECT_EQ(confirmation->ivaw[0]->text(), "20");
  EXPECT_EQ(confirmation->impow[0]->text(), "12,00");
  EXPECT_EQ(confirmation->impsw[0]->text(), "2,40");
  for (int k = 1; k < confirmation->ivaw.size(); ++k) {
    EXPECT_EQ(confirmation->ivaw[k]->text(), QString()) << "row " << k + 1;
    EXPECT_EQ(confirmation->impow[k]->text(), QString()) << "row " << k + 1;
    EXPECT_EQ(confirmation->impsw[k]->text(), QString()) << "row " << k + 1;
  }
  EXPECT_EQ(confirmation->totalew->text(), "14,40");

  // Expenses at the transport code are a row of their own once they are some.
  confirmation->spesew->setText(QStringLiteral("10"));
  confirmation->spesew->setFocus();
  QTest::keyClick(confirmation->spesew, Qt::Key_Return);
  EXPECT_EQ(confirmation->ivaw[1]->text(), "22");
  EXPECT_EQ(confirmation->impow[1]->text(), "10,00");
  EXPECT_EQ(confirmation->impsw[1]->text(), "2,20");
}

TEST_F(CounterInvoiceFormsTest, BlockingMakesTheMarkerBlinkAndUnblockingStopsIt) {
  addInvoice(9);
  auto* entry = openInvoice(9);
  ASSERT_NE(entry, nullptr);
  app.msgs().answer(MsgAnswer::Yes);
  entry->bloccaSblocca();
  EXPECT_TRUE(entry->blocked());
  const bool shown = entry->cmd7->isVisibleTo(entry);
  entry->tick();
  EXPECT_NE(entry->cmd7->isVisibleTo(entry), shown) << "the marker blinks";
  app.msgs().answer(MsgAnswer::Yes);
  entry->bloccaSblocca();
  EXPECT_FALSE(entry->blocked());
  EXPECT_FALSE(entry->cmd7->isVisibleTo(entry));
  // A locked counter-invoice asks twice before it goes; No to the second keeps it.
  app.msgs().answer(MsgAnswer::Yes);
  entry->bloccaSblocca();
  app.msgs().answer(MsgAnswer::Yes);
  app.msgs().answer(MsgAnswer::No);
  entry->cancellaFattura();
  EXPECT_EQ(count("SELECT COUNT(*) FROM testaof WHERE numero = 9"), 1);
}

TEST_F(CounterInvoiceFormsTest, APrintedPageHolds42RowsAndTheTotalsNeverStandOverRows) {
  struct Case {
    int lines;
    int pages;
    int totalsPage;
  } cases[] = {{42, 2, 2}, {43, 2, 2}, {36, 1, 1}, {38, 2, 2}};
  for (const Case& c : cases) {
    ASSERT_TRUE(data.exec("DELETE FROM ordinif"));
    addInvoice(100 + c.lines);
    for (int k = 1; k <= c.lines; ++k)
      addInvoiceLine(100 + c.lines, k, QStringLiteral("R%1").arg(k), 1, 1, 2, 2, "20");
    PrintRecorder recorder;
    const print::PrintedDocument doc = counterInvoicePrintDocument(data, invoiceKey(100 + c.lines), {});
    ASSERT_TRUE(print::printDocument(recorder, print::counterInvoiceLayout(), doc, {}));
    EXPECT_EQ(recorder.pageCount(), c.pages) << c.lines;
    const PrintItem* row42 = c.lines >= 42 ? recorder.find(QStringLiteral("R42"), true) : nullptr;
    if (row42) {
      EXPECT_EQ(row42->page, 1) << c.lines;
    }
    const PrintItem* totals = recorder.find(QStringLiteral("Consegnato"), true);
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->page, c.totalsPage) << c.lines;
    // The totals are the stored lines': 2,00 a line at 20 %.
    EXPECT_NE(recorder.find(QString::fromLatin1(c.lines == 42 ? "84,00" : c.lines == 43 ? "86,00"
                                                : c.lines == 36 ? "72,00" : "76,00"), true),
              nullptr)
        << c.lines;
  }
}

// A counter-invoice confirmed with transport and discounts prints the
// figures it holds beside its lines' sums; the goods discount of a line,
// the final cost of its reference line and every total stand in their own
// cells, readable.
// The final cost prints as the line editor shows it, to the thousandth,
// its trailing zeros dropped; a whole cost prints without decimals.
TEST_F(CounterInvoiceFormsTest, TheFinalCostPrintsToTheThousandth) {
  addInvoice(14);
  struct Case {
    double cost;
    const char* printed;
  } cases[] = {{0.577, "0,577"}, {12.5, "12,5"}, {0.61, "0,61"}, {3, "3"}, {1.2345, "1,235"}};
  int bns = 0;
  for (const Case& c : cases) {
    ++bns;
    addInvoiceLine(14, bns, QStringLiteral("C%1").arg(bns), 1, 1, c.cost, c.cost, "22");
  }
  PrintRecorder recorder;
  ASSERT_TRUE(print::printDocument(recorder, print::counterInvoiceLayout(),
                                   counterInvoicePrintDocument(data, invoiceKey(14), {}), {}));
  bns = 0;
  for (const Case& c : cases) {
    const PrintItem* code = recorder.find(QStringLiteral("C%1").arg(++bns), true);
    ASSERT_NE(code, nullptr) << c.printed;
    QString finalCost;
    for (const PrintItem& item : recorder.items())
      if (item.kind == PrintItem::Kind::Text && item.y() == code->y() && item.x() >= 352 && item.x() < 380)
        finalCost = item.text.trimmed();
    EXPECT_EQ(finalCost, QString::fromLatin1(c.printed));
  }
}

TEST_F(CounterInvoiceFormsTest, AConfirmedCounterInvoicePrintsItsOwnFiguresInTheirCells) {
  addInvoice(12);
  ASSERT_TRUE(data.exec("UPDATE testaof SET spese = 12.5, sconto1 = 5, sconto2 = 0, arro = 0, iva01 = '22', "
                        "imp01 = 251.8, ims01 = 26.22, totimp = 251.8, totiva = 26.22, totale = 278.02, "
                        "fl1ts = 'E', fl2ts = 'F' WHERE numero = 12"));
  addInvoiceLine(12, 1, " Rif.Ordine nr. 4", 0, 0, 0, 0, "0");
  addInvoiceLine(12, 2, "A", 394, 394, 0.61, 240.34, "22", QStringLiteral("10+1"));
  addInvoiceLine(12, 3, "B", 1, 1, 1.6, 1.6, "22");
  PrintRecorder recorder;
  const print::PrintedDocument doc = counterInvoicePrintDocument(data, invoiceKey(12), {});
  ASSERT_TRUE(print::printDocument(recorder, print::counterInvoiceLayout(), doc, {}));
  for (const char* figure : {"10+1", "251,80", "26,22", "278,02", "12,50", "TOTALE FATTURA", "Consegnato"})
    EXPECT_NE(recorder.find(QString::fromLatin1(figure), true), nullptr) << figure;
  // The reference line prints its text alone: no code, no row of zeros.
  const PrintItem* reference = recorder.find(QStringLiteral("Rif.Ordine nr. 4"), true);
  ASSERT_NE(reference, nullptr);
  for (const PrintItem& item : recorder.items())
    if (item.kind == PrintItem::Kind::Text && item.y() == reference->y() && item.page == reference->page)
      EXPECT_EQ(item.text.trimmed(), "Rif.Ordine nr. 4") << "at " << item.x();
  for (const PrintItem& item : recorder.items())
    EXPECT_NE(item.text.trimmed(), "0,") << "at " << item.x() << "," << item.y();
  // The VAT summary names its code, under the confirmed figures' heading.
  bool summarised = false;
  for (const PrintItem& code : recorder.findAll(QStringLiteral("22"), true)) summarised |= code.y() > 478;
  EXPECT_TRUE(summarised);
  // Every total stays left of the next cell: 395,00 received in "Quantità =".
  const PrintItem* received = recorder.find(QStringLiteral("395,00"), true);
  ASSERT_NE(received, nullptr);
  EXPECT_LE(received->x() + received->width, 140);
  for (const char* figure : {"278,02", "251,80"})
    for (const PrintItem& item : recorder.findAll(QString::fromLatin1(figure), true))
      EXPECT_LE(item.x() + item.width, 430) << figure;

  // Not yet confirmed: the lines' sums alone.
  addInvoice(13);
  addInvoiceLine(13, 1, "A", 1, 1, 2, 2, "22");
  PrintRecorder unconfirmed;
  ASSERT_TRUE(print::printDocument(unconfirmed, print::counterInvoiceLayout(),
                                   counterInvoicePrintDocument(data, invoiceKey(13), {}), {}));
  EXPECT_EQ(unconfirmed.find(QStringLiteral("TOTALE FATTURA"), true), nullptr);
  EXPECT_NE(unconfirmed.find(QStringLiteral("Consegnato"), true), nullptr);
}

}  // namespace
}  // namespace orva::purchase
