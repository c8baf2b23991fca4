/*
 * Lists the rows of tabsca in a grid and opens or deletes the one chosen. Typing in either search
 * box replaces the condition, its bound value and the order together, and reload() joins them to
 * the fixed SELECT, so the reading after a deletion repeats the search in force. A click keeps the
 * row's code in chosen_, which the card and the deletion work from, and a new search sets it back
 * to 0.
 */
#include "master/codes/pag03.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/codes/PaymentTerms.h"
#include "master/codes/pag01a.h"
#include "platform/forms/QueryGrid.h"
#include "platform/forms/ListParts.h"

namespace orva {


namespace pag03_detail {

// The alias Codice is also the name by which the rows' code is read back through gridValue, and
// the twelve columns stand in the order of the twelve widths in vedo(). Change them together.
const QString kSelect = QStringLiteral(
    "SELECT tcod AS Codice, tdsc AS Descrizione, tnrate AS Nr_Rate, tiporata AS Tiporata, tprima AS GG_1R, "
    "tseconda AS GG_2R, tterza AS GG_3R, tquarta AS GG_4R, tquinta AS GG_5R, tsesta AS GG_6R, "
    "finemese AS Finemese, saldo AS Saldo FROM tabsca");
const QString kByCode = QStringLiteral(" ORDER BY tcod");
const QString kByDescription = QStringLiteral(" ORDER BY tdsc");

}  // namespace pag03_detail

pag03::pag03(Context& ctx) : Form(ctx, QStringLiteral("pag03")), ctx_(ctx) {
  // A search over the payment terms, each deleted or opened in its card: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(QStringLiteral("Tipo pagamenti"));
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setText(QStringLiteral(" Elenco tipo pagamenti"));
  codw = make<QLineEdit>(QStringLiteral("codw"));
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  Data1 = new GridModel(this);
  Data1->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*flex1);
  flex1->setModel(Data1);

  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setText(QStringLiteral("Nuovo"));
  Command4 = make<QPushButton>(QStringLiteral("Command4"));
  Command4->setText(QStringLiteral("Visualizza/Modifica"));
  Command4->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setText(QStringLiteral("Elimina"));
  Command6->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  Cmdesc = make<QPushButton>(QStringLiteral("Cmdesc"));
  Cmdesc->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Cmdesc->setToolTip(QStringLiteral("Uscita"));

  auto* search = new QGridLayout;
  search->addWidget(new QLabel(QStringLiteral("Per Codice"), this), 0, 0);
  search->addWidget(codw, 0, 1);
  search->addWidget(new QLabel(QStringLiteral("Ricerca alfabetica"), this), 0, 2);
  search->addWidget(ricw, 0, 3);
  search->setColumnStretch(3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2);
  buttons->addWidget(Command4);
  buttons->addWidget(Command6);
  buttons->addStretch(1);
  buttons->addWidget(Cmdesc);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(search);
  layout->addWidget(flex1, 1);
  layout->addLayout(buttons);
  resize(980, 460);

