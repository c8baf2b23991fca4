#include "print/DocumentVat.h"

#include "app/Context.h"
#include "app/procedures/VatSummary.h"
#include "print/PrintedDocument.h"

namespace orva::print {

namespace document_vat {

constexpr int kSlots = 7;

QString slotField(const char* prefix, int slot) {
  return QString::fromLatin1(prefix) + QString::number(slot).rightJustified(2, u'0');
}

Currency money(const StoredRow& row, const QString& field) { return Currency::fromVariant(row.value(field)); }

// What a row that is not a sale slot stands for, with its code's description.
QString described(const char* what, db::Database& data, const QString& code) {
  return (QString::fromLatin1(what) + u' ' + vatShortDescription(data, code)).trimmed();
}

}  // namespace document_vat

VatFigures noteVatFigures(Context& ctx, const PrintedDocument& note, const NoteVatRule& rule) {
  using document_vat::described;
  using document_vat::kSlots;
  WorkingState& ws = ctx.ws();
  clearVatSlots(ws);
  for (const StoredRow& line : note.lines) {
    const Currency amount = document_vat::money(line, QStringLiteral("totrig"));
    if (amount.isZero()) continue;
    ws.imprig = amount;
    ws.scorig = amount.percent(document_vat::money(line, QStringLiteral("sconto")));
    ws.ivasel = line.str(QStringLiteral("iva"));
    const QVariant state = line.value(QStringLiteral("bflag1"));
    ws.tiprig = state.isValid() ? state.toString().left(1) : QStringLiteral("V");
    caliva(ctx);
  }
  VatFigures vat;
  Currency saleTax, freeTax;
  db::Database* data = ctx.dataDb();
  for (int i = 1; i <= kSlots; ++i) {
    if (rule.slotsRoundedFirst) {
      ws.vimp[i] = ws.vimp[i].round2();
      ws.vims[i] = ws.vims[i].round2();
    }
    vat.taxable += ws.vimp[i];
    saleTax += ws.vims[i];
    freeTax += ws.vimsm[i];
    if (!ws.vimp[i].isZero())
      vat.rows.append({VatRow::Kind::Sale, ws.viva[i].str(), data ? vatShortDescription(*data, ws.viva[i].str()) : QString(),
                       ws.vimp[i], ws.vims[i]});
  }
  for (int i = 1; i <= kSlots; ++i) {
    if (!ws.vimpom[i].isZero())
      vat.rows.append({VatRow::Kind::FreeGoods, ws.vivam[i].str(),
                       data ? described("Omaggio", *data, ws.vivam[i].str()) : QStringLiteral("Omaggio"), ws.vimpom[i],
                       ws.vimsm[i]});
  }
  vat.taxable = vat.taxable.round2();
  vat.tax = (saleTax + freeTax).round2();
  vat.total = vat.taxable + vat.tax;
  const Currency expenses = document_vat::money(note.header, QStringLiteral("spese"));
  if (rule.expenses && !expenses.isZero()) {
    const Currency expensesTax = document_vat::money(note.header, QStringLiteral("imspes"));
    vat.total += expenses + expensesTax;
    vat.tax += expensesTax;
    vat.rows.append({VatRow::Kind::Expenses, ws.ivatrasp.str(),
                     data ? described("Spese", *data, ws.ivatrasp.str()) : QStringLiteral("Spese"), expenses, expensesTax});
  }
  return vat;
}

VatFigures invoiceVatFigures(db::Database& data, const PrintedDocument& invoice) {
  using document_vat::described;
  using document_vat::money;
  using document_vat::slotField;
  const StoredRow& h = invoice.header;
  VatFigures vat;
  for (int i = 1; i <= document_vat::kSlots; ++i) {
    const Currency taxable = money(h, slotField("imp", i));
    if (taxable.isZero()) continue;
    const QString code = h.str(slotField("iva", i));
    vat.rows.append({VatRow::Kind::Sale, code, vatShortDescription(data, code), taxable, money(h, slotField("ims", i))});
  }
  for (int i = 1; i <= 3; ++i) {
    const QString n = QString::number(i);
    const Currency taxable = money(h, QStringLiteral("impom") + n);
    if (taxable.isZero()) continue;
    const QString code = h.str(QStringLiteral("ivam") + n);
    vat.rows.append({VatRow::Kind::FreeGoods, code, described("Omaggio", data, code),
                     taxable, money(h, QStringLiteral("imsm") + n)});
  }
  vat.stampDuty = money(h, QStringLiteral("bolli"));
  if (!vat.stampDuty.isZero()) {
    const QString code = h.str(QStringLiteral("ivabol"));
    vat.rows.append({VatRow::Kind::StampDuty, code, described("Bolli", data, code),
                     vat.stampDuty, money(h, QStringLiteral("imsbol"))});
  }
  const Currency expenses = money(h, QStringLiteral("spese"));
  if (!expenses.isZero()) {
    const QString code = h.str(QStringLiteral("ivaspe"));
    vat.rows.append({VatRow::Kind::Expenses, code, described("Spese", data, code),
                     expenses, money(h, QStringLiteral("imspes"))});
  }
  vat.taxable = money(h, QStringLiteral("totimp"));
  vat.tax = money(h, QStringLiteral("totiva"));
  vat.total = money(h, QStringLiteral("totale"));
  return vat;
}

}  // namespace orva::print
