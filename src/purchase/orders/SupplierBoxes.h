#pragma once

#include <QList>
#include <cstdint>

class QLabel;
class QLineEdit;
class QWidget;

namespace orva {
class Context;
class Form;
struct WorkingState;
namespace db {
class Recordset;
}
namespace master {
struct SupplierRecord;
}
}  // namespace orva

namespace orva::purchase {

// Pieces the headers of the supplier documents (orders, the supplier's
// notes, counter-invoices) share.

// The boxes that show a supplier: its name, address, postcode, town and
// VAT number.
struct SupplierBoxes {
  QLineEdit *name, *address, *postCode, *town, *vatNumber;
};
// Supplier `s` into the boxes, its name into `dforsel`.
void showSupplierBoxes(const SupplierBoxes& boxes, WorkingState& ws, const master::SupplierRecord& s);

// F4 in a supplier's code: the supplier card `for01` on supplier `code`
// (handed in `forsel`), when it is on file and the card is part of the
// program.
void openSupplierCard(Form& form, Context& ctx, int32_t code);

// The captions of the supplier's delivery note and invoice recorded on a
// document ("Nr.Bolla " and "Del", "Nr.Fatt." and "Del"), shown only with
// their boxes.
struct RecordedDocumentLabels {
  QList<QLabel*> note, invoice;
};
RecordedDocumentLabels recordedDocumentLabels(QWidget* parent);

// The boxes of the supplier's delivery note and invoice recorded on a
// document: their numbers and dates.
struct RecordedDocumentBoxes {
  QLineEdit *noteNumber, *noteDate, *invoiceNumber, *invoiceDate;
};
// Both hidden with their captions, as for a document that records none.
void hideRecordedDocuments(const RecordedDocumentBoxes& boxes, const RecordedDocumentLabels& labels);
// What the supplier document's `header` records (`numbol` and `datbol`,
// `numfa` and `datafa`) into the boxes, each shown with its captions when
// it has a date.
void showRecordedDocuments(const RecordedDocumentBoxes& boxes, const RecordedDocumentLabels& labels,
                           const db::Recordset& header);

}  // namespace orva::purchase
