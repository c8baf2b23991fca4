/*
 * Supplies the parts that receipt windows share: the reason box, the header rows, the readers of
 * typed amounts and the ways out to the order windows. ReasonBox is empty until load fills it, and
 * afterwards keeps its description in step with the user's choice. typedCharges relies on
 * readTypedAmounts, which reports the faulty box itself, so callers only have to stop on a
 * failure.
 */
#include "purchase/orders/ReceiptFormParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "app/Context.h"
#include "platform/forms/Form.h"
#include "platform/PlatformMessages.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "purchase/lists/SupplierListForm.h"

namespace orva::purchase {

namespace receipt_form_parts {

// The reason the receipts propose.
constexpr int kProposedReason = 4;

}  // namespace receipt_form_parts

// The slot captures this, so a ReasonBox must stay at its address while the combo box lives. The
// activated signal comes only from a user's choice, which is why load sets the description itself.
ReasonBox::ReasonBox(Form& form, const char* name) : box_(form.make<QComboBox>(QString::fromLatin1(name))) {
  box_->setMinimumContentsLength(25);
  QObject::connect(box_, QOverload<int>::of(&QComboBox::activated), box_, [this](int row) { chosen(row); });
}

void ReasonBox::load(Context& ctx) {
  db::Database* data = ctx.dataDb();
  reasons_ = data ? transportCodes(*data, TransportTable::Reason) : QList<TransportCode>();
  box_->clear();
  for (const TransportCode& r : reasons_) box_->addItem(r.description, r.code);
  description_.clear();
  // Qt selects the first item added to an empty combo box; without this reset that reason would
  // look chosen while the description is empty.
  box_->setCurrentIndex(-1);
  if (const auto proposed = findTransportCode(reasons_, receipt_form_parts::kProposedReason)) {
    box_->setCurrentIndex(box_->findData(proposed->code));
    description_ = proposed->description;
  }
}

void ReasonBox::chosen(int row) {
  if (const auto r = findTransportCode(reasons_, box_->itemData(row).toInt())) description_ = r->description;
}

QGroupBox* numberFrame(QWidget* parent, const QString& title, const QList<HeaderItem>& items) {
  auto* frame = new QGroupBox(title, parent);
  auto* row = headerGrid();
  frame->setLayout(row);
  addHeaderRow(row, parent, 0, QStringLiteral("Numero"), items);
  return frame;
}

QGridLayout* transportRows(QWidget* parent, const ReasonBox& reason, QLineEdit* packages, QLineEdit* weight,
                           QLineEdit* expenses, QLineEdit* note) {
  auto* rows = headerGrid();
  addHeaderRow(rows, parent, 0, QStringLiteral("Causale"), {{reason.box(), 1}});
  addHeaderRow(rows, parent, 1, QStringLiteral("Nr.Colli"),
               {{packages, 1}, {headerLabel(parent, "Peso(Kg)"), 0}, {weight, 1},
                {headerLabel(parent, "Spese Trasporto"), 0}, {expenses, 1}});
  addHeaderRow(rows, parent, 2, QStringLiteral("Note"), {{note, 1}});
  return rows;
}

void leaveForOrderSelection(Form& form) {
  // Taken before the close, so that nothing below needs the form once it has closed.
  FormRegistry& registry = form.forms();
  form.close();
  for (const char* name : {"ord02", "vindo03", "ord05"}) registry.close(QString::fromLatin1(name));
  if (registry.has(QStringLiteral("ord03"))) registry.show(QStringLiteral("ord03"));
}

// The line editor closes before the entry. The filter is read after both closes, so the reference
// passed in must still be valid then.
void leaveForOrderList(Form& entry, const SupplierListFilter& orders) {
  FormRegistry& registry = entry.forms();
  registry.close(QStringLiteral("Ord01d"));
  entry.close();
  // The list heard of the deletion and lists the orders as they now stand.
  showSupplierList(registry, QStringLiteral("ord05"), orders);
}

std::optional<CounterInvoiceCharges> typedCharges(Form& form, QLineEdit* sco1w, QLineEdit* sco2w, QLineEdit* spesew,
                                                  QLineEdit* arrow, const QString& expensesCode) {
  CounterInvoiceCharges c;
  c.expensesCode = expensesCode;
  if (!readTypedAmounts(form, {{sco1w, &c.discount1}, {sco2w, &c.discount2}, {spesew, &c.expenses},
                               {arrow, &c.rounding}}))
    return std::nullopt;
  return c;
}

// Stops at the first bad box, with the amounts before it already stored; a caller should drop them
// all on false, as typedCharges does with its local copy.
bool readTypedAmounts(Form& form, std::initializer_list<std::pair<QLineEdit*, Currency*>> boxes) {
  for (const auto& [box, into] : boxes) {
    const std::optional<Currency> typed = box->text().trimmed().isEmpty() ? Currency() : parseTypedAmount(box->text());
    if (!typed) {
      form.messages().critical(kMsgNotNumeric);
      box->setFocus();
      return false;
    }
    *into = *typed;
  }
  return true;
}

// Parsing in 64 bits lets the range check see values too big for the result: 3000000000 parses but
// exceeds 2147483647, so it gives none. Empty text and "12,5" fail in the parse itself.
std::optional<int32_t> wholeNumber(const QString& text) {
  bool ok = false;
  const qlonglong n = text.trimmed().toLongLong(&ok);
  if (!ok || n < INT32_MIN || n > INT32_MAX) return std::nullopt;
  return int32_t(n);
}

}  // namespace orva::purchase
