/*
 * Puts the writes of many document kinds through one shared check, expectEachRefused. A test hands
 * it the kind's tables, a function that stores a document and returns its key, and a list of
 * writes that each turn their own outcome into a Refusal. For each write the check stores the
 * document afresh, lets a second user delete it as the write begins its transaction, and then
 * reads the archive and item A's counters. The archive is not reset between the writes of one
 * test, so the storing function has to work again after a deletion. The last test follows a single
 * note through creation, deletion and the reuse of its number.
 */
#include <functional>
#include <optional>
#include <vector>

#include "documents/DocumentMessages.h"
#include "documents/DocumentStore.h"
#include "documents/kind_lines_fixture.h"
#include "purchase/counterinvoices/CounterInvoiceEntry.h"
#include "purchase/notes/SupplierNote.h"
#include "purchase/orders/SupplierOrderCommands.h"
#include "purchase/orders/SupplierOrderHeader.h"
#include "purchase/orders/SupplierOrderPicks.h"
#include "purchase/returns/ReturnPicks.h"
#include "sales/counter/CounterSale.h"
#include "sales/creditnotes/CreditNoteCommands.h"
#include "sales/deliverynotes/NoteDeletion.h"
#include "sales/invoices/InvoiceCommands.h"
#include "sales/orders/OrderDeletion.h"
#include "sales/orders/OrderPicks.h"
#include "sales/orders/OrderTotals.h"
#include "sales/sheets/DeliverySheet.h"
#include "sales/sheets/GenericSheet.h"
#include "support/SecondUser.h"

namespace orva {
namespace deleted_meanwhile_test {

using documents::DocumentKey;
using documents::DocumentTables;
using documents::kMsgDocumentGone;

// How a write came out: refused as a document gone, and the sentence the
// kind's refusal gives (none where the window says the one sentence itself).
struct Refusal {
  // Each write sets this from its own enum, and the enumerator differs by call: mostly
  // DocumentGone, but Missing for sheets, NoDocument for received lines and counter invoice lines,
  // NoHeader for inventory deletions, and NoNote for a cancelled supplier note.
  bool gone = false;
  // A write that passes {} leaves this without a value and the sentence is not compared. An empty
  // QString would be a value: it would be compared with kMsgDocumentGone and fail.
  std::optional<QString> said;
};
// One write of a window that loaded the document, as the window makes it.
struct Write {
  // Names the write in a failure's trace. The entries pass string literals, so the pointer stays
  // valid for as long as the list is used.
  const char* what;
  // Runs after the document has been stored, not when the list is built. The lambdas capture the
  // test's locals by reference, so a number that the storing function has just set is the one they
  // use.
  std::function<Refusal()> write;
};

// Another program deletes the document between the window's reading it and
// its write: every write of a line, a header, a deletion, a discount or a
// pick, in every kind, is refused as the document gone; nothing of the
// document is in the archive afterwards (its header is not made again, no
// line stays under no header) and no stock moved.
class DeletedMeanwhileTest : public test::KindLinesFixture {
 protected:
  // The base class goes first: the UPDATE below changes supplier 7 only if that row is already in
  // the archive.
  void SetUp() override {
    KindLinesFixture::SetUp();
    // Item A in supplier 7's own list "F1", which its returns and its
    // orders' pick grid read.
    ASSERT_TRUE(data.exec("UPDATE fornitori SET codlif = 'F1' WHERE codfornitore = 7"));
    // The code F1 has to agree in several places: supplier 7's codlif above, this row's codlis,
    // the list named to writeSupplierOrderPicks, and the priceList of the held return.
    addRow("listi02", {{"codlis", "F1"},
                       {"codart", "A"},
                       {"desart", "PASTA"},
                       {"ivart", "04"},
                       {"umart", "PZ"},
                       {"cobart", 1.5},
                       {"cofart", 1.5}});
  }

  // Stores the document with one line, as the window found it; its key.
  using Make = std::function<DocumentKey()>;

