#include <gtest/gtest.h>

#include <functional>

#include "documents/AmountMessages.h"
#include "documents/kind_lines_fixture.h"
#include "sales/deliverynotes/NoteLineWrite.h"
#include "support/TableRows.h"

namespace orva::test {
namespace {

// A line whose amount fits, but whose goods would carry a stock counter of
// its item past what an amount holds, is refused before anything is
// written, with the sentence of an amount out of range, in every kind that
// moves stock; never as a write the archive refused.
class CountersAtTheEdgeTest : public KindLinesFixture {
 protected:
  QStringList snapshot() { return tableRows(data, {"articoli", "codean", "bolte", "bolmo", "fatte", "fatmo", "ordinif"}); }
};

TEST_F(CountersAtTheEdgeTest, AStockCounterPastTheEdgeRefusesTheLineWithTheAmountSentence) {
  const QString huge = QStringLiteral("99.999.999.999");
  struct Case {
    const char* kind;
    std::function<QString()> write;  // the refusal said, empty when written
  };
  const QList<Case> cases{
      {"delivery note",
       [&] {
         sales::NoteLineRequest r = noteLineRequest(7, QStringLiteral("A"), QStringLiteral("8000000000017"), huge,
                                                    QStringLiteral("0"));
         const sales::NoteLineResult result = sales::writeNoteLine(data, r);
         EXPECT_EQ(result.outcome, sales::NoteLineOutcome::OutOfRange);
         return sales::noteLineRefusal(result).message;
       }},
      {"invoice",
       [&] {
         const sales::InvoiceLineResult result = write(line(42, QStringLiteral("A"), huge, QStringLiteral("0")));
         EXPECT_EQ(result.outcome, sales::InvoiceLineOutcome::OutOfRange);
         return sales::invoiceLineRefusal(result).message;
       }},
      // One piece at the largest cost there is: its value would pass the
      // stock value the item holds.
      {"counter-invoice",
       [&] {
         purchase::SupplierLineRequest r = supplierLine(true);
         r.received = QStringLiteral("1");
         // VAT, base cost, three discounts, goods, ordered, levy, final cost, markup, prices.
         const QString zero = QStringLiteral("0");
         r.boxes = {QStringLiteral("04"), huge, zero, {}, {}, {}, QStringLiteral("1"), {}, huge, zero, huge, huge};
         const purchase::CounterLineResult result = purchase::writeCounterInvoiceLine(data, r);
         EXPECT_EQ(result.outcome, purchase::CounterLineOutcome::OutOfRange);
         return purchase::counterLineMessage(result);
       }},
  };
  // Item A has sold and holds goods already: the sold counter, and the
  // stock value, are where the lines would carry past the edge.
  ASSERT_TRUE(data.exec(QStringLiteral("UPDATE articoli SET qven = 5, valgia = 1000 WHERE codart = 'A'")));
  ASSERT_TRUE(data.exec(QStringLiteral("UPDATE codean SET even = 5 WHERE codare = 'A'")));
  for (const Case& c : cases) {
    const QStringList before = snapshot();
    EXPECT_EQ(c.write(), documents::kMsgAmountOutOfRange) << c.kind;
    EXPECT_EQ(snapshot(), before) << c.kind;
  }
}

}  // namespace
}  // namespace orva::test
