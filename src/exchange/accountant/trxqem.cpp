#include "exchange/accountant/trxqem.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "exchange/ExportRunMessages.h"
#include "platform/forms/FormButtons.h"
#include "exchange/accountant/AccountantFile.h"
#include "exchange/accountant/AccountantMessages.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Val.h"
#include "sales/SalesMessages.h"

namespace orva::exchange {

namespace {
const QString kAccountantFile = QStringLiteral("C:\\orva\\ft.da");
}

trxqem::trxqem(Context& ctx)
    : DateRangeExportForm(ctx, QStringLiteral("trxqem"), kCaptionExportForms, kTitleAccountantForm) {
  ven = make<QRadioButton>(QStringLiteral("ven"));
  ven->setText(QStringLiteral("Vendite"));
  acq = make<QRadioButton>(QStringLiteral("acq"));
  acq->setText(QStringLiteral("Acquisti"));
  acq->setEnabled(false);
  sir = make<QRadioButton>(QStringLiteral("sir"));
  sir->setText(QStringLiteral("Si rinumerazione"));
  nor = make<QRadioButton>(QStringLiteral("nor"));
  nor->setText(QStringLiteral("No rinumerazione"));
  primow = make<QLineEdit>(QStringLiteral("primow"));
  primow->setMaxLength(10);
  importow = displayBox(*this, "importow");

  auto* kinds = new QGroupBox(QStringLiteral("Tipo"), this);
  auto* kindRow = new QHBoxLayout(kinds);
  kindRow->addWidget(ven);
  kindRow->addWidget(acq);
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
  auto* amount = new QFormLayout;
  amount->addRow(QStringLiteral("Importo"), importow);
  middle()->addLayout(amount);

  connect(sir, &QRadioButton::toggled, primow, &QWidget::setEnabled);
  connect(Command1, &QPushButton::clicked, this, &trxqem::elabora);
}

void trxqem::onLoad() {
  DateRangeExportForm::onLoad();
  Label1->setText(sales::kLabelFilePrepared);
  primow->setText(QStringLiteral("0"));
  if (db::Database* data = ctx_.dataDb())
    if (const std::optional<int64_t> last = storedProtocolNumber(*data)) primow->setText(QString::number(*last + 1));
  nor->setChecked(true);
  primow->setEnabled(false);
}

void trxqem::elabora() {
  if (!ven->isChecked()) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const std::optional<TypedDateRange> range = confirmedRange();
  if (!range) return;
  WorkingState& ws = ctx_.ws();
  AccountantRequest request;
  request.company = ws.codsoc;
  request.from = range->from;
  request.to = range->to;
  request.renumber = sir->isChecked();
  const double typed = val(primow->text());
  request.firstNumber = typed < 1 ? 1 : typed > 2147483647.0 ? int64_t(2147483648LL) : int64_t(typed);
  request.today = ctx_.clock().today();
  const QString path = ctx_.drives().toLocal(kAccountantFile);
  AccountantResult result;
  running([&](const RunStepReport& progress) { result = writeAccountantFile(*data, request, path, progress); });
  if (result.outcome != FileExportOutcome::Written) {
    reportUnwritten(result.outcome, result.refusal, path, result.fileError, data);
    return;
  }
  ws.clisel = result.lastParty;
  importow->setText(formatNumber(result.total, QStringLiteral("###,###,##0.00")));
  showFinished(sales::kLabelFilePrepared);
}

}  // namespace orva::exchange
