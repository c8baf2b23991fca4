/*
 * Runs the maintenance jobs on the data database, one button for each job. Most handlers ask
 * through `confirmRun`, then hand a lambda to `runRepair`, which runs it inside `underRunningBar`
 * and turns the outcome into a status text, a message and a bool; on true the handler hides its
 * button. The conversions first load their source tables with `readArchive`. `barcode` has a
 * result type of its own and so calls `underRunningBar` directly, while `mettiB` works without a
 * progress bar. `onLoad` brings the hidden buttons back.
 */
#include "exchange/maintenance/lis03.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "exchange/maintenance/DocumentRepairs.h"
#include "exchange/maintenance/EanRebuild.h"
#include "exchange/maintenance/MaintenanceMessages.h"
#include "exchange/maintenance/MasterConversions.h"
#include "platform/db/AccessFile.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/RunningBar.h"
#include "platform/types/Val.h"

namespace orva::exchange {

namespace {

// The rows a closing message names at most; the count says the rest.
constexpr int kKeptRowsShown = 30;

// The count covers all kept rows even when the names are cut: 45 rows give the number 45, the
// first 30 names and a line "..."; exactly 30 rows are listed without the dots.
QString keptRowsText(const QStringList& kept) {
  QStringList shown = kept.mid(0, kKeptRowsShown);
  if (kept.size() > kKeptRowsShown) shown << QStringLiteral("...");
  return kMsgRowsKept.arg(kept.size()).arg(shown.join(u'\n'));
}

const QString kRepairToolTip = QStringLiteral("Aggiorna  Barcode da anagrafica Articoli");

}  // namespace

lis03::lis03(Context& ctx) : Form(ctx, QStringLiteral("lis03")), ctx_(ctx) {
  // Runs over the archive: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(kCaptionArchiveCheck);
  Label2 = titleLabel(*this, "Label2", kTitleArchiveCheck);
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 20000);
  ProgressBar1->setTextVisible(false);
  Command6 = commandButton(*this, "Command6", QStringLiteral("Aggiorna Agente/Cliente raggruppamento  su Fatte"),
                           kRepairToolTip);
  Command12 = commandButton(*this, "Command12", QStringLiteral("Correggo bolmo/bolte"), kRepairToolTip);
  clientew = entryBox(*this, "clientew", 9, Qt::AlignRight);
  annow = entryBox(*this, "annow", 4, Qt::AlignRight);
  daartw = entryBox(*this, "daartw", 15);
  aartw = entryBox(*this, "aartw", 15);
  Command8 = commandButton(*this, "Command8", QStringLiteral("Correggo ordini Clienti"), kRepairToolTip);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Barcode"), QStringLiteral("Controlla e crea Barcode mancanti"));
  Command15 = commandButton(*this, "Command15", QStringLiteral("Slocca tutte fatture anno in corso"), kRepairToolTip);
  dataw = entryBox(*this, "dataw", 10);
  takeDates(dataw);
  Command4 = commandButton(*this, "Command4", QStringLiteral("Correggo Ordinif da Testaof"), kRepairToolTip);
  Command5 = commandButton(*this, "Command5", QStringLiteral("Correggo articoli"), kRepairToolTip);
  Command9 = commandButton(*this, "Command9", QStringLiteral("Mette la 'B' su tutti i codici EAN esclusi quelli in A"),
                           kRepairToolTip);
  Command16 = commandButton(*this, "Command16", QStringLiteral("Controllo scadenze pagate da Prima Nota"));
  Command13 = commandButton(*this, "Command13", QStringLiteral("Trx Clientti"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Articoli"), kRepairToolTip);
  Command14 = commandButton(*this, "Command14", QStringLiteral("Clienti"));
  Command10 = commandButton(*this, "Command10", kCaptionStopRun);
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label2);
  layout->addWidget(Label3);
  layout->addWidget(ProgressBar1);
  layout->addWidget(Command6);
  auto* notes = new QHBoxLayout;
  notes->addWidget(Command12, 1);
  // Each pair puts a caption in front of its box, in the order customer, year, from, to; the entry
  // order set below follows the same sequence.
  for (auto [caption, box] : {std::pair{kLabelNoteCustomer, clientew}, {kLabelNoteYear, annow},
                              {kLabelNoteFrom, daartw}, {kLabelNoteTo, aartw}}) {
    notes->addWidget(new QLabel(caption, this));
    notes->addWidget(box);
  }
  layout->addLayout(notes);
  layout->addWidget(Command8);
  layout->addWidget(Command1);
  auto* unlock = new QHBoxLayout;
  unlock->addWidget(Command15, 1);
  unlock->addWidget(dataw);
  layout->addLayout(unlock);
  layout->addWidget(Command4);
  layout->addWidget(Command5);
  layout->addWidget(Command9);
  layout->addWidget(Command16);
  layout->addWidget(Command10);
  layout->addLayout(buttonRow({Command13, Command3, Command14}, Command2));
  setEntryOrder({clientew, annow, daartw, aartw, dataw});

  connect(Command1, &QPushButton::clicked, this, &lis03::barcode);
  connect(Command9, &QPushButton::clicked, this, &lis03::mettiB);
  connect(Command12, &QPushButton::clicked, this, &lis03::correggoBolle);
  connect(Command4, &QPushButton::clicked, this, &lis03::correggoOrdinif);
  connect(Command6, &QPushButton::clicked, this, &lis03::aggiornaAgenti);
  connect(Command8, &QPushButton::clicked, this, &lis03::correggoOrdini);
  connect(Command15, &QPushButton::clicked, this, &lis03::sbloccaFatture);
  connect(Command5, &QPushButton::clicked, this, &lis03::correggoArticoli);
  connect(Command3, &QPushButton::clicked, this, &lis03::convertiArticoli);
  connect(Command13, &QPushButton::clicked, this, &lis03::convertiFornitori);
  connect(Command14, &QPushButton::clicked, this, &lis03::convertiClienti);
  connect(Command16, &QPushButton::clicked, this, &lis03::controllo);
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

lis03::~lis03() = default;

// Puts the form back to its starting state: job buttons that successful runs have hidden are
// offered again, and the date box gets its initial text in place of an earlier entry.
void lis03::onLoad() {
  ctx_.ws().dlisatt = "";
  for (QPushButton* button : {Command1, Command2, Command3, Command4, Command5, Command6, Command8, Command9,
                              Command12, Command13, Command14, Command15, Command16})
    button->show();
  dataw->setText(kTextDateBox);
  Label3->hide();
  ProgressBar1->hide();
  // The stop button is left out of the loop above because it belongs to a run; `underRunningBar`
  // hands it to the `RunningBar`.
  Command10->hide();
}

bool lis03::confirmRun() {
  return messages().ask(kAskArchiveBackupFirst, {}, MsgIcon::Critical, MsgAnswer::No);
}

// Callers let `work` store its result in a local variable by reference and read it right after
// this call, so it must not return before `work` has ended. The status label is still visible
// afterwards; the caller gives it a closing text or hides it.
void lis03::underRunningBar(const QString& status, const std::function<void(const RunStepReport&)>& work) {
  Label3->setText(status);
  Label3->show();
  RunningBar(ProgressBar1, Command10).run(work);
}

// Without a data database it returns false before `work` is called and shows no message, which is
// why the lambdas can dereference `dataDb()` directly. False also stands for refused, stopped and
// not saved, so the caller keeps its button on offer in those cases.
bool lis03::runRepair(const QString& status, const RepairWork& work) {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  MaintenanceRun run;
  underRunningBar(status, [&](const RunStepReport& progress) { run = work(progress); });
  using Outcome = MaintenanceRun::Outcome;
  switch (run.outcome) {
    case Outcome::Done:
      Label3->setText(kStatusRunDone);
      // Kept rows do not make the run a failure: they are listed, and the result is still true.
      if (!run.kept.isEmpty()) messages().info(keptRowsText(run.kept));
      return true;
    case Outcome::Refused:
      Label3->hide();
      messages().critical(kMsgRunRefused.arg(run.refusal));
      return false;
    case Outcome::Stopped:
      Label3->hide();
      messages().info(kMsgRunStopped);
      return false;
    // A non-empty `refusal` is put into the message as the row that could not be saved; an empty
    // one gives the general text.
    case Outcome::NotSaved:
      Label3->hide();
      reportFailedWrite(WriteAction::Save, data,
                        run.refusal.isEmpty() ? kMsgRunNotSaved : kMsgRowNotSaved.arg(run.refusal));
      return false;
  }
  // Reached only by an outcome outside the cases above. As the switch has no default, compilers
  // can warn when a new outcome is added without a case.
  return false;
}

// Messages name the archive by its old path, while the file is opened under the local one. A
// failed read hides the status line and shows the file's error, so callers just return on an empty
// result. After a good read the status stays up until the next step replaces it.
std::optional<db::AccessRows> lis03::readArchive(const QString& oldPath, const QString& table) {
  const QString path = ctx_.drives().toLocal(oldPath);
  Label3->setText(kStatusArchiveReading.arg(oldPath));
  Label3->show();
  // Shown before the long read that follows.
  Label3->repaint();
  db::AccessFile file(path);
  std::optional<db::AccessRows> rows = file.read(table);
  if (!rows) {
    Label3->hide();
    messages().critical(kMsgArchiveUnreadable.arg(file.error()));
  }
  return rows;
}

// Differs from the other runs in having three checks before any work: database, confirmation,
// chosen list. It also evaluates `EanRebuildResult` itself, since `runRepair` only understands a
// `MaintenanceRun`.
void lis03::barcode() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (!confirmRun()) return;
  // The list number only decides whether the run may start; it is not passed to `rebuildEanCodes`.
  if (int(val(ctx_.ws().lisatt.str())) == 0) {
    messages().critical(kMsgNoListChosen);
    return;
  }
  EanRebuildResult result;
  underRunningBar(kStatusEanChecking, [&](const RunStepReport& progress) { result = rebuildEanCodes(*data, progress); });
  using Outcome = EanRebuildResult::Outcome;
  // Any outcome but a rebuild ends here with the same text: as information when the user stopped
  // the run, otherwise as a failed write.
  if (result.outcome != Outcome::Rebuilt) {
    Label3->hide();
    if (result.outcome == Outcome::Stopped) messages().info(kMsgEanNotRebuilt);
    else reportFailedWrite(WriteAction::Save, data, kMsgEanNotRebuilt);
    return;
  }
  Command1->hide();
  Label3->setText(kStatusRunDone);
  // The codes set aside are listed in full, without the limit that `keptRowsText` applies.
  if (!result.setAside.isEmpty()) messages().info(kMsgEanSetAside.arg(result.setAside.join(u'\n')));
}

void lis03::mettiB() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // Asks a question of its own in place of the backup question in `confirmRun`.
  if (!messages().ask(kAskEanUnblock, {}, MsgIcon::Question, MsgAnswer::No)) return;
  // Created before the write because a failure is reported through it.
  const WriteDoor door(*this, {});
  if (!unblockEanCodes(*data)) {
    door.failed(WriteAction::Save, data, kMsgEanNotRebuilt);
    return;
  }
  Command9->hide();
}

