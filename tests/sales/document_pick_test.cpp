#include "documentforms/DocumentPick.h"
#include "sales/deliverynotes/bol04.h"
#include "sales/fat02_fixture.h"

namespace orva::test {
namespace {

// A document picked in a list opens in the entry of its kind on the key and
// type it is handed, whatever earlier forms left in the working state, and
// the working year stays the clerk's.
class DocumentPickTest : public InvoiceEntryTest {
 protected:
  void SetUp() override {
    InvoiceEntryTest::SetUp();
    written(line(42, "C", "3", "2.50", "22"));
    written(line(43, "C", "1", "7.35", "22"));
    // A credit note and a delivery note of the year before the working one.
    addRow("fatte", {{"codutente", kCompany}, {"anno", kYear - 1}, {"numero", 4}, {"codtipdoc", kCreditSeries},
                     {"tipodoc", "NCREDCLI"}, {"dataor", QDate(2011, 11, 3)}, {"cliente", 6},
                     {"dsccliente", "BIANCHI SPA"}, {"codlis", "01"}});
    addRow("bolte", {{"codutente", kCompany}, {"anno", kYear - 1}, {"numero", 9}, {"codtipdoc", kSeries},
                     {"tipodoc", "DDTVEN"}, {"cliente", 5}, {"dsccliente", "ROSSI SNC"},
                     {"dataor", QDate(2011, 12, 20)}, {"flagfa", "B"}});
  }
  // What an earlier form left behind: another document, series, type and year.
  void leftBehind() {
    WorkingState& ws = app.ws();
    ws.numsel = "ZZ";
    ws.docsel = "DDTVEN";
    ws.annodoc = 1999;
  }
  PickResult pick(const QString& type, int year, int32_t number, const QString& series = {}) {
    return openPickedDocument(app.ctx(), PickedDocument{type, year, number, series, QDate()});
  }
};

TEST_F(DocumentPickTest, EachKindOpensOnTheDocumentPickedAndTheWorkingStateStaysAsItWas) {
  leftBehind();
  ASSERT_EQ(pick("FATTIMM", kYear, 43), PickResult::Opened);
  fat02* invoice = shown();
  ASSERT_TRUE(invoice);
  EXPECT_EQ(invoice->invoiceKey().number, 43);
  EXPECT_EQ(invoice->invoiceKey().year, kYear);
  EXPECT_EQ(invoice->invoiceKey().series, kInvoiceSeries);  // the type's own, none being picked
  EXPECT_EQ(invoice->numerw->text(), "43");
  EXPECT_EQ(invoice->dataw->text(), "10/03/2012");
  EXPECT_EQ(invoice->tipnumw->text(), kInvoiceSeries);
  EXPECT_EQ(invoice->totalew->text(), "8,97");
  invoice->close();

  leftBehind();
  ASSERT_EQ(pick("NCREDCLI", kYear - 1, 4, kCreditSeries), PickResult::Opened);
  auto* credit = app.ctx().forms().findAs<sales::fat04>(QStringLiteral("fat04"));
  ASSERT_TRUE(credit);
  EXPECT_EQ(credit->noteKey().year, kYear - 1);
  EXPECT_EQ(credit->noteKey().number, 4);
  EXPECT_EQ(credit->numerw->text(), "4");
  EXPECT_EQ(credit->dataw->text(), "03/11/2011");
  EXPECT_EQ(credit->codcliw->text(), "6");
  credit->close();

  leftBehind();
  ASSERT_EQ(pick("DDTVEN", kYear - 1, 9, kSeries), PickResult::Opened);
  auto* note = app.ctx().forms().findAs<sales::bol04>(QStringLiteral("bol04"));
  ASSERT_TRUE(note);
  EXPECT_EQ(note->numerw->text(), "9");
  EXPECT_EQ(note->dataw->text(), "20/12/2011");
  EXPECT_EQ(note->codcliw->text(), "5");

  // The pick hands nothing over through the working state: the working
  // year is the clerk's, and the number and years left behind are as they
  // were; the type and series are the note's, the entry keeping them for
  // the lists that follow it.
  const WorkingState& ws = app.ws();
  EXPECT_EQ(ws.annolav, kYear);
  EXPECT_EQ(ws.annodoc, 1999);
  EXPECT_EQ(ws.docsel.trimmed(), "DDTVEN");
  EXPECT_EQ(ws.numsel.trimmed(), kSeries);
}

TEST_F(DocumentPickTest, AnOpenEntryComesToTheFrontOnTheDocumentPicked) {
  ASSERT_EQ(pick("FATTIMM", kYear, 42), PickResult::Opened);
  fat02* invoice = shown();
  ASSERT_TRUE(invoice);
  // The document it shows: raised as it stands.
  ASSERT_EQ(pick("FATTIMM", kYear, 42), PickResult::Opened);
  EXPECT_EQ(shown(), invoice);
  // Another document: the entry leaves the one it holds and opens on it.
  ASSERT_EQ(pick("FATTIMM", kYear, 43), PickResult::Opened);
  ASSERT_TRUE(shown());
  EXPECT_EQ(shown()->numerw->text(), "43");
  EXPECT_EQ(shown()->invoiceKey().number, 43);
  EXPECT_EQ(shown()->totalew->text(), "8,97");
  // Moved on by its own buttons, it opens on the next invoice of its series.
  shown()->altraFattura(-1);
  ASSERT_TRUE(shown());
  EXPECT_EQ(shown()->invoiceKey().number, 42);
}

}  // namespace
}  // namespace orva::test
