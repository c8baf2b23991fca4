/*
 * Looks up the carrier typed in a form's code box and writes its name beside it, answering false
 * just when the code is not found.
 */
#include "sales/CarrierBox.h"

#include <QLineEdit>

#include "master/carriers/CarrierStore.h"
#include "master/codes/CodeStore.h"
#include "platform/forms/Form.h"
#include "platform/forms/MessageService.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

bool showCarrierName(Form& form, db::Database& data, QLineEdit* code, QLineEdit* name) {
  const auto carrier = int32_t(master::wholeNumber(code->text()));
  // Zero returns before the table is read and leaves `name` as it stands.
  if (carrier == 0) return true;
  if (const std::optional<master::CarrierRecord> found = master::readCarrier(data, carrier)) {
    name->setText(found->dsctraspo);
    return true;
  }
  name->clear();
  form.messages().critical(kMsgCarrierMissing);
  if (form.isVisible()) code->setFocus();
  return false;
}

}  // namespace orva::sales