  setEntryOrder({codw, ricw});
  connect(codw, &QLineEdit::textChanged, this, [this] { codeChanged(); });
  connect(ricw, &QLineEdit::textChanged, this, [this] { nameChanged(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { rowClicked(at.row()); });
  connect(flex1, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { rowOpened(at.row()); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command4, &QPushButton::clicked, this, [this] { visualizza(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { close(); });
  // Both buttons lead to pag01a, so they stay disabled when no such form is registered.
  const bool entryForm = forms().has(QStringLiteral("pag01a"));
  Command2->setEnabled(entryForm);
  Command4->setEnabled(entryForm);
}

void pag03::onLoad() {
  centreOnScreen();
  where_.clear();
  params_.clear();
  order_ = pag03_detail::kByDescription;
  reload();
}

void pag03::reload() {
  // Each piece begins with its own space, and the condition must come before the order. params_
  // holds one value for each question mark in where_: none after loading, one after a search.
  reloadGrid(*Data1, ctx_.dataDb(), pag03_detail::kSelect + where_ + order_, params_);
  vedo();
}

void pag03::vedo() { setGridWidths(*flex1, 300, {600, 3300, 800, 800, 750, 750, 750, 750, 750, 750, 750, 600}); }

void pag03::codeChanged() {
  // The row chosen before may not be in the new list, so the choice is dropped and a new click is
  // needed.
  chosen_ = 0;
  // A lower bound, not an exact match: with codes 5, 10 and 20, typing 8 lists 10 and 20, the
  // nearest first because of the order by code. This replaces a search by description, even though
  // the text in ricw stays.
  where_ = QStringLiteral(" WHERE tcod >= ?");
  params_ = {master::wholeNumber(codw->text())};
  order_ = pag03_detail::kByCode;
  reload();
}

void pag03::nameChanged() {
  chosen_ = 0;
  where_ = QStringLiteral(" WHERE tdsc >= ?");
  // Bound as text even when empty: a null text would bind as Null.
  const QString typed = ricw->text();
  params_ = {typed.isNull() ? QStringLiteral("") : typed};
  order_ = pag03_detail::kByDescription;
  reload();
}

void pag03::rowClicked(int row) {
  // An invalid index gives row -1, as when Enter is pressed in a grid without a current row.
  if (row < 0 || row >= Data1->rowCount()) return;
  chosen_ = static_cast<int32_t>(gridValue(*Data1, row, QStringLiteral("Codice")).toLongLong());
  // The term stays in hand for the forms that follow.
}

void pag03::rowOpened(int row) {
  if (row < 0 || row >= Data1->rowCount()) return;
  // Enter in the grid comes here without a click, so the row is chosen first. A code that reads as
  // 0 counts as no choice and is refused below.
  rowClicked(row);
  if (chosen_ == 0) {
    messages().critical(kMsgChooseRow);
    return;
  }
  forms().show<pag01a>(QStringLiteral("pag01a"), PaymentTermOpening{chosen_});
}

void pag03::visualizza() {
  if (chosen_ == 0) {
    messages().critical(kMsgChooseTerm);
    return;
  }
  forms().show<pag01a>(QStringLiteral("pag01a"), PaymentTermOpening{chosen_});
}

void pag03::nuovo() {
  // The entry form takes the new term's code as the working term.
  forms().show<pag01a>(QStringLiteral("pag01a"), PaymentTermOpening{});
}

bool pag03::listed(int32_t code) const {
  for (int row = 0; row < Data1->rowCount(); ++row) {
    if (gridValue(*Data1, row, QStringLiteral("Codice")).toLongLong() == code) return true;
  }
  return false;
}

void pag03::elimina() {
  if (messages().show({kAskDeletePaymentTerm, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) != MsgAnswer::Yes)
    return;
  // The term clicked in the grid, whatever term another window took in
  // hand since; and only a term the grid shows can go.
  const int32_t code = chosen_;
  // chosen_ is not cleared by a deletion, so after one it still holds the code that went. Looking
  // it up among the rows read again makes a second Elimina do nothing.
  if (code == 0 || !listed(code)) return;
  db::Database* data = ctx_.dataDb();
  // The grid shows the term gone itself.
  const WriteDoor door(*this, {});
  // Without a database the result is Failed, and so takes the same path as a deletion that did not
  // succeed.
  const master::CodeDeletion done = data ? master::deletePaymentTerm(*data, code) : master::CodeDeletion::Failed;
  if (done == master::CodeDeletion::InUse || done == master::CodeDeletion::Failed)
    door.failed(WriteAction::Delete, data, master::kMsgPaymentInUse);
  // Read again after a refusal too, so the grid shows what the table holds now.
  reload();
}

bool pag03::enterPressed(QWidget* field) {
  if (field == codw) {
    Command4->setFocus();
    return false;
  }
  // The list already follows each change of the text, so Enter has nothing left to start here.
  if (field == ricw) return false;
  if (field == flex1) {
    rowOpened(flex1->currentIndex().row());
    return false;
  }
  return Form::enterPressed(field);
}

bool pag03::eventFilter(QObject* watched, QEvent* event) {
  if (downToGrid(watched, event, {ricw}, flex1)) return true;
  return Form::eventFilter(watched, event);
}

}  // namespace orva
