#include "exchange/maintenance/lis03.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "exchange/maintenance/EanRebuild.h"
#include "exchange/maintenance/MaintenanceMessages.h"
#include "app/SharedMessages.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/InputGuard.h"
#include "platform/types/Val.h"
#include "sales/SalesMessages.h"
#include "sales/deferred/DeferredMessages.h"

namespace orva::exchange {

lis03::lis03(Context& ctx) : Form(ctx, QStringLiteral("lis03")), ctx_(ctx) {
  setWindowTitle(kCaptionArchiveCheck);
  Label2 = titleLabel(*this, "Label2", kTitleArchiveCheck);
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 20000);
  ProgressBar1->setTextVisible(false);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Barcode"), QStringLiteral("Controlla e crea Barcode mancanti"));
  Command9 = commandButton(*this, "Command9", QStringLiteral("Mette la 'B' su tutti i codici EAN esclusi quelli in A"));
  Command10 = commandButton(*this, "Command10", kCaptionStopRun);
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label2);
  layout->addWidget(Label3);
  layout->addWidget(ProgressBar1);
  layout->addWidget(Command1);
  layout->addWidget(Command9);
  layout->addWidget(Command10);
  layout->addLayout(buttonRow({}, Command2));
  connect(Command1, &QPushButton::clicked, this, &lis03::barcode);
  connect(Command9, &QPushButton::clicked, this, &lis03::mettiB);
  connect(Command10, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

lis03::~lis03() = default;

void lis03::onLoad() {
  ctx_.ws().dlisatt = "";
  Command1->show();
  Command9->show();
  Label3->hide();
  ProgressBar1->hide();
  Command10->hide();
}

void lis03::barcode() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (!messages().ask(kAskEanRebuild, {}, MsgIcon::Critical, MsgAnswer::No)) return;
  if (int(val(ctx_.ws().lisatt.str())) == 0) {
    messages().critical(kMsgNoListChosen);
    return;
  }
  Label3->setText(kStatusEanChecking);
  Label3->show();
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  Command10->show();
  stopRequested_ = false;
  QApplication::processEvents();
  EanRebuildResult result;
  {
    guard_ = std::make_unique<InputGuard>(QList<QWidget*>{Command10});
    result = rebuildEanCodes(*data, [this](int done, int total) {
      ProgressBar1->setValue(int(20000LL * done / total));
      if (done == total || done % 256 == 0) QApplication::processEvents();
      return !stopRequested_;
    });
    guard_.reset();
  }
  Command10->hide();
  ProgressBar1->hide();
  using Outcome = EanRebuildResult::Outcome;
  if (result.outcome != Outcome::Rebuilt) {
    Label3->hide();
    if (result.outcome == Outcome::Stopped) messages().info(kMsgEanNotRebuilt);
    else reportFailedWrite(WriteAction::Save, data, kMsgEanNotRebuilt);
    return;
  }
  Command1->hide();
  Label3->setText(sales::kStatusDeferredDone);
  if (!result.setAside.isEmpty()) messages().info(kMsgEanSetAside.arg(result.setAside.join(u'\n')));
}

void lis03::mettiB() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (!messages().ask(kAskEanUnblock, {}, MsgIcon::Question, MsgAnswer::No)) return;
  if (!unblockEanCodes(*data)) {
    reportFailedWrite(WriteAction::Save, data, kMsgEanNotRebuilt);
    return;
  }
  Command9->hide();
}

}  // namespace orva::exchange