  // The ASSERT lines return from this function, so a failed precondition also skips the writes
  // still to come in the list. The EXPECT lines after the write let the loop go on to the next
  // one.
  void expectEachRefused(const DocumentTables& tables, const Make& make, const std::vector<Write>& writes) {
    for (const Write& w : writes) {
      // Every write fails on the same lines of this loop, so without the trace a failure would not
      // tell which write it belongs to.
      SCOPED_TRACE(w.what);
      // Stored inside the loop because the previous round ended with the document deleted. The key
      // is taken anew each time, since some kinds learn their number only from the write that
      // creates the document.
      const DocumentKey key = make();
      documents::DocumentStore store(data, tables);
      // This check and the next keep the later ones meaningful: a document that was never stored,
      // or had no lines, would also leave no header and no lines behind.
      ASSERT_TRUE(store.headerExists(key));
      ASSERT_GT(linesOf(tables, key), 0);
      // Taken after the document is stored, so that whatever its own line moved is part of the
      // baseline. deleteWhole removes only the rows of the document, so a difference at the end
      // comes from the refused write.
      const QString stock = stockState();
      bool deleted = false;
      Refusal refusal;
      {
        // The deletion runs while w.write() is under way, so the locals it captures are still
        // alive. The block ends the second user's life before the checks below read the archive.
        test::SecondUserBeforeNextBegin other(data,
                                              [&](db::Database& own) { deleted = deleteWhole(own, tables, key); });
        refusal = w.write();
        // A write that turned back before beginning a transaction would not have met the deletion,
        // and its refusal would prove nothing about a document deleted in between.
        ASSERT_TRUE(other.acted());
      }
      // Separate from acted(): that one says the second user's function ran, this one that both
      // deletions and the commit succeeded.
      EXPECT_TRUE(deleted);
      EXPECT_TRUE(refusal.gone);
      if (refusal.said) EXPECT_EQ(*refusal.said, kMsgDocumentGone);
      EXPECT_FALSE(store.headerExists(key)) << "made again";
      EXPECT_EQ(linesOf(tables, key), 0) << "a line under no header";
      EXPECT_EQ(stockState(), stock) << "stock moved";
    }
  }

  // A line of goods received into `document`, by its editor.
  Refusal receivedLineGone(purchase::ReceivedDocument document) {
    // One writer serves supplier orders and counter invoices. The same document value picks the
    // request and the wording of the message, so the two cannot drift apart.
    const purchase::ReceivedEntryResult r = purchase::writeReceivedEntry(data, receivedLine(document));
    return {r.outcome == purchase::ReceivedEntryOutcome::NoDocument, purchase::receivedEntryMessage(r, document)};
  }

