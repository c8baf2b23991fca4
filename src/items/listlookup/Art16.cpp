#include "items/listlookup/Art16.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "items/listlookup/ListLookupOpeners.h"
#include "platform/forms/ListParts.h"
#include "platform/forms/QueryGrid.h"
#include "platform/db/Collation.h"

namespace orva {

Art16::Art16(Context& ctx) : Form(ctx, QStringLiteral("Art16")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione  Articolo"));
  SSTab1 = make<QTabWidget>(QStringLiteral("SSTab1"));
  auto* page = new QWidget(SSTab1);
  codarw = make<QLineEdit>(QStringLiteral("codarw"), page);
  codarw->setMaxLength(15);
  desarw = make<QLineEdit>(QStringLiteral("desarw"), page);
  flex1 = make<QTableView>(QStringLiteral("flex1"), page);
  auto* grid = new QGridLayout(page);
  auto* label1 = new QLabel(QStringLiteral("Codice"), page);
  label1->setObjectName(QStringLiteral("Label1"));
  auto* label2 = new QLabel(QStringLiteral("Descrizione "), page);
  label2->setObjectName(QStringLiteral("Label2"));
  grid->addWidget(label1, 0, 0);
  grid->addWidget(codarw, 0, 1);
  grid->addWidget(label2, 0, 2);
  grid->addWidget(desarw, 0, 3);
  grid->addWidget(flex1, 1, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  SSTab1->addTab(page, QStringLiteral("Ricerca "));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSTab1);
  resize(620, 460);

  model_ = new GridModel(this);
  model_->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*flex1);
  flex1->setModel(model_);
  setEntryOrder({codarw, desarw, flex1});

  connect(codarw, &QLineEdit::textChanged, this, [this] { codeChanged(); });
  connect(desarw, &QLineEdit::textChanged, this, [this] { descriptionChanged(); });
}

void Art16::onLoad() {
  // The list as the searches take it: one never set reads as blanks; the
  // typed code as handed over, its search run below.
  query_.setTable(items::listRowsTableOf(opening_.opener));
  query_.setList(opening_.list.shown());
  seedSearchBox(codarw, opening_.typedCode);
  codeChanged();
  codarw->setFocus();
}

void Art16::openOn(const ListItemLookupOpening& opening) { opening_ = opening; }

void Art16::run() {
  reloadGrid(*model_, ctx_.dataDb(), query_.sql(), query_.params());
  vedo();
  selectFirstRow(*flex1);
}

void Art16::vedo() { setGridWidths(*flex1, 400, {2500, 4500}); }

void Art16::codeChanged() {
  query_.codeFrom(codarw->text(), opening_.list.shown());
  run();
}

void Art16::descriptionChanged() {
  query_.descriptionFrom(desarw->text(), opening_.list.shown());
  run();
}

int Art16::rowOf(const QString& code, const QString& list) const {
  for (int r = 0; r < model_->rowCount(); ++r) {
    if (db::orvaCompare(gridValue(*model_, r, QStringLiteral("Codice")).toString(), code) == 0 &&
        db::orvaCompare(gridValue(*model_, r, QStringLiteral("codlis")).toString(), list) == 0)
      return r;
  }
  return -1;
}

void Art16::choose(int row) {
  // An empty grid has no row to choose: its headings are no item.
  const QVariant code = gridValue(*model_, row, QStringLiteral("Codice"));
  if (!code.isValid()) return;
  ChosenListItem chosen;
  chosen.code = code.toString();
  // The description of the first row of the chosen item in the list.
  const int first = rowOf(chosen.code, opening_.list.shown());
  chosen.description = gridValue(*model_, first >= 0 ? first : row, QStringLiteral("Descrizione")).toString();
  // Found again among the open forms: an opener closed meanwhile takes nothing.
  if (auto* receiver = dynamic_cast<ListItemReceiver*>(forms().find(opening_.opener)))
    receiver->takeListItem(chosen);
  close();
}

bool Art16::enterPressed(QWidget* field) {
  if (field == flex1) {
    choose(flex1->currentIndex().row());
    return false;
  }
  // Enter in the boxes moves on (code, description, grid) without a search
  // of its own.
  return Form::enterPressed(field);
}

bool Art16::escapePressed(QWidget* field) {
  if (field == codarw || field == desarw || field == flex1) {
    close();
    return true;
  }
  return false;
}

void Art16::fieldEntered(QWidget* field) {
  // Typing replaces what the box holds rather than adding to its blanks.
  if (auto* box = qobject_cast<QLineEdit*>(field)) box->selectAll();
}

bool Art16::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == codarw || watched == desarw) &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
    flex1->setFocus();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
