/*
 * Deletes the orders of one year whose numbers fall in a typed range, for the company in the
 * working state. Loading shows the entry widgets with starting values, and conferma checks them
 * before calling deleteOrderRange. Refused input or a failed deletion leaves the boxes in place
 * for another try. A completed run goes through showDone, which replaces them with the outcome
 * until the form is loaded again.
 */
#include "sales/orders/ven09.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "sales/orders/OrderDeletion.h"
#include "sales/orders/OrderHeader.h"
#include "sales/orders/OrderMessages.h"

namespace orva::sales {

namespace ven09_detail {

// A whole number typed in a box; none when the box holds anything else.
std::optional<int32_t> typedWhole(const QLineEdit* box) {
  const std::optional<double> n = parseNumber(box->text().trimmed());
  // The truncated copy differs from a fraction, so 12.5 is refused against 12. The upper limit is
  // the largest int32_t, which keeps the cast below in range. Zero passes, because conferma has
  // its own messages for it.
  if (!n || *n != double(int64_t(*n)) || *n < 0 || *n > 2147483647.0) return std::nullopt;
  return int32_t(*n);
}

}  // namespace ven09_detail

ven09::ven09(Context& ctx) : Form(ctx, QStringLiteral("ven09")), ctx_(ctx) {
  // A run over the range its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(QStringLiteral("Cancella Ordini"));
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setText(QStringLiteral("Canncellazione Ordini"));
  QFont title = Label1->font();
  title.setPointSize(title.pointSize() + 4);
  title.setBold(true);
  Label1->setFont(title);
  annow = make<QLineEdit>(QStringLiteral("annow"));
  num1w = make<QLineEdit>(QStringLiteral("num1w"));
  num2w = make<QLineEdit>(QStringLiteral("num2w"));
  annow->setMaxLength(4);
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogApplyButton, QStringLiteral("Conferma Cancellazione Ordini"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  Label4 = make<QLabel>(QStringLiteral("Label4"));
  Label4->setWordWrap(true);

  auto* boxes = new QGridLayout;
  const QList<QPair<const char*, QLineEdit*>> rows{{"Anno ", annow}, {"Dal Numero Ordine", num1w}, {"Al Numero Ordine", num2w}};
  int row = 0;
  for (const auto& [caption, box] : rows) {
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    boxes->addWidget(label, row, 0);
    // The label has already used this row; the increment after the box moves on, giving rows 0, 1
    // and 2.
    boxes->addWidget(box, row++, 1);
    box->setMaximumWidth(110);
    entry_ << label << box;
  }
  // The confirm button is hidden with the boxes, so a finished run cannot be repeated from the
  // outcome view. Command6 stays out of the list and remains usable.
  entry_ << Command2;
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2);
  buttons->addStretch(1);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(boxes);
  layout->addWidget(Label4);
  layout->addLayout(buttons);
  setEntryOrder({annow, num1w, num2w});

  connect(Command2, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

void ven09::onLoad() {
  // conferma refuses zero, so both bounds must be typed before anything can be deleted.
  num1w->setText(QStringLiteral("0"));
  num2w->setText(QStringLiteral("0"));
  annow->setText(QString::number(ctx_.ws().annolav));
  Label4->hide();
  // Undoes the hiding done by showDone if the form is loaded again.
  for (QWidget* w : entry_) w->show();
  annow->setFocus();
}

void ven09::conferma() {
  using ven09_detail::typedWhole;
  const std::optional<int32_t> year = typedWhole(annow);
  const std::optional<int32_t> first = typedWhole(num1w);
  const std::optional<int32_t> last = typedWhole(num2w);
  if (!year || !first || !last) {
    messages().info(kMsgNotNumeric);
    return;
  }
  // The zero checks come before the order check, so 5 to 0 is reported as a zero last number, not
  // as a reversed range.
  if (*first == 0) return messages().info(kMsgRangeFirstZero);
  if (*last == 0) return messages().info(kMsgRangeLastZero);
  // Equal bounds are accepted: 7 to 7 means order 7 alone.
  if (*first > *last) return messages().info(kMsgRangeReversed);
  db::Database* data = ctx_.dataDb();
  const WriteDoor door(*this);
  const OrderRangeDeletion done =
      data ? deleteOrderRange(*data, ctx_.ws().codsoc, *year, *first, *last) : OrderRangeDeletion{};
  if (!done.ok) {
    door.failed(WriteAction::Delete, data, kMsgRangeFailed);
    return;
  }
  // Lines count on their own, so a run that removes 3 lines and no order still reports its figures
  // rather than an empty range.
  if (done.orders == 0 && done.lines == 0) {
    showDone(kMsgRangeNothing);
    return;
  }
  showDone(kMsgRangeDone + QStringLiteral(": ") +
           QStringLiteral("cancellati %1 ordini e %2 righe").arg(done.orders).arg(done.lines));
}

// Only the title, the outcome and the exit stay: another range needs the
// form opened again.
void ven09::showDone(const QString& outcome) {
  for (QWidget* w : entry_) w->hide();
  Label4->setText(outcome);
  Label4->show();
}

}  // namespace orva::sales
