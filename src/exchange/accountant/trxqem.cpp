/*
 * Lets the user export a range of sales or purchases to the accountant's file and carries the
 * protocol number from one run to the next. Loading the form reads the stored counter and proposes
 * the number after it. Pressing the button turns the controls into one AccountantRequest, which
 * writeAccountantFile runs under the progress bar. The counter last seen travels with the request,
 * and a result that moved the counter brings a new proposal back into the form.
 */
#include "exchange/accountant/trxqem.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/accountant/AccountantFile.h"
#include "exchange/accountant/AccountantMessages.h"
#include "platform/types/Val.h"

namespace orva::exchange {

namespace {
// Not opened as it stands: elabora first maps this drive path through drives().toLocal.
const QString kAccountantFile = QStringLiteral("C:\\orva\\ft.da");
}

trxqem::trxqem(Context& ctx)
    : DateRangeExportForm(ctx, QStringLiteral("trxqem"), kCaptionExportForms, kTitleAccountantForm, true) {
  ven = make<QRadioButton>(QStringLiteral("ven"));
  ven->setText(QStringLiteral("Vendite"));
  acq = make<QRadioButton>(QStringLiteral("acq"));
  acq->setText(QStringLiteral("Acquisti"));
  sir = make<QRadioButton>(QStringLiteral("sir"));
  sir->setText(QStringLiteral("Si rinumerazione"));
  nor = make<QRadioButton>(QStringLiteral("nor"));
  nor->setText(QStringLiteral("No rinumerazione"));
  primow = make<QLineEdit>(QStringLiteral("primow"));
  primow->setMaxLength(10);

  auto* kinds = new QGroupBox(QStringLiteral("Tipo"), this);
  auto* kindRow = new QHBoxLayout(kinds);
  kindRow->addWidget(ven);
  kindRow->addWidget(acq);
  // Each pair of radio buttons has its own exclusive group, so choosing a kind leaves the
  // numbering choice alone.
  auto* kindGroup = new QButtonGroup(this);
  kindGroup->addButton(ven);
  kindGroup->addButton(acq);
  auto* numbering = new QGroupBox(QStringLiteral("Numerazione"), this);
  auto* numberingRows = new QFormLayout(numbering);
  numberingRows->addRow(sir);
  numberingRows->addRow(nor);
  numberingRows->addRow(QStringLiteral("A partire dal N. Protocollo"), primow);
  auto* numberingGroup = new QButtonGroup(this);
  numberingGroup->addButton(sir);
  numberingGroup->addButton(nor);
  middle()->addWidget(kinds);
  middle()->addWidget(numbering);

  connect(sir, &QRadioButton::toggled, primow, &QWidget::setEnabled);
}

void trxqem::onLoad() {
  DateRangeExportForm::onLoad();
  primow->setText(QStringLiteral("0"));
  counterSeen_.reset();
  if (db::Database* data = ctx_.dataDb()) proposeAfter(storedProtocolNumber(*data));
  nor->setChecked(true);
  // Set by hand because toggled fires only on a change: if "sir" was already off, the connection
  // would not disable the box.
  primow->setEnabled(false);
}

// An empty counter is remembered too, but leaves the text alone, so after loading the box keeps
// "0". A counter of 41 proposes 42.
void trxqem::proposeAfter(std::optional<int64_t> counter) {
  counterSeen_ = counter;
  if (counter) primow->setText(QString::number(*counter + 1));
}

void trxqem::elabora() {
  if (!ven->isChecked() && !acq->isChecked()) {
    messages().info(kMsgAccountantNoKind);
    ven->setFocus();
    return;
  }
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const std::optional<DayRange> range = heldRange();
  if (!range) return;
  WorkingState& ws = ctx_.ws();
  AccountantRequest request;
  request.kind = ven->isChecked() ? AccountantKind::Sales : AccountantKind::Purchases;
  request.company = ws.codsoc;
  request.from = range->from;
  request.to = range->to;
  request.renumber = sir->isChecked();
  const double typed = val(primow->text());
  // The limits are tested on the double, before the cast. "0" gives 1, 12.7 gives 12, and anything
  // above 2147483647 becomes 2147483648, one past the 32-bit maximum.
  request.firstNumber = typed < 1 ? 1 : typed > 2147483647.0 ? int64_t(2147483648LL) : int64_t(typed);
  request.today = ctx_.clock().today();
  request.counterSeen = counterSeen_;
  const QString path = ctx_.drives().toLocal(kAccountantFile);
  const AccountantResult result =
      withBar([&](const RunStepReport& progress) { return writeAccountantFile(*data, request, path, progress); });
  // Another user's run moved the counter: the refusal says so, and the
  // next press goes on from the number after theirs.
  if (result.counterMovedTo) proposeAfter(result.counterMovedTo);
  const bool counterMoved = result.counterStored && (result.written() || result.outcome == ExportOutcome::Owed ||
                                                     result.outcome == ExportOutcome::Lost);
  if (counterMoved) proposeAfter(result.lastNumber);
  // The proposals are updated before this return, so they also hold when report ends the run here.
  if (!report(result)) return;
  if (request.kind == AccountantKind::Sales) ws.clisel = result.lastParty;
  showFinished(kLabelFilePrepared, result, QStringLiteral("###,###,##0.00"));
}

}  // namespace orva::exchange