// The entries are checked before the confirmation, so the user is not asked about a run that
// cannot start.
void lis03::correggoBolle() {
  NoteCodeRepair repair;
  bool customerRead = false, yearRead = false;
  repair.customer = clientew->text().trimmed().toInt(&customerRead);
  repair.year = annow->text().trimmed().toInt(&yearRead);
  repair.prefix = daartw->text().trimmed();
  repair.replacement = aartw->text().trimmed();
  // `toInt` clears its flag for empty or non-numeric text, so "12a" is refused as a customer. The
  // year must be 1900 or later: 1899 fails, 1900 passes. Both codes are already trimmed, so one
  // made of blanks counts as empty. Whichever entry is wrong, the focus goes to the customer box.
  if (!customerRead || repair.customer <= 0 || !yearRead || repair.year < 1900 || repair.prefix.isEmpty() ||
      repair.replacement.isEmpty()) {
    messages().critical(kMsgNoteRepairInputs);
    clientew->setFocus();
    return;
  }
  if (!confirmRun()) return;
  if (runRepair(kStatusRunWorking, [&](const RunStepReport& p) { return repairNoteItemCodes(*ctx_.dataDb(), repair, p); }))
    Command12->hide();
}

void lis03::correggoOrdinif() {
  if (!confirmRun()) return;
  // Read once before the run, so the whole repair works with the same company.
  const int company = ctx_.ws().codsoc;
  if (runRepair(kStatusRunWorking,
                [&](const RunStepReport& p) { return repairCounterInvoiceLines(*ctx_.dataDb(), company, p); }))
    Command4->hide();
}

