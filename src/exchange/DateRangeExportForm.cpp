/*
 * Builds and drives a form that runs an export over a range of dates. Loading it resets the
 * controls and settles files left by an interrupted run; the button then starts elabora(). The
 * range comes from typedBounds, which takes just what is typed, or from heldRange, which fills
 * empty boxes from the shared working state. Both go through confirmDate, as do Enter and leaving
 * a box. A run's result is told by report and a completed one shown by showFinished.
 */
#include "exchange/DateRangeExportForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/ExportStaging.h"
#include "platform/PlatformMessages.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"

namespace orva::exchange {

DateRangeExportForm::DateRangeExportForm(Context& ctx, const QString& name, const QString& caption,
                                         const QString& title, bool withTotal)
    : Form(ctx, name), ctx_(ctx) {
  // A run over the range its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  tabInScreenOrder();
  setWindowTitle(caption);
  Label3 = titleLabel(*this, "Label3", title);
  Label4 = make<QLabel>(QStringLiteral("Label4"));
  annow = displayBox(*this, "annow", 4);
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  takeDates(data1w);
  takeDates(data2w);
  // Text written back by confirmDate is held to this length too, since QLineEdit cuts whatever
  // exceeds it.
  for (QLineEdit* box : {data1w, data2w}) box->setMaxLength(10);
  // Null when the form shows no total, so each use of importow tests it first.
  importow = withTotal ? displayBox(*this, "importow") : nullptr;
  if (importow) importow->setAlignment(Qt::AlignRight);
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->setTextVisible(false);
  Command4 = commandButton(*this, "Command4", kCaptionStopRun);
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Elabora"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Uscita"), QStringLiteral("Uscita"));

  const auto caption_ = [this](const char* name, const QString& text) {
    auto* label = make<QLabel>(QString::fromLatin1(name));
    label->setText(text);
    return label;
  };
  auto* boxes = new QGridLayout;
  boxes->addWidget(caption_("Label2", QStringLiteral(" Società")), 0, 0);
  boxes->addWidget(Label4, 0, 1, 1, 3);
  boxes->addWidget(caption_("Label6", QStringLiteral("  Anno")), 1, 0);
  boxes->addWidget(annow, 1, 1);
  boxes->addWidget(caption_("Label5", QStringLiteral("Dalla Data")), 2, 0);
  boxes->addWidget(data1w, 2, 1);
  boxes->addWidget(caption_("Label7", QStringLiteral("Alla Data")), 2, 2);
  boxes->addWidget(data2w, 2, 3);
  // Left empty here; whatever is added to it appears between the date boxes and the progress row.
  middle_ = new QVBoxLayout;
  auto* progress = new QHBoxLayout;
  progress->addWidget(ProgressBar1, 1);
  progress->addWidget(Command4);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label3);
  layout->addLayout(boxes);
  layout->addLayout(middle_);
  if (importow) {
    auto* total = new QHBoxLayout;
    total->addWidget(caption_("Label9", QStringLiteral("Importo")));
    total->addWidget(importow, 1);
    layout->addLayout(total);
  }
  layout->addLayout(progress);
  layout->addWidget(Label1);
  layout->addLayout(buttonRow({Command1}, Command2));
  // Room left when the bar goes after a run stays below the buttons.
  layout->addStretch(1);
  setEntryOrder({data1w, data2w, Command1});

  connect(Command1, &QPushButton::clicked, this, [this] { elabora(); });
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void DateRangeExportForm::onLoad() {
  WorkingState& ws = ctx_.ws();
  Command1->show();
  Label1->hide();
  ProgressBar1->hide();
  Command4->hide();
  Label4->setText(ws.dessoc.trimmed());
  // The year is written back to the working state, not just displayed, so other users of that
  // state see it as well.
  if (ws.annolav == 0) ws.annolav = ctx_.clock().today().year();
  annow->setText(QString::number(ws.annolav));
  // A run cut short (the program stopped half-way) is finished or undone
  // before the user looks at the files or the counters again.
  if (db::Database* data = ctx_.dataDb()) settleExportFiles(*data);
  data1w->setFocus();
}

