#include <gtest/gtest.h>

#include "documents/kind_lines_fixture.h"

// The VAT code a line stores is the code as `aliquote` writes it, whatever
// the clerk typed for it: a print finds its description under it, an export
// writes it, the summary files the line under it. Every kind reads a code
// of digits by its number and stores the table's code of that number ("4"
// is "04"), and a code of letters as the table spells it. One
// table over the kinds whose entry takes a typed code, each row through the
// kind's own writer.

namespace orva {
namespace stored_vat_code_test {

enum class Kind { Invoice, CreditNote, Order, DeliveryNote, Return, Inventory };

struct StoredCase {
  const char* name;
  Kind kind;
  const char* typed;
  const char* price;   // nullptr: the kind's line as it stands
  const char* stored;  // the line's `iva`
};

const StoredCase kCases[] = {
    // The credit note reads a code of digits by its number.
    {"credit_code_by_its_number", Kind::CreditNote, "4", nullptr, "04"},
    {"credit_code_as_the_table_writes_it", Kind::CreditNote, "04", nullptr, "04"},
    {"credit_unpriced_code_by_its_number", Kind::CreditNote, "4", "0", "04"},
    {"credit_code_around_blanks", Kind::CreditNote, " 22 ", nullptr, "22"},
    {"credit_letters_in_another_case", Kind::CreditNote, "es", nullptr, "ES"},
    // A number no code of digits has stays as typed (a line of a code of
    // letters an older entry stored by its number, taken back).
    {"credit_number_of_letter_codes_only", Kind::CreditNote, "0", nullptr, "0"},
    // The other kinds read it so too.
    {"invoice_code_by_its_number", Kind::Invoice, "4", nullptr, "04"},
    {"invoice_code_as_the_table_writes_it", Kind::Invoice, "04", nullptr, "04"},
    {"invoice_letters_in_another_case", Kind::Invoice, "es", nullptr, "ES"},
    {"order_code_by_its_number", Kind::Order, "4", nullptr, "04"},
    {"order_code_as_the_table_writes_it", Kind::Order, "04", nullptr, "04"},
    {"order_letters_in_another_case", Kind::Order, "es", nullptr, "ES"},
    {"note_code_by_its_number", Kind::DeliveryNote, "4", nullptr, "04"},
    {"note_code_as_the_table_writes_it", Kind::DeliveryNote, "04", nullptr, "04"},
    {"note_letters_in_another_case", Kind::DeliveryNote, "es", nullptr, "ES"},
    {"return_code_by_its_number", Kind::Return, "4", nullptr, "04"},
    {"return_code_as_the_table_writes_it", Kind::Return, "04", nullptr, "04"},
    {"return_letters_in_another_case", Kind::Return, "es", nullptr, "ES"},
    {"inventory_code_by_its_number", Kind::Inventory, "4", nullptr, "04"},
    {"inventory_code_as_the_table_writes_it", Kind::Inventory, "20", nullptr, "20"},
    {"inventory_letters_in_another_case", Kind::Inventory, "es", nullptr, "ES"},
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredVatCode : public test::KindLinesFixture, public ::testing::WithParamInterface<StoredCase> {
 protected:
  void SetUp() override {
    KindLinesFixture::SetUp();
    addRow("aliquote", {{"codali", "ES"}, {"perce", 0.0}, {"dscaliquo", "ESENTE"}});
  }

  QString typed() const { return QString::fromUtf8(GetParam().typed); }
  QString price(const QString& standing) const {
    return GetParam().price ? QString::fromLatin1(GetParam().price) : standing;
  }
  QString stored(const char* table) {
    return value(QStringLiteral("SELECT group_concat(iva, ',') FROM %1").arg(QLatin1String(table))).toString();
  }

  // The line written by the kind's writer, and the codes its lines hold.
  QString writeLine() {
    switch (GetParam().kind) {
      case Kind::Invoice: {
        sales::InvoiceLineRequest r = line(11, "A", "2", price(QStringLiteral("1,50")), typed());
        EXPECT_TRUE(write(r).written());
        return stored("fatmo");
      }
      case Kind::CreditNote: {
        sales::CreditNoteLineRequest r = creditNoteLine(QStringLiteral("2"), price(QStringLiteral("1,50")));
        r.entry.vat = typed();
        EXPECT_TRUE(sales::writeCreditNoteLine(data, r).written());
        return stored("fatmo");
      }
      case Kind::Order: {
        sales::OrderLineRequest r = orderLine(QStringLiteral("2"), price(QStringLiteral("1,50")));
        r.entry.vat = typed();
        EXPECT_TRUE(sales::writeOrderLine(data, r).outcome == sales::OrderLineOutcome::Written);
        return stored("movimenti");
      }
      case Kind::DeliveryNote: {
        sales::NoteLineRequest r = noteLineRequest(21, "A", "", "2", price(QStringLiteral("1,50")));
        r.entry.vat = typed();
        EXPECT_TRUE(sales::writeNoteLine(data, r).outcome == sales::NoteLineOutcome::Written);
        return stored("bolmo");
      }
      case Kind::Return: {
        purchase::ReturnLineRequest r = returnLine();
        r.entry.price = price(r.entry.price);
        r.entry.vat = typed();
        EXPECT_TRUE(purchase::writeReturnLine(data, r).written());
        return stored("resmo");
      }
      case Kind::Inventory: break;
    }
    stock::InventoryLineRequest r = inventoryLine();
    r.entry.cost = price(r.entry.cost);
    r.entry.vat = typed();
    EXPECT_TRUE(stock::writeInventoryLine(data, r).outcome == stock::InventoryLineOutcome::Written);
    return stored("invmo");
  }
};

TEST_P(StoredVatCode, TheLineStoresTheCodeAsTheTableWritesIt) {
  EXPECT_EQ(writeLine(), QString::fromLatin1(GetParam().stored));
  // The invoices' summary files the line under the same code.
  const Kind kind = GetParam().kind;
  if (kind == Kind::Invoice || kind == Kind::CreditNote)
    EXPECT_EQ(value("SELECT iva01 FROM fatte").toString().trimmed(), QString::fromLatin1(GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(ByDocumentKind, StoredVatCode, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A credit note's codes typed "4" and "04" are one code: they share a slot.
TEST_F(StoredVatCode, ACodeByItsNumberAndTheSameCodeAsWrittenShareTheSummarysSlot) {
  sales::CreditNoteLineRequest r = creditNoteLine(QStringLiteral("2"), QStringLiteral("1,50"));
  r.entry.vat = QStringLiteral("4");
  ASSERT_TRUE(sales::writeCreditNoteLine(data, r).written());
  r.header.heldNumber = 11;  // the entry holds the note its first line made
  r.entry.vat = QStringLiteral("04");
  ASSERT_TRUE(sales::writeCreditNoteLine(data, r).written());
  EXPECT_EQ(value("SELECT iva01 FROM fatte").toString().trimmed(), "04");
  EXPECT_EQ(value("SELECT coalesce(trim(iva02), '') FROM fatte").toString(), "");
  EXPECT_EQ(stored("fatmo"), "04,04");
}

}  // namespace stored_vat_code_test
}  // namespace orva
