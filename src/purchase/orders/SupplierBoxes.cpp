/*
 * Fills a window's supplier boxes from a supplier record, opens the supplier's card, and shows the
 * note and invoice recorded on an order. The recorded documents' boxes and captions are hidden and
 * shown together, through the same two structures.
 */
#include "purchase/orders/SupplierBoxes.h"

#include <QLabel>
#include <QLineEdit>

#include "app/Context.h"
#include "master/suppliers/SupplierStore.h"
#include "master/suppliers/for01.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"

namespace orva::purchase {

// The name is also put in the working state, so that it matches the supplier on show.
void showSupplierBoxes(const SupplierBoxes& boxes, WorkingState& ws, const master::SupplierRecord& s) {
  boxes.name->setText(s.dscfornitore);
  ws.dforsel = s.dscfornitore;
  boxes.address->setText(s.indirizzo);
  boxes.postCode->setText(s.cap);
  boxes.town->setText(s.citta);
  boxes.vatNumber->setText(s.piva);
}

// The supplier is read first only to check that it exists; for an unknown code nothing opens and
// nothing is said.
void openSupplierCard(Form& form, Context& ctx, int32_t code) {
  db::Database* data = ctx.dataDb();
  if (data && master::readSupplier(*data, code) && form.forms().has(QStringLiteral("for01")))
    form.forms().show<for01>(QStringLiteral("for01"), SupplierCardOpening{code});
}

RecordedDocumentLabels recordedDocumentLabels(QWidget* parent) {
  return {{new QLabel(QStringLiteral("Nr.Bolla "), parent), new QLabel(QStringLiteral("Del"), parent)},
          {new QLabel(QStringLiteral("Nr.Fatt."), parent), new QLabel(QStringLiteral("Del"), parent)}};
}

void hideRecordedDocuments(const RecordedDocumentBoxes& boxes, const RecordedDocumentLabels& labels) {
  for (QLineEdit* w : {boxes.noteNumber, boxes.noteDate, boxes.invoiceNumber, boxes.invoiceDate}) w->hide();
  for (QLabel* l : labels.note + labels.invoice) l->hide();
}

// Only ever shows boxes, so when the window moves to another order hideRecordedDocuments must run
// first, or the previous order's documents stay visible.
void showRecordedDocuments(const RecordedDocumentBoxes& boxes, const RecordedDocumentLabels& labels,
                           const db::Recordset& header) {
  const struct {
    QLineEdit *number, *date;
    const char *numberField, *dateField;
    const QList<QLabel*>& captions;
  } recorded[] = {
      {boxes.noteNumber, boxes.noteDate, "numbol", "datbol", labels.note},
      {boxes.invoiceNumber, boxes.invoiceDate, "numfa", "datafa", labels.invoice},
  };
  for (const auto& r : recorded) {
    const QString dateField = QString::fromLatin1(r.dateField);
    // The date decides, not the number: with datbol filled and datafa null, only the note's pair
    // appears, even if numfa holds a value.
    if (header.isNull(dateField)) continue;
    r.number->setText(header.text(QString::fromLatin1(r.numberField)));
    r.date->setText(formatDate(header.field(dateField).toDate()));
    r.number->show();
    r.date->show();
    for (QLabel* l : r.captions) l->show();
  }
}

}  // namespace orva::purchase
