/*
 * Runs a pick list over the table aliquote and returns the chosen code to the form that asked for
 * it. Loading and typing both go through search, which reruns one SELECT, sets the column widths
 * again and selects the first row. Enter walks from codcw to ricw to flex2, where chooseRow takes
 * the current row. What openOn stored in opening_ decides which callers get the code.
 */
#include "master/codes/ali02.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/lookup/CallerRegister.h"
#include "master/codes/VatHandOff.h"
#include "platform/forms/QueryGrid.h"

namespace orva {

ali02::ali02(Context& ctx) : Form(ctx, QStringLiteral("ali02")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Aliquote Iva"));
  SSTab1 = make<QTabWidget>(QStringLiteral("SSTab1"));
  auto* tab = new QWidget(SSTab1);
  codcw = make<QLineEdit>(QStringLiteral("codcw"), tab);
  ricw = make<QLineEdit>(QStringLiteral("ricw"), tab);
  flex2 = make<QTableView>(QStringLiteral("flex2"), tab);
  auto* g = new QGridLayout(tab);
  g->addWidget(new QLabel(QStringLiteral("Codice "), tab), 0, 0);
  g->addWidget(codcw, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Descrizione "), tab), 0, 2);
  g->addWidget(ricw, 0, 3);
  g->addWidget(flex2, 1, 0, 1, 4);
  g->setColumnStretch(3, 1);
  SSTab1->addTab(tab, QStringLiteral("Aliquote Iva"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSTab1);
  resize(520, 420);

  Data1 = new GridModel(this);
  Data1->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*flex2);
  flex2->setModel(Data1);
  setEntryOrder({codcw, ricw});
  flex2->installEventFilter(this);
  connect(ricw, &QLineEdit::textChanged, this, [this] { searchChanged(); });
}

void ali02::onLoad() {
  search({}, {});
  ricw->setFocus();
}

// The where text is joined straight onto the table name, so it must start with a space and bring
// its own WHERE; empty, it lists the whole table. Values travel in params, one for each question
// mark.
void ali02::search(const QString& where, const QVariantList& params) {
  reloadGrid(*Data1, ctx_.dataDb(),
             QStringLiteral("SELECT codali AS Codice, dscaliquo AS Descrizione, perce AS Perc FROM aliquote") + where +
                 QStringLiteral(" ORDER BY dscaliquo"),
             params);
  vedo2();
  selectFirstRow(*flex2);
}

void ali02::vedo2() { setGridWidths(*flex2, 150, {600, 2300, 500}); }

void ali02::searchChanged() {
  // Bound as text even when empty: a null text would bind as Null.
  const QString typed = ricw->text();
  // This is a lower bound in sort order, not a prefix match: typing "M" also keeps the
  // descriptions that sort after those with M.
  search(QStringLiteral(" WHERE dscaliquo >= ?"), {typed.isNull() ? QStringLiteral("") : typed});
}

void ali02::chooseRow(int row) {
  const QVariant code = gridValue(*Data1, row, QStringLiteral("Codice"));
  // Without an openOn call, opening_ is empty and answeredCallers gets blank CallerMarks.
  if (code.isValid())
    handVatCodeToCallers(ctx_, answeredCallers(ctx_.ws(), opening_ ? opening_->callers : CallerMarks{}), code.toString());
  close();
}

bool ali02::enterPressed(QWidget* field) {
  if (field == codcw) return true;  // on to the description
  if (field == ricw) {
    flex2->setFocus();
    return false;
  }
  if (field == flex2) {
    chooseRow(flex2->currentIndex().row());
    return false;
  }
  return Form::enterPressed(field);
}

bool ali02::escapePressed(QWidget* field) {
  if (field != codcw && field != ricw) return false;
  close();
  return true;
}

bool ali02::eventFilter(QObject* watched, QEvent* event) {
  if (watched == flex2 && event->type() == QEvent::FocusIn) chiaro();
  // Down in either box moves to the grid, and returning true keeps the key from reaching the box
  // as well.
  if ((watched == codcw || watched == ricw) && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
    flex2->setFocus();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