void lis03::aggiornaAgenti() {
  if (!confirmRun()) return;
  if (runRepair(kStatusRunWorking, [&](const RunStepReport& p) { return repairInvoiceAgents(*ctx_.dataDb(), p); }))
    Command6->hide();
}

void lis03::correggoOrdini() {
  if (!confirmRun()) return;
  if (runRepair(kStatusRunWorking, [&](const RunStepReport& p) { return repairOrderLines(*ctx_.dataDb(), p); }))
    Command8->hide();
}

void lis03::sbloccaFatture() {
  WorkingState& ws = ctx_.ws();
  // The limit is always typed: an untouched box unlocks nothing.
  const std::optional<QDate> limit = typedDate(dataw);
  if (!limit) {
    messages().info(kMsgBadDate);
    dataw->setFocus();
    return;
  }
  if (!confirmRun()) return;
  // Set as soon as the run is confirmed and before its outcome is known, so a stopped or refused
  // run leaves the new value in the working state too.
  ws.datini = dayNumber(*limit);
  const int company = ws.codsoc, year = ws.annolav;
  if (runRepair(kStatusRunWorking,
                [&](const RunStepReport& p) { return unlockInvoices(*ctx_.dataDb(), company, year, *limit, p); }))
    Command15->hide();
}

void lis03::correggoArticoli() {
  if (!confirmRun()) return;
  // Filled by `repairItemCodes` through the pointer. It reaches `artsel` only after a successful
  // run and only when not empty; otherwise the earlier selection stays.
  QString last;
  if (!runRepair(kStatusRunWorking, [&](const RunStepReport& p) { return repairItemCodes(*ctx_.dataDb(), &last, p); }))
    return;
  if (!last.isEmpty()) ctx_.ws().artsel = last;
  Command5->hide();
}

