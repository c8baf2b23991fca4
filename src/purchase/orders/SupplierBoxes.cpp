#include "purchase/orders/SupplierBoxes.h"

#include <QLabel>
#include <QLineEdit>

#include "app/Context.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"

namespace orva::purchase {

void showSupplierBoxes(const SupplierBoxes& boxes, WorkingState& ws, const master::SupplierRecord& s) {
  boxes.name->setText(s.dscfornitore);
  ws.dforsel = s.dscfornitore;
  boxes.address->setText(s.indirizzo);
  boxes.postCode->setText(s.cap);
  boxes.town->setText(s.citta);
  boxes.vatNumber->setText(s.piva);
}

void openSupplierCard(Form& form, Context& ctx, int32_t code) {
  ctx.ws().forsel = code;
  db::Database* data = ctx.dataDb();
  if (data && master::readSupplier(*data, code) && form.forms().has(QStringLiteral("for01")))
    form.forms().show(QStringLiteral("for01"));
}

RecordedDocumentLabels recordedDocumentLabels(QWidget* parent) {
  return {{new QLabel(QStringLiteral("Nr.Bolla "), parent), new QLabel(QStringLiteral("Del"), parent)},
          {new QLabel(QStringLiteral("Nr.Fatt."), parent), new QLabel(QStringLiteral("Del"), parent)}};
}

}  // namespace orva::purchase
