/*
 * Shows the documents of a check list in a grid, works out their totals on request and prints the
 * same list. The constructor builds the widgets and wires the buttons, and onLoad fills the grid
 * from checkListSql() and hides the totals until caltot() shows them. Printing runs the same query
 * again and does not read the grid, so the list and the paper agree only while the data behind
 * them is unchanged. The bounds and route kept in opening_ go only to the print.
 */
#include "sales/lists/CheckListForm.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/DocumentPick.h"
#include "documentforms/ListAmountTexts.h"
#include "documentforms/ListFormParts.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/QueryGrid.h"
#include "print/ListingDocument.h"
#include "print/layouts/ListLayouts.h"
#include "sales/SalesMessages.h"
#include "sales/lists/WorkTableRuns.h"

namespace orva::sales {

CheckListForm::CheckListForm(Context& ctx, const QString& name, const QString& selectionForm,
                             const print::DocumentLayout& listing)
    : DocumentGridForm(ctx, name, selectionForm), listing_(listing) {
  setWindowTitle(QStringLiteral("Controllo Documenti"));
  // Columns are addressed by position, counted from 0, here and in vedo(), so a change in the
  // column order of checkListSql() has to be followed in both.
  data1_->setNumberText(amountCell, {4, 5, 6});
  Command5 = commandButton(*this, "Command5", QStringLiteral("Calcola Totali"), QStringLiteral("Stampa Fattura"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Stampa Elenco"), QStringLiteral("Stampa Fattura"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Gestione "), QStringLiteral("Visualizza o Modifica Ordine"));
  timpw = displayBox(*this, "timpw");
  tivaw = displayBox(*this, "tivaw");
  totaw = displayBox(*this, "totaw");
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setText(QStringLiteral(" Imponibile"));
  Label2 = make<QLabel>(QStringLiteral("Label2"));
  Label2->setText(QStringLiteral(" Iva"));
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  Label3->setText(QStringLiteral(" Totale"));
  auto* totals = new QHBoxLayout;
  totals->addStretch(1);
  // Each label is added just before its own box, and the stretch ahead of them pushes the whole
  // group to the right edge.
  for (auto [label, box] : {std::pair{Label1, timpw}, std::pair{Label2, tivaw}, std::pair{Label3, totaw}}) {
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMaximumWidth(140);
    totals->addWidget(label);
    totals->addWidget(box);
  }
  buttons_ = orva::buttonRow({Command4, Command5, Command2}, Command3);
  stackGrid(totals, buttons_);
  resize(1100, 560);
  // "Gestione " opens the chosen row's document, as Enter does, rather
  // than being a button that does nothing.
  connect(Command4, &QPushButton::clicked, this, [this] { gestione(); });
  connect(Command5, &QPushButton::clicked, this, [this] { caltot(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampaElenco(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

void CheckListForm::onLoad() {
  // The rows come first: vedo() fits columns to their contents and selectFirstRow() needs a row to
  // select.
  reloadGrid(*data1_, ctx_.dataDb(), checkListSql());
  vedo();
  selectFirstRow(*flex1);
  setShown({timpw, tivaw, totaw, Label1, Label2, Label3}, false);
  flex1->setFocus();
}

void CheckListForm::vedo() {
  setGridWidths(*flex1, 250, {1000, 800, 2000, 2500, 1300, 1300, 1300, 1400});
  fitColumns(*flex1, {0, 1, 4, 5, 6});
  // The names as far as a reasonable width goes.
  constexpr int kWidestName = 320;
  // The width set above is the floor and kWidestName caps only the growth. With 200 given,
  // contents of 260 yield 260, contents of 400 yield 320, and contents of 150 stay at 200.
  const int given = flex1->columnWidth(2);
  flex1->resizeColumnToContents(2);
  flex1->setColumnWidth(2, std::max(given, std::min(flex1->columnWidth(2), kWidestName)));
}

void CheckListForm::caltot() {
  // The sums come from the database, not from the grid's cells. With no rows or no database the
  // boxes keep the text they had, yet are still shown.
  if (data1_->rowCount() > 0) {
    if (db::Database* data = ctx_.dataDb()) {
      const CheckTotals t = checkListTotals(*data);
      showAmountTotals({timpw, tivaw, totaw}, t.taxable, t.vat, t.total);
    }
  }
  setShown({timpw, tivaw, totaw, Label1, Label2, Label3}, true);
}

void CheckListForm::stampaElenco() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The totals are computed afresh here, so printing does not depend on caltot() having run.
  print::printListing(ctx_, listing_,
                      print::listingDocument(*data, ctx_.ws().codsoc, print::listingRows(*data, checkListSql(), {}),
                                             opening_.from, opening_.to,
                                             checkListSums(checkListTotals(*data), opening_.route),
                                             ctx_.clock().now()));
}

void CheckListForm::openRow(int row) {
  PickedDocument doc = pickedRow(*data1_, row, {"Numero", "anno", "Tipo", "codtipdoc", "Data"});
  // The result of opening goes straight to tellPick, together with the message for no invoice
  // chosen.
  tellPick(*this, openPickedDocument(ctx_, doc), kMsgNoInvoiceChosen);
}

QVariantMap checkListSums(const CheckTotals& totals, const QString& route) {
  // The route travels in the same map as the three sums, under the key "giro"; insert would
  // replace a value already held there.
  QVariantMap figures = listSums(totals.taxable, totals.vat, totals.total);
  figures.insert(QStringLiteral("giro"), route);
  return figures;
}

fil03a::fil03a(Context& ctx)
    : CheckListForm(ctx, QStringLiteral("fil03a"), QStringLiteral("FIL05"), print::checkListLayout()) {}

}  // namespace orva::sales
