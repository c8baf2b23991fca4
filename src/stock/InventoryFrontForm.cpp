/*
 * Lets the clerk choose between listing stored inventories and starting a new one. Loading fills
 * the type and group lists and shows the last number of the chosen type's series in the working
 * year. From there gestione() turns the typed bounds into a filter and opens the list in place of
 * this form, while nuovo() builds the key of the next inventory and opens the entry of the chosen
 * kind. Both write the typed year into the shared working state, which showLastNumber() reads for
 * its counter, so the year has to be set before that method runs.
 */
#include "stock/InventoryFrontForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/WorkingYearCounter.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentTypes.h"
#include "documents/Numbering.h"
#include "documents/NumberingMessages.h"
#include "master/lookup/CallerRegister.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "stock/InventoryFormParts.h"
#include "stock/InventoryKinds.h"
#include "stock/InventoryEntryForm.h"
#include "stock/InventoryListForm.h"
#include "stock/InventoryOpening.h"
#include "stock/InventoryMessages.h"

namespace orva::stock {

inv03::inv03(Context& ctx) : Form(ctx, QStringLiteral("inv03")), ctx_(ctx) {
  setWindowTitle(kCaptionInventories);
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  DBCombo2->setToolTip(QStringLiteral("Selezionare un Gruppo o cliccare su Nuovo per selezionarli tutti"));
  ultimow = make<QLineEdit>(QStringLiteral("ultimow"));
  showOnly(ultimow);
  tut = make<QRadioButton>(QStringLiteral("tut"));
  tut->setText(QStringLiteral("Tutti articoli"));
  sin = make<QRadioButton>(QStringLiteral("sin"));
  sin->setText(QStringLiteral("Singolo art."));
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  takeDates(data1w);
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  takeDates(data2w);
  numer1w = make<QLineEdit>(QStringLiteral("numer1w"));
  numer2w = make<QLineEdit>(QStringLiteral("numer2w"));
  annow = make<QLineEdit>(QStringLiteral("annow"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Gestione"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Nuovo"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));
  layOut();
  setEntryOrder({data1w, data2w, numer1w, numer2w, annow});

  // The activated signal comes from the user's choice only, not from setCurrentIndex(), so
  // onLoad() sets the type, the series and the last number itself.
  connect(DBCombo1, &QComboBox::activated, this, [this] {
    type_ = DBCombo1->currentData().toString();
    // A type without a series of its own numbers on the one shown before.
    if (db::Database* data = ctx_.dataDb()) {
      const QString series = documentTypeSeries(*data, type_);
      if (!series.trimmed().isEmpty()) series_ = series;
    }
    showLastNumber();
  });
  connect(DBCombo2, &QComboBox::activated, this, [this] { group_ = DBCombo2->currentData().toInt(); });
  // The group list follows the whole-inventory button: checking it shows the list, and moving to
  // single items hides it.
  connect(tut, &QRadioButton::toggled, DBCombo2, &QWidget::setVisible);
  connect(Command1, &QPushButton::clicked, this, [this] { gestione(); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

void inv03::layOut() {
  auto* grid = new QGridLayout;
  int row = 0;
  auto addRow = [&](const QString& caption, QWidget* w) {
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(w, row++, 1);
  };
  addRow(QStringLiteral("Tipo Documento"), DBCombo1);
  addRow(QStringLiteral("Ultimo Numero "), ultimow);
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(tut);
  kinds->addWidget(sin);
  kinds->addWidget(DBCombo2, 1);
  grid->addLayout(kinds, row++, 0, 1, 2);
  addRow(QStringLiteral("Dalla Data"), data1w);
  addRow(QStringLiteral("Alla Data"), data2w);
  addRow(QStringLiteral("Dal Numero"), numer1w);
  addRow(QStringLiteral("Al Numero"), numer2w);
  addRow(QStringLiteral("Anno"), annow);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttonRow({Command1, Command2}, Command3));
}

// Puts the type and group back to their starting values at each load, since the form may have been
// used before. Without a data connection it stops once the year is shown, leaving both lists
// empty.
void inv03::onLoad() {
  WorkingState& ws = ctx_.ws();
  type_ = documents::doccode::kInventario;
  group_ = 0;
  // A working year of 0 means none has been set; the clock's year stands in, and the counter read
  // further down depends on it.
  if (ws.annolav == 0) ws.annolav = ctx_.clock().today().year();
  annow->setText(QString::number(ws.annolav));
  // The front form's own entry of the callers' register: it opens no look-up.
  registerCaller(ws, 7);
  DBCombo1->clear();
  DBCombo2->clear();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT coddoc, dscdoc FROM tipodoc")); !rs.eof();
       rs.moveNext())
    DBCombo1->addItem(rs.text(QStringLiteral("dscdoc")), rs.text(QStringLiteral("coddoc")));
  // Matches any stored code that begins with the inventory code, so one padded with trailing
  // blanks is still found.
  const int inventory = DBCombo1->findData(documents::doccode::kInventario, Qt::UserRole, Qt::MatchStartsWith);
  if (inventory < 0) {
    messages().show({kMsgInventoryTypeMissing, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  DBCombo1->setCurrentIndex(inventory);
  // The series must be known before the last number is read, because the two together pick the
  // counter.
  series_ = documentTypeSeries(*data, documents::doccode::kInventario);
  showLastNumber();
  for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT codgru, dscgruppo FROM gruppi ORDER BY dscgruppo"));
       !rs.eof(); rs.moveNext())
    DBCombo2->addItem(rs.text(QStringLiteral("dscgruppo")), rs.field(QStringLiteral("codgru")));
  // No group is selected at first, in step with group_ being 0, which stands for every group.
  DBCombo2->setCurrentIndex(-1);
  sin->setChecked(true);
  // Hidden by hand: when the whole-inventory button was not checked before, checking the other one
  // toggles nothing on it and the connected signal never fires.
  DBCombo2->hide();
  data1w->setFocus();
}

void inv03::showLastNumber() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (const auto last = documents::Numbering(*data).lastNumber(app::workingYearCounter(ctx_.ws(), series_)))
    ultimow->setText(QString::number(*last));
}

// Checks both dates before changing anything: a bad one is reported and leaves the working year as
// it was and the form open. An empty date box leaves its bound at 0, and so does an empty number
// box, which the list query takes as no limit on that side.
void inv03::gestione() {
  WorkingState& ws = ctx_.ws();
  InventoryListFilter filter{.company = ws.codsoc};
  for (const auto& [box, bound] : {std::pair{data1w, &filter.fromDay}, std::pair{data2w, &filter.toDay}}) {
    const QString text = box->text().trimmed();
    if (text.isEmpty()) continue;
    const std::optional<QDate> date = parseDate(text);
    if (!date) return messages().info(kMsgBadDate);
    *bound = dayNumber(*date);
  }
  // The year typed becomes the working year.
  ws.annolav = leadingNumber(annow->text());
  filter.year = ws.annolav;
  filter.first = leadingNumber(numer1w->text());
  filter.last = leadingNumber(numer2w->text());
  // The registry is fetched while the form is still open, so that showing the list does not go
  // through a form that has just been closed.
  FormRegistry& registry = forms();
  close();
  registry.show<inv01>(QStringLiteral("inv01"), filter);
}

// Proposes the number after the one shown: with 41 in the box the new inventory is 42, and with an
// empty box it is 1. Nothing is stored here; the number only travels in the opening's key. Unlike
// gestione(), it leaves this form open.
void inv03::nuovo() {
  WorkingState& ws = ctx_.ws();
  const int32_t number = leadingNumber(ultimow->text()) + 1;
  ws.annolav = leadingNumber(annow->text());
  if (ws.annolav == 0)
    return void(messages().show({documents::kMsgSelectionYearZero, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok}));
  // With neither button checked there is no kind, and so no entry form to open; the method then
  // ends without a word.
  const InventoryKindRules* kind = sin->isChecked() ? &kSingleItemsInventory
                                   : tut->isChecked() ? &kWholeInventory
                                                      : nullptr;
  if (!kind) return;
  // The list the new inventory comes back to: the year's, unbounded. A
  // whole inventory is made under the carrier chosen last.
  const InventoryOpening opening{.key = {ws.codsoc, ws.annolav, number, series_},
                                 .kind = kind,
                                 .type = type_,
                                 .group = group_,
                                 .carrier = ws.trasel,
                                 .list = {.company = ws.codsoc, .year = ws.annolav}};
  // The kind's own form name selects the entry, `inv02` for single items and `inv02a` for a whole
  // inventory, while the opening carries the key, group and carrier it starts from.
  forms().show<InventoryEntryForm>(kind->form, opening);
}

}  // namespace orva::stock
