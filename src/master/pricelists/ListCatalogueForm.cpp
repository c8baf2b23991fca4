/*
 * Builds and runs a price-list catalogue screen from a ListCatalogueSetup, which supplies the
 * query's columns and tables, the captions and the names of the forms to open. The query text kept
 * by load() fills the grid through reload(), and chooseRow() copies a grid row into chosen_. The
 * buttons that open a list work from chosen_ and not from the grid's current row, so a row that is
 * merely highlighted opens nothing. Leaving on a list closes the catalogue before the next form is
 * shown. Deleting empties the choice, then runs the kept query again.
 */
#include "master/pricelists/ListCatalogueForm.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/pricelists/ListHeaders.h"
#include "master/pricelists/PriceListOpening.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/QueryGrid.h"
#include "platform/db/Database.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/TabOrder.h"
#include "app/SharedMessages.h"

namespace orva {

// The setup is copied, but its `lists` member is a reference, so the ListTables it names must
// outlive the form.
ListCatalogueForm::ListCatalogueForm(Context& ctx, const QString& name, const ListCatalogueSetup& setup)
    : Form(ctx, name), ctx_(ctx), setup_(setup) {
  setWindowTitle(setup_.caption);
  // A search over the lists, each deleted or opened elsewhere.
  writesNoBoxes();
  Label1 = titleLabel(*this, QStringLiteral("Label1"), setup_.title);
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  ricw->setMaxLength(45);
  grid_ = make<QTableView>(setup_.gridName);
  headers_ = new GridModel(this);
  headers_->setNumberText(fourDecimalNumber);
  headers_->setObjectName(QStringLiteral("Data1"));
  // Columns are found by heading, so the setup's column list has to name this one DataIn, just as
  // cell() looks for Codice, Descrizione and Perc.
  headers_->setDateColumns({QStringLiteral("DataIn")});
  setUpGrid(*grid_);
  grid_->setModel(headers_);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Visual./Modifica"),
                           QStringLiteral("Visualizza/Modifica  Listino"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Nuovo"), setup_.newTip);
  Command4 = commandButton(*this, "Command4", QStringLiteral("Elimina"), QStringLiteral("Elimina Listino"));
  Command5 = commandButton(*this, "Command5", QStringLiteral("Stampa"), setup_.printTip);
  Command6 = commandButton(*this, "Command6", QStringLiteral("Articoli"), setup_.itemsTip);
  Command2 = setup_.exitCaption.isEmpty()
                 ? pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"))
                 : commandButton(*this, "Command2", setup_.exitCaption, QStringLiteral("Uscita programma"));

  searches_ = new QHBoxLayout;
  searches_->addWidget(new QLabel(QStringLiteral("Ricerca Anagrafica"), this));
  searches_->addWidget(ricw, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command1, Command3, Command4, Command5, Command6}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(searches_);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);
  resize(900, 480);

  setEntryOrder({ricw, grid_});
  // The header card, the print form and the rows may be part of a later
  // build.
  Command1->setEnabled(forms().has(setup_.headerForm));
  // A button whose form is not registered stays disabled. Command4 has no such test because
  // deleting opens no form.
  Command3->setEnabled(forms().has(setup_.newForm));
  Command5->setEnabled(forms().has(setup_.printForm));
  Command6->setEnabled(forms().has(setup_.itemsForm));

  // The lambdas call the handlers when clicked, not now, so a derived catalogue's overrides run,
  // including elimina(), which has no body in this class.
  connect(Command1, &QPushButton::clicked, this, [this] { modifica(); });
  connect(Command3, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command4, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command5, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command6, &QPushButton::clicked, this, [this] { articoli(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void ListCatalogueForm::onLoad() {
  tabInLayoutOrder(*this);
  chosen_.reset();
  load({}, {}, QStringLiteral(" ORDER BY dsclistino"));
  if (!openedOn_) return;
  const QString list = openedOn_->list.trimmed();
  for (int row = 0; row < headers_->rowCount(); ++row) {
    // Both sides are trimmed, so a list opened as "A" still finds a cell holding "A ". If no row
    // matches, the loop ends with nothing chosen.
    if (cell(row, QStringLiteral("Codice")).toString().trimmed() != list) continue;
    grid_->setCurrentIndex(headers_->index(row, 0));
    // Called outright because moving the current row is not by itself a choice here: each
    // catalogue decides which gesture chooses.
    chooseRow(row);
    return;
  }
}

void ListCatalogueForm::chooseRow(int row) {
  const QVariant code = cell(row, QStringLiteral("Codice"));
  // A row without a code leaves the earlier choice standing.
  if (!code.isValid()) return;
  // An empty markup, or a grid without one, reads as 0.
  chosen_ = PriceListOpening{code.toString(), cell(row, QStringLiteral("Descrizione")).toString(),
                             Currency::fromVariant(cell(row, QStringLiteral("Perc")))};
}

void ListCatalogueForm::load(const QString& where, const QVariantList& params, const QString& order) {
  // Kept so that reload() can repeat the same search after a deletion. The clauses are appended to
  // the SELECT with nothing in between, so each must begin with its own space, as " ORDER BY
  // dsclistino" does.
  where_ = where;
  params_ = params;
  order_ = order;
  reload();
}

void ListCatalogueForm::reload() {
  // Refilling the grid is no choice of a row.
  const QSignalBlocker quiet(grid_->selectionModel());
  // The columns and the table are the program's own; what is typed is bound.
  reloadGrid(*headers_, ctx_.dataDb(),
             QStringLiteral("SELECT %1 FROM %2").arg(setup_.columns, setup_.lists.headers) + where_ + order_, params_);
  vedo();
}

void ListCatalogueForm::vedo() { setGridWidths(*grid_, setup_.selectorWidth, setup_.widths); }

QVariant ListCatalogueForm::cell(int row, const QString& column) const { return gridValue(*headers_, row, column); }

void ListCatalogueForm::openOnChosenList(const QString& form, const QString& refusal) {
  // A chosen row whose code is blank counts as no choice.
  if (!chosen_ || chosen_->list.trimmed().isEmpty()) {
    messages().critical(refusal);
    return;
  }
  leaveOnList(form, *chosen_);
}

void ListCatalogueForm::leaveOnList(const QString& form, const PriceListOpening& opening) {
  // Taken before closing: a form may be gone once closed.
  FormRegistry& registry = forms();
  close();
  registry.show<PriceListTarget>(form, opening);
}

void ListCatalogueForm::openNew(const PriceListOpening& proposed) { leaveOnList(setup_.newForm, proposed); }

void ListCatalogueForm::modifica() { openOnChosenList(setup_.headerForm, kMsgNoListChosen); }

// Leaves by form name alone and hands over no list; a catalogue with a code to propose goes
// through openNew() instead.
void ListCatalogueForm::nuovo() { leaveFor(setup_.newForm); }

void ListCatalogueForm::stampa() { openOnChosenList(setup_.printForm, kMsgChooseListFirst); }

void ListCatalogueForm::articoli() { openOnChosenList(setup_.itemsForm, kMsgChooseListFirst); }

bool ListCatalogueForm::deleteAsked(const QString& list) {
  WorkingState& ws = ctx_.ws();
  // Emptied before `list` is read, so `list` must not refer into chosen_; chosenList() returns a
  // string of its own and can be passed.
  chosen_.reset();
  if (list.isEmpty()) {
    messages().critical(kMsgNoListChosen);
    ws.lisatt = "";
    return false;
  }
  const MessageRequest ask{kAskDeleteList, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes};
  if (messages().show(ask) == MsgAnswer::Yes) {
    db::Database* data = ctx_.dataDb();
    // The grid shows the list gone itself.
    const WriteDoor door(*this, {});
    // Only Refused, or having no database, is reported. NoSuchList passes silently, since the
    // reload below shows the grid without that list anyway.
    if (!data || deleteListWithRows(*data, setup_.lists, list) == ListDeletion::Refused)
      door.failed(WriteAction::Delete, data, kMsgListNotDeleted);
  }
  reload();
  // Reached after a No and after a failed deletion too, so the true returned below does not mean
  // that the list is gone.
  ws.lisatt = "";
  return true;
}

}  // namespace orva
