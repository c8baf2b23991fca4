/*
 * Builds the bulk deletion form and runs it. Loading fills the three year boxes from the archive's
 * years and hides the "Fatto !" labels. Pressing OK copies the boxes into a BulkDeletionChoice,
 * asks for confirmation and passes the choice to deleteInBulk; the result then decides which
 * message or labels appear. The form deletes nothing itself, but it does store the result's dates
 * in the shared working state.
 */
#include "exchange/maintenance/Uti01.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "exchange/maintenance/BulkDeletion.h"
#include "exchange/maintenance/MaintenanceMessages.h"
#include "platform/db/Recordset.h"
#include "platform/forms/FormButtons.h"

namespace orva::exchange {

namespace {
// 0 stands for "no year picked", and cancella tests it as false. That works because the years
// offered start at 2000.
int pickedYear(const QComboBox* combo) { return combo->currentIndex() < 0 ? 0 : combo->currentText().left(4).toInt(); }
}  // namespace

Uti01::Uti01(Context& ctx) : Form(ctx, QStringLiteral("Uti01")), ctx_(ctx) {
  // A run over the year its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(kCaptionBulkDeletion);
  const auto check = [this](const char* name, const char* caption) {
    auto* box = make<QCheckBox>(QString::fromLatin1(name));
    box->setText(QString::fromLatin1(caption));
    return box;
  };
  Check3 = check("Check3", "Scadenze Fornitori");
  Check4 = check("Check4", "Scadenze Clienti");
  Check5 = check("Check5", "Prima Nota");
  Check2 = check("Check2", "Fornitori");
  Check1 = check("Check1", "Clienti");
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  DBCombo3 = make<QComboBox>(QStringLiteral("DBCombo3"));
  QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
  for (int k = 0; k < 5; ++k) {
    *labels[k] = make<QLabel>(QStringLiteral("Label%1").arg(k + 1));
    (*labels[k])->setText(kLabelDeletionDone);
  }
  Command1 = commandButton(*this, "Command1", QStringLiteral("OK"), kLabelBulkDeletionHint);
  Command2 = commandButton(*this, "Command2", QStringLiteral("Uscita"), QStringLiteral("Uscita"));

  auto* grid = new QGridLayout;
  // Sets the order on screen, which differs from the numbering. Labels share their check box's
  // number, but the year boxes do not: Check3 goes with DBCombo1, so cancella must read the same
  // pairs.
  const struct {
    QCheckBox* box;
    QComboBox* year;
    QLabel* done;
  } rows[] = {{Check3, DBCombo1, Label3}, {Check4, DBCombo2, Label4}, {Check5, DBCombo3, Label5},
              {Check2, nullptr, Label2},  {Check1, nullptr, Label1}};
  int r = 0;
  for (const auto& row : rows) {
    grid->addWidget(row.box, r, 0);
    if (row.year) {
      grid->addWidget(new QLabel(QStringLiteral("Anno"), this), r, 1);
      grid->addWidget(row.year, r, 2);
    }
    grid->addWidget(row.done, r, 3);
    ++r;
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(titleLabel(*this, "Label6", kTitleBulkDeletion));
  layout->addWidget(new QLabel(kLabelBulkDeletionHint, this));
  layout->addLayout(grid);
  layout->addLayout(buttonRow({Command1}, Command2));
  connect(Command1, &QPushButton::clicked, this, &Uti01::cancella);
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void Uti01::onLoad() {
  // The years of the archive from 2000 on; none picked.
  QStringList years;
  // Without a client database the year boxes stay empty, and pickedYear gives 0 for each of them.
  if (db::Database* client = ctx_.clientDb()) {
    auto rows = db::Recordset::query(*client, QStringLiteral("SELECT anno FROM anni WHERE anno >= ? ORDER BY anno"),
                                     {2000});
    for (; !rows.eof(); rows.moveNext()) years << QString::number(rows.number(QStringLiteral("anno")));
  }
  for (QComboBox* combo : {DBCombo1, DBCombo2, DBCombo3}) {
    combo->addItems(years);
    // A combo box selects its first entry when entries are added to an empty one. Without this
    // line the oldest year would look picked and could be deleted by mistake.
    combo->setCurrentIndex(-1);
  }
  for (QLabel* label : {Label1, Label2, Label3, Label4, Label5}) label->hide();
}

void Uti01::cancella() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  BulkDeletionChoice choice;
  choice.supplierDueDates = Check3->isChecked();
  choice.supplierDueYear = pickedYear(DBCombo1);
  choice.customerDueDates = Check4->isChecked();
  choice.customerDueYear = pickedYear(DBCombo2);
  choice.firstNote = Check5->isChecked();
  choice.firstNoteYear = pickedYear(DBCombo3);
  choice.suppliers = Check2->isChecked();
  choice.customers = Check1->isChecked();
  const bool anything = choice.supplierDueDates || choice.customerDueDates || choice.firstNote || choice.suppliers ||
                        choice.customers;
  // A year counts as missing only if its own box is ticked: with Check3 ticked and DBCombo1 empty
  // this is false, while an empty DBCombo2 does not matter as long as Check4 is clear.
  const bool yearsPicked = (!choice.supplierDueDates || choice.supplierDueYear) &&
                           (!choice.customerDueDates || choice.customerDueYear) &&
                           (!choice.firstNote || choice.firstNoteYear);
  // The question comes only when something is ticked and no needed year is missing. Otherwise the
  // code goes straight on to deleteInBulk, whose NoYear answer brings the message below.
  if (anything && yearsPicked && !messages().ask(kAskBulkDeletion, windowTitle(), MsgIcon::Question, MsgAnswer::No))
    return;
  const WriteDoor door(*this, {});
  const BulkDeletionResult result = deleteInBulk(*data, ctx_.ws().codsoc, choice);
  WorkingState& ws = ctx_.ws();
  // Written before the outcome is looked at, so the working dates change even when the run ends
  // with NoYear or NotSaved.
  ws.datini = result.from;
  ws.datfin = result.to;
  using Outcome = BulkDeletionResult::Outcome;
  if (result.outcome == Outcome::NoYear) {
    messages().critical(kMsgBulkDeletionNoYear);
    return;
  }
  if (result.outcome == Outcome::NotSaved) {
    door.failed(WriteAction::Delete, data, kMsgBulkDeletionNotDone);
    return;
  }
  // The labels follow what the result reports, not what was ticked. Each must match the check box
  // of the same number.
  if (result.supplierDueDates) Label3->show();
  if (result.customerDueDates) Label4->show();
  if (result.firstNote) Label5->show();
  if (result.suppliers) Label2->show();
  if (result.customers) Label1->show();
  // Shown in addition to the labels: a run can delete some customers or suppliers and still keep
  // others.
  if (result.customersKept || result.suppliersKept)
    messages().info(kMsgBulkDeletionKept.arg(result.customersKept).arg(result.suppliersKept));
}

}  // namespace orva::exchange
