/*
 * Looks up a supplier price list by code and gives the choice to the open Ute03a form. Opening the
 * form puts the working list's code in the search box, and each later change of that box runs the
 * query again. Double-click and Enter on a grid row both end in choose(), which sets the working
 * list in the shared state, closes the look-up and then calls the commission form.
 */
#include "master/supplieragents/lis09f.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/forms/QueryGrid.h"
#include "master/supplieragents/Ute03a.h"

namespace orva {

lis09f::lis09f(Context& ctx) : Form(ctx, QStringLiteral("lis09f")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Ricerca Listino"));
  auto* tabs = new QTabWidget(this);
  auto* page = new QWidget(tabs);
  codlisw = make<QLineEdit>(QStringLiteral("codlisw"), page);
  codlisw->setMaxLength(2);
  codlisw->setMaximumWidth(60);
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"), page);
  flex1 = make<QTableView>(QStringLiteral("flex1"), page);
  headers_ = new GridModel(this);
  headers_->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*flex1);
  flex1->setModel(headers_);
  auto* grid = new QGridLayout(page);
  grid->addWidget(new QLabel(QStringLiteral("Codice"), page), 0, 0);
  grid->addWidget(codlisw, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Descrizione "), page), 0, 2);
  grid->addWidget(deslisw, 0, 3);
  grid->addWidget(flex1, 1, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  tabs->addTab(page, QStringLiteral("Listini"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  resize(460, 400);

  setEntryOrder({codlisw, flex1});
  connect(codlisw, &QLineEdit::textChanged, this, [this] { search(); });
  connect(flex1, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { choose(at.row()); });
}

void lis09f::onLoad() {
  {
    // Two blanks when no list is chosen; a list never set reads the same.
    QString start = ctx_.ws().lisatt.str();
    start.replace(QChar(u'\0'), QChar(u' '));
    // Without the blocker, setText would fire textChanged and run the search once here and again
    // just below.
    const QSignalBlocker quiet(codlisw);
    codlisw->setText(start);
  }
  search();
  codlisw->setFocus();
}

void lis09f::search() {
  // Trailing blanks do not count in the comparison: an empty or blank box
  // lists every header.
  reloadGrid(*headers_, ctx_.dataDb(),
             QStringLiteral("SELECT codlis AS Codice, dsclistino AS Descrizione FROM fistini "
                            "WHERE codlis >= ? ORDER BY codlis"),
             {codlisw->text()});
  // The first row is selected after every reload, so Enter in the grid takes the nearest code at
  // or after the typed one: with lists 01, 03 and 07, typing 02 selects 03.
  vedo();
  selectFirstRow(*flex1);
}

void lis09f::vedo() { setGridWidths(*flex1, 200, {500, 4500}); }

void lis09f::choose(int row) {
  const QVariant code = gridValue(*headers_, row, QStringLiteral("Codice"));
  // Nothing has been changed or closed yet, so a row without a code leaves both the working list
  // and the look-up alone.
  if (!code.isValid()) return;
  const QString description = gridValue(*headers_, row, QStringLiteral("Descrizione")).toString();
  WorkingState& ws = ctx_.ws();
  FormRegistry& registry = forms();
  // With the commission form closed meanwhile there is no one to hand the
  // list to, and the working list stays as it was.
  if (auto* caller = registry.findAs<Ute03a>(QStringLiteral("Ute03a"))) {
    // The working list is set before listChosen() runs, so the caller already finds the new code
    // and description in the shared state.
    ws.lisatt = code.toString();
    ws.dlisatt = description;
    close();
    caller->listChosen(code.toString(), description);
    return;
  }
  close();
}

bool lis09f::enterPressed(QWidget* field) {
  if (field == codlisw) {
    deslisw->setFocus();
    return false;
  }
  if (field == flex1) {
    const QModelIndex current = flex1->currentIndex();
    // With no current cell, as in an empty grid, -1 is passed and choose() finds no code.
    choose(current.isValid() ? current.row() : -1);
    return false;
  }
  return Form::enterPressed(field);
}

bool lis09f::escapePressed(QWidget* field) {
  if (field == codlisw || field == flex1) {
    close();
    return true;
  }
  return false;
}

bool lis09f::eventFilter(QObject* watched, QEvent* event) {
  // The key is taken before the line edit sees it. Enter then works at once, because the search
  // has already selected the first row.
  if (watched == codlisw && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
    flex1->setFocus();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
