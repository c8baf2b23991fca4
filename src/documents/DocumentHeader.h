#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>

#include "documents/FieldValues.h"
#include "documents/VatBreakdown.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Recordset;
}

namespace orva::documents {

// The header of a document as the core reads and writes it: the party and
// terms every kind of header holds, the charges beside the lines and the
// totals. The kinds differ in which of these columns they have and fill, so
// each field is written only when set and read only when the row holds it:
// a column a kind leaves Null stays Null, and a header table without
// stamp duty reads none. A kind's own columns (`flagfa`, `fl1ts`, the
// transport data, the VAT slots) travel beside it as FieldValues.
struct DocumentHeader {
  std::optional<QDate> date;             // `dataor`
  std::optional<int32_t> customer;       // `cliente`
  std::optional<QString> customerName;   // `dsccliente`, as the kind pads it
  std::optional<int> site;               // `codsede`
  std::optional<QString> siteName;       // `dscsede`
  std::optional<int> clerk;              // `commesso`
  std::optional<QString> priceList;      // `codlis`
  std::optional<int32_t> agent;          // `agente`
  std::optional<int32_t> carrier;        // `codtra`
  std::optional<int32_t> payment;        // `codpagamento`
  std::optional<QString> documentType;   // `tipodoc`, the type's code blank-padded to 13
  std::optional<QString> registration;   // `regis`: blank until the sale is registered
  // Charges beside the lines.
  std::optional<Currency> stampDuty;     // `bolli`
  std::optional<QString> stampDutyCode;  // `ivabol`
  std::optional<Currency> stampDutyVat;  // `imsbol`, as the VAT summary stored it
  std::optional<Currency> expenses;      // `spese`
  std::optional<QString> expensesCode;   // `ivaspe`
  std::optional<Currency> expensesVat;   // `imspes`
  // Totals, as the VAT summary stored them.
  std::optional<Currency> taxable;       // `totimp`
  std::optional<Currency> tax;           // `totiva`
  std::optional<Currency> total;         // `totale`
};

// `tipodoc` as headers store it: the document type's code blank-padded to 13.
inline QString storedDocumentType(const QString& code) { return code.leftJustified(13, u' ', true); }
// `dsccliente` as the padded kinds store it: blank-padded to 45.
inline QString storedCustomerName(const QString& name) { return name.leftJustified(45, u' ', true); }

// The header's fields that are set, in the order above.
FieldValues headerFields(const DocumentHeader& header);

// The header from a stored row, each field read through `field` (an invalid
// QVariant for Null or a column the row lacks, which leaves the field none).
DocumentHeader documentHeaderOf(const std::function<QVariant(const QString&)>& field);
// The header of the row the recordset stands on.
DocumentHeader readDocumentHeader(const db::Recordset& row);

// The charges the VAT summary takes from the header: its stamp duty (and the
// code of its VAT), its expenses and their VAT; none reads as nothing
// charged.
VatCharges vatChargesOf(const DocumentHeader& header);

}  // namespace orva::documents
