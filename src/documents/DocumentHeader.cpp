/*
 * Carries a document header between typed optional fields and database columns, both ways through
 * the single list in eachField. Writing collects the fields that are set; reading asks a lookup
 * for each column and leaves a field none when the answer is Null or invalid, so a partial row
 * gives a partial header. The VAT charges are then drawn from that header, with defaults for what
 * is none.
 */
#include "documents/DocumentHeader.h"

#include "documents/VatBreakdown.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

namespace {

// Each field of the header and its column, once, for the writer and the
// reader alike.
template <typename Header, typename Visit>
void eachField(Header& h, Visit&& visit) {
  // A pair added here is both written and read; a field of a new type also needs its own stored
  // and read overloads.
  visit(QStringLiteral("dataor"), h.date);
  visit(QStringLiteral("cliente"), h.customer);
  visit(QStringLiteral("dsccliente"), h.customerName);
  visit(QStringLiteral("codsede"), h.site);
  visit(QStringLiteral("dscsede"), h.siteName);
  visit(QStringLiteral("commesso"), h.clerk);
  visit(QStringLiteral("codlis"), h.priceList);
  visit(QStringLiteral("agente"), h.agent);
  visit(QStringLiteral("codtra"), h.carrier);
  visit(QStringLiteral("codpagamento"), h.payment);
  visit(QStringLiteral("tipodoc"), h.documentType);
  visit(QStringLiteral("regis"), h.registration);
  visit(QStringLiteral("bolli"), h.stampDuty);
  visit(QStringLiteral("ivabol"), h.stampDutyCode);
  visit(QStringLiteral("imsbol"), h.stampDutyVat);
  visit(QStringLiteral("spese"), h.expenses);
  visit(QStringLiteral("ivaspe"), h.expensesCode);
  visit(QStringLiteral("imspes"), h.expensesVat);
  visit(QStringLiteral("totimp"), h.taxable);
  visit(QStringLiteral("totiva"), h.tax);
  visit(QStringLiteral("totale"), h.total);
}

// An invalid date writes Null.
QVariant stored(const QDate& v) { return v.isValid() ? QVariant(v) : QVariant(); }
QVariant stored(int32_t v) { return QVariant(v); }
QVariant stored(const QString& v) { return v; }
QVariant stored(Currency v) { return v.toVariant(); }

// Called only with a value that is not Null: converting Null here would set the field to 0 or
// empty text instead of leaving it none.
void read(const QVariant& v, std::optional<QDate>& out) { out = v.toDate(); }
void read(const QVariant& v, std::optional<int32_t>& out) { out = static_cast<int32_t>(v.toLongLong()); }
void read(const QVariant& v, std::optional<QString>& out) { out = v.toString(); }
void read(const QVariant& v, std::optional<Currency>& out) { out = Currency::fromVariant(v); }

}  // namespace

FieldValues headerFields(const DocumentHeader& header) {
  FieldValues f;
  eachField(header, [&f](const QString& column, const auto& field) {
    // An unset field adds no column at all, while a field set to an invalid date adds its column
    // with a null value.
    if (field) f.set(column, stored(*field));
  });
  return f;
}

DocumentHeader documentHeaderOf(const std::function<QVariant(const QString&)>& field) {
  DocumentHeader h;
  eachField(h, [&field](const QString& column, auto& out) {
    const QVariant v = field(column);
    if (v.isValid() && !v.isNull()) read(v, out);
  });
  return h;
}

DocumentHeader readDocumentHeader(const db::Recordset& row) {
  // hasField comes first because kinds differ in their columns: without `bolli` in the row,
  // stampDuty stays none.
  return documentHeaderOf(
      [&row](const QString& column) { return row.hasField(column) ? row.field(column) : QVariant(); });
}

VatCharges vatChargesOf(const DocumentHeader& header) {
  VatCharges charges;
  charges.stampDuty = header.stampDuty.value_or(Currency());
  charges.stampDutyCode = header.stampDutyCode.value_or(QString());
  charges.expenses = header.expenses.value_or(Currency());
  charges.expensesVat = header.expensesVat.value_or(Currency());
  return charges;
}

}  // namespace orva::documents
