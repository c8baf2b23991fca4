/*
 * Checks a card's tax and bank boxes one after another and stops at the first that fails, so later
 * boxes are not looked at until it passes. The helpers point at the failing box and hand back the
 * verdict the card's save depends on.
 */
#include "platform/forms/TaxNumberBoxes.h"

#include <QLineEdit>

#include "platform/PlatformMessages.h"
#include "platform/format/TaxCodes.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/Form.h"
#include "platform/forms/MessageService.h"

namespace orva {

namespace tax_number_boxes {

void pointAt(Form& form, QLineEdit* box) {
  form.chiaro();
  box->setFocus();
  box->selectAll();
  paintBox(box, form.highlightColour());
}

// Returns false in every case, so a caller can refuse and leave in one statement.
bool refused(Form& form, QLineEdit* box, const QString& message) {
  form.messages().critical(message);
  pointAt(form, box);
  return false;
}

// A wrong check character: saved only when the user says so.
bool confirmed(Form& form, QLineEdit* box, const QString& question) {
  if (form.messages().ask(question, {}, MsgIcon::Question, MsgAnswer::No)) return true;
  pointAt(form, box);
  return false;
}

// One tax number's box: false when it is refused, or asked about and not
// confirmed.
bool numberAccepted(Form& form, QLineEdit* box, TaxCodeCheck check, const QString& shape, const QString& question) {
  switch (check) {
    case TaxCodeCheck::BadShape: return refused(form, box, shape);
    case TaxCodeCheck::WrongCheck: return confirmed(form, box, question);
    // Every other result passes without a message, which would include a value added to
    // TaxCodeCheck later.
    default: return true;
  }
}

// Trims the ends only and lets empty text pass: " 12345 " is accepted, "12 345" is not, nor are
// digits of other scripts.
bool digitsOnly(const QString& text) {
  for (QChar c : text.trimmed())
    if (c < u'0' || c > u'9') return false;
  return true;
}

}  // namespace tax_number_boxes

bool taxNumbersAccepted(Form& form, const TaxNumberBoxes& boxes) {
  using namespace tax_number_boxes;
  if (QLineEdit* box = boxes.vatNumber;
      box && !numberAccepted(form, box, checkPartitaIva(box->text()), kMsgVatNumberShape, kAskVatNumberCheck))
    return false;
  if (QLineEdit* box = boxes.fiscalCode;
      box && !numberAccepted(form, box, checkCodiceFiscale(box->text()), kMsgFiscalCodeShape, kAskFiscalCodeCheck))
    return false;
  // Only the kind of character is tested for the bank codes, not the length: "12" passes.
  if (boxes.abi && !digitsOnly(boxes.abi->text())) return refused(form, boxes.abi, kMsgAbiDigits);
  if (boxes.cab && !digitsOnly(boxes.cab->text())) return refused(form, boxes.cab, kMsgCabDigits);
  return true;
}

}  // namespace orva
