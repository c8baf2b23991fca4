#include "items/card/ItemRecord.h"
#include "master/customers/cli03Deletion.h"
#include "sales/deliverynotes/NoteHeaderSave.h"
#include "sales/deliverynotes/NoteLineWrite.h"
#include "sales/invoices/InvoiceLineWrite.h"

#include "sales/invoices_fixture.h"
#include "support/SecondUser.h"

namespace orva::sales {
namespace {

// A second user deletes the item or the customer of a save at the worst
// moment: right before the save's transaction begins, after whatever the
// save read before it. Either the deletion comes first and the save is
// refused as for a missing item or customer, or the save comes first and
// the deletion is refused: never a document naming what is gone.
class SaveMeetsDeletionTest : public test::InvoicesFixture {
 protected:
  void SetUp() override {
    InvoicesFixture::SetUp();
    setLastNumber(6);
    addNewItem();
  }
  // Never moved and never named: free to be deleted.
  void addNewItem() {
    addRow("articoli", {{"codart", "N"}, {"desart", "NUOVO"}, {"ivart", "04"}, {"umart", "PZ"}, {"qgia", 0.0},
                        {"qven", 0.0}, {"qacq", 0.0}, {"tipges", "M"}});
  }
  int linesOfN() {
    return count("SELECT COUNT(*) FROM bolmo WHERE articoli = 'N'") +
           count("SELECT COUNT(*) FROM fatmo WHERE articoli = 'N'");
  }
};

TEST_F(SaveMeetsDeletionTest, ALineAndTheDeletionOfItsItem) {
  // Each save answers whether it wrote, and whether it was refused as a
  // line of a missing item.
  struct Saved {
    bool written, missingItem;
  };
  const struct {
    const char* what;
    std::function<Saved()> save;
  } cases[] = {
      {"a delivery-note line",
       [&] {
         const NoteLineResult r =
             writeNoteLine(data, noteLineRequest(7, QStringLiteral("N"), {}, QStringLiteral("2"), QStringLiteral("1")));
         return Saved{r.written(), r.outcome == NoteLineOutcome::UnknownItem};
       }},
      {"an invoice line",
       [&] {
         const InvoiceLineResult r = write(line(42, QStringLiteral("N"), QStringLiteral("2"), QStringLiteral("1")));
         return Saved{r.written(), r.outcome == InvoiceLineOutcome::UnknownItem};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    items::ItemDeleteStatus deletion = items::ItemDeleteStatus::Failed;
    Saved saved{};
    {
      test::SecondUserBeforeNextBegin other(data, [&](db::Database& own) { deletion = items::deleteItem(own, "N"); });
      saved = c.save();
      ASSERT_TRUE(other.acted());
    }
    EXPECT_EQ(deletion, items::ItemDeleteStatus::Deleted);
    EXPECT_FALSE(saved.written);
    EXPECT_TRUE(saved.missingItem);
    EXPECT_EQ(linesOfN(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM articoli WHERE codart = 'N'"), 0);

    // The other way round: the line is saved first, and the item it sold
    // is no longer deleted.
    addNewItem();
    ASSERT_TRUE(c.save().written);
    EXPECT_NE(items::deleteItem(data, "N"), items::ItemDeleteStatus::Deleted);
    EXPECT_EQ(count("SELECT COUNT(*) FROM articoli WHERE codart = 'N'"), 1);
    ASSERT_TRUE(data.exec("DELETE FROM bolmo WHERE articoli = 'N'") && data.exec("DELETE FROM fatmo WHERE articoli = 'N'") &&
                data.exec("DELETE FROM articoli WHERE codart = 'N'"));
    addNewItem();
  }
}

TEST_F(SaveMeetsDeletionTest, ANoteHeaderAndTheDeletionOfItsCustomer) {
  master::ListedCustomerDeletion deletion = master::ListedCustomerDeletion::Failed;
  NoteHeaderRequest r;
  r.key = note(0);
  r.state = QStringLiteral("B");
  r.fields.set(QStringLiteral("cliente"), 6).set(QStringLiteral("dsccliente"), QStringLiteral("VERDI SPA"));
  NoteHeaderResult header;
  {
    test::SecondUserBeforeNextBegin other(data,
                                          [&](db::Database& own) { deletion = master::deleteListedCustomer(own, 6); });
    header = saveNoteHeader(data, r);
    ASSERT_TRUE(other.acted());
  }
  EXPECT_EQ(deletion, master::ListedCustomerDeletion::Deleted);
  EXPECT_EQ(header.outcome, NoteHeaderOutcome::CustomerMissing);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte WHERE cliente = 6"), 0);
  EXPECT_EQ(lastNumber(), 6);

  // Saved first, the note keeps its customer from being deleted.
  ASSERT_TRUE(saveNoteHeader(data, [&] {
                NoteHeaderRequest five = r;
                five.fields.set(QStringLiteral("cliente"), 5);
                return five;
              }()).saved());
  EXPECT_EQ(master::deleteListedCustomer(data, 5), master::ListedCustomerDeletion::InUse);
}

}  // namespace
}  // namespace orva::sales
