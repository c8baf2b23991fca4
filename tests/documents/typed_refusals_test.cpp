#include <gtest/gtest.h>

#include "documents/kind_lines_fixture.h"

// What a clerk types into one box of a line that every kind's entry must
// refuse rather than store: the sentence the entry says, the box it puts
// the focus on, and an archive left exactly as it was. Beside each refusal
// the value of the same box that the kind takes, so a row can only pass
// because of what was typed in its box.

namespace orva {
namespace typed_refusals_test {

enum class Kind { Invoice, CreditNote, Order, DeliveryNote, Return };
enum class Box {
  Vat,                 // `ivaw`
  State,               // `Statow`
  Discount,            // `scow`
  Discount2,           // `sco2w`
  ItemWithoutBarcode,  // `codarw`, the barcode box left empty
  Barcode,             // `Eanw`
};

struct TypedCase {
  const char* name;
  Kind kind;
  Box box;
  const char* typed;
  const char* sentence;  // nullptr: the line is written
  const char* focus;     // the box the refusal puts the focus on; "" for none
};

constexpr const char* kUnknownVat = "ATTENZIONE !!!! Il Codice Iva inserito non esiste in tabella ...";
constexpr const char* kBadState = "ATTENZIONE !!!! Immettere solo V=Vendita,O=Omaggi,S=Sconto merci ...";
constexpr const char* kOrderNotNumeric = "Sono stati immessi dati numerici non validi !!!";
constexpr const char* kUnknownItem = "ATTENZIONE !!!! Articolo inesistente ...";

const TypedCase kCases[] = {
    // The invoice, whose refusals the other kinds give for the same fault.
    {"invoice_state_x", Kind::Invoice, Box::State, "X", kBadState, ""},
    {"invoice_vat_99", Kind::Invoice, Box::Vat, "99", kUnknownVat, "ivaw"},
    {"invoice_vat_22", Kind::Invoice, Box::Vat, "22", nullptr, ""},

    // A credit note stores an item line's code by its number, and its
    // summary would leave an unknown code out and count a blank one at 0%.
    {"credit_vat_77", Kind::CreditNote, Box::Vat, "77", kUnknownVat, "ivaw"},
    {"credit_vat_99", Kind::CreditNote, Box::Vat, "99", kUnknownVat, "ivaw"},
    {"credit_vat_blank", Kind::CreditNote, Box::Vat, "", kUnknownVat, "ivaw"},
    {"credit_vat_blanks", Kind::CreditNote, Box::Vat, "  ", kUnknownVat, "ivaw"},
    {"credit_vat_letters_not_on_file", Kind::CreditNote, Box::Vat, "XX", kUnknownVat, "ivaw"},
    {"credit_vat_22", Kind::CreditNote, Box::Vat, "22", nullptr, ""},
    {"credit_vat_04_by_its_number", Kind::CreditNote, Box::Vat, "4", nullptr, ""},
    {"credit_vat_of_letters", Kind::CreditNote, Box::Vat, "ES", nullptr, ""},
    {"credit_vat_of_letters_taken_back", Kind::CreditNote, Box::Vat, "0", nullptr, ""},

    // An order's second discount comes off its amount.
    {"order_discount2_x", Kind::Order, Box::Discount2, "x", kOrderNotNumeric, "sco2w"},
    {"order_discount2_5a", Kind::Order, Box::Discount2, "5a", kOrderNotNumeric, "sco2w"},
    {"order_discount_x", Kind::Order, Box::Discount, "x", kOrderNotNumeric, "scow"},
    {"order_discount2_5", Kind::Order, Box::Discount2, "5", nullptr, ""},
    {"order_discount2_blank", Kind::Order, Box::Discount2, "", nullptr, ""},

    // A note's line is delivered whatever its state; its invoice charges
    // only the states it knows.
    {"note_state_x", Kind::DeliveryNote, Box::State, "X", kBadState, "Statow"},
    {"note_state_lower_case", Kind::DeliveryNote, Box::State, "v", kBadState, "Statow"},
    {"note_state_two_letters", Kind::DeliveryNote, Box::State, "VV", kBadState, "Statow"},
    {"note_state_free_goods", Kind::DeliveryNote, Box::State, "O", nullptr, ""},
    {"note_state_blank_is_a_sale", Kind::DeliveryNote, Box::State, "", nullptr, ""},

    // A return's rate is its code's number, but the code must be a code.
    {"return_vat_99", Kind::Return, Box::Vat, "99", kUnknownVat, "ivaw"},
    {"return_vat_22", Kind::Return, Box::Vat, "22", nullptr, ""},
    // Without a barcode the item typed stays the line's, so it must be one.
    {"return_item_zzz", Kind::Return, Box::ItemWithoutBarcode, "ZZZ", kUnknownItem, "codarw"},
    {"return_no_item", Kind::Return, Box::ItemWithoutBarcode, "", kUnknownItem, "codarw"},
    {"return_item_on_file", Kind::Return, Box::ItemWithoutBarcode, "A", nullptr, ""},
    {"return_barcode_not_on_file", Kind::Return, Box::Barcode, "8999999999999", kUnknownItem, ""},
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedRefusals : public test::KindLinesFixture, public ::testing::WithParamInterface<TypedCase> {
 protected:
  void SetUp() override {
    KindLinesFixture::SetUp();
    addRow("aliquote", {{"codali", "ES"}, {"perce", 0.0}, {"dscaliquo", "ESENTE"}});
  }

  // The documents, their lines and the stock, as a refusal must leave them.
  QString archive() {
    QStringList parts;
    for (const char* table : {"fatte", "bolte", "testa", "reste"})
      parts << value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table))).toString();
    for (const char* table : {"fatmo", "bolmo", "movimenti", "resmo"})
      parts << value(QStringLiteral("SELECT COUNT(*) || ':' || coalesce(group_concat(totrig, ','), '') FROM %1")
                         .arg(QString::fromLatin1(table)))
                   .toString();
    parts << value("SELECT group_concat(codart || ':' || qgia || ':' || qven || ':' || coalesce(qres, 0), ',') "
                   "FROM articoli")
                 .toString()
          << value("SELECT group_concat(eanare || ':' || egia, ',') FROM codean").toString();
    return parts.join(u'|');
  }

