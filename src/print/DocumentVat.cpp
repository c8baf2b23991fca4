#include "print/DocumentVat.h"

#include <array>

#include "app/Context.h"
#include "documents/DocumentHeader.h"
#include "documents/VatBreakdown.h"
#include "print/PrintedDocument.h"

namespace orva::print {

namespace document_vat {

constexpr int kSlots = 7;

// The names of one slot's stored fields, made once: an invoice's VAT is
// read for every document of a reprint run.
struct SlotNames {
  QString taxable, code, tax;
};

QString slotField(const char* prefix, int slot) {
  return QString::fromLatin1(prefix) + QString::number(slot).rightJustified(2, u'0');
}

QString freeGoodsField(const char* prefix, int slot) { return QString::fromLatin1(prefix) + QString::number(slot); }

// Every slot's names, slot 1 first, by how `field` names a slot's field.
std::array<SlotNames, kSlots> slotNames(QString (*field)(const char*, int), const char* taxable, const char* code,
                                        const char* tax) {
  std::array<SlotNames, kSlots> out;
  for (int i = 1; i <= kSlots; ++i) out[size_t(i - 1)] = {field(taxable, i), field(code, i), field(tax, i)};
  return out;
}

// The sale slots: "imp01", "iva01", "ims01", ...
const std::array<SlotNames, kSlots>& saleSlotNames() {
  static const std::array<SlotNames, kSlots> names = slotNames(slotField, "imp", "iva", "ims");
  return names;
}

// The free-goods slots: "impom1", "ivam1", "imsm1", ...
const std::array<SlotNames, kSlots>& freeGoodsSlotNames() {
  static const std::array<SlotNames, kSlots> names = slotNames(freeGoodsField, "impom", "ivam", "imsm");
  return names;
}

Currency money(const StoredRow& row, const QString& field) { return Currency::fromVariant(row.value(field)); }

// The document's header as the core reads it, from the stored row.
documents::DocumentHeader headerOf(const StoredRow& row) {
  return documents::documentHeaderOf([&row](const QString& field) { return row.value(field); });
}

// What a row that is not a sale slot stands for, with its code's description.
QString described(const char* what, db::Database& data, const QString& code) {
  return (QString::fromLatin1(what) + u' ' + vatShortDescription(data, code)).trimmed();
}

// A note's stored line in the shape the VAT summary reads: its state as
// stored, a Null state given as "V" (the note rules read the first
// character, where an empty state is none).
documents::VatLine vatLineOf(const StoredRow& line) {
  documents::VatLine l;
  l.code = line.str(QStringLiteral("iva"));
  const QVariant state = line.value(QStringLiteral("bflag1"));
  l.state = state.isValid() ? state.toString() : QStringLiteral("V");
  l.quantity = money(line, QStringLiteral("quantita"));
  l.price = money(line, QStringLiteral("prezzo"));
  l.promotionPrice = money(line, QStringLiteral("przpro"));
  l.discount = money(line, QStringLiteral("sconto"));
  l.total = money(line, QStringLiteral("totrig"));
  return l;
}

// The VAT figures of a note by `rule`; with no data database no rate is
// known, so no line counts and the rows have no descriptions.
VatFigures noteFigures(db::Database* data, const PrintedDocument& note, const documents::VatSummaryRule& rule) {
  std::vector<documents::VatLine> lines;
  lines.reserve(note.lines.size());
  for (const StoredRow& line : note.lines) lines.push_back(vatLineOf(line));
  // The note's expenses; the VAT of a note without expenses is not charged.
  const documents::DocumentHeader stored = headerOf(note.header);
  documents::VatCharges charges = documents::vatChargesOf(stored);
  if (charges.expenses.isZero()) charges.expensesVat = Currency();
  const documents::VatRates rates = data ? documents::VatRates::fromTable(*data) : documents::VatRates();
  const documents::VatSummary summary = documents::summarizeVat(lines, rates, rule, charges);

  VatFigures vat;
  for (const documents::VatSlot& slot : summary.table.sale) {
    if (slot.isFree() || slot.taxable.isZero()) continue;
    vat.rows.append({VatRow::Kind::Sale, slot.code, data ? vatShortDescription(*data, slot.code) : QString(),
                     slot.taxable, slot.tax});
  }
  for (const documents::VatSlot& slot : summary.table.freeGoods) {
    if (slot.isFree() || slot.taxable.isZero()) continue;
    vat.rows.append({VatRow::Kind::FreeGoods, slot.code,
                     data ? described("Omaggio", *data, slot.code) : QStringLiteral("Omaggio"), slot.taxable,
                     slot.tax});
  }
  if (!summary.expenses.isZero()) {
    const QString expensesCode = stored.expensesCode.value_or(QString());
    vat.rows.append({VatRow::Kind::Expenses, expensesCode,
                     data ? described("Spese", *data, expensesCode) : QStringLiteral("Spese"), summary.expenses,
                     summary.expensesVat});
  }
  // The taxable of the goods alone; the expenses and their VAT are in the
  // tax and the total.
  vat.taxable = summary.goodsTaxable;
  vat.tax = summary.tax;
  vat.total = summary.total;
  return vat;
}

}  // namespace document_vat

VatFigures noteVatFigures(db::Database& data, const PrintedDocument& note, const NoteVatRule& rule) {
  return document_vat::noteFigures(&data, note, rule.summary);
}

VatFigures noteVatFigures(Context& ctx, const PrintedDocument& note, const NoteVatRule& rule) {
  return document_vat::noteFigures(ctx.dataDb(), note, rule.summary);
}

QList<VatRow> storedSaleVatRows(db::Database& data, const StoredRow& header) {
  using document_vat::money;
  QList<VatRow> rows;
  for (int i = 1; i <= document_vat::kSlots; ++i) {
    const document_vat::SlotNames& slot = document_vat::saleSlotNames()[size_t(i - 1)];
    const Currency taxable = money(header, slot.taxable);
    if (taxable.isZero()) continue;
    const QString code = header.str(slot.code);
    rows.append({VatRow::Kind::Sale, code, vatShortDescription(data, code), taxable, money(header, slot.tax), i});
  }
  return rows;
}

VatFigures invoiceVatFigures(db::Database& data, const PrintedDocument& invoice) {
  using document_vat::described;
  using document_vat::money;
  const StoredRow& h = invoice.header;
  VatFigures vat;
  vat.rows = storedSaleVatRows(data, h);
  for (const document_vat::SlotNames& slot : document_vat::freeGoodsSlotNames()) {
    const Currency taxable = money(h, slot.taxable);
    if (taxable.isZero()) continue;
    const QString code = h.str(slot.code);
    vat.rows.append({VatRow::Kind::FreeGoods, code, described("Omaggio", data, code), taxable, money(h, slot.tax)});
  }
  const documents::DocumentHeader stored = document_vat::headerOf(h);
  vat.stampDuty = stored.stampDuty.value_or(Currency());
  if (!vat.stampDuty.isZero()) {
    const QString code = stored.stampDutyCode.value_or(QString());
    vat.rows.append({VatRow::Kind::StampDuty, code, described("Bolli", data, code), vat.stampDuty,
                     stored.stampDutyVat.value_or(Currency())});
  }
  const Currency expenses = stored.expenses.value_or(Currency());
  if (!expenses.isZero()) {
    const QString code = stored.expensesCode.value_or(QString());
    vat.rows.append({VatRow::Kind::Expenses, code, described("Spese", data, code), expenses,
                     stored.expensesVat.value_or(Currency())});
  }
  vat.taxable = stored.taxable.value_or(Currency());
  vat.tax = stored.tax.value_or(Currency());
  vat.total = stored.total.value_or(Currency());
  return vat;
}

}  // namespace orva::print
