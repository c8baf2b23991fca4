#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "documents/DocumentTables.h"
#include "documents/FieldValues.h"
#include "documents/VatSlots.h"
#include "platform/types/Decimal.h"

namespace orva::db {
class Database;
class Recordset;
}

namespace orva::documents {

class DocumentStore;

// The VAT summary of a document: its lines filed into seven slots per VAT
// code (and seven free-goods slots), each slot netted and taxed, the totals
// with stamp duty and expenses. One computation for every document; the
// documents differ only in the rule below, which each names in
// DocumentVariants.h.

// Where a line's rate comes from.
enum class VatRateSource {
  RateTable,  // `aliquote.perce` of the code, as a whole number; a code not there leaves the line out
  CodeValue,  // the numeric value of the code itself ("20" is 20%, "4 " is 4%)
};

// What a line adds to its slot.
enum class VatLineAmount {
  // quantity x price less the first discount (`sconto`) alone.
  GrossLessFirstDiscount,
  // the line total (`totrig`), both discounts taken off: the quantity x
  // price rounded to cents, the discount what the line total took off it.
  LineTotalWithDiscounts,
  // the line total alone, with no gross amount or discount of its own.
  LineTotal,
};
// Under the first two, which value a line from its quantity and price, a
// free-goods line adds quantity x price (the promotion price when there is
// one) taken to four decimals, whatever its discounts: goods given away
// carry no discount anywhere. Its tax is that amount's at the slot's rate,
// four decimals, the line that opens the slot taxed on the amount already
// taken to four decimals, the next ones on their exact amount. Under
// LineTotal a free-goods line adds its line total.

enum class VatSlotTax {
  OnNetSlot,   // the tax of a sale slot is its net taxable x rate
  SumOfLines,  // the tax of a slot is the sum of its lines' taxes, each rounded to four decimals
  // Each line was sold at a price with its VAT in it (VatLine::gross, a
  // counter sale's line total) and its amount is that price net of VAT: the
  // tax of a slot is what its lines' gross charged beyond their taxable, so
  // the slot's taxable and tax add to the gross the customer paid. The sale
  // slots' grosses are taken to cents together, each slot the cents its
  // running sum reaches (halves away from zero, as the sale's total is
  // shown), so they make the whole gross to the cent; a free-goods slot's
  // gross is taken to cents alone.
  RestOfGross,
};

enum class VatRounding {
  SlotsAwayFromZero,  // each slot's amounts to cents, halves away from zero; totals their sums
  TotalsHalfEven,     // slots kept at four decimals; only the total taxable and tax to cents, halves to even
  // each sale slot's amounts to cents, halves to even, before they are
  // summed; the free-goods slots kept at four decimals; the total taxable
  // and tax to cents, halves to even
  SaleSlotsHalfEven,
  // each sale slot's taxable kept at four decimals, its tax rounded to
  // cents, halves to even; the total taxable and tax to cents, halves to even
  SlotTaxHalfEven,
  // each slot's taxable kept at four decimals, its tax rounded to cents,
  // halves away from zero, as SlotsAwayFromZero rounds a slot's tax (free
  // goods' slots too); the total taxable and tax to cents, halves to even
  SlotTaxAwayFromZero,
};

// How a line's state (`bflag1`) files it, when the rule has free goods.
enum class VatLineState {
  // read trimmed: blank or starting with "V" sold goods, starting with "O"
  // free goods; any other state adds nothing.
  Trimmed,
  // its first character as given: "V" sold goods, "O" free goods; any other
  // character adds nothing, and so does a blank or empty state. A reader
  // gives a Null state as "V".
  FirstCharacter,
};

struct VatSummaryRule {
  VatRateSource rate = VatRateSource::RateTable;
  int leftOutFromRate = 0;     // lines whose rate is this or more are left out; 0 leaves none out
  bool zeroLinesCount = false; // lines whose total is zero open or join a slot
  bool freeGoods = true;       // lines in state "O" go to the free-goods slots, netted off the sale slot
                               // of their code; "S" lines add nothing. False: every line is a sale.
  VatLineAmount amount = VatLineAmount::LineTotalWithDiscounts;
  VatSlotTax tax = VatSlotTax::OnNetSlot;
  VatRounding rounding = VatRounding::SlotsAwayFromZero;
  bool stampDuty = true;       // stamp duty (and its VAT, see below) enters the totals
  bool expenses = true;        // transport expenses and their VAT enter the totals
  // Free goods come off the taxable of the sale slot of their code. False:
  // they stay in their own slots only and the sale slots keep their amount.
  bool freeGoodsOffSale = true;
  // The free-goods slots the header keeps (`impom1`, `imsm1`, `ivam1` ...),
  // when the rule has free goods.
  int storedFreeGoodsSlots = kVatSlotCount;
  VatLineState state = VatLineState::Trimmed;  // how a line's state files it
  // Lines whose rate is this or more count in their slot without tax (the
  // codes without VAT); 0 taxes every rate.
  int untaxedFromRate = 0;
  // The stamp duty carries VAT at the rate of its code. False: it enters
  // the total as it is, with no VAT (`imsbol` 0), its code still stored.
  bool stampDutyTaxed = true;
  // The header's two discounts (VatCharges::discount1, discount2) come off
  // each sale slot's taxable in turn, each to four decimals, before its tax.
  bool headerDiscounts = false;
  // False: free goods carry no tax; their slots keep the amount alone.
  bool freeGoodsTaxed = true;
  // Set: the expenses join the sale slot of the charges' `expensesCode`
  // (at the rate the table gives it), or of this code when the charges
  // name none (or open the first free one) after the discounts, taxed to
  // four decimals; the slot is taken even when they are zero. They then
  // count in the slots' taxable and tax, not beside them.
  const char* expensesSlotCode = nullptr;
  // The header's rounding amount (VatCharges::rounding) is added to the
  // total alone.
  bool roundingAmount = false;
  // The expenses join the sale slot of the charges' `expensesCode` (or open
  // the first free one) before the header discounts, which then come off
  // them too; taxed with the slot at the code's rate. The slot is taken
  // even when they are zero; a blank code files them nowhere. They count in
  // the slots' taxable and tax, not beside them, and not in the gross.
  bool expensesBeforeDiscounts = false;
};

// One line as the summary reads it.
struct VatLine {
  QString code;     // `iva`; empty when Null
  QString state;    // `bflag1`; empty when Null, which counts as "V" (under
                    // VatLineState::FirstCharacter the reader gives a Null state as "V")
  Currency quantity, price, promotionPrice, discount;  // `quantita`, `prezzo`, `przpro`, `sconto`
  Currency total;   // `totrig`
  // What the line was sold at with its VAT in it; read only under
  // VatSlotTax::RestOfGross.
  Currency gross{};
};

struct VatRate {
  int rate = 0;          // whole percent
  QString description;   // `dscaliquo`
  QString code{};        // `codali` as the table writes it, blanks around it left out
};

// The rates of `aliquote`, read once per computation.
class VatRates {
 public:
  static VatRates fromTable(db::Database& data);
  void add(const QString& code, double percent, const QString& description);
  std::optional<VatRate> find(const QString& code) const;
  // Does a code of the rates have this number (its leading digits; a code
  // of letters has 0)?
  bool hasCodeWorth(int value) const;
  // The code of digits of the rates whose number is `value` ("04" for 4),
  // as the table writes it; none when no such code, or more than one, has it.
  std::optional<QString> digitCodeWorth(int value) const;

