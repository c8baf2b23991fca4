/*
 * Collects a file number and a date range, then has writeChainInvoiceFile write one chain's
 * invoice file into the data folder. ChainExportForm does the work; trxmov2 and trxmov4 only hand
 * it a name, a caption and the kind, which travels in the request. elabora checks database,
 * number, folder and dates in that order and returns at the first that fails, before the writer is
 * called.
 */
#include "exchange/chains/trxmov2.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/chains/ChainMessages.h"

namespace orva::exchange {

ChainExportForm::ChainExportForm(Context& ctx, const QString& name, const QString& caption, ChainFileKind kind)
    : DateRangeExportForm(ctx, name, caption, kTitleFilconadForm, false), kind_(kind) {
  filcow = make<QLineEdit>(QStringLiteral("filcow"));
  filcow->setMaxLength(3);
  auto* number = new QFormLayout;
  number->addRow(QStringLiteral("Nr.Fileconad"), filcow);
  middle()->addLayout(number);
}

void ChainExportForm::onLoad() {
  // The base class loads first; the number then starts at 1 again, whatever was typed before.
  DateRangeExportForm::onLoad();
  filcow->setText(QStringLiteral("1"));
}

void ChainExportForm::elabora() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  WorkingState& ws = ctx_.ws();
  const std::optional<int> fileNumber = chainFileNumber(filcow->text());
  if (!fileNumber) {
    messages().critical(kMsgChainFileNumber);
    filcow->setFocus();
    return;
  }
  const std::optional<QString> folder = chainDataFolder(ws.pathdati.trimmed());
  if (!folder) {
    messages().critical(kMsgChainNoDataFolder);
    return;
  }
  const std::optional<DayRange> range = heldRange();
  if (!range) return;
  // The name takes the box's text, not the parsed number: 12 gives filconad12.txt. The user is
  // shown this path, while the writer gets the local form that toLocal makes of it.
  const QString shownPath = *folder + QStringLiteral("filconad") + filcow->text() + QStringLiteral(".txt");
  const QString path = ctx_.drives().toLocal(shownPath);
  ChainRequest request;
  request.kind = kind_;
  request.company = ws.codsoc;
  request.companyName = ws.dessoc.str();
  request.from = range->from;
  request.to = range->to;
  request.fileNumber = *fileNumber;
  const ChainResult result =
      withBar([&](const RunStepReport& progress) { return writeChainInvoiceFile(*data, request, path, progress); });
  // Invoices in the period, but none of a customer of this file number:
  // said so, rather than that the period has nothing.
  if (result.outcome == ExportOutcome::Nothing && result.periodInvoices > 0) {
    // Focus goes back to the number, since the period does hold invoices and another number may
    // match them.
    messages().info(kMsgChainNoCustomerOfFile.arg(result.periodInvoices).arg(*fileNumber));
    filcow->setFocus();
    return;
  }
  if (report(result)) showFinished(kLabelChainFilePrepared + shownPath, result);
}

trxmov2::trxmov2(Context& ctx)
    : ChainExportForm(ctx, QStringLiteral("trxmov2"), kCaptionExportForms, ChainFileKind::Filconad) {}

trxmov4::trxmov4(Context& ctx)
    : ChainExportForm(ctx, QStringLiteral("trxmov4"), kCaptionTodisForm, ChainFileKind::Todis) {}

}  // namespace orva::exchange
