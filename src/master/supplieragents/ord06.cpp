/*
 * Shows the supplier price lists in order of description and narrows them from the search box.
 * Each change of the text reloads the grid from that text on, while Enter replaces those rows with
 * the lists that contain it. A click on a row records the list as this form's choice and also as
 * the program's working list. Deletion goes by the form's own choice, not by the working list.
 */
#include "master/supplieragents/ord06.h"

#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "platform/forms/QueryGrid.h"
#include "master/supplieragents/SupplierPriceLists.h"
#include "platform/db/Database.h"
#include "platform/forms/ListParts.h"
#include "platform/db/WordIndex.h"

namespace orva {

namespace ord06_detail {

const QString kOrder = QStringLiteral(" ORDER BY dsclistino");

}  // namespace ord06_detail

ord06::ord06(Context& ctx)
    : ListCatalogueForm(
          ctx, QStringLiteral("ord06"),
          {supplierListTables(), QStringLiteral("Listini Fornitori"), QStringLiteral("Gestione Listini Fornitori"),
           QStringLiteral("flex1"), QStringLiteral("codlis AS Codice, dsclistino AS Descrizione, datval AS DataIn, note AS Note"),
           400, {700, 2500, 1200, 3500}, QStringLiteral("Creazione  nuovo Listino"), QStringLiteral("Stampa Listino"),
           QStringLiteral("Gestione articoli"), QStringLiteral("Uscita"), QStringLiteral("ord07"),
           QStringLiteral("ord07a"), QStringLiteral("prt12b"), QStringLiteral("ord12")}) {
  flex1 = grid();
  connect(ricw, &QLineEdit::textChanged, this, [this] { searchFrom(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { rowClicked(at.row()); });
}

void ord06::onLoad() {
  ListCatalogueForm::onLoad();
  ricw->setFocus();
}

void ord06::searchFrom() {
  // An empty box loads with no condition at all, which also keeps headers whose description is
  // null; a comparison with >= would drop them.
  if (ricw->text().isEmpty()) load({}, {}, ord06_detail::kOrder);
  else load(QStringLiteral(" WHERE dsclistino >= ?"), {ricw->text()}, ord06_detail::kOrder);
}

void ord06::searchContaining() {
  chiaro();
  paintFieldBase(ricw, yellow());
  // The condition and its parameters come as a pair and must be passed to load() together, or the
  // bound values would no longer fit the SQL text.
  const db::WordCondition holds =
      db::containsWord(QStringLiteral("fistini"), QStringLiteral("dsclistino"), ricw->text());
  load(QStringLiteral(" WHERE ") + holds.sql, holds.params, ord06_detail::kOrder);
}

void ord06::chooseRow(int row) {
  const QVariant code = cell(row, QStringLiteral("Codice"));
  // Tested before the base class is told, so a row without a code changes neither the form's
  // choice nor the working list.
  if (!code.isValid()) return;
  ListCatalogueForm::chooseRow(row);
  WorkingState& ws = ctx_.ws();
  ws.lisatt = code.toString();
  ws.dlisatt = cell(row, QStringLiteral("Descrizione")).toString();
  const QString stored = cell(row, QStringLiteral("DataIn")).toString();
  // Only the first ten characters are parsed, so "2024-03-15T00:00:00" gives 15 March 2024. An
  // empty or unreadable value gives an invalid date, which then replaces the date of the list
  // chosen before.
  const QDate valid = QDate::fromString(stored.left(10), Qt::ISODate);
  ws.datvsel = valid;
}

void ord06::elimina() {
  // Only a list chosen in this grid: a working list left by another form
  // (the company's default sale list, say) is never deleted unseen.
  deleteAsked(chosenList());
}

bool ord06::enterPressed(QWidget* field) {
  if (field == ricw) {
    searchContaining();
    return false;
  }
  // Enter in the grid chooses nothing and does not reach the base form's handling; rows are chosen
  // by a click.
  if (field == flex1) return false;
  return Form::enterPressed(field);
}

bool ord06::eventFilter(QObject* watched, QEvent* event) {
  if (downToGrid(watched, event, {ricw}, flex1)) return true;
  return Form::eventFilter(watched, event);
}

}  // namespace orva
