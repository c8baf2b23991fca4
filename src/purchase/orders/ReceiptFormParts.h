#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

#include "documentforms/DocumentFormParts.h"
#include "documentforms/NoteTransportCodes.h"
#include "platform/types/Currency.h"
#include "purchase/counterinvoices/CounterInvoiceFromOrder.h"
#include "purchase/lists/SupplierDocumentLists.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;

namespace orva {
class Context;
class Form;
}  // namespace orva

namespace orva::purchase {

// What the two windows that take an order's goods in (the supplier's note
// recorded on it, the counter-invoice made from it) share.

// The transport reasons' box: the reasons listed by code, reason 4 chosen
// when the file has it; the chosen reason's description, empty when none.
class ReasonBox {
 public:
  ReasonBox(Form& form, const char* name);
  QComboBox* box() const { return box_; }
  void load(Context& ctx);
  const QString& description() const { return description_; }

 private:
  void chosen(int row);
  QComboBox* box_;
  QList<TransportCode> reasons_;
  QString description_;
};

// A titled frame holding one header row captioned "Numero".
QGroupBox* numberFrame(QWidget* parent, const QString& title, const QList<HeaderItem>& items);
// The rows of the transport data under it: the reason, packages, weight
// and expenses, the note.
QGridLayout* transportRows(QWidget* parent, const ReasonBox& reason, QLineEdit* packages, QLineEdit* weight,
                           QLineEdit* expenses, QLineEdit* note);

// After a receipt: the window, the order entry (either of the two) and the
// order list close and the order selection is shown.
void leaveForOrderSelection(Form& form);
// After an order is deleted (and announced) through the entry's door, which
// took what its boxes showed as written: its line editor (which would write
// into the order that is gone) and the entry close, and the order list is
// shown.
void leaveForOrderList(Form& entry, const SupplierListFilter& orders);

// Each box's amount into its place, an empty box 0; false at the first box
// that holds no amount, said, the focus on it.
bool readTypedAmounts(Form& form, std::initializer_list<std::pair<QLineEdit*, Currency*>> boxes);

// The header charges typed in the boxes of a window that totals an
// order's lines as a counter-invoice made from an order does: the two
// discounts, the expenses (under the company's transport VAT code
// `expensesCode`) and the rounding. None at the first box that holds no
// amount (said, the focus on it).
std::optional<CounterInvoiceCharges> typedCharges(Form& form, QLineEdit* sco1w, QLineEdit* sco2w, QLineEdit* spesew,
                                                  QLineEdit* arrow, const QString& expensesCode);

// A box's text as a whole number of the counter-invoice fields; none when
// it is not one.
std::optional<int32_t> wholeNumber(const QString& text);

}  // namespace orva::purchase
