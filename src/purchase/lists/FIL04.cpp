#include "purchase/lists/FIL04.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "app/company/DocumentTypes.h"
#include "documentforms/ListFormParts.h"
#include "items/card/ItemRecord.h"
#include "master/lookup/CallerRegister.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/RunningBar.h"
#include "purchase/lists/PurchaseSearch.h"
#include "purchase/lists/SupplierListMessages.h"

namespace orva::purchase {

FIL04::FIL04(Context& ctx) : Form(ctx, QStringLiteral("FIL04")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Ricerche acquisti"));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setMinimumContentsLength(30);
  numdaw = make<QLineEdit>(QStringLiteral("numdaw"));
  numaaw = make<QLineEdit>(QStringLiteral("numaaw"));
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  codforw = make<QLineEdit>(QStringLiteral("codforw"));
  desforw = make<QLineEdit>(QStringLiteral("desforw"));
  desforw->setMaxLength(45);
  indirw = displayBox(*this, "indirw");
  capw = displayBox(*this, "capw");
  cittaw = displayBox(*this, "cittaw");
  prw = displayBox(*this, "prw");
  codar1w = make<QLineEdit>(QStringLiteral("codar1w"));
  codar2w = make<QLineEdit>(QStringLiteral("codar2w"));
  for (QLineEdit* code : {codar1w, codar2w}) code->setMaxLength(15);
  desar1w = displayBox(*this, "desar1w");
  desar2w = displayBox(*this, "desar2w");
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileDialogContentsView, QStringLiteral("Visualizza Listino"));
  stopw = commandButton(*this, "stopw", QStringLiteral("Interrompi"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  for (QPushButton* b : {Command1, stopw, Command2}) b->setAutoDefault(false);

  QGroupBox* documents = documentRangeFrame(this, numdaw, numaaw, data1w, data2w, DBCombo1);
  QGroupBox* supplier =
      partyFrame(this, QStringLiteral("Fornitore"), {codforw, desforw, indirw, capw, cittaw, prw});
  QGroupBox* items = itemRangeFrame(this, codar1w, desar1w, codar2w, desar2w);
  {
    QPalette blue = items->palette();
    blue.setColor(QPalette::Window, QColor(192, 192, 255));
    items->setPalette(blue);
    items->setAutoFillBackground(true);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(stopw);
  buttons->addStretch(1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(documents);
  layout->addWidget(supplier);
  layout->addWidget(items);
  layout->addWidget(ProgressBar1);
  layout->addLayout(buttons);

  setHighlightColours(lightGreen(), Qt::white);
  setEntryOrder({numdaw, numaaw, data1w, data2w, codforw, codar1w, codar2w});
  // A four-digit date is completed at once: "1503" is the 15th of March of the working year.
  for (QLineEdit* date : {data1w, data2w}) {
    connect(date, &QLineEdit::textChanged, this, [this, date](const QString& text) {
      if (text.size() != 4) return;
      const std::optional<QDate> d = parseTypedDate(text, ctx_.ws().annolav);
      if (!d) {
        messages().info(kMsgBadDate);
        return;
      }
      date->setText(formatDate(*d));
      (date == data1w ? data2w : codar1w)->setFocus();
    });
  }
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { typeChosen(row); });
  connect(Command1, &QPushButton::clicked, this, [this] { cerca(); });
  connect(Command2, &QPushButton::clicked, this, [this] {
    ctx_.ws().docsel = "";
    close();
  });
}

void FIL04::onLoad() {
  WorkingState& ws = ctx_.ws();
  DBCombo1->clear();
  if (db::Database* data = ctx_.dataDb())
    for (const app::DocumentTypeChoice& t : app::listDocumentTypes(*data, {app::docfamily::kPurchases}))
      DBCombo1->addItem(t.description, t.code);
  DBCombo1->setCurrentIndex(-1);
  ws.docsel = "";
  codforw->clear();
  data1w->setText(QStringLiteral("01/01/") + QString::number(ctx_.clock().today().year()));
  ws.forsel = 0;
  ws.datini = 0;
  ws.datfin = 0;
  numdaw->setText(QStringLiteral("0"));
  numaaw->setText(QStringLiteral("0"));
  registerCaller(ws, callerEntry::FIL04);
  ProgressBar1->hide();
  stopw->hide();
  Command1->setEnabled(forms().has(QStringLiteral("bol06a")));
  numdaw->setFocus();
}

bool FIL04::queryClose() {
  ctx_.ws().docsel = "0";
  return true;
}

void FIL04::typeChosen(int row) {
  chiaro();
  QPalette picked = DBCombo1->palette();
  picked.setColor(QPalette::Base, lightGreen());
  picked.setColor(QPalette::Button, lightGreen());
  DBCombo1->setPalette(picked);
  WorkingState& ws = ctx_.ws();
  ws.docsel = DBCombo1->itemData(row).toString();
  ws.ddocsel = DBCombo1->itemText(row);
}

QString FIL04::anagr(bool withItem) {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return {};
  if (const auto s = master::readSupplier(*data, ws.forsel)) {
    desforw->setText(s->dscfornitore);
    ws.dforsel = s->dscfornitore;
    capw->setText(s->cap);
    indirw->setText(s->indirizzo);
    cittaw->setText(s->citta);
    prw->setText(s->provincia);
  }
  if (!withItem || ws.artsel.trimmed().isEmpty()) return {};
  const std::optional<items::ItemRecord> item = items::readItem(*data, ws.artsel.trimmed());
  if (!item) {
    messages().critical(kMsgMovementItemMissing);
    return {};
  }
  return item->desart.value_or(QString()).left(35);
}

bool FIL04::cerca() {
  WorkingState& ws = ctx_.ws();
  ws.datini = 0;
  ws.datfin = 0;
  ws.forsel = 0;
  PurchaseSearchFilter filter;
  for (const auto& [box, day, bound] :
       {std::tuple{data1w, &ws.datini, &filter.from}, std::tuple{data2w, &ws.datfin, &filter.to}}) {
    const QString text = box->text().trimmed();
    if (text.isEmpty()) continue;
    const std::optional<QDate> date = parseDate(text);
    if (!date) {
      messages().info(kMsgBadDate);
      return false;
    }
    *bound = *date;
    *day = dayNumber(*date);
  }
  // The year searched is the from-date's; without one, the working year.
  filter.year = filter.from.isValid() ? filter.from.year() : ws.annolav;
  ws.artsel = codar1w->text();
  ws.artsel2 = codar2w->text();
  ws.nrdal = leadingNumber(numdaw);
  ws.nral = leadingNumber(numaaw);
  if (!codforw->text().trimmed().isEmpty()) {
    ws.forsel = leadingNumber(codforw);
    ws.dforsel = desforw->text();
  }
  filter.company = ws.codsoc;
  filter.clerk = ws.comatt;
  filter.supplier = ws.forsel;
  // The type is the one the box shows, whatever a list left in `docsel`.
  filter.type = DBCombo1->currentIndex() >= 0 ? DBCombo1->currentData().toString().trimmed() : QString();
  ws.docsel = filter.type;
  filter.numberFrom = ws.nrdal;
  filter.numberTo = ws.nral;
  filter.itemFrom = ws.artsel.str().startsWith(u' ') ? QString() : ws.artsel.trimmed();
  filter.itemTo = ws.artsel2.str().startsWith(u' ') ? QString() : ws.artsel2.trimmed();
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  const PurchaseSearchResult run = RunningBar(ProgressBar1, stopw).run(
      [&](const RunStepReport& progress) { return runPurchaseSearch(*data, filter, progress); });
  switch (run.outcome) {
    case PurchaseSearchOutcome::Done: break;
    case PurchaseSearchOutcome::Stopped: return false;
    case PurchaseSearchOutcome::Failed: reportFailedWrite(WriteAction::Save, data, kMsgPurchaseSearchFailed); return false;
  }
  if (run.rows == 0) {
    messages().critical(kMsgNoMovementsFound);
    return true;
  }
  forms().reload(QStringLiteral("bol06a"));
  return true;
}

bool FIL04::enterPressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codforw) {
    if (codforw->text().trimmed().isEmpty()) return false;
    ws.forsel = leadingNumber(codforw);
    anagr(false);
    codar1w->setFocus();
    return false;
  }
  if (field == codar1w) {
    if (codar2w->text().trimmed().isEmpty()) {
      codar2w->setText(codar1w->text());
      ws.artsel = codar1w->text();
      const QString description = anagr(true);
      desar1w->setText(description);
      desar2w->setText(description);
    }
    codar2w->setFocus();
    return false;
  }
  if (field == codar2w) {
    Command1->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

bool FIL04::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codforw || field == desforw) {
    if (field == codforw) {
      ws.dforsel = "";
      ws.forsel = leadingNumber(codforw);
    } else {
      ws.forsel = 0;
      ws.dforsel = desforw->text();
    }
    openLookupFor(forms(), ws, callerEntry::FIL04, QStringLiteral("for04"));
    return true;
  }
  if (field == codar1w || field == codar2w) {
    ws.artsel = static_cast<QLineEdit*>(field)->text();
    openLookupFor(forms(), ws, callerEntry::FIL04,
                  field == codar1w ? QStringLiteral("Art14") : QStringLiteral("Art14b"));
    return true;
  }
  return false;
}

}  // namespace orva::purchase
