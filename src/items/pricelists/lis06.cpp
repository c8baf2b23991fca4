#include "items/pricelists/lis06.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "items/pricelists/SaleLists.h"
#include "master/pricelists/PriceListOpening.h"
#include "platform/db/Database.h"

namespace orva {

namespace lis06_detail {

const QString kByCode = QStringLiteral(" ORDER BY codlis");
const QString kByDescription = QStringLiteral(" ORDER BY dsclistino");

// The date the print form and the rows editor find when no row date was
// chosen: day 0 of the old date scale.
QDate zeroDate() { return QDate(1899, 12, 30); }

}  // namespace lis06_detail

lis06::lis06(Context& ctx)
    : ListCatalogueForm(
          ctx, QStringLiteral("lis06"),
          {items::saleListTables(), QStringLiteral("Listini"), QStringLiteral("Gestione Listini Clienti"),
           QStringLiteral("DBGrid1"),
           QStringLiteral("codlis AS Codice, dsclistino AS Descrizione, perce AS Perc, datval AS DataIn, note AS Note"),
           300, {600, 2800, 500, 1200, 4500}, QStringLiteral("Creazione  Listino"), QStringLiteral("Stampa Listini"),
           QStringLiteral("Gestione Articoli"), {}, QStringLiteral("lis07"), QStringLiteral("lis07"),
           QStringLiteral("prt12"), QStringLiteral("art12")}) {
  DBGrid1 = grid();
  codicew = make<QLineEdit>(QStringLiteral("codicew"));
  codicew->setMaxLength(2);
  searches()->insertWidget(0, new QLabel(QStringLiteral("Ricerca x codice"), this));
  searches()->insertWidget(1, codicew);
  setEntryOrder({codicew, ricw, DBGrid1});

  connect(codicew, &QLineEdit::textChanged, this, [this] { codeChanged(); });
  connect(ricw, &QLineEdit::textChanged, this, [this] { descriptionChanged(); });
  connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { rowChosen(current.row()); });
}

void lis06::codeChanged() {
  paintFieldBase(codicew, yellow());
  load(QStringLiteral(" WHERE codlis >= ?"), {codicew->text()}, lis06_detail::kByCode);
}

void lis06::descriptionChanged() {
  paintFieldBase(ricw, yellow());
  load(QStringLiteral(" WHERE dsclistino >= ?"), {ricw->text()}, lis06_detail::kByDescription);
}

void lis06::chooseRow(int row) {
  const QVariant code = cell(row, QStringLiteral("Codice"));
  if (!code.isValid()) return;
  ListCatalogueForm::chooseRow(row);
  WorkingState& ws = ctx_.ws();
  ws.lisatt = code.toString();
  ws.dlisatt = cell(row, QStringLiteral("Descrizione")).toString();
  // An empty markup reads as 0.
  ws.perlisatt = Currency::fromVariant(cell(row, QStringLiteral("Perc")));
}

bool lis06::gridShows(const QString& code) const {
  for (int row = 0; row < DBGrid1->model()->rowCount(); ++row) {
    if (cell(row, QStringLiteral("Codice")).toString().trimmed().compare(code, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

void lis06::nuovo() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  PriceListOpening proposed;
  proposed.list = items::proposeSaleListCode(*data);
  // The catalogue's working list until the card saves another.
  ctx_.ws().lisatt = proposed.list;
  openNew(proposed);
}

void lis06::elimina() {
  const QString list = chosenList();
  // Only a list the grid shows: a list hidden by the search is never
  // deleted unseen, and the header never goes without its rows or the rows
  // without their header.
  deleteAsked(gridShows(list) ? list : QString());
}

void lis06::stampa() {
  ListCatalogueForm::stampa();
}

void lis06::articoli() {
  ListCatalogueForm::articoli();
}

}  // namespace orva