  QString typed() const { return QString::fromUtf8(GetParam().typed); }
  bool in(Box box) const { return GetParam().box == box; }

  documents::LineRefusal confirmInvoiceLine() {
    sales::InvoiceLineRequest r = line(11, "A", "2", "1,50");
    if (in(Box::Vat)) r.entry.vat = typed();
    if (in(Box::State)) r.entry.state = typed();
    const sales::InvoiceLineResult result = write(r);
    return result.written() ? documents::LineRefusal{} : sales::invoiceLineRefusal(result);
  }

  documents::LineRefusal confirmCreditNoteLine() {
    sales::CreditNoteLineRequest r = creditNoteLine(QStringLiteral("4"), QStringLiteral("10"));
    if (in(Box::Vat)) r.entry.vat = typed();
    const sales::CreditNoteLineResult result = sales::writeCreditNoteLine(data, r);
    return result.written() ? documents::LineRefusal{} : sales::creditNoteLineRefusal(result);
  }

  documents::LineRefusal confirmOrderLine() {
    sales::OrderLineRequest r = orderLine(QStringLiteral("10"), QStringLiteral("0,74"));
    r.entry.discount = QStringLiteral("10");
    if (in(Box::Discount)) r.entry.discount = typed();
    if (in(Box::Discount2)) r.entry.discount2 = typed();
    const sales::OrderLineResult result = sales::writeOrderLine(data, r);
    return result.written() ? documents::LineRefusal{} : sales::orderLineRefusal(result);
  }

  documents::LineRefusal confirmNoteLine() {
    sales::NoteLineRequest r = noteLineRequest(21, "A", "8000000000017", "4", "10,00");
    if (in(Box::State)) r.entry.state = typed();
    const sales::NoteLineResult result = sales::writeNoteLine(data, r);
    return result.written() ? documents::LineRefusal{} : sales::noteLineRefusal(result);
  }

  documents::LineRefusal confirmReturnLine() {
    purchase::ReturnLineRequest r = returnLine();
    if (in(Box::Vat)) r.entry.vat = typed();
    if (in(Box::ItemWithoutBarcode)) {
      r.entry.item = typed();
      r.entry.ean = QString();
    }
    if (in(Box::Barcode)) r.entry.ean = typed();
    const purchase::ReturnLineResult result = purchase::writeReturnLine(data, r);
    return result.written() ? documents::LineRefusal{} : purchase::returnLineRefusal(result);
  }

  documents::LineRefusal confirm() {
    switch (GetParam().kind) {
      case Kind::Invoice: return confirmInvoiceLine();
      case Kind::CreditNote: return confirmCreditNoteLine();
      case Kind::Order: return confirmOrderLine();
      case Kind::DeliveryNote: return confirmNoteLine();
      case Kind::Return: break;
    }
    return confirmReturnLine();
  }
};

TEST_P(TypedRefusals, TheEntrySaysTheFaultOnItsBoxAndStoresNothing) {
  const TypedCase& c = GetParam();
  const QString before = archive();
  const documents::LineRefusal said = confirm();
  if (!c.sentence) {
    EXPECT_EQ(said.message, QString()) << "the kind takes " << c.typed;
    EXPECT_NE(archive(), before) << "nothing was stored";
    return;
  }
  EXPECT_EQ(said.message, QString::fromUtf8(c.sentence));
  EXPECT_EQ(said.focus, QString::fromLatin1(c.focus));
  EXPECT_EQ(archive(), before);
}

INSTANTIATE_TEST_SUITE_P(ByDocumentKind, TypedRefusals, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace typed_refusals_test
}  // namespace orva