// Both tables are loaded before `runRepair` starts, so when either cannot be read nothing has been
// converted. They are locals that outlive the run, which lets the lambda hold them by reference.
void lis03::convertiArticoli() {
  if (!confirmRun()) return;
  const std::optional<db::AccessRows> prices = readArchive(kItemsArchivePath, QStringLiteral("listi01"));
  if (!prices) return;
  const std::optional<db::AccessRows> barcodes = readArchive(kItemsArchivePath, QStringLiteral("codean"));
  if (!barcodes) return;
  if (runRepair(kStatusItemsConverting,
                [&](const RunStepReport& p) { return convertItems(*ctx_.dataDb(), *prices, *barcodes, p); }))
    Command3->hide();
}

// Same order as in `convertiArticoli`, with a single source table.
void lis03::convertiFornitori() {
  if (!confirmRun()) return;
  const std::optional<db::AccessRows> suppliers = readArchive(kSuppliersArchivePath, QStringLiteral("fornito"));
  if (!suppliers) return;
  if (runRepair(kStatusRunWorking, [&](const RunStepReport& p) { return convertSuppliers(*ctx_.dataDb(), *suppliers, p); }))
    Command13->hide();
}

void lis03::convertiClienti() {
  if (!confirmRun()) return;
  const std::optional<db::AccessRows> customers = readArchive(kCustomersArchivePath, QStringLiteral("clienti"));
  if (!customers) return;
  // Taken once, so every customer of the run is converted with the same date even if midnight
  // passes meanwhile.
  const QDate today = ctx_.clock().today();
  int added = 0;
  const bool done = runRepair(kStatusRunWorking, [&](const RunStepReport& p) {
    MaintenanceRun run = convertCustomers(*ctx_.dataDb(), *customers, today, p);
    // `runRepair` returns only a bool, so the number of written rows is carried out of the lambda
    // here. A run that ends well with 0 rows gives `done` true and `added` 0.
    added = run.written;
    return run;
  });
  // An empty source leaves the button offered.
  if (done && added > 0) Command14->hide();
}

// Follows the common pattern: confirm, run for the current company, hide the button on success.
void lis03::controllo() {
  if (!confirmRun()) return;
  const int company = ctx_.ws().codsoc;
  if (runRepair(kStatusRunWorking, [&](const RunStepReport& p) { return markPaidDueDates(*ctx_.dataDb(), company, p); }))
    Command16->hide();
}

}  // namespace orva::exchange
