/*
 * Adds the choice of registration kind and of protocol numbering to the date-range export window,
 * and runs the Prassi export from them. onLoad() sets the starting choices; elabora() turns the
 * choices, the typed bounds and the working state into one request, runs it under the progress bar
 * and reports the result. What the run returns last is written back to the working state for later
 * use.
 */
#include "exchange/forms/trxprassi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/DataPath.h"
#include "app/SharedMessages.h"
#include "exchange/ExchangeMessages.h"
#include "platform/db/Database.h"

namespace orva::exchange {

trxprassi::trxprassi(Context& ctx)
    : DateRangeExportForm(ctx, QStringLiteral("trxprassi"), kCaptionExportForms,
                          QStringLiteral("Esporta dati contabili verso Prassi"), true) {
  auto* kinds = new QGroupBox(QStringLiteral("Tipo"), this);
  kinds->setObjectName(QStringLiteral("Frame2"));
  auto* kindRows = new QVBoxLayout(kinds);
  // Radio buttons exclude one another within the same parent. Placing these in their own group box
  // keeps the kind independent of the numbering choice below.
  const auto option = [this, kinds, kindRows](const char* name, const QString& caption) {
    auto* button = make<QRadioButton>(QString::fromLatin1(name), kinds);
    button->setText(caption);
    kindRows->addWidget(button);
    return button;
  };
  ven = option("ven", QStringLiteral("Vendite Fatt.acc."));
  dif = option("dif", QStringLiteral("Vendite  Diff."));
  noc = option("noc", QStringLiteral("Note Credito"));
  acq = option("acq", QStringLiteral("Acquisti"));
  F_pnota = option("F_pnota", QStringLiteral("Incassi"));
  F_pnota2 = option("F_pnota2", QStringLiteral("Pagamenti"));
  auto* numbering = new QGroupBox(QStringLiteral("Numerazione"), this);
  numbering->setObjectName(QStringLiteral("Frame1"));
  auto* numberRows = new QVBoxLayout(numbering);
  nor = make<QRadioButton>(QStringLiteral("nor"), numbering);
  nor->setText(QStringLiteral("No rinumerazione"));
  sir = make<QRadioButton>(QStringLiteral("sir"), numbering);
  sir->setText(QStringLiteral("Si rinumerazione"));
  primow = make<QLineEdit>(QStringLiteral("primow"));
  auto* first = new QHBoxLayout;
  auto* label = make<QLabel>(QStringLiteral("Label10"));
  label->setText(QStringLiteral("A partire dal N. Protocollo"));
  first->addWidget(label);
  first->addWidget(primow);
  numberRows->addWidget(nor);
  numberRows->addWidget(sir);
  numberRows->addLayout(first);
  auto* row = new QHBoxLayout;
  row->addWidget(kinds);
  row->addWidget(numbering);
  middle()->addLayout(row);
  // The protocol number is typed only while renumbering is chosen; the runs
  // read it whatever the choice.
  connect(sir, &QRadioButton::toggled, primow, &QLineEdit::setEnabled);
}

void trxprassi::onLoad() {
  DateRangeExportForm::onLoad();
  db::Database* data = ctx_.dataDb();
  // With no database open this counts as no parameters. The box is then set to "0"; when the row
  // exists its text is left as it is.
  const bool hasParameters =
      data && data->scalar(QStringLiteral("SELECT COUNT(*) FROM parametri WHERE tipo = ?"), {QStringLiteral("01A")})
                      .toInt() > 0;
  if (!hasParameters) primow->setText(QStringLiteral("0"));
  ven->setChecked(true);
  nor->setChecked(true);
  // Needed besides the signal connection: on a first load `sir` is already unchecked, so checking
  // `nor` makes it emit no toggled signal and the box would stay enabled.
  primow->setEnabled(false);
}

// `ven` is not tested: invoices are the answer when no other button is checked. The order of the
// tests does not matter, as at most one button of the group is on.
PrassiKind trxprassi::kind() const {
  if (dif->isChecked()) return PrassiKind::DeferredInvoices;
  if (noc->isChecked()) return PrassiKind::CreditNotes;
  if (acq->isChecked()) return PrassiKind::Purchases;
  if (F_pnota->isChecked()) return PrassiKind::Collections;
  if (F_pnota2->isChecked()) return PrassiKind::Payments;
  return PrassiKind::Invoices;
}

void trxprassi::elabora() {
  WorkingState& ws = ctx_.ws();
  const PrassiKind chosen = kind();
  // Set before the bounds are read, so `numsel` follows the chosen kind even when the method
  // returns early.
  ws.numsel = prassiCodes(chosen).numsel;
  const std::optional<DateBounds> bounds = typedBounds();
  if (!bounds) return;
  db::Database* data = ctx_.dataDb();
  // The export takes the database by reference, so a null pointer has to end the method before the
  // call below.
  if (!data) return;
  PrassiRequest request;
  request.company = ws.codsoc;
  request.kind = chosen;
  request.bounds = *bounds;
  request.firstProtocol = primow->text();
  request.today = ctx_.clock().today();
  request.workPath = ctx_.drives().toLocal(QStringLiteral("c:\\orva\\appoggio"));
  // The transfer file's place depends on the data path of the working state, unlike the fixed work
  // path above; both go through the drive mapping to become local paths.
  request.transferPath = ctx_.drives().toLocal(prassiTransferPath(ws.pathdati.trimmed()));
  const PrassiResult result =
      withBar([&](const RunStepReport& progress) { return exportPrassi(*data, request, progress); });
  // When report() returns false the working state keeps its earlier party and year, and no end
  // notice is shown.
  if (!report(result)) return;
  // Zero means the run gave no party or year, so the earlier value stays. Purchases leave `clisel`
  // alone whatever party they return.
  if (result.lastParty != 0 && chosen != PrassiKind::Purchases) ws.clisel = int32_t(result.lastParty);
  if (result.lastYear != 0) ws.annodoc = result.lastYear;
  showFinished(kLabelFilePrepared, result, QStringLiteral("###,###,##0.00"));
}

}  // namespace orva::exchange
