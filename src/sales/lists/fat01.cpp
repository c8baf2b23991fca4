/*
 * Lists the invoices or credit notes a selection picked, and hands the row the user stands on to
 * its entry form or to a print form. The selection arrives as a filter that is copied when the
 * form loads; from then on the grid, the totals and the printed list all build their queries from
 * that one copy, so they mean the same documents. The row actions instead read the cells of the
 * grid by column name. The shared working state supplies the company's print layout and takes the
 * type of a clicked row.
 */
#include "sales/lists/fat01.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Context.h"
#include "documentforms/DocumentPick.h"
#include "documentforms/ListAmountTexts.h"
#include "documentforms/ListFormParts.h"
#include "documents/DocumentChange.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "print/ListingDocument.h"
#include "print/layouts/ListLayouts.h"
#include "sales/SalesMessages.h"
#include "sales/invoices/InvoicePrintForm.h"

namespace orva::sales {

namespace fat01_form {

// `box` must exist already: adding it to the frame's layout makes the frame its parent, and
// `parent` in turn owns the frame.
QGroupBox* framed(QWidget* parent, const char* name, const QString& title, QLineEdit* box) {
  auto* frame = new QGroupBox(title, parent);
  frame->setObjectName(QString::fromLatin1(name));
  auto* l = new QHBoxLayout(frame);
  l->addWidget(box);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return frame;
}

}  // namespace fat01_form

// Layout "2" gives `ddc05` when that form is registered, otherwise the one `invoicePrintForm`
// names. A code other than blank, "1", "2" or "A" leaves `own` empty and goes straight to the
// second choice. An empty result means there is nothing to open, and callers have to test for it.
QString invoiceReprintForm(const FormRegistry& forms, const QString& layout) {
  const QString code = layout.trimmed();
  QString own;
  if (code == u"1" || code.isEmpty()) own = QStringLiteral("prt10a");
  if (code == u"2") own = QStringLiteral("ddc05");
  if (code == u"A") own = QStringLiteral("ddc05a");
  for (const QString& form : {own, invoicePrintForm(layout)})
    if (!form.isEmpty() && forms.has(form)) return form;
  return {};
}

// The number in `key` plays no part: the list covers the whole series, not the one document.
InvoiceListFilter invoiceListOf(const documents::DocumentKey& key, const QString& type) {
  InvoiceListFilter invoices;
  invoices.company = key.company;
  invoices.year = key.year;
  invoices.series = key.series.trimmed();
  invoices.type = type.trimmed();
  return invoices;
}

void showInvoiceList(FormRegistry& registry, const InvoiceListFilter& invoices) {
  const QString list = QStringLiteral("fat01");
  if (!registry.has(list)) return;
  if (registry.isOpen(list)) registry.show(list);
  else registry.show<fat01>(list, invoices);
}

fat01::fat01(Context& ctx) : DocumentGridForm(ctx, QStringLiteral("fat01"), QStringLiteral("fat03")) {
  using fat01_form::framed;
  setWindowTitle(QStringLiteral("Gestione Documenti"));
  // A list: what its buttons write (the printers its print forms list) is
  // nothing typed in it.
  writesNoBoxes();
  totaw = displayBox(*this, "totaw");
  timpw = displayBox(*this, "timpw");
  tivaw = displayBox(*this, "tivaw");
  Frame3 = framed(this, "Frame3", QStringLiteral("Totale"), totaw);
  Frame2 = framed(this, "Frame2", QStringLiteral("Imponibile"), timpw);
  Frame1 = framed(this, "Frame1", QStringLiteral("Imposta"), tivaw);
  Command5 = commandButton(*this, "Command5", QStringLiteral("Calcola Totali"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Stampa Elenco"), QStringLiteral("Stampa elenco Fattura"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Ristampa"), QStringLiteral("Stampa Fattura"));
  Command7 = commandButton(*this, "Command7", QStringLiteral("Stampa Fatture"), QStringLiteral("Stampa Fatture per numero"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Gestione "), QStringLiteral("Visualizza o Modifica Ordine"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));
  // Columns go by position here and in `vedo`, while the row actions name theirs. A change in the
  // order of the query's columns has to be followed in both places.
  data1_->setNumberText(amountCell, {4, 5, 6});

  auto* totals = new QHBoxLayout;
  totals->addWidget(Frame2);
  totals->addWidget(Frame1);
  totals->addWidget(Frame3);
  totals->addStretch(1);
  stackGrid(totals, buttonRow({Command4, Command1, Command7, Command5, Command2}, Command3));
  resize(1100, 560);

  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { rowClicked(at.row()); });
  connect(Command5, &QPushButton::clicked, this, [this] { caltot(); });
  connect(Command1, &QPushButton::clicked, this, [this] { ristampa(); });
  connect(Command7, &QPushButton::clicked, this, [this] { stampaFatture(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampaElenco(); });
  connect(Command4, &QPushButton::clicked, this, [this] { gestione(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

void fat01::onLoad() {
  WorkingState& ws = ctx_.ws();
  filter_ = opening_.value_or(InvoiceListFilter{});
  // A customer code chosen: the name plays no part.
  if (filter_.customer != 0) ws.dclisel = "";
  refresh();
  setCaption();
  // The boxes have no sums to show until `caltot` is asked for them.
  setShown({timpw, tivaw, totaw}, false);
  Command1->setEnabled(!invoiceReprintForm(forms(), ws.prgfat.str()).isEmpty());
  Command7->setEnabled(forms().has(QStringLiteral("prt09")));
  flex1->setFocus();
}

// The company name is padded to 30 characters, so a name of 12 gets 18 blanks before the year; a
// longer name is not cut.
void fat01::setCaption() {
  const WorkingState& ws = ctx_.ws();
  setWindowTitle(QStringLiteral("Gestione Documenti  ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.shown().leftJustified(30) + QStringLiteral("  ") + QString::number(ws.annolav));
}

// Leaves the selection on the first row, which suits the load. `recordChanged` therefore calls it
// through `readAgainOnRow`, to come back to the row in use.
void fat01::refresh() {
  const ListQuery q = invoiceListQuery(filter_);
  reloadGrid(*data1_, ctx_.dataDb(), q.sql, q.params);
  vedo();
  selectFirstRow(*flex1);
}

// A change of another kind of document returns before any query is run.
void fat01::recordChanged(const RecordChange& change) {
  if (!documents::changesKind(change, documents::kInvoices)) return;
  readAgainOnRow(*flex1, [this] { refresh(); });
}

// The fitting comes after the fixed widths, because a width set later would replace the fitted
// one.
void fat01::vedo() {
  setGridWidths(*flex1, 250, {1000, 800, 3500, 2500, 1300, 1300, 1300, 1400, 600, 600, 600, 600});
  // Today's fonts are wider than the old grid's: dates and numbers show whole.
  fitColumns(*flex1, {0, 1, 4, 5, 6});
}

// The sums are queried from the database with the list's filter, not added up from the grid's
// cells. With an empty grid or no database no sum is read.
void fat01::caltot() {
  if (data1_->rowCount() > 0) {
    if (db::Database* data = ctx_.dataDb()) {
      const ListTotals t = invoiceListTotals(*data, filter_);
      showAmountTotals({timpw, tivaw, totaw}, t.taxable, t.vat, t.total);
    }
  }
  setCaption();
  setShown({timpw, tivaw, totaw}, true);
}

// Rows and sums are both queried again at the moment of printing, so the paper follows the
// database and can differ from a grid that was read earlier.
void fat01::stampaElenco() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const ListQuery q = invoiceListQuery(filter_);
  const ListTotals t = invoiceListTotals(*data, filter_);
  print::printListing(ctx_, print::invoiceListLayout(),
                      print::listingDocument(*data, filter_.company, print::listingRows(*data, q.sql, q.params),
                                             filter_.from, filter_.to, listSums(t.taxable, t.vat, t.total),
                                             ctx_.clock().now()));
}

// A click opens nothing. It leaves the row's type in the shared working state, where a selection
// loaded later can start from it, as `uti03` does.
void fat01::rowClicked(int row) {
  WorkingState& ws = ctx_.ws();
  const PickedDocument doc = pickedRow(*data1_, row, {"Numero", "anno", "Tipo", "Num", "Data"});
  ws.docsel = doc.type;
}

void fat01::openRow(int row) {
  WorkingState& ws = ctx_.ws();
  PickedDocument doc = pickedRow(*data1_, row, {"Numero", "anno", "Tipo", "Num", "Data"});
  // The row's year counts only while a working year is set: a row of 2021 with `annolav` at 0 is
  // passed on with year 0.
  if (doc.year == 0 || ws.annolav == 0) doc.year = 0;
  tellPick(*this, openPickedDocument(ctx_, doc), kMsgNoInvoiceChosen);
}

// Both print buttons come through here, so the test and its message stand in one place. A row with
// number 0 or year 0 counts as no document chosen, and the caller gets nothing to open.
std::optional<app::RangePrintOpening> fat01::currentDocumentOpening() {
  const PickedDocument doc = pickedRow(*data1_, currentRow(*flex1), {"Numero", "anno", "Tipo", "Num", "Data"});
  if (doc.number == 0 || doc.year == 0) {
    messages().show({kMsgNoInvoiceChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return std::nullopt;
  }
  // The invoice of the row, of the company and year the list lists.
  app::RangePrintOpening opening = app::RangePrintOpening::of({filter_.company, doc.year, doc.number, doc.series});
  opening.type = doc.type;
  return opening;
}

void fat01::ristampa() {
  const std::optional<app::RangePrintOpening> opening = currentDocumentOpening();
  if (!opening) return;
  // Worked out again instead of kept from the load, because `prgfat` is shared and can change
  // while the list is open. An empty name opens nothing.
  const QString form = invoiceReprintForm(forms(), ctx_.ws().prgfat.str());
  // The print form opened lists the system's printers afresh as it loads.
  const WriteDoor door(*this, {});
  if (!form.isEmpty()) forms().show<app::RangePrintTarget>(form, *opening);
}

// Unlike `ristampa`, the form here is fixed and does not depend on the company's layout. When no
// document is chosen, the message has already been shown and nothing opens.
void fat01::stampaFatture() {
  const std::optional<app::RangePrintOpening> opening = currentDocumentOpening();
  const WriteDoor door(*this, {});
  if (opening && forms().has(QStringLiteral("prt09")))
    forms().show<app::RangePrintTarget>(QStringLiteral("prt09"), *opening);
}

}  // namespace orva::sales
