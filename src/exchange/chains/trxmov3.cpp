/*
 * Runs the two exports that name items by chain codes and offers a check list for the range typed.
 * elabora takes the range and the company, calls writeCodedChainFile and puts the last keys
 * handled back into WorkingState; controllo fills the check rows and then opens bol08 on them.
 * chain_, set by the trxmov3 or trxmov constructor, selects the file path and goes to both calls.
 */
#include "exchange/chains/trxmov3.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/chains/ChainCheck.h"
#include "exchange/chains/ChainInvoiceFile.h"
#include "exchange/chains/ChainMessages.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"

namespace orva::exchange {

CodedChainExportForm::CodedChainExportForm(Context& ctx, const QString& name, const QString& title, CodedChain chain)
    : DateRangeExportForm(ctx, name, kCaptionExportForms, title, false), chain_(chain) {
  Command3 = commandButton(*this, "Command3", QStringLiteral("Controllo"));
  auto* check = new QHBoxLayout;
  check->addStretch(1);
  check->addWidget(Command3);
  middle()->addLayout(check);
  setEntryOrder({data1w, data2w, Command3, Command1});
  connect(Command3, &QPushButton::clicked, this, &CodedChainExportForm::controllo);
}

void CodedChainExportForm::onLoad() {
  DateRangeExportForm::onLoad();
  // elabora hides the button after a successful export, so a form loaded again must bring it back.
  Command3->show();
}

QString CodedChainExportForm::filePath() const {
  // CIPAC's path depends on the company alone and needs no data folder: code 1 gets kzr.txt, any
  // other code volp.txt. Only the other chain can therefore answer with an empty path, which
  // elabora takes as a missing folder.
  if (chain_ == CodedChain::Cipac)
    return ctx_.ws().codsoc == 1 ? QStringLiteral("C:\\orva\\kzr.txt") : QStringLiteral("C:\\orva\\volp.txt");
  const std::optional<QString> folder = chainDataFolder(ctx_.ws().pathdati.trimmed());
  return folder ? *folder + QStringLiteral("fcapi.txt") : QString();
}

void CodedChainExportForm::elabora() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const QString shownPath = filePath();
  if (shownPath.isEmpty()) {
    messages().critical(kMsgChainNoDataFolder);
    return;
  }
  const std::optional<DayRange> range = heldRange();
  if (!range) return;
  WorkingState& ws = ctx_.ws();
  CodedChainRequest request;
  request.chain = chain_;
  request.company = ws.codsoc;
  request.companyName = ws.dessoc.str();
  request.from = range->from;
  request.to = range->to;
  const QString path = ctx_.drives().toLocal(shownPath);
  const CodedChainResult result =
      withBar([&](const RunStepReport& progress) { return writeCodedChainFile(*data, request, path, progress); });
  // The last invoice, customer, site and item handled stay for the forms
  // opened next, also when the run stopped on them.
  if (result.lastCustomer != 0) {
    // A last customer of 0 means the run reached none, and the earlier selections then stay. For
    // CIPAC the selected site also stays as it was.
    ws.clisel = result.lastCustomer;
    ws.annodoc = result.lastYear;
    ws.artsel = result.lastItem;
    if (chain_ != CodedChain::Cipac) ws.sedsel = result.lastSite;
  }
  if (!report(result)) return;
  Command3->hide();
  showFinished(kLabelFilePrepared, result);
}

void CodedChainExportForm::controllo() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const std::optional<DayRange> range = heldRange();
  if (!range) return;
  {
    // The check's rows, for the window that shows them.
    const WriteDoor door(*this, {});
    if (!fillChainCheck(*data, chain_, ctx_.ws().codsoc, range->from, range->to)) {
      door.failed(WriteAction::Save, data, kMsgExportNotSaved);
      return;
    }
  }
  // The inner block has ended, so the WriteDoor is already destroyed when the window opens. bol08
  // reads its rows while loading, so they must be written before this call.
  forms().show(QStringLiteral("bol08"));
}

trxmov3::trxmov3(Context& ctx)
    : CodedChainExportForm(ctx, QStringLiteral("trxmov3"), kTitleCapitaleForm, CodedChain::Capitale) {}

trxmov::trxmov(Context& ctx) : CodedChainExportForm(ctx, QStringLiteral("trxmov"), kTitleCipacForm, CodedChain::Cipac) {}

}  // namespace orva::exchange
