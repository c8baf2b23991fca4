#include "exchange/DateRangeExportForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "exchange/ExportRunMessages.h"
#include "platform/PlatformMessages.h"
#include "platform/forms/FormButtons.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/RunningBar.h"
#include "sales/SalesMessages.h"

namespace orva::exchange {

DateRangeExportForm::DateRangeExportForm(Context& ctx, const QString& name, const QString& caption,
                                         const QString& title)
    : Form(ctx, name), ctx_(ctx) {
  setWindowTitle(caption);
  Label3 = titleLabel(*this, "Label3", title);
  Label4 = make<QLabel>(QStringLiteral("Label4"));
  annow = displayBox(*this, "annow", 4);
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  for (QLineEdit* box : {data1w, data2w}) box->setMaxLength(10);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Elabora"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Uscita"), QStringLiteral("Uscita"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 50000);
  ProgressBar1->setTextVisible(false);
  Command4 = commandButton(*this, "Command4", kCaptionStopRun);
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setWordWrap(true);

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral(" Società"), Label4);
  fields->addRow(QStringLiteral("  Anno"), annow);
  fields->addRow(QStringLiteral("Dalla Data"), data1w);
  fields->addRow(QStringLiteral("Alla Data"), data2w);
  middle_ = new QVBoxLayout;
  auto* progress = new QHBoxLayout;
  progress->addWidget(ProgressBar1, 1);
  progress->addWidget(Command4);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label3);
  layout->addLayout(fields);
  layout->addLayout(middle_);
  layout->addLayout(progress);
  layout->addWidget(Label1);
  layout->addLayout(buttonRow({Command1}, Command2));
  setEntryOrder({data1w, data2w, Command1});

  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
  // Four digits ddmm typed: the date of the working year, and on.
  for (QLineEdit* box : {data1w, data2w}) {
    connect(box, &QLineEdit::textEdited, this, [this, box](const QString& text) {
      if (text.size() != 4) return;
      if (const std::optional<QDate> date = parseTypedDate(text, ctx_.ws().annolav)) {
        box->setText(formatDate(*date));
        focusNext(box);
      } else {
        messages().info(kMsgBadDate);
      }
    });
  }
}

DateRangeExportForm::~DateRangeExportForm() = default;

void DateRangeExportForm::onLoad() {
  WorkingState& ws = ctx_.ws();
  Command1->show();
  Label1->hide();
  ProgressBar1->hide();
  Command4->hide();
  Label4->setText(ws.dessoc.str());
  if (ws.annolav == 0) ws.annolav = ctx_.clock().today().year();
  annow->setText(QString::number(ws.annolav));
  data1w->setFocus();
}

std::optional<TypedDateRange> DateRangeExportForm::confirmedRange() {
  WorkingState& ws = ctx_.ws();
  const TypedDateRange range = typedDateRange(data1w->text(), data2w->text(), ws.annolav, ws.datini, ws.datfin);
  if (range.badBox != 0) {
    messages().info(kMsgBadDate);
    (range.badBox == 1 ? data1w : data2w)->setFocus();
    return std::nullopt;
  }
  ws.datini = range.from;
  ws.datfin = range.to;
  return range;
}

void DateRangeExportForm::running(const std::function<void(const RunStepReport&)>& work) {
  Command1->setEnabled(false);
  RunningBar(ProgressBar1, Command4).run(work);
  Command1->setEnabled(true);
}

void DateRangeExportForm::showFinished(const QString& message) {
  Label1->setText(message);
  Label1->show();
  Command1->hide();
}

void DateRangeExportForm::reportUnwritten(FileExportOutcome outcome, const QString& refusal, const QString& path,
                                          const QString& fileError, db::Database* data) {
  switch (outcome) {
    case FileExportOutcome::Written:
    case FileExportOutcome::Nothing: return;
    case FileExportOutcome::Refused: messages().critical(refusal); return;
    case FileExportOutcome::Stopped: messages().info(kMsgFileExportStopped); return;
    case FileExportOutcome::NoFile: messages().critical(kMsgExportFileNotWritten.arg(path, fileError)); return;
    case FileExportOutcome::NotSaved: reportFailedWrite(WriteAction::Save, data, kMsgFileExportNotSaved); return;
  }
}

}  // namespace orva::exchange
