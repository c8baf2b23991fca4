/*
 * Lets the clerk print a range of supplier orders, in three forms that differ only in the
 * SupplierOrderPrintKind they pass to the shared base. The constructor adapts the range form's
 * widgets, onLoad fills the boxes from the opening, and stampa turns what the boxes hold into a
 * DocumentRun. The run reads each order through readPrintedSupplierOrder and is worked in the
 * progress window.
 */
#include "print/SupplierOrderPrintForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "app/Context.h"
#include "documents/SupplierOrders.h"
#include "platform/db/Database.h"
#include "print/CompanyLogo.h"
#include "print/PrintMessages.h"
#include "print/PrintRunHelpers.h"
#include "print/RunProgress.h"
#include "print/layouts/SupplierOrderLayouts.h"

namespace orva::print {

// `kind` is a temporary in each derived constructor, so kind_ keeps a copy for stampa to use
// later.
SupplierOrderPrintForm::SupplierOrderPrintForm(Context& ctx, const QString& name, const SupplierOrderPrintKind& kind)
    : RangePrintForm(ctx, name, QStringLiteral("Stampa Ordini a Fornitori"), QStringLiteral("Conferma Stampa")),
      kind_(kind) {
  Command2->setText(QStringLiteral(" Stampa"));
  Command1->hide();
  // The year is typed as the range is.
  typeYear();
  annow->setMaxLength(4);
  copiew->setMaxLength(2);
  // This creates Label8 and makes the print buttons wait for a choice in the list, so the caption
  // and the enabling below have to come after it.
  addPrinterChoice();
  Label8->setText(QString::fromUtf8(kind.printerCaption));
  // The default printer is chosen until another is.
  Command2->setEnabled(true);
  // Without the notes box `notew` stays null, which stampa reads as an empty note.
  if (kind.notes) {
    auto* caption = make<QLabel>(QStringLiteral("Label9"));
    caption->setText(QStringLiteral("NOTE"));
    notew = make<QPlainTextEdit>(QStringLiteral("notew"));
    notew->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notew->setMaximumHeight(70);
    choices()->addWidget(caption);
    choices()->addWidget(notew);
  }
  setEntryOrder({ninizw, Nfiniw, annow, copiew});
  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
}

// Fills the boxes from the opening. It does not go through showOpening: the copies start at 1 when
// the opener proposes none, not at the number last chosen.
void SupplierOrderPrintForm::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.sedsel = 0;
  ws.clisel = 0;
  const app::RangePrintOpening& opening = takeOpening();
  ninizw->setText(QString::number(opening.first.number));
  Nfiniw->setText(QString::number(opening.last.number));
  Label4->setText(ws.dessoc.shown());
  annow->setText(QString::number(opening.first.year));
  copiew->setText(opening.copies ? QString::number(*opening.copies) : QStringLiteral("1"));
  ws.nstpsel = ws.nstpdef;
  ninizw->setFocus();
}

// Returns the numbers that were printed, not those asked for; the list is empty when no archive is
// open.
QList<int32_t> SupplierOrderPrintForm::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data) {
    messages().critical(kMsgPrintFailed.arg(kWhyNoArchive));
    return {};
  }
  // An empty box or a 0 reads as 0 and prints one copy; 99 is the most the two-digit box can hold.
  const auto copies = int(std::clamp<int64_t>(typedNumber(copiew), 1, 99));
  const QString note = notew ? notew->toPlainText() : QString();
  const SupplierOrderValuing valuing = kind_.valuing;
  DocumentRun run;
  run.tables = &documents::kSupplierOrders;
  run.noun = QStringLiteral("Ordine");
  // The supplier orders have one numbering, the form's own.
  run.first = documents::supplierOrderKey(opening().first.company, year(), int32_t(firstNumber()),
                                          documents::supplierOrderSeries(*data));
  run.last = lastNumber();
  run.layout = &kind_.layout();
  run.choices = PrintChoices{true, false, copies};
  // Taken once, so that every order of the run bears the same date and time.
  const QDateTime now = ctx_.clock().now();
  // The note, the valuing and the time are captured by value and hold for the whole run. The form
  // itself is used for the logo, so it must outlive the run, which ends before stampa returns.
  run.read = [this, valuing, now, note](db::Database& db, const documents::DocumentKey& key, const StoredRow& company) {
    DocumentRead read = readPrintedSupplierOrder(db, key, company, valuing, now, note);
    if (read.document) addCompanyLogo(ctx_, *read.document);
    return read;
  };
  // The printer has to be set before the next call, which takes its own copy of the run.
  toPrinter(ctx_, run, chosenPrinter());
  const DocumentRunOutcome done = runInWindow(ctx_, this, run);
  reportRun(ctx_, done);
  return done.printed;
}

// The `false` is the default for `notes`, spelled out only to reach the caption after it.
prt15::prt15(Context& ctx)
    : SupplierOrderPrintForm(ctx, QStringLiteral("prt15"),
                             {&supplierOrderLayout, kSupplierOrderValuing, false, "Selezionare la Stampante"}) {}

vindo02::vindo02(Context& ctx)
    : SupplierOrderPrintForm(ctx, QStringLiteral("vindo02"), {&supplierOrderLetterheadLayout, kLetterheadValuing}) {}

vindo02b::vindo02b(Context& ctx)
    : SupplierOrderPrintForm(ctx, QStringLiteral("vindo02b"), {&commissionProposalLayout, kCommissionValuing, true}) {}

}  // namespace orva::print