  // The other program's deletion: header and lines, in one transaction.
  static bool deleteWhole(db::Database& own, const DocumentTables& tables, const DocumentKey& key) {
    // Works straight on the tables and not through the kind's own deletion, so it gives back no
    // stock and no number. That is why the counters must be unchanged afterwards, and why one
    // function can serve every kind.
    db::Transaction tx(own);
    documents::DocumentStore store(own, tables);
    // The && stops at the first step that fails: commit is then not reached, the transaction ends
    // uncommitted, and the caller sees false.
    return store.deleteLines(key) && store.deleteHeader(key) && tx.commit();
  }
  // Counts by the document's key without asking for its header, so that a line written after the
  // header was deleted still shows up.
  int linesOf(const DocumentTables& tables, const DocumentKey& key) {
    int n = 0;
    for (auto rs = documents::DocumentStore(data, tables).lines(key); !rs.eof(); rs.moveNext()) ++n;
    return n;
  }
  // Item A's counters and its first barcode's: what any line moves.
  QString stockState() {
    // The bars keep neighbouring values apart: 1 and 23 give "1|23", 12 and 3 give "12|3", where
    // plain joining would give "123" for both. IFNULL is needed because in SQL a NULL operand
    // makes the whole joined text NULL, and two different states would then compare equal.
    return value("SELECT qgia || '|' || qven || '|' || IFNULL(valgia, '') FROM articoli WHERE codart = 'A'")
               .toString() +
           value("SELECT '|' || egia || '|' || even FROM codean WHERE eanare = '8000000000017'").toString();
  }
};

TEST_F(DeletedMeanwhileTest, CustomerOrders) {
  // Shared by the lambdas below. make sets it from each order it stores, while held and order read
  // it when a write runs; it is still 0 while the list of writes is being built.
  int32_t number = 0;
  const auto make = [&] {
    const sales::OrderLineResult first =
        sales::writeOrderLine(data, orderLine(QStringLiteral("2"), QStringLiteral("1,50")));
    // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in a
    // lambda that returns a key. If this write fails, the headerExists check in expectEachRefused
    // stops the test.
    EXPECT_TRUE(first.written());
    number = first.number;
    return DocumentKey{kCompany, kYear, number, QString()};
  };
  // The order as its window holds it, stored under its number.
  const auto held = [&] {
    sales::OrderLineRequest r = orderLine(QStringLiteral("3"), QStringLiteral("1,50"));
    // Both numbers are set: the key says which order is meant, and heldNumber says that the window
    // already has it. With heldNumber 0 a line may make its own header, as the last test shows for
    // notes.
    r.header.key.number = r.header.heldNumber = number;
    return r;
  };
  const auto order = [&] { return DocumentKey{kCompany, kYear, number, QString()}; };
  expectEachRefused(
      documents::kCustomerOrders, make,
      {{"a line",
        [&] {
          const sales::OrderLineResult r = sales::writeOrderLine(data, held());
          return Refusal{r.outcome == sales::OrderLineOutcome::DocumentGone, sales::orderLineRefusal(r).message};
        }},
       {"its header",
        [&] {
          const sales::OrderHeaderResult r = sales::saveOrderHeader(data, held().header);
          return Refusal{r.outcome == sales::OrderHeaderOutcome::DocumentGone,
                         sales::orderHeaderRefusal(r.outcome).message};
        }},
       {"a line's deletion",
        [&] {
          return Refusal{sales::deleteOrderLine(data, order(), 1).gone, {}};
        }},
       {"the discount on its lines",
        [&] {
          return Refusal{sales::applyOrderDiscount(data, order(), Currency::fromInt(10)).gone, {}};
        }},
       {"its deletion",
        [&] {
          return Refusal{sales::deleteOrder(data, order()).gone, {}};
        }},
       {"a pick", [&] {
          const items::PicksRun r = sales::writeOrderPicks(data, held(), {kCompany, 5, QStringLiteral("01"), 0},
                                                           {{QStringLiteral("A"), QString(), Currency::fromInt(2)}});
          return Refusal{r.outcome == items::PickOutcome::DocumentGone, {}};
        }}});
}

TEST_F(DeletedMeanwhileTest, DeliveryNotes) {
  // The number is asked for and not drawn, so the key is the same in every round, and note 7 is
  // stored again after each deletion.
  const auto make = [&] {
    EXPECT_TRUE(sales::writeNoteLine(data, noteLineRequest(7, "A", "8000000000017", "2", "1")).written());
    return note(7);
  };
  expectEachRefused(
      documents::kDeliveryNotes, make,
      {{"a line",
        [&] {
          const sales::NoteLineResult r =
              sales::writeNoteLine(data, noteLineRequest(7, "A", "8000000000017", "3", "1"));
          return Refusal{r.outcome == sales::NoteLineOutcome::DocumentGone, sales::noteLineRefusal(r).message};
        }},
       {"its header",
        [&] {
          // Only the header of this request is passed on. The item, quantity and price are there
          // because the helper wants them, and they have no bearing on the result.
          const sales::NoteHeaderResult r = sales::saveNoteHeader(data, noteLineRequest(7, "A", "", "1", "1").header);
          return Refusal{r.outcome == sales::NoteHeaderOutcome::DocumentGone, sales::noteHeaderMessage(r.outcome)};
        }},
       {"a line's deletion",
        [&] {
          // This call and the two after it are given the bare key and no request with a
          // heldNumber, so they can learn that the note is gone only from the archive.
          const sales::NoteChange r = sales::deleteNoteLine(data, note(7), "B", "SI", 1);
          return Refusal{r == sales::NoteChange::DocumentGone, sales::noteChangeMessage(r)};
        }},
       {"its deletion",
        [&] {
          const sales::NoteChange r = sales::deleteNote(data, note(7), "B", "SI");
          return Refusal{r == sales::NoteChange::DocumentGone, sales::noteChangeMessage(r)};
        }},
       {"its block", [&] {
          const sales::NoteChange r = sales::toggleNoteBlock(data, note(7));
          return Refusal{r == sales::NoteChange::DocumentGone, sales::noteChangeMessage(r)};
        }}});
}

TEST_F(DeletedMeanwhileTest, Invoices) {
  const auto make = [&] {
    written(line(42, "A", "2", "1"));
    return invoice(42);
  };
  expectEachRefused(
      documents::kInvoices, make,
      {{"a line",
        [&] {
          const sales::InvoiceLineResult r = write(line(42, "A", "3", "1"));
          return Refusal{r.outcome == sales::InvoiceLineOutcome::DocumentGone, sales::invoiceLineRefusal(r).message};
        }},
       {"its header",
        [&] {
          const sales::InvoiceHeaderOutcome r = sales::saveInvoiceHeader(data, line(42, "A", "1", "1").header);
          return Refusal{r == sales::InvoiceHeaderOutcome::DocumentGone, sales::invoiceHeaderMessage(r)};
        }},
       {"a line's deletion",
        [&] {
          // The result is a struct here and for the deletion and the lock, but the bare enum for
          // the annulment. All four are compared with the same InvoiceChange::DocumentGone.
          return Refusal{
              sales::deleteInvoiceLine(data, invoice(42), 1, "SI", {}).change == sales::InvoiceChange::DocumentGone,
              {}};
        }},
       {"its deletion",
        [&] {
          return Refusal{sales::deleteInvoice(data, invoice(42), "SI").change == sales::InvoiceChange::DocumentGone,
                         {}};
        }},
       {"its annulment",
        [&] {
          return Refusal{sales::annulInvoice(data, invoice(42), "SI") == sales::InvoiceChange::DocumentGone, {}};
        }},
       {"its lock", [&] {
          return Refusal{sales::toggleInvoiceLock(data, invoice(42)).change == sales::InvoiceChange::DocumentGone, {}};
        }}});
}

TEST_F(DeletedMeanwhileTest, CreditNotes) {
  const auto make = [&] {
    EXPECT_TRUE(
        sales::writeCreditNoteLine(data, creditNoteLine(QStringLiteral("2"), QStringLiteral("1,50"))).written());
    return creditNote(11);
  };
  const auto held = [&] {
    sales::CreditNoteLineRequest r = creditNoteLine(QStringLiteral("1"), QStringLiteral("1,50"));
    // Has to be the number under which make's line is stored, the one creditNote(11) looks up:
    // together they make this request a further line of that note and not the first line of a new
    // one.
    r.header.heldNumber = 11;
    return r;
  };
  // The invoices' tables are meant: credit notes are stored in them too, and headerExists and
  // linesOf find note 11 there by its key.
  expectEachRefused(
      documents::kInvoices, make,
      {{"a line",
        [&] {
          const sales::CreditNoteLineResult r = sales::writeCreditNoteLine(data, held());
          return Refusal{r.outcome == sales::CreditNoteLineOutcome::DocumentGone,
                         sales::creditNoteLineRefusal(r).message};
        }},
       {"a line typed in its grid",
        [&] {
          const sales::CreditNoteLineResult r =
              sales::rewriteCreditNoteGridLine(data, creditNote(11), 1,
                                               {QStringLiteral("3"), QStringLiteral("RESO"), QStringLiteral("1,50"),
                                                QStringLiteral("0"), QStringLiteral("0")});
          return Refusal{r.outcome == sales::CreditNoteLineOutcome::DocumentGone,
                         sales::creditNoteLineRefusal(r).message};
        }},
       {"a line's deletion",
        [&] {
          return Refusal{
              sales::deleteCreditNoteLine(data, creditNote(11), 1).change == sales::CreditNoteChange::DocumentGone, {}};
        }},
       {"its deletion",
        [&] {
          return Refusal{sales::deleteCreditNote(data, creditNote(11)) == sales::CreditNoteChange::DocumentGone, {}};
        }},
       {"its collection", [&] {
          return Refusal{sales::registerCreditNoteCollection(data, creditNote(11), 3, 0, QDate(2012, 4, 30)).change ==
                             sales::CreditNoteChange::DocumentGone,
                         {}};
        }}});
}

TEST_F(DeletedMeanwhileTest, CounterSales) {
  const sales::CounterCustomer customer{5, QStringLiteral("ROSSI SNC"), QStringLiteral("01")};
  // Number 0 until make stores a sale. The writes below capture this object by reference and so
  // address the sale of the current round.
  sales::CounterSale sale{true, kCompany, kYear, 0};
  // Reading and writing are two calls, as a scan needs the item's line before it can be stored.
  // Number 0 in `into` asks for a new sale; a sale that has its number gets a further line.
  const auto scan = [&](const sales::CounterSale& into) {
    const sales::ScanReading reading = sales::readScan(data, kCompany, QStringLiteral("8000000000017"), customer);
    EXPECT_EQ(reading.refusal, sales::ScanRefusal::None);
    return sales::writeScan(data, into, customer, reading.line, QDate(kYear, 4, 30), QTime(10, 15));
  };
  const auto make = [&] {
    const sales::ScanWrite w = scan({true, kCompany, kYear, 0});
    EXPECT_TRUE(w.written);
    // Without this the writes would go on addressing number 0, and the scanned line would open a
    // new sale instead of being refused.
    sale.number = w.number;
    return sale.key();
  };
  const auto gone = [](sales::SaleChange change) { return Refusal{change == sales::SaleChange::DocumentGone, {}}; };
  expectEachRefused(
      documents::kDayCounterSales, make,
      {{"a scanned line", [&] { return gone(scan(sale).refusal()); }},
       {"its header", [&] { return gone(sales::updateCounterSaleHeader(data, sale, customer, QDate(kYear, 4, 30))); }},
       {"a line changed",
        [&] {
          return gone(sales::changeSaleLine(data, sale, 1, Currency::fromInt(2), QString(), Currency::fromInt(3)));
        }},
       {"the discount on its lines",
        [&] { return gone(sales::applyOverallDiscount(data, sale, QStringLiteral("10"))); }},
       {"a line's deletion", [&] { return gone(sales::deleteSaleLine(data, sale, 1)); }},
       {"its deletion", [&] { return gone(sales::deleteCounterSale(data, sale)); }},
       {"its registration", [&] {
          // Registration answers with an enum of its own, so the helper gone, which takes a
          // SaleChange, cannot be used for it.
          return Refusal{sales::registerCounterSale(data, sale, Currency::fromInt(1), QDate(kYear, 4, 30)) ==
                             sales::RegisterOutcome::DocumentGone,
                         {}};
        }}});
}

TEST_F(DeletedMeanwhileTest, DeliverySheets) {
  const sales::SheetHeader h = marchSheet();
  DocumentKey key;
  const auto make = [&] {
    // This one call has to give the sheet its lines as well as its header: expectEachRefused
    // insists on at least one line, and nothing else here writes any before that check.
    const sales::SheetSave saved = sales::saveSheet(data, {kCompany, kYear, 0, QStringLiteral("DC")}, h);
    EXPECT_EQ(saved.outcome, sales::SheetSaveOutcome::Created);
    key = {kCompany, kYear, saved.number, QString()};
    return key;
  };
  sales::GenericDayEntry day;
  day.quantities[0] = Currency::fromInt(4);
  expectEachRefused(
      documents::kDeliverySheets, make,
      {{"its header",
        [&] {
          // The same call as in make, with the sheet's number in place of 0. The number is what
          // separates saving from creating, so a numbered sheet that has disappeared must come
          // back as Missing and not as Created.
          return Refusal{sales::saveSheet(data, {kCompany, kYear, key.number, QStringLiteral("DC")}, h).outcome ==
                             sales::SheetSaveOutcome::Missing,
                         {}};
        }},
       {"a day",
        [&] {
          return Refusal{sales::storeGenericDay(data, key, 3, 2, day) == sales::DayWrite::DocumentGone, {}};
        }},
       {"its deletion", [&] {
          return Refusal{sales::deleteSheet(data, kCompany, kYear, key.number) == sales::SheetDeletion::Missing, {}};
        }}});
}

TEST_F(DeletedMeanwhileTest, SupplierOrders) {
  const DocumentKey order{kCompany, kYear, 42, QStringLiteral("OF")};
  const auto make = [&] {
    // deleteWhole has removed order 42 by the second round, so its header row is put in again
    // before the line is written. The test for the header keeps a row that is still there from
    // being added twice.
    if (!documents::DocumentStore(data, documents::kSupplierOrders).headerExists(order))
      addRow("testao", {{"codutente", kCompany},
                        {"anno", kYear},
                        {"numero", 42},
                        {"codfor", 7},
                        {"dscfornitore", "FORNITORE"},
                        {"dataor", QDate(2012, 4, 2)},
                        {"tipodoc", "ORDFOR"},
                        {"fl1ts", " "},
                        {"fl2ts", "O"},
                        {"fl3ts", "N"}});
    purchase::SupplierLineRequest r = supplierLine();
    EXPECT_EQ(purchase::writeSupplierLine(data, r).outcome, purchase::SupplierLineOutcome::Written);
    return order;
  };
  // For the calls that return a SupplierOrderChange and no sentence. The line, header, note and
  // deletion calls have enums of their own and build their Refusal themselves.
  const auto changed = [](purchase::SupplierOrderChange c) {
    return Refusal{c == purchase::SupplierOrderChange::DocumentGone, {}};
  };
  expectEachRefused(
      documents::kSupplierOrders, make,
      {{"a line",
        [&] {
          purchase::SupplierLineRequest r = supplierLine();
          const purchase::SupplierLineResult result = purchase::writeSupplierLine(data, r);
          return Refusal{result.outcome == purchase::SupplierLineOutcome::DocumentGone,
                         purchase::supplierLineMessage(result)};
        }},
       {"a received line", [&] { return receivedLineGone(purchase::ReceivedDocument::Order); }},
       {"its header",
        [&] {
          purchase::SupplierOrderHeaderRequest r;
          r.key = order;
          r.supplier = 7;
          r.supplierName = QStringLiteral("FORNITORE");
          r.today = QDate(2012, 4, 30);
          const purchase::SupplierOrderHeaderResult result = purchase::saveSupplierOrderHeader(data, r);
          return Refusal{result.outcome == purchase::SupplierOrderHeaderOutcome::DocumentGone,
                         purchase::supplierOrderHeaderMessage(result.outcome)};
        }},
       {"the header of the note recorded on it",
        [&] {
          // The supplier's note has no key of its own in this call: it is recorded under the
          // order's key, so once the order is gone there is nothing to record it on.
          const purchase::SupplierNoteHeader h{7, QStringLiteral("FORNITORE"), QStringLiteral("RIF"), QDate(2012, 5, 2),
                                               QStringLiteral("DDTACQ")};
          return Refusal{purchase::saveSupplierNoteHeader(data, order, h, QDate(2012, 4, 30)) ==
                             purchase::SupplierNoteSave::DocumentGone,
                         {}};
        }},
       {"the cancellation of its note",
        [&] {
          // Here the vanished order is reported as NoNote, since an order that is not there has no
          // note to cancel.
          return Refusal{
              purchase::cancelSupplierNote(data, order, QDate(2012, 4, 30)) == purchase::NoteCancellation::NoNote, {}};
        }},
       {"a line's deletion", [&] { return changed(purchase::deleteSupplierLine(data, order, 1, QDate(2012, 4, 30))); }},
       {"every quantity confirmed",
        [&] { return changed(purchase::confirmAllQuantities(data, order, QDate(2012, 4, 30))); }},
       {"its lots", [&] { return changed(purchase::createOrderLots(data, order)); }},
       {"its deletion",
        [&] {
          return Refusal{purchase::deleteSupplierOrder(data, order) == purchase::SupplierOrderDeletion::DocumentGone,
                         {}};
        }},
       {"a pick", [&] {
          const items::PicksRun r = purchase::writeSupplierOrderPicks(
              data, supplierLine(), QStringLiteral("F1"), {{QStringLiteral("A"), QString(), Currency::fromInt(2)}});
          return Refusal{r.outcome == items::PickOutcome::DocumentGone, {}};
        }}});
}

TEST_F(DeletedMeanwhileTest, CounterInvoices) {
  const DocumentKey invoice{kCompany, kYear, 43, QStringLiteral("AF")};
  const auto make = [&] {
    // As with supplier orders, the header row is put back by hand once an earlier round has
    // deleted it.
    if (!documents::DocumentStore(data, documents::kCounterInvoices).headerExists(invoice))
      addRow("testaof", {{"codutente", kCompany},
                         {"anno", kYear},
                         {"numero", 43},
                         {"codfor", 7},
                         {"dscfornitore", "FORNITORE"},
                         {"dataor", QDate(2012, 4, 20)},
                         {"tipodoc", "FATTACQIMM"}});
    // The argument true asks the shared helper for the counter invoice's form of the request; the
    // supplier order test calls it without.
    purchase::SupplierLineRequest r = supplierLine(true);
    EXPECT_EQ(purchase::writeCounterInvoiceLine(data, r).outcome, purchase::CounterLineOutcome::Written);
    return invoice;
  };
  expectEachRefused(
      documents::kCounterInvoices, make,
      {{"a line",
        [&] {
          purchase::SupplierLineRequest r = supplierLine(true);
          const purchase::CounterLineResult result = purchase::writeCounterInvoiceLine(data, r);
          return Refusal{result.outcome == purchase::CounterLineOutcome::NoDocument,
                         purchase::counterLineMessage(result)};
        }},
       {"a received line", [&] { return receivedLineGone(purchase::ReceivedDocument::CounterInvoice); }},
       {"its header",
        [&] {
          const purchase::CounterInvoiceHeaderRequest r{
              invoice, 43, 7, QStringLiteral("FORNITORE"), QStringLiteral("FATTACQIMM"), QDate(2012, 4, 30)};
          return Refusal{
              purchase::saveCounterInvoiceHeader(data, r) == purchase::CounterInvoiceHeaderOutcome::DocumentGone, {}};
        }},
       {"a line's deletion",
        [&] {
          const purchase::CounterLineOutcome r =
              purchase::deleteCounterInvoiceLine(data, invoice, 1, QDate(2012, 4, 30));
          // The deletion returns a bare outcome while counterLineMessage takes a whole result, so
          // the braces build a result with that outcome and its other members at their defaults.
          return Refusal{r == purchase::CounterLineOutcome::NoDocument, purchase::counterLineMessage({r})};
        }},
       {"its block",
        [&] {
          return Refusal{purchase::toggleCounterInvoiceBlock(data, invoice) == purchase::BlockChange::NoHeader, {}};
        }},
       {"its deletion", [&] {
          return Refusal{purchase::deleteCounterInvoice(data, invoice, QDate(2012, 4, 30)) ==
                             purchase::CounterInvoiceDeletion::NoHeader,
                         {}};
        }}});
}

TEST_F(DeletedMeanwhileTest, Returns) {
  const DocumentKey key{kCompany, kYear, 12, QStringLiteral("BR")};
  const auto make = [&] {
    // The first line makes the header too, so no row is added by hand. The number in returnLine
    // has to match the 12 in key, or headerExists fails before any write is tried.
    EXPECT_TRUE(purchase::writeReturnLine(data, returnLine()).written());
    return key;
  };
  const auto held = [&] {
    purchase::ReturnLineRequest r = returnLine();
    // The number marks return 12 as already held by the window. The list matters to the picks,
    // which are given this same header: item A was put in F1 by SetUp.
    r.header.heldNumber = 12;
    r.header.priceList = QStringLiteral("F1");
    return r;
  };
  const auto changed = [](purchase::ReturnChange c) { return Refusal{c == purchase::ReturnChange::DocumentGone, {}}; };
  expectEachRefused(
      documents::kSupplierReturns, make,
      {{"a line",
        [&] {
          const purchase::ReturnLineResult r = purchase::writeReturnLine(data, held());
          return Refusal{r.outcome == purchase::ReturnLineOutcome::DocumentGone,
                         purchase::returnLineRefusal(r).message};
        }},
       {"its header",
        [&] {
          return Refusal{purchase::saveReturnHeader(data, held().header) == purchase::ReturnHeaderOutcome::DocumentGone,
                         {}};
        }},
       {"a line's deletion", [&] { return changed(purchase::deleteReturnLine(data, key, 1)); }},
       {"its deletion", [&] { return changed(purchase::deleteReturn(data, key)); }},
       {"its registration",
        [&] { return changed(purchase::registerReturnPaid(data, key, 0, QDate(2012, 4, 30)).change); }},
       {"a pick", [&] {
          const items::PicksRun r = purchase::writeReturnPicks(
              data, held().header, {{QStringLiteral("A"), QStringLiteral("8000000000017"), Currency::fromInt(1)}});
          return Refusal{r.outcome == items::PickOutcome::DocumentGone, {}};
        }}});
}

TEST_F(DeletedMeanwhileTest, Inventories) {
  const DocumentKey key{kCompany, kYear, 12, QStringLiteral("IV")};
  const auto make = [&] {
    // Makes the header together with its first counted line, under the number 12 that key names.
    EXPECT_EQ(stock::writeInventoryLine(data, inventoryLine()).outcome, stock::InventoryLineOutcome::Written);
    return key;
  };
  const auto held = [&] {
    stock::InventoryLineRequest r = inventoryLine();
    r.header.heldNumber = 12;
    return r;
  };
  expectEachRefused(documents::kInventories, make,
                    {{"a line",
                      [&] {
                        const stock::InventoryLineResult r = stock::writeInventoryLine(data, held());
                        return Refusal{r.outcome == stock::InventoryLineOutcome::DocumentGone,
                                       stock::inventoryLineRefusal(r).message};
                      }},
                     {"its header",
                      [&] {
                        const stock::InventorySave r = stock::saveInventoryHeader(data, held().header);
                        return Refusal{r == stock::InventorySave::DocumentGone, stock::inventorySaveMessage(r)};
                      }},
                     {"a count typed in its grid",
                      [&] {
                        const stock::GridChange r =
                            stock::changeCountedLine(data, key, 1, QStringLiteral("3"), QStringLiteral("1,50"));
                        return Refusal{r == stock::GridChange::DocumentGone, stock::gridChangeRefusal(r).message};
                      }},
                     {"a line's deletion",
                      [&] {
                        // The two deletions report a missing inventory as NoHeader, while the
                        // line, header and grid writes say DocumentGone.
                        return Refusal{stock::deleteInventoryLine(data, stock::kSingleItemsInventory, key, 1) ==
                                           stock::InventoryDeletion::NoHeader,
                                       {}};
                      }},
                     {"its deletion", [&] {
                        return Refusal{stock::deleteInventory(data, key) == stock::InventoryDeletion::NoHeader, {}};
                      }}});
}

// A new document is made by the window that takes its number: its first
// line makes the header, deleted or not before, and the window holds it.
TEST_F(DeletedMeanwhileTest, ANewDocumentIsMadeByItsFirstLineAndHeldFromThen) {
  sales::NoteLineRequest r = noteLineRequest(7, "A", "8000000000017", "2", "1");
  // The rest depends on this: only a window that holds no note yet may have a header made by its
  // line. The same request is used again below with the number filled in.
  ASSERT_EQ(r.header.heldNumber, 0);
  const sales::NoteLineResult first = sales::writeNoteLine(data, r);
  ASSERT_TRUE(first.written());
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte WHERE numero = 7"), 1);
  // From then on the window holds note 7: another program's deletion of it
  // is not undone by the window's next line.
  r.header.heldNumber = first.number;
  {
    // Uses the notes' own deletion where the other tests use deleteWhole, because the number has
    // to go back to the counter for the checks at the end.
    test::SecondUserBeforeNextBegin other(data, [&](db::Database& own) {
      EXPECT_EQ(sales::deleteNote(own, note(7), "B", "SI"), sales::NoteChange::Done);
    });
    EXPECT_EQ(sales::writeNoteLine(data, r).outcome, sales::NoteLineOutcome::DocumentGone);
  }
  // Counts the whole table and not only note 7, so a note made again under another number would be
  // caught as well.
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 0);
  // The other program gave the number back; the next new note takes it.
  EXPECT_EQ(lastNumber(), 6);
  // Number 0 with numberFromCounter leaves the choice to the counter. It stands at 6 after the
  // deletion, so the next note gets 6 + 1 = 7; had the number not been given back, it would get 8.
  sales::NoteLineRequest next = noteLineRequest(0, "A", "8000000000017", "1", "1");
  next.numberFromCounter = true;
  const sales::NoteLineResult taken = sales::writeNoteLine(data, next);
  ASSERT_TRUE(taken.written());
  EXPECT_EQ(taken.number, 7);
}

}  // namespace deleted_meanwhile_test
}  // namespace orva
