/*
 * Creates, lays out and serves the boxes in which charges are typed over an order's lines. The
 * constructor makes only the reason box, so buildBoxes has to run before any other method touches
 * a box, and layOutCharges then places what it made. Enter in a charge box goes through
 * enterPressed to the derived window's caltot. For that recomputation charges turns the typed text
 * into amounts, and showTotals writes results back, including into the expenses box that charges
 * reads next time.
 */
#include "purchase/orders/OrderTotalsForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/DocumentFormParts.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/MessageService.h"
#include "purchase/counterinvoices/ReceiptMessages.h"

namespace orva::purchase {

namespace order_totals_form {

// Used by showTotals for the goods, discount, taxable amount and tax; the quantity, the expenses
// and the document's total take the shorter picture below.
const QString kAmountShown = QStringLiteral("#,###,###0.00");
const QString kShortAmountShown = QStringLiteral("###,##0.00");

}  // namespace order_totals_form

OrderTotalsForm::OrderTotalsForm(Context& ctx, const QString& name)
    : Form(ctx, name), reason(*this, "DBCombo4"), ctx_(ctx) {}

void OrderTotalsForm::buildBoxes(const QString& command, std::function<void()> made) {
  numordw = entryBox(*this, "numordw", 10, Qt::AlignCenter);
  annordw = entryBox(*this, "annordw", 0, Qt::AlignCenter);
  datordw = entryBox(*this, "datordw", 10);
  takeDates(datordw);
  numbow = entryBox(*this, "numbow", 10, Qt::AlignCenter);
  annobow = entryBox(*this, "annobow", 0, Qt::AlignCenter);
  datbolw = entryBox(*this, "datbolw", 10, Qt::AlignCenter);
  takeDates(datbolw);
  colliw = entryBox(*this, "colliw", 0, Qt::AlignCenter);
  pesow = entryBox(*this, "pesow", 0, Qt::AlignCenter);
  spesew = entryBox(*this, "spesew", 0, Qt::AlignCenter);
  notew = entryBox(*this, "notew", 0);
  sco1w = entryBox(*this, "sco1w", 0, Qt::AlignCenter);
  sco2w = entryBox(*this, "sco2w", 0, Qt::AlignCenter);
  arrow = entryBox(*this, "arrow", 0, Qt::AlignCenter);
  annobow->setReadOnly(true);
  impmerw = entryBox(*this, "impmerw", 0, Qt::AlignCenter);
  quantiw = entryBox(*this, "quantiw", 0);
  spesetw = entryBox(*this, "spesetw", 0);
  totscw = entryBox(*this, "totscw", 0);
  timpw = entryBox(*this, "timpw", 0);
  tivaw = entryBox(*this, "tivaw", 0);
  totalew = entryBox(*this, "totalew", 0);
  showTotalBoxes({quantiw, spesetw, totscw, timpw, tivaw, totalew});
  // Fills the three row arrays, so it must come before the renaming below, where indexes 3 and 4
  // are rows 4 and 5 counted from 1.
  makeVatSummary(*this, ivaRows, impoRows, impsRows);
  // The tax boxes of rows 4 and 5 keep the names the copy and tests know.
  impsRows[3]->setObjectName(QStringLiteral("Text7"));
  impsRows[4]->setObjectName(QStringLiteral("Text8"));
  Command2 = commandButton(*this, "Command2", command);
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QString());
  // Qt lets an auto-default button in a dialog answer Enter. With that off, Enter typed in a box
  // cannot make the document or close the window by way of a button.
  for (QPushButton* b : {Command2, Command6}) b->setAutoDefault(false);
  connect(Command2, &QPushButton::clicked, this, std::move(made));
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
  setHighlightColours(lightGreen(), palette().color(QPalette::Window));
}

