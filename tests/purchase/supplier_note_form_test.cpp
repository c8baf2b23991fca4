#include <QLineEdit>
#include <QPushButton>

#include "platform/format/ItalianDate.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/notes/ReceivedLineEditor.h"
#include "purchase/notes/ord02b.h"
#include "purchase/receipts_fixture.h"
#include "support/UserKeys.h"

namespace orva::purchase {
namespace {

// One recorded note in its window, opened as the note list opens it.
class SupplierNoteFormTest : public test::ReceiptsFixture {
 protected:
  static inline const QDate kNoteDate = QDate(2012, 4, 20);

  void SetUp() override {
    ReceiptsFixture::SetUp();
    addRow("utenti", {{"codutente", kCompany}, {"dscutente", "ORVA DEMO SRL DISTRIBUZIONE ALIMENTARE"}});
    logIn();
  }
  void TearDown() override { app.ctx().forms().closeAll(); }

  // Order `number` of `company` with note "B-12" of 20/04/2012 recorded.
  void addNote(int32_t number, int company = kCompany, const QString& fl2ts = QStringLiteral("B")) {
    addOrder(number, "E", fl2ts, "DDTACQ");
    ASSERT_TRUE(data.exec("UPDATE testao SET codutente = ?, numbol = 'B-12', datbol = ?, anno = ? WHERE numero = ?",
                          {company, kNoteDate, company == kCompany ? kYear : 2011, number}));
  }
  // The note "B-12" of 20/04/2012 as the note list hands it.
  ord02b* open(int32_t order = 0) {
    return app.ctx().forms().show<ord02b>(QStringLiteral("ord02b"),
                                          SupplierNoteOpening{kCompany, kYear, order, QStringLiteral("B-12"), kNoteDate});
  }
};

TEST_F(SupplierNoteFormTest, FindsTheCompanysNoteAndLoadsItsSupplierWithoutChangingTheYear) {
  addNote(70, 2);  // another company's note of the same number and date, a year before
  addNote(71);
  addLine(71, 1, "A", 10, 8.0, 1.5);
  addLine(71, 2, "B", 4, 4.0, 2.0);
  ord02b* f = open();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->order().number, 71);
  EXPECT_EQ(f->numerw->text(), "71");
  EXPECT_EQ(f->numbolw->text(), "B-12");
  EXPECT_EQ(f->datbolw->text(), "20/04/2012");
  EXPECT_TRUE(f->numbolw->isVisibleTo(f));
  EXPECT_FALSE(f->numfaw->isVisibleTo(f)) << "no invoice recorded";
  EXPECT_EQ(f->cittaw->text(), "ROMA");
  EXPECT_EQ(app.ws().annolav, kYear);
  EXPECT_EQ(f->totcow->text(), "14,00");
  EXPECT_EQ(f->qcow->text(), "12,00");