 private:
  QHash<QString, VatRate> rates_;
};

// The charges beside the lines.
struct VatCharges {
  Currency stampDuty;       // `bolli`
  QString stampDutyCode;    // `ivabolli`; blank: no VAT on the stamp duty
  Currency expenses;        // `spese`
  Currency expensesVat;     // `imspes`
  // The expenses' VAT code: when one is given, their VAT is worked out at
  // its rate, to cents (halves to even; none for a code not in the rates),
  // in place of `expensesVat`.
  QString expensesCode{};
  Currency discount1{}, discount2{};  // percent, under VatSummaryRule::headerDiscounts
  Currency rounding{};                // under VatSummaryRule::roundingAmount
};

struct VatSummary {
  VatSlots table;            // netted, taxed and rounded as the rule says
  Currency quantity;        // every line's quantity
  Currency gross;           // the sale slots before discounts and free goods
  Currency discount;        // the sale slots' discounts
  Currency freeGoods;       // the free-goods slots' taxable
  Currency goodsTaxable;    // the sale slots' net taxable
  Currency goodsTax;        // the slots' tax, sale and free goods
  Currency stampDuty, stampDutyVat;
  QString stampDutyCode;
  Currency expenses, expensesVat;
  Currency taxable;         // goods and expenses: `totimp`
  Currency tax;             // goods, stamp duty and expenses: `totiva`
  Currency total;           // `totale`
  // The VAT codes whose lines found no slot (an eighth code): left out of
  // the summary, which is then incomplete.
  QStringList overflowCodes;
  // With rates from `aliquote`: the codes (blank-padded, two blanks for
  // none) of lines that would count but whose code is not there; left out.
  QStringList unknownCodes;
  // With free goods: the states of lines that would count but are none of
  // a line's states (not "V", "O" or "S", blanks around them left out);
  // left out, as a goods-discount line is, though nobody gave them away.
  QStringList unknownStates;
  // False when a line's amount, a slot or a total would leave Currency's
  // range: the figures are then not the document's, and are never written.
  bool inRange = true;
};

// A document without lines charges nothing: its totals are zero, with no
// stamp duty or expenses.
// The rate of transport expenses of VAT code `code`: its percent in the
// rates, 0 for a code not there.
Currency expensesRate(const QString& code, const VatRates& rates);
// The VAT of transport expenses at the rate of `code`, to the cent; none
// without a code. A document's expenses carry it whether or not it has lines.
Currency expensesVat(Currency expenses, const QString& code, const VatRates& rates);

VatSummary summarizeVat(const std::vector<VatLine>& lines, const VatRates& rates, const VatSummaryRule& rule,
                        const VatCharges& charges = {});

// The rate a code gives under the rule; none when the line is left out.
std::optional<VatRate> vatRateOf(const QString& code, const VatRates& rates, const VatSummaryRule& rule);

// VAT worked out exactly, for figures summed without rounding and rounded
// only where they are shown (a route's goods, a supplier order's print):
// no slots, so no code is ever left out for want of one. Every line's
// amount counts; its tax is that amount x the rate vatRateOf gives its code
// under `rule`, none when it gives none (a blank code, or one the rates do
// not hold).
struct ExactVatLine {
  QString code;
  Decimal amount;
};
struct ExactVatTotals {
  Decimal taxable, tax;
  Decimal total() const { return taxable + tax; }
};
ExactVatTotals exactVatTotals(const std::vector<ExactVatLine>& lines, const VatRates& rates,
                              const VatSummaryRule& rule);

// Would a line of `code` find a slot beside `lines`? False when seven other
// codes already hold the slots its state goes to.
bool vatSlotFree(const std::vector<VatLine>& lines, const QString& code, const QString& state,
                 const VatRates& rates, const VatSummaryRule& rule);

// The lines of a document as the summary reads them, by line number.
std::vector<VatLine> readVatLines(const DocumentStore& store, const DocumentKey& key);

// The header fields of the summary: the seven slots (`imp01`, `ims01`,
// `iva01` ...; a free slot 0, 0 and two blanks), the free-goods slots the
// rule stores when it has them, stamp duty and totals.
FieldValues vatSummaryFields(const VatSummary& summary, const VatSummaryRule& rule);

// The summary a document's header holds, as vatSummaryFields wrote it:
// the sale slots (each with the description of its code in `rates`), the
// free-goods slots the rule stores, the stamp duty with its VAT, the
// expenses and the totals. What the header does not keep (the quantity,
// the gross amount, the discounts) is zero.
VatSummary storedVatSummary(const db::Recordset& header, const VatRates& rates, const VatSummaryRule& rule);

// Writes the summary into the document's header; false when the store
// refused, the header is missing or the summary is out of range.
bool writeVatSummary(DocumentStore& store, const DocumentKey& key, const VatSummary& summary,
                     const VatSummaryRule& rule);

// The summary of the lines of `key` by `rule` at `rates`, written into its
// header when it has one: what a kind whose totals are its lines' alone
// stores after every change of its lines. `stored` says the header took it.
struct LinesSummaryWrite {
  VatSummary summary;
  bool headerFound = false;
  bool stored = false;
};
LinesSummaryWrite storeLinesSummary(DocumentStore& store, const DocumentKey& key, const VatRates& rates,
                                    const VatSummaryRule& rule);

// The rows a document form shows under its totals: each taken sale slot
// (with `showZeroSlots` also those that net to zero), then the free-goods
// slots, at most `rows`.
struct VatSummaryRow {
  QString code, description;
  Currency taxable, tax;
};
std::vector<VatSummaryRow> vatSummaryRows(const VatSummary& summary, int rows, bool showZeroSlots);

}  // namespace orva::documents
