/*
 * Builds the window of an accounting export and handles what surrounds a run, leaving the run
 * itself to the derived form's elabora(). The steps offered to elabora() are readBounds(), then
 * guarded(), which brackets the work with startRun() and endRun(), then finish() with the result.
 * The working year and the date check's input and output pass through the working state that the
 * context shares.
 */
#include "exchange/forms/ExportForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/procedures/DateCheck.h"
#include "exchange/ExchangeMessages.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "sales/SalesMessages.h"

namespace orva::exchange {

ExportForm::ExportForm(Context& ctx, const QString& name, const QString& title) : Form(ctx, name), ctx_(ctx) {
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  Label3->setText(title);
  QFont big = Label3->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 4);
  Label3->setFont(big);
  Label4 = make<QLabel>(QStringLiteral("Label4"));
  annow = displayBox(*this, "annow");
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  for (QLineEdit* box : {data1w, data2w}) box->setMaxLength(10);
  importow = displayBox(*this, "importow");
  importow->setAlignment(Qt::AlignRight);
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 50000);
  ProgressBar1->setTextVisible(false);
  Command3 = commandButton(*this, "Command3", kCaptionStopRun);
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setText(sales::kLabelFilePrepared);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Elabora"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Uscita"), QStringLiteral("Uscita"));

  auto* boxes = new QGridLayout;
  const auto caption = [this](const char* name, const QString& text) {
    auto* label = make<QLabel>(QString::fromLatin1(name));
    label->setText(text);
    return label;
  };
  boxes->addWidget(caption("Label2", QStringLiteral(" Società")), 0, 0);
  boxes->addWidget(Label4, 0, 1, 1, 3);
  boxes->addWidget(caption("Label6", QStringLiteral("  Anno")), 1, 0);
  boxes->addWidget(annow, 1, 1);
  boxes->addWidget(caption("Label5", QStringLiteral("Dalla Data")), 2, 0);
  boxes->addWidget(data1w, 2, 1);
  boxes->addWidget(caption("Label7", QStringLiteral("Alla Data")), 2, 2);
  boxes->addWidget(data2w, 2, 3);
  // Still empty when it enters the layout below: a derived constructor runs after this one and
  // fills it through middle(), so its boxes land between the dates and the total.
  middle_ = new QVBoxLayout;
  auto* total = new QHBoxLayout;
  total->addWidget(caption("Label9", QStringLiteral("Importo")));
  total->addWidget(importow, 1);
  auto* run = new QHBoxLayout;
  run->addWidget(ProgressBar1, 1);
  run->addWidget(Command3);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label3);
  layout->addLayout(boxes);
  layout->addLayout(middle_);
  layout->addLayout(total);
  layout->addLayout(run);
  layout->addWidget(Label1);
  layout->addLayout(buttonRow({Command1}, Command2));
  setEntryOrder({data1w, data2w});

  connect(data1w, &QLineEdit::textEdited, this, [this](const QString& t) { dateTyped(data1w, t); });
  connect(data2w, &QLineEdit::textEdited, this, [this](const QString& t) { dateTyped(data2w, t); });
  // elabora() is pure virtual here. The lambda calls it at the click, when the derived form is
  // complete; calling it directly from this constructor would not work.
  connect(Command1, &QPushButton::clicked, this, [this] { elabora(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
  setWindowTitle(QStringLiteral("Utilità"));
}

void ExportForm::onLoad() {
  WorkingState& ws = ctx_.ws();
  // A year of 0 counts as not chosen yet. The clock's year is written back to the shared state, so
  // dateTyped() and later users of it find a year there.
  if (ws.annolav == 0) ws.annolav = ctx_.clock().today().year();
  annow->setText(QString::number(ws.annolav));
  Label4->setText(ws.dessoc.trimmed());
  ProgressBar1->hide();
  Command3->hide();
  Label1->hide();
  // finish() hides this button after a written export, so loading has to bring it back.
  Command1->show();
  data1w->setFocus();
}

// Enter in the last date box leads to "Elabora" instead of through the general handling, which
// still serves the other fields.
bool ExportForm::enterPressed(QWidget* field) {
  if (field == data2w) {
    Command1->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

// Four characters typed are a day and month of the working year; a date the
// check refuses leaves what was typed.
void ExportForm::dateTyped(QLineEdit* box, const QString& text) {
  // This runs at every keystroke, and acts just when the text is exactly four long. A date typed
  // with slashes passes through that length too, as "05/0".
  if (text.size() != 4) return;
  WorkingState& ws = ctx_.ws();
  // ctrdata() has no argument for the date: it must be in `datain` before the call, and the answer
  // is read from `dataout`, where blank means refused.
  ws.datain = text;
  ctrdata(ctx_);
  const QString completed = ws.dataout.trimmed();
  if (completed.isEmpty()) return;
  // setText() does not emit textEdited, so filling in the completed date does not call this method
  // again.
  box->setText(completed);
  if (box == data1w) data2w->setFocus();
  else Command1->setFocus();
}

// An empty box leaves its bound at the default, which means no limit on that side. The first box
// that cannot be read ends the loop, so the user gets one message and the focus in the box to
// correct.
std::optional<DateBounds> ExportForm::readBounds() {
  DateBounds bounds;
  for (QLineEdit* box : {data1w, data2w}) {
    const QString text = box->text().trimmed();
    if (text.isEmpty()) continue;
    const std::optional<QDate> date = parseDate(text);
    if (!date) {
      messages().info(kMsgBadDate);
      box->setFocus();
      return std::nullopt;
    }
    (box == data1w ? bounds.from : bounds.to) = *date;
  }
  return bounds;
}

void ExportForm::startRun() {
  Command1->setEnabled(false);
  // Clears the total of an earlier run, so a run that ends without writing leaves zero on show.
  importow->setText(formatNumber(Currency(), QStringLiteral("#,###,##0.00")));
}

// Called from the destructor of the guard in guarded(), so the button comes back even when the run
// leaves by an exception.
void ExportForm::endRun() { Command1->setEnabled(true); }

// Only Written gets past the switch. The other outcomes return with "Elabora" still visible for
// another try, and Empty adds no message here.
void ExportForm::finish(const ExportResult& result, const QString& totalMask) {
  switch (result.outcome) {
    case ExportOutcome::Empty: return;
    case ExportOutcome::Stopped: messages().info(result.message); return;
    case ExportOutcome::Refused: messages().critical(result.message); return;
    case ExportOutcome::Failed:
      // A failed save is recognised by its text: an export must return exactly this constant for
      // the failure to be reported with the database at hand.
      if (result.message == kMsgExportNotSaved) reportFailedWrite(WriteAction::Save, ctx_.dataDb(), result.message);
      else messages().critical(result.message);
      return;
    case ExportOutcome::Written: break;
  }
  importow->setText(formatNumber(result.total, totalMask));
  Label1->show();
  // Hidden until the next onLoad(), so the same window does not repeat a finished export by a
  // click.
  Command1->hide();
}

}  // namespace orva::exchange
