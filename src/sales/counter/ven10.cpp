/*
 * Builds the daily closing window and runs its two actions on the working company's day sales. On
 * load the totals group is hidden behind a disabled state until caltot has read the day's figures
 * into it. The closing does not depend on those figures: chiusura asks its question, calls
 * closeDay and closes the window itself, whether or not the totals were shown. Both actions take
 * company and database from the shared Context at the moment of the click.
 */
#include "sales/counter/ven10.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "sales/counter/CounterSaleMessages.h"
#include "sales/counter/DailyClosing.h"

namespace orva::sales {

// The button handlers capture this and have the form as their context object, so Qt drops the
// connections when the form is destroyed.
ven10::ven10(Context& ctx) : Form(ctx, QStringLiteral("ven10")), ctx_(ctx) {
  // A run over the day: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  ftot = new QGroupBox(QStringLiteral("Totali"), this);
  ftot->setObjectName(QStringLiteral("ftot"));
  contaw = displayBox(*this, "contaw");
  timpw = displayBox(*this, "timpw");
  totaw = displayBox(*this, "totaw");
  copiew = displayBox(*this, "copiew");
  for (QLineEdit* box : {contaw, timpw, totaw, copiew}) {
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setStyleSheet(QStringLiteral("background: rgb(255,255,192)"));
  }
  QFont bold = totaw->font();
  bold.setBold(true);
  bold.setPointSize(12);
  totaw->setFont(bold);
  // A widget's style sheet is replaced, not merged, so this must come after the loop above and has
  // to name the background again.
  totaw->setStyleSheet(QStringLiteral("color: red; background: rgb(255,192,192)"));
  auto* f = new QFormLayout(ftot);
  f->addRow(QStringLiteral("Totale importo"), contaw);
  f->addRow(QStringLiteral("Totale Sconto"), timpw);
  f->addRow(QStringLiteral("Totale Importo Scontato"), totaw);
  f->addRow(QStringLiteral("Totale copie vendute"), copiew);
  Command5 = commandButton(*this, "Command5", QStringLiteral("Calcola Totali"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Confermi"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"));
  Label2 = make<QLabel>(QStringLiteral("Label2"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ftot);
  layout->addWidget(Label2);
  layout->addLayout(buttonRow({Command5, Command4}, Command3));
  connect(Command5, &QPushButton::clicked, this, [this] { caltot(); });
  connect(Command4, &QPushButton::clicked, this, [this] { chiusura(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

void ven10::onLoad() {
  WorkingState& ws = ctx_.ws();
  Label2->hide();
  setWindowTitle(QStringLiteral("Gestione Vendite Clienti  ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.shown() + QStringLiteral("  ") + QString::number(ws.annolav));
  // Disabling the group disables the four boxes in it as well; caltot enables it again.
  ftot->setEnabled(false);
}

void ven10::caltot() {
  const WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The totals are for company and working year, while closeDay below is given the company alone.
  const DayTotals t = dayTotals(*data, ws.codsoc, ws.annolav);
  contaw->setText(formatNumber(t.gross, QStringLiteral("###,##0.00")));
  if (t.lines > 0) {
    totaw->setText(formatNumber(t.net, QStringLiteral("###,##0.00")));
    copiew->setText(plainNumber(t.copies));
    timpw->setText(formatNumber(t.discount, QStringLiteral("#,###,##0.00")));
  }
  ftot->setEnabled(true);
}

bool ven10::chiusura() {
  WorkingState& ws = ctx_.ws();
  const MessageRequest ask{kAskDailyClosing, kTitleDailyClosing, MsgIcon::Critical, MsgButtons::YesNo, MsgAnswer::No};
  if (messages().show(ask) != MsgAnswer::Yes) return false;
  // closeDay runs on this thread and holds up the event loop, so repaint draws the label at once;
  // a plain update would wait until the work was over.
  Label2->setText(QStringLiteral("Attendere prego...."));
  Label2->show();
  Label2->repaint();
  db::Database* data = ctx_.dataDb();
  ClosingResult r;
  {
    // The day's sales move to the closed ones: no box of this window.
    const WriteDoor door(*this, {});
    // Without a database r keeps its initial value and closeDay is not called.
    if (data) r = closeDay(*data, ws.codsoc);
    Label2->hide();
    // A failure leaves the window open, with the waiting label already hidden, so the user can try
    // again.
    if (!r.done) {
      door.failed(WriteAction::Save, data, kMsgDailyClosingFailed);
      return false;
    }
  }
  // A closing that moved nothing is still a success: 12 sales give the message with 12 in it, 0
  // sales give the empty one, and both close the window.
  messages().info(r.sales > 0 ? kMsgDailyClosingDone.arg(r.sales) : kMsgDailyClosingEmpty, kTitleDailyClosing);
  close();
  return true;
}

}  // namespace orva::sales
