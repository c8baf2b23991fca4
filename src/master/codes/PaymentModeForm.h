#pragma once

#include <QList>
#include <cstdint>
#include <optional>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

class QGridLayout;
class QHBoxLayout;

namespace orva {

class ClickHighlight;
class Context;

namespace master {
struct PaymentModeText;
}

// The captions that differ between the two payment-mode forms.
struct PaymentModeLabels {
  QString name;          // the description's box
  QString instalments;   // `nratew`
  QString note;          // `notew`
};

// The frame of the payment-mode forms (`pag02`, `pag02a`): a box for the
// mode's description (each form its own kind), the instalments, the days,
// the note and the bank or cash, then a button row that begins with save
// and ends with exit. Each form holds the code of its mode and the bank
// chosen; a click on a watched box gives every box back the rest colour
// and paints the one clicked.
class PaymentModeForm : public Form {
 public:
  QLineEdit* nratew;      // the number of instalments
  QLineEdit* priw;        // "Giorni Rate:"
  QPlainTextEdit* notew;  // the note
  QComboBox* DBCombo2;    // "Banca/Cassa"
  QPushButton* Command4;  // save
  QPushButton* Command6;  // close

  int32_t code() const { return code_; }
  int32_t bank() const { return bank_; }

  void chiaro() override;

 protected:
  PaymentModeForm(Context& ctx, const QString& name, const QString& caption, const PaymentModeLabels& labels,
                  const QString& saveTip);
  // Puts the description's box in its place; `restored` are the boxes
  // chiaro gives the rest colour back to. A click paints the instalments,
  // the days and the note; the form watches its own boxes besides.
  void placeName(QWidget* nameBox, const QList<QWidget*>& restored);
  // Tab goes through the form as it is laid out.
  void onLoad() override;
  // The button row, free after save for the form's own buttons.
  QHBoxLayout* buttons() const { return buttons_; }

  // The bank list read again; nothing in it is chosen.
  void fillBanks();
  // The bank shown in the list becomes the mode's.
  void takeShownBank();
  // The mode as typed, with `description`; nothing when a check refuses it:
  // its message is shown and the box to correct (`nameBox` for the
  // description) painted.
  std::optional<master::PaymentModeText> checkedMode(const QString& description, QWidget* nameBox);

  Context& ctx_;
  ClickHighlight* highlight_ = nullptr;
  int32_t code_ = 0;
  int32_t bank_ = 0;

 private:
  const PaymentModeLabels labels_;
  QGridLayout* boxes_;
  QHBoxLayout* buttons_;
};

}  // namespace orva