// An empty box passes, meaning no date was typed, and callers must tell that apart from a valid
// date. A valid one is rewritten in the standard format.
bool DateRangeExportForm::confirmDate(QLineEdit* box) {
  if (box->text().trimmed().isEmpty()) return true;
  const std::optional<QDate> date = typedDate(box);
  if (!date) {
    // The message box and setFocus both move the focus, which can send FocusOut to a date box
    // while this check is still running. The flag keeps eventFilter from starting a second check
    // and a second message.
    checking_ = true;
    messages().info(kMsgBadDate);
    box->setFocus();
    checking_ = false;
    return false;
  }
  box->setText(formatDate(*date));
  return true;
}

bool DateRangeExportForm::enterPressed(QWidget* field) {
  if (field == data1w || field == data2w) return confirmDate(static_cast<QLineEdit*>(field));
  return Form::enterPressed(field);
}

bool DateRangeExportForm::eventFilter(QObject* watched, QEvent* event) {
  // Leaving a date box for another box checks it; a button decides for itself.
  if (event->type() == QEvent::FocusOut && !checking_ && (watched == data1w || watched == data2w)) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Switching to another window or opening a popup menu gives other reasons, so a half-typed
    // date is not questioned then.
    const bool leftForAnotherBox = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                   reason == Qt::MouseFocusReason || reason == Qt::OtherFocusReason;
    // Qt has already moved the focus when FocusOut arrives, so focusWidget() is the widget being
    // entered. Skipping buttons lets the user leave through Command2 with an unreadable date in
    // the box.
    if (leftForAnotherBox && !qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
      confirmDate(static_cast<QLineEdit*>(watched));
  }
  return Form::eventFilter(watched, event);
}

// No value means a date was refused and the user already told; a value with an unset end means
// that box was empty. The loop stops at the first bad box, so one message appears at a time.
std::optional<DateBounds> DateRangeExportForm::typedBounds() {
  DateBounds bounds;
  for (QLineEdit* box : {data1w, data2w}) {
    if (!confirmDate(box)) return std::nullopt;
    if (!box->text().trimmed().isEmpty()) (box == data1w ? bounds.from : bounds.to) = typedDate(box);
  }
  return bounds;
}

// An end left empty keeps the day already in the working state: with just the first box filled,
// datini changes and datfin stays as it was. Both boxes are checked before either day is stored,
// so a bad second date leaves datini untouched.
std::optional<DayRange> DateRangeExportForm::heldRange() {
  const std::optional<DateBounds> bounds = typedBounds();
  if (!bounds) return std::nullopt;
  WorkingState& ws = ctx_.ws();
  if (bounds->from) ws.datini = dayNumber(*bounds->from);
  if (bounds->to) ws.datfin = dayNumber(*bounds->to);
  return DayRange{ws.datini, ws.datfin};
}

// True for Written alone; the other outcomes show their message and give false, including Nothing
// and Stopped, which are told as information rather than errors. Callers can go on to showFinished
// on true without a message of their own.
bool DateRangeExportForm::report(const ExportResult& result) {
  switch (result.outcome) {
    case ExportOutcome::Written: return true;
    case ExportOutcome::Nothing: messages().info(kMsgExportNothing); break;
    case ExportOutcome::Stopped: messages().info(kMsgExportStopped); break;
    case ExportOutcome::Refused: messages().critical(result.refusal); break;
    case ExportOutcome::NotSaved: reportFailedWrite(WriteAction::Save, ctx_.dataDb(), kMsgExportNotSaved); break;
    case ExportOutcome::NoFile: messages().critical(kMsgExportFileFailed.arg(result.file, result.fileError)); break;
    case ExportOutcome::Owed: messages().critical(kMsgExportFileOwed.arg(result.file, result.fileError)); break;
    case ExportOutcome::Lost: messages().critical(kMsgExportFileLost.arg(result.file, result.fileError)); break;
  }
  return false;
}

void DateRangeExportForm::showFinished(const QString& message, const ExportResult& result, const QString& totalMask) {
  if (importow) importow->setText(formatNumber(result.total, totalMask));
  Label1->setText(message);
  Label1->show();
  // Hiding the button prevents a second run from it until onLoad shows it again.
  Command1->hide();
}

}  // namespace orva::exchange