  test::enterText(f->riforw, QStringLiteral("RIF-9"));
  EXPECT_EQ(orderField(71, "rifor").toString(), "RIF-9");
  EXPECT_EQ(orderField(71, "numbol").toString(), "B-12") << "the note's own data is never written back";
}

// A box of the header typed and the program left: the question names the
// order the note is recorded on, as the note's line editor names it; the
// boxes that only show what the order records ask nothing.
TEST_F(SupplierNoteFormTest, TheQuestionOnLeavingNamesTheOrderTheNoteIsRecordedOn) {
  addNote(71);
  addLine(71, 1, "A", 10, 8.0, 1.5);
  ord02b* f = open();
  ASSERT_NE(f, nullptr);
  test::typeKeys(f->numbolw, QStringLiteral("B-99"));
  EXPECT_FALSE(f->holdsUnsavedEdit()) << "the note's number is the order's record, never saved here";
  test::typeKeys(f->riforw, QStringLiteral("RIF-9"));
  ASSERT_TRUE(f->holdsUnsavedEdit());
  EXPECT_EQ(askedOnLeavingTheProgram(), leavingQuestionNaming(QStringLiteral("Bolla Fornitore  Ordine 71/2012")));
  EXPECT_EQ(f->riforw->text(), "RIF-9");
}

TEST_F(SupplierNoteFormTest, CancellingTakesTheGoodsOutUnlessTheNoteIsInvoiced) {
  struct Case {
    const char* state;
    MsgAnswer answer;
    const char* stock;
    const char* fl2ts;
    QStringList messages;
  } cases[] = {
      {"B", MsgAnswer::No, "100.0000", "B", {kAskNoteDelete}},
      {"B", MsgAnswer::Yes, "92.0000", "O", {kAskNoteDelete}},
      {"F", MsgAnswer::Yes, "100.0000", "F", {kAskNoteDelete, kMsgSupplierNoteInvoiced}},
  };
  int32_t number = 80;
  for (const Case& c : cases) {
    ASSERT_TRUE(data.exec("UPDATE articoli SET qgia = 100 WHERE codart = 'A'"));
    ASSERT_TRUE(data.exec("DELETE FROM testao"));
    addNote(++number, kCompany, QString::fromLatin1(c.state));
    addLine(number, 1, "A", 10, 8.0, 1.5);
    app.msgs().clear();
    app.msgs().answer(c.answer);
    ord02b* f = open();
    ASSERT_NE(f, nullptr);
    test::click(f->Command6);
    EXPECT_EQ(stockOf("A"), c.stock) << c.state;
    EXPECT_EQ(orderField(number, "fl2ts").toString(), c.fl2ts) << c.state;
    EXPECT_EQ(app.msgs().texts(), c.messages) << c.state;
    app.ctx().forms().closeAll();
  }
}

TEST_F(SupplierNoteFormTest, ThePrintKeepsItsRowsAboveTheTotalsAndClosesTheWindow) {
  addNote(90);
  for (int bns = 1; bns <= 60; ++bns) addLine(90, bns, "A", 2, 2.0, 1.256);
  ASSERT_TRUE(data.exec("UPDATE ordini SET totrig = 2.51, codafo = 'FA-1', descrizione = 'PASTA' WHERE bnumer = 90"));
  ord02b* f = open();
  ASSERT_NE(f, nullptr);
  test::click(f->Command4);
  const auto r = app.prints().lastRecorder();
  ASSERT_NE(r, nullptr);
  EXPECT_NE(r->findContaining("DDT Fornitore Nr.   B-12  Del  20/04/2012"), nullptr);
  EXPECT_NE(r->findContaining("Fornitore : FORNITURE ALIMENTARI"), nullptr);
  EXPECT_NE(r->findContaining("Rif.Ordine Nr.: 90"), nullptr);
  EXPECT_NE(r->find("1,26", true), nullptr) << "the final cost to cents";
  const QList<PrintItem> rows = r->findAll(QStringLiteral("FA-1"), true);
  ASSERT_EQ(rows.size(), 60);
  const int pages = r->pageCount();
  ASSERT_GE(pages, 2);
  for (const PrintItem& row : rows) {
    EXPECT_LE(row.at.y() - 2 + 10, 550) << "page " << row.page;
    // Rows 12 apart, 10 high.
  }
  EXPECT_EQ(rows[1].at.y() - rows[0].at.y(), 12);
  const PrintItem* totals = r->find(QStringLiteral("TOTALI"), true);
  ASSERT_NE(totals, nullptr);
  EXPECT_EQ(totals->at.y(), 552);
  EXPECT_EQ(totals->page, pages);
  EXPECT_NE(r->find(QStringLiteral("150,60"), true), nullptr) << "60 amounts of 2,51";
  EXPECT_EQ(app.ctx().forms().findAs<ord02b>(QStringLiteral("ord02b")), nullptr);
}

// A line clicked in the note opens its editor on that note's line and
// item, whatever note, line or item another form left in the working state;
// a second click moves the open editor to the other line.
TEST_F(SupplierNoteFormTest, ALineClickedOpensItsEditorOnTheNotesLine) {
  addNote(71);
  addLine(71, 1, "A", 10, 8.0, 1.5);
  addLine(71, 2, "B", 4, 4.0, 2.0);
  ord02b* f = open();
  ASSERT_NE(f, nullptr);
  WorkingState& ws = app.ws();
  ws.artsel = "A";
  f->lineClicked(1);
  auto* editor = app.ctx().forms().findAs<ReceivedLineEditor>(QStringLiteral("Ord01b"));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->lineNumber(), 2);
  EXPECT_EQ(editor->codarw->text().trimmed(), "B");
  EXPECT_EQ(editor->colliw->text().trimmed(), "4");
  f->lineClicked(0);
  editor = app.ctx().forms().findAs<ReceivedLineEditor>(QStringLiteral("Ord01b"));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->lineNumber(), 1);
  EXPECT_EQ(editor->codarw->text().trimmed(), "A");
}

}  // namespace
}  // namespace orva::purchase
