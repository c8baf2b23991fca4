/*
 * Shows a search's rows from `stati01` in a grid and opens the document of the row picked. The
 * base constructor builds the grid, the total box and an empty head; each derived constructor then
 * fills the head and sets number formats by column position. On load the base class reads the rows
 * and the total of the clerk `ws.comatt`, then uses the derived `widths`, `selectorWidth` and
 * `showSelection`. Enter on the grid and a double click both end in the derived `openRow`, which
 * reads cells by column heading, so the headings in `resultListSql` have to keep their names.
 */
#include "sales/lists/ResultListForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/DocumentPick.h"
#include "documentforms/ListFormParts.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/counterinvoices/ord11.h"
#include "purchase/notes/ord02b.h"
#include "sales/lists/DocumentListMessages.h"

namespace orva::sales {

namespace result_lists {

const QString kAll = QStringLiteral(" T U T T I ");

QString quantityCell(double value) { return formatNumber(value, QStringLiteral("###,##0.000")); }

// The search's bounds as the lists show them: an open last date is
// 31/12/2050; an open first date the first day of the date scale.
void showBounds(const WorkingState& ws, QLineEdit* from, QLineEdit* to) {
  from->setText(formatDate(dateOfDayNumber(ws.datini)));
  to->setText(ws.datfin != 0 ? formatDate(dateOfDayNumber(ws.datfin)) : QStringLiteral("31/12/2050"));
}

// A locked box under a caption, in the list's head.
QLineEdit* headBox(Form& form, QGridLayout* grid, const char* name, const QString& caption, int column, int row = 0) {
  QLineEdit* box = displayBox(form, name);
  if (!caption.isEmpty()) grid->addWidget(new QLabel(caption, &form), row, column);
  // The box takes the cell to the right of its caption, so neighbours need column numbers two
  // apart: column 4 puts the caption in 4 and the box in 5.
  grid->addWidget(box, row, column + 1);
  return box;
}

}  // namespace result_lists

ResultListForm::ResultListForm(Context& ctx, const QString& name, ResultList list, const QString& searchForm,
                               const char* totalName, const QString& totalLabel, const QString& totalPattern)
    : Form(ctx, name), ctx_(ctx), list_(list), search_(searchForm), pattern_(totalPattern) {
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  data1_ = new GridModel(this);
  data1_->setObjectName(QStringLiteral("Data1"));
  // Columns are named by heading. `DataDoc` occurs only in the purchase list, so the other lists
  // match just `Data`.
  data1_->setDateColumns({QStringLiteral("Data"), QStringLiteral("DataDoc")});
  setUpGrid(*flex1);
  flex1->setModel(data1_);
  Command2 = commandButton(*this, "Command2", QStringLiteral("Uscita"), QStringLiteral("Uscita programma"));
  // The box is made under the derived class's name for it, and that class then points its own
  // member (`quansw`, `imporw` or `quanw`) at this same widget.
  totalBox = displayBox(*this, totalName);
  totalBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  totalBox->setMaximumWidth(160);
  auto* head = new QGridLayout;
  // Kept as a plain QLayout, but it has to stay a QGridLayout: derived constructors cast it back
  // with static_cast, which checks nothing.
  head_ = head;
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(totalLabel, this));
  bottom->addWidget(totalBox);
  bottom->addStretch(1);
  bottom->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(flex1, 1);
  layout->addLayout(bottom);
  resize(1150, 560);
  connect(flex1, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { openRow(at.row()); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void ResultListForm::onLoad() {
  WorkingState& ws = ctx_.ws();
  // Set first, so that an empty list shows 0 without running the total query.
  totalBox->setText(QStringLiteral("0"));
  reloadGrid(*data1_, ctx_.dataDb(), resultListSql(list_), {ws.comatt});
  if (data1_->rowCount() > 0) {
    if (db::Database* data = ctx_.dataDb())
      totalBox->setText(formatNumber(resultListTotal(*data, list_, ws.comatt), pattern_));
  }
  vedo();
  selectFirstRow(*flex1);
  showSelection();
  ws.selbol = " ";
  flex1->setFocus();
}

void ResultListForm::vedo() {
  setGridWidths(*flex1, selectorWidth(), widths());
  fitColumns(*flex1, {0, 1});
}

ResultListForm::SelectionBoxes ResultListForm::partyAndDates(const char* nameBox, const char* codeBox,
                                                            const QString& caption) {
  auto* g = static_cast<QGridLayout*>(head());
  SelectionBoxes boxes;
  boxes.name = result_lists::headBox(*this, g, nameBox, caption, 0);
  boxes.code = result_lists::headBox(*this, g, codeBox, QString(), 2);
  boxes.data1w = result_lists::headBox(*this, g, "data1w", QStringLiteral("Dalla  data"), 4);
  boxes.data2w = result_lists::headBox(*this, g, "data2w", QStringLiteral("Alla data"), 6);
  g->setColumnStretch(1, 1);
  return boxes;
}

void ResultListForm::showPartyAndDates(const SelectionBoxes& boxes, int32_t code, const QString& name) {
  const WorkingState& ws = ctx_.ws();
  setWindowTitle(QStringLiteral("Selezione Movimenti  ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.shown().leftJustified(30) + QStringLiteral("  ") + QString::number(ws.annolav));
  result_lists::showBounds(ws, boxes.data1w, boxes.data2w);
  // Code 0 means no party was selected: `name` is then ignored, and the boxes read " T U T T I "
  // and 0.
  boxes.name->setText(code != 0 ? name : result_lists::kAll);
  boxes.code->setText(QString::number(code));
}

bool ResultListForm::enterPressed(QWidget* field) {
  if (field == flex1) {
    openRow(currentRow(*flex1));
    return false;
  }
  return Form::enterPressed(field);
}

PickedDocument ResultListForm::pickSalesDocument(int row) const {
  // Cells are found by heading, and both sales queries select these five. The purchase query has
  // no `codtipdoc`, so `bol06a` reads its own cells instead.
  return pickedRow(rows(), row, {"Numero", "anno", "Tipodoc", "codtipdoc", "Data"});
}

bool ResultListForm::queryClose() {
  // The search form is brought back only if the program has it; either way the close goes ahead.
  if (forms().has(search_)) forms().show(search_);
  return true;
}

// bol06 -----------------------------------------------------------------

bol06::bol06(Context& ctx)
    : ResultListForm(ctx, QStringLiteral("bol06"), ResultList::SalesLines, QStringLiteral("FIL01"), "quansw",
                     QStringLiteral("Totale Quantità movimentate"), QStringLiteral("###,###,##0.00")) {
  quansw = totalBox;
  // Positions count from 0 in the query's column order: 6, 7 and 8 are Qua, Prezzo and Totale, so
  // prices and totals get three decimals too.
  rows().setNumberText(result_lists::quantityCell, {6, 7, 8});
  const SelectionBoxes boxes = partyAndDates("descliw", "codcliw", QStringLiteral("Cliente"));
  descliw = boxes.name;
  codcliw = boxes.code;
  data1w = boxes.data1w;
  data2w = boxes.data2w;
}

void bol06::showSelection() {
  // The values go in by position, and all four are QLineEdit pointers, so a swapped pair would
  // still compile: the order has to be that of SelectionBoxes, the dates, then code, then name.
  showPartyAndDates({data1w, data2w, codcliw, descliw}, ctx_.ws().clisel, ctx_.ws().dclisel.trimmed());
}

void bol06::openRow(int row) {
  // A negative row opens nothing and shows no message.
  if (row < 0) return;
  const PickedDocument doc = pickSalesDocument(row);
  tellPick(*this, openPickedDocument(ctx_, doc), kMsgChooseDocumentFirst);
}

// bol09 -----------------------------------------------------------------

bol09::bol09(Context& ctx)
    : ResultListForm(ctx, QStringLiteral("bol09"), ResultList::SalesDocuments, QStringLiteral("FIL01"), "imporw",
                     QStringLiteral("Totali Importo"), QStringLiteral("###,###,##0.00")) {
  imporw = totalBox;
  setWindowTitle(QStringLiteral("Selezione Dati Movimenti "));
  // Column 6 is Totale, the one amount this list shows.
  rows().setNumberText(amountCell, {6});
  auto* g = static_cast<QGridLayout*>(head());
  desutew = result_lists::headBox(*this, g, "desutew", QStringLiteral("Società "), 0);
  desutew->setFont(QFont(QStringLiteral("Courier New")));
  desutew->setStyleSheet(QStringLiteral("background-color: rgb(224,224,224)"));
  g->setColumnStretch(1, 1);
}

// Company only: this list shows no party or dates, and its title is fixed in the constructor.
void bol09::showSelection() { desutew->setText(ctx_.ws().dessoc.trimmed()); }

void bol09::openRow(int row) {
  if (row < 0) return;
  const PickedDocument doc = pickSalesDocument(row);
  tellPick(*this, openPickedDocument(ctx_, doc), kMsgNoOrderChosen);
}

// bol06a ----------------------------------------------------------------

bol06a::bol06a(Context& ctx)
    : ResultListForm(ctx, QStringLiteral("bol06a"), ResultList::PurchaseLines, QStringLiteral("FIL04"), "quanw",
                     QStringLiteral("Totali Quantità Movimentate"), QStringLiteral("##,###,##0.00")) {
  quanw = totalBox;
  rows().setNumberText(result_lists::quantityCell, {6, 7, 8});
  const SelectionBoxes boxes = partyAndDates("desforw", "codforw", QStringLiteral("Fornitore"));
  desforw = boxes.name;
  codforw = boxes.code;
  data1w = boxes.data1w;
  data2w = boxes.data2w;
}

void bol06a::showSelection() {
  showPartyAndDates({data1w, data2w, codforw, desforw}, ctx_.ws().forsel, ctx_.ws().dforsel.trimmed());
}

void bol06a::openRow(int row) {
  if (row < 0) return;
  WorkingState& ws = ctx_.ws();
  const GridModel& m = rows();
  const int32_t number = gridValue(m, row, QStringLiteral("Numero")).toInt();
  const int year = gridValue(m, row, QStringLiteral("anno")).toInt();
  const QString type = gridValue(m, row, QStringLiteral("Tipodoc")).toString().trimmed().toUpper();
  // `toInt` gives 0 for an empty or non-numeric cell, so this also stops a row without a usable
  // number or year.
  if (number == 0 || year == 0) {
    messages().show({kMsgNoOrderChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  const QString note = QStringLiteral("ord02b"), invoice = QStringLiteral("ord11");
  if (type == u"DDTACQ" && forms().has(note)) {
    purchase::SupplierNoteOpening opening;
    opening.company = ws.codsoc;  // the company the work table was made of
    opening.year = year;
    // `order` takes the row's own `numero`, while `number` takes the supplier's document number
    // from `numfa`; the two must not be swapped.
    opening.order = number;
    opening.number = gridValue(m, row, QStringLiteral("Numdoc")).toString();
    opening.date = gridDate(m, row, QStringLiteral("DataDoc"));
    forms().show<purchase::ord02b>(note, opening);
  } else if ((type == u"FATTACQIMM" || type == u"FATTACQDIFF") && forms().has(invoice)) {
    // Both invoice types share this form, so the type is passed on with company, year and number.
    // Any other type opens nothing.
    forms().show<purchase::ord11>(invoice, purchase::counterInvoiceOfType(ctx_.dataDb(), ws.codsoc, year, number, type));
  }
}

}  // namespace orva::sales