void OrderTotalsForm::layOutCharges(QVBoxLayout* page, const char* total) {
  QGridLayout* rest = transportRows(this, reason, colliw, pesow, spesew, notew);
  // Row 3 follows rows 0 to 2, which transportRows has filled; a row added there must push this
  // number up.
  addHeaderRow(rest, this, 3, QStringLiteral("Sc. 1"),
               {{sco1w, 1}, {headerLabel(this, "Sc. 2"), 0}, {sco2w, 1}, {headerLabel(this, "Arrot."), 0}, {arrow, 1}});
  page->addLayout(rest);
  auto* totals = new QHBoxLayout;
  for (const auto& [title, box] : std::initializer_list<std::pair<const char*, QLineEdit*>>{
           {"Importo Merce", impmerw}, {"Totale Quantità", quantiw}, {"Spese Trasporto", spesetw},
           {"Totale Sconto", totscw}, {"Tot.Imponibile", timpw}, {"Totale Iva", tivaw}, {total, totalew}})
    totals->addWidget(totalFrame(this, QString::fromUtf8(title), box));
  page->addLayout(totals);
  page->addLayout(vatSummaryGrid(this, {"Aliq.", "  Imponibile", "  Imposta"}, ivaRows, impoRows, impsRows, nullptr,
                                 true));
  page->addLayout(splitButtonRow({Command2}, {Command6}));
}

// Leaves the rounding box alone: showNoRounding sets that one, so a window starting afresh needs
// both calls.
void OrderTotalsForm::clearCharges() {
  for (QLineEdit* zero : {pesow, colliw, spesew, sco1w, sco2w}) zero->setText(QStringLiteral("0"));
  notew->clear();
}

void OrderTotalsForm::showNoRounding() { arrow->setText(formatNumber(Currency(), QStringLiteral("#00.00"))); }

// The VAT code of the expenses comes from the working state at each call, not from a box. If
// several boxes are wrong, only the first in the order passed here is reported.
std::optional<CounterInvoiceCharges> OrderTotalsForm::charges() {
  return typedCharges(*this, sco1w, sco2w, spesew, arrow, ctx_.ws().ivatrasp.trimmed());
}

void OrderTotalsForm::showTotals(const CounterInvoiceTotals& t, const Currency& expenses) {
  using namespace order_totals_form;
  if (t.lines == 0) return;
  showVatRows(ivaRows, impoRows, impsRows, t.summary);
  impmerw->setText(formatNumber(t.goods, kAmountShown));
  quantiw->setText(formatNumber(t.quantity, kShortAmountShown));
  totscw->setText(formatNumber(t.discount, kAmountShown));
  timpw->setText(formatNumber(t.summary.taxable, kAmountShown));
  tivaw->setText(formatNumber(t.summary.tax, kAmountShown));
  totalew->setText(formatNumber(t.summary.total, kShortAmountShown));
  // The expenses go to the total and back into the typed box, so an empty box ends up showing a
  // formatted zero. charges parses this text on the next run, so the picture must stay one that
  // parseTypedAmount can read.
  spesetw->setText(formatNumber(expenses, kShortAmountShown));
  spesew->setText(formatNumber(expenses, kShortAmountShown));
}

// Text that is no date gets the wrong-date notice and returns at once, so the missing-date message
// is kept for a blank box and only one of the two is shown.
std::optional<QDate> OrderTotalsForm::typedReceiptDate() {
  const std::optional<QDate> date = typedDate(datbolw);
  if (!datbolw->text().trimmed().isEmpty() && !date) {
    messages().info(kMsgNoteDateWrong);
    return std::nullopt;
  }
  if (!date) messages().critical(kMsgReceiptDateMissing);
  return date;
}

bool OrderTotalsForm::enterPressed(QWidget* field) {
  // Copied before caltot, so the expenses total follows the typed text even if caltot refuses or
  // showTotals returns early for an order without lines.
  if (field == spesew) spesetw->setText(spesew->text());
  if (field == spesew || field == sco1w || field == sco2w || field == arrow) {
    // The focus moves on only after a successful run; on a refusal caltot has already put it on
    // the faulty box. Successive Enters lead from spesew to pesow, sco1w, sco2w and then Command2,
    // while arrow leads back to sco1w.
    if (caltot())
      (field == spesew   ? static_cast<QWidget*>(pesow)
       : field == sco1w  ? static_cast<QWidget*>(sco2w)
       : field == sco2w  ? static_cast<QWidget*>(Command2)
                         : static_cast<QWidget*>(sco1w))
          ->setFocus();
    return false;
  }
  // These boxes only pass the focus on, without recomputing the totals.
  if (moveOnEnter(field, {{numbow, datbolw}, {datbolw, colliw}, {colliw, spesew}, {pesow, sco1w}, {notew, spesew}}))
    return false;
  return Form::enterPressed(field);
}

}  // namespace orva::purchase
