// The line side of the order entry: the item read into the entry row, the
// line written, taken back, deleted, the whole-order discount and the
// order's totals.

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "documents/DocumentStates.h"
#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentStore.h"
#include "documents/LineWriter.h"
#include "master/codes/CodeStore.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "print/OrderDocument.h"
#include "print/layouts/OrderLayouts.h"
#include "sales/orders/OrderDeletion.h"
#include "sales/orders/OrderHeader.h"
#include "sales/orders/OrderItem.h"
#include "sales/orders/OrderLineWrite.h"
#include "sales/orders/OrderMessages.h"
#include "sales/orders/OrderTotals.h"
#include "sales/orders/ven02.h"
#include "app/SharedMessages.h"

namespace orva::sales {

namespace ven02_lines {

// The order's lines as the grid shows them, headed by the program's names.
const QString kLinesSelect = QStringLiteral(
    "SELECT bns AS Ns, articoli AS Codice, eanrig AS CodiceEan, descrizione AS Descrizione, unitam AS UM, "
    "lotto AS Lotto, colli AS Colli, quantita AS Quantita, prezzo AS Prezzo, sconto AS Sco1, sconto2 AS Sco2, "
    "totrig AS Totale, iva AS Iva, bannoc AS anno, bnumer AS numero, codute, przpro, costof, cosmp, scopro, "
    "commesso, dsccolore AS colore, taglia AS Taglia, tipmov, bflag1 AS Stato, bdator, desgru, desfor FROM movimenti");

// A page of the grid: the paging buttons move by this many lines.
constexpr int kPageLines = 14;
// Beyond this many lines the last one is current, so the newest show.
constexpr int kLinesShownFromTheTop = 12;

// An item box that holds a barcode: eight characters or more, the eighth
// not a blank.
bool looksLikeBarcode(const QString& text) { return text.size() >= 8 && text.at(7) != u' '; }

}  // namespace ven02_lines

void ven02::vedo() {
  const QList<int> twips{400, 1000, 1500, 3500, 500, 1200, 800, 800, 900, 600, 600, 1500, 500, 500, 500};
  layLineGrid(*flex1, 200, twips);
}

void ven02::reloadLines() {
  using namespace ven02_lines;
  readLines(kLinesSelect, documents::kCustomerOrders);
  vedo();
}

void ven02::caltot() {
  reloadLines();
  db::Database* data = ctx_.dataDb();
  const OrderTotals t = data ? orderTotals(*data, key_) : OrderTotals{};
  const int rows = lines_->rowCount();
  if (rows > 0) {
    const int row = rows > ven02_lines::kLinesShownFromTheTop ? rows - 1 : 0;
    flex1->setCurrentIndex(lines_->index(row, 0));
    flex1->scrollTo(lines_->index(row, 0));
  }
  totcolw->setText(formatNumber(double(t.parcels), QStringLiteral("###,##0")));
  quantiw->setText(formatNumber(t.quantity, QStringLiteral("###,##0.00")));
  totimpw->setText(formatNumber(t.gross, QStringLiteral("#,###,##0.00")));
  totscw->setText(formatNumber(t.discount, QStringLiteral("###,##0.00")));
  impnew->setText(formatNumber(t.net, QStringLiteral("#,###,##0.00")));
  totivaw->setText(formatNumber(t.vat, QStringLiteral("###,##0.00")));
  totalew->setText(formatNumber(t.total, QStringLiteral("###,##0.00")));
}

void ven02::itemConfirmed() {
  using ven02_lines::looksLikeBarcode;
  if (!codarw->text().startsWith(u' ')) dear();
  Lottow->setFocus();
}

bool ven02::dear() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  const OrderItemContext context = itemContext();
  const OrderItemFields shown{descrw->text(), prezzow->text(), scow->text(), ivaw->text(),
                              umw->text(),    Eanw->text(),    giacw->text()};
  // A changed item on a line taken back is priced again.
  const bool proposePrice = !artrig_.trimmed().isEmpty() &&
                            artrig_.trimmed().compare(codarw->text().trimmed(), Qt::CaseInsensitive) != 0;
  OrderItemReading r;
  const QString typed = codarw->text();
  bool read = false;
  if (ven02_lines::looksLikeBarcode(typed)) {
    r = readOrderItem(*data, context, QString(), typed.trimmed(), shown, proposePrice);
    read = r.refusal != OrderItemRefusal::UnknownBarcode;
  }
  if (!read) r = readOrderItem(*data, context, typed, Eanw->text(), shown, proposePrice);
  if (r.refusal == OrderItemRefusal::UnknownBarcode) {
    messages().critical(kMsgUnknownItem);
    return false;
  }
  prezzow->setText(r.fields.price);
  if (r.refusal == OrderItemRefusal::NotInList) {
    messages().critical(kMsgNotInList);
    return false;
  }
  codarw->setText(r.item);
  descrw->setText(r.fields.description);
  scow->setText(r.fields.discount);
  ivaw->setText(r.fields.vat);
  umw->setText(r.fields.unit);
  Eanw->setText(r.fields.ean);
  giacw->setText(r.fields.stock);
  ws.artsel = r.item;
  ws.eansel = r.fields.ean;
  return true;
}

OrderLineRequest ven02::orderOfLine() const {
  const std::optional<QDate> date = typedDate();
  OrderLineRequest request;
  const int32_t typed = key_.number == 0 ? int32_t(master::wholeNumber(numerw->text())) : key_.number;
  request.header = {orderKey(key_.company, key_.year, typed, key_.series), key_.number,
                    headerFields(date.value_or(QDate()))};
  request.customer = int32_t(master::wholeNumber(codcliw->text()));
  request.dateText = dataw->text();
  request.suspended = customer_.state == "S";
  request.clerk = ctx_.ws().comatt;
  return request;
}

OrderItemContext ven02::itemContext() const {
  return {key_.company, customer_.code, codlisw->text(), customer_.discount};
}

bool ven02::carica() {
  db::Database* data = ctx_.dataDb();
  // The first line of a new order writes its header too.
  const WriteDoor door(*this, key_.number == 0 ? entryBoxes() : lineBoxes());
  OrderLineRequest request = orderOfLine();
  request.textLine = lineKind_ == documents::line_kind::kText;
  request.takenBack = rigsel_;
  request.takenBackParcels = collirig_;
  request.takenBackState = takenBackState_;
  request.entry = {codarw->text(), Eanw->text(),    descrw->text(), umw->text(),  Lottow->text(), colliw->text(),
                   quanw->text(),  prezzow->text(), scow->text(),   sco2w->text(), ivaw->text(),  Statow->text()};
  OrderLineResult result;
  if (data) result = writeOrderLine(*data, request);
  const bool written = result.written();
  if (written) {
    if (key_.number == 0) headerSaved(result.number);
    clearLine();
    readyNextLine();
    rigini_ = result.lineNo / ven02_lines::kPageLines * ven02_lines::kPageLines;
  } else if (result.outcome == OrderLineOutcome::DocumentGone) {
    letGoOfGoneDocument(*this);
    return false;
  } else {
    refuseLine(result);
    // Someone else changed the line: it is shown as it now is.
    if (result.outcome == OrderLineOutcome::ChangedMeanwhile) {
      reloadLines();
      takeBackLine(rowOfLine(request.takenBack));
    }
  }
  caltot();
  return written;
}

// The refusal's sentence, the zeros the check filled in, and the focus on
// the box to correct.
void ven02::refuseLine(const OrderLineResult& result) {
  const OrderLineEntry& e = result.entry;
  for (const auto& [b, text] : std::initializer_list<std::pair<QLineEdit*, QString>>{
           {colliw, e.parcels}, {quanw, e.quantity}, {prezzow, e.price}, {scow, e.discount}})
    b->setText(text);
  const documents::LineRefusal refusal = orderLineRefusal(result);
  sayRefusal(*this, ctx_.dataDb(), refusal);
  if (refusal.focus.isEmpty()) return;
  if (auto* b = findChild<QLineEdit*>(refusal.focus)) paintFieldBase(b, highlightColour());
}

// The entry row back on a new line of the same kind. Both discounts are
// cleared: each comes off its line's amount, so one left in its box would
// discount the next line without being typed for it.
void ven02::clearLine() {
  WorkingState& ws = ctx_.ws();
  for (QLineEdit* b : {Eanw, codarw, descrw, quanw, ivaw, umw, giacw, bnsw, prezzow, scow, sco2w, colliw, Lottow})
    b->clear();
  Statow->setText(QStringLiteral("V"));
  ws.eansel = "";
  ws.artsel = "";
  rigsel_ = 0;
  artrig_.clear();
  collirig_ = Currency();
  takenBackState_.clear();
  showLineButtons(false);
  lineSettled();
}

void ven02::takeBackLine(int row) {
  if (row < 0 || row >= lines_->rowCount()) return;
  WorkingState& ws = ctx_.ws();
  for (QLineEdit* b : {codarw, Eanw, descrw, ivaw, Statow, colliw, Lottow}) b->clear();
  rigsel_ = gridValue(*lines_, row, QStringLiteral("Ns")).toInt();
  takenBackState_ = documents::takenBackLineState(ctx_.dataDb(), documents::kCustomerOrders, key_, rigsel_);
  takeBackCells(*lines_, row,
                {{bnsw, "Ns"},
                 {codarw, "Codice"},
                 {Eanw, "CodiceEan"},
                 {descrw, "Descrizione"},
                 {umw, "UM"},
                 {Lottow, "Lotto"},
                 {colliw, "Colli"},
                 {quanw, "Quantita"},
                 {prezzow, "Prezzo"},
                 {scow, "Sco1"},
                 {sco2w, "Sco2"},
                 {ivaw, "Iva"},
                 {Statow, "Stato"}},
                true);
  collirig_ = Currency::fromVariant(gridValue(*lines_, row, QStringLiteral("Colli")));
  artrig_ = codarw->text();
  ws.artsel = codarw->text();
  ws.eansel = Eanw->text();
  lineTakenBack(row);
}

// The line being entered is dropped; the line taken back stays as stored.
// The next line starts from the entry's defaults, none of the dropped
// line's values: a state "O" left in its box would give goods free.
void ven02::annulla() {
  clearLine();
}

void ven02::switchNote() {
  if (lineKind_ == documents::line_kind::kItem) {
    if (!codarw->text().isEmpty()) {
      messages().info(kMsgOrderNoteNeedsNoItem);
      return;
    }
    lineKind_ = documents::line_kind::kText;
    ivaw->setText(QStringLiteral("  "));
    prezzow->clear();
    umw->setText(QStringLiteral(" "));
    quanw->clear();
    waitIn(descrw, highlightColour());
  } else {
    lineKind_ = documents::line_kind::kItem;
    for (QLineEdit* b : {ivaw, quanw, prezzow, umw}) b->clear();
    codarw->setFocus();
  }
  paintNoteButton();
}

void ven02::cancellaRiga() {
  db::Database* data = ctx_.dataDb();
  // The entry row shows the next line once the line went.
  const WriteDoor door(*this, lineBoxes());
  if (data && rigsel_ != 0) {
    const OrderLinesChange deleted = deleteOrderLine(*data, key_, rigsel_);
    if (!deleted.written) {
      sayLinesRefused(door, deleted, WriteAction::Delete);
      return;
    }
  }
  rigini_ = rigsel_ < 15 ? 0 : rigsel_ / ven02_lines::kPageLines * ven02_lines::kPageLines;
  clearLine();
  prezzow->setText(QStringLiteral("0"));
  caltot();
}

void ven02::scontoOrdine() {
  if (perscow->text().trimmed().isEmpty()) perscow->setText(QStringLiteral("0"));
  db::Database* data = ctx_.dataDb();
  // The discount is written into every line of the order.
  const WriteDoor door(*this, {perscow});
  if (data && key_.number != 0 &&
      refuseAmount(*this,
                   documents::checkDiscountOnLines(documents::DocumentStore(*data, documents::kCustomerOrders), key_,
                                                   perscow->text()),
                   perscow))
    return;
  const std::optional<Currency> discount = parseTypedAmount(perscow->text());
  if (!discount) {
    messages().info(kMsgOrderBadNumbers);
    return;
  }
  if (data && key_.number != 0) {
    const OrderLinesChange discounted = applyOrderDiscount(*data, key_, *discount);
    if (!discounted.written) sayLinesRefused(door, discounted, WriteAction::Save);
    // An order handed on never takes the discount: the box shows again what
    // its lines were last given, not a discount they do not have.
    if (!discounted.handedOn.isEmpty()) perscow->setText(writtenValue(perscow));
  }
  caltot();
  codarw->setFocus();
}

// An order handed on keeps its lines: said in its words; one deleted
// meanwhile is let go of; a store that refused the change is said and
// logged.
void ven02::sayLinesRefused(const WriteDoor& door, const OrderLinesChange& change, WriteAction action) {
  if (change.gone) letGoOfGoneDocument(*this);
  else if (change.failed()) door.failed(action, ctx_.dataDb(), kMsgOrderWriteFailed);
  else messages().critical(handedOnOrderMessage(change.handedOn));
}

// The grid scrolls a page of lines at a time.
void ven02::pagina(int step) {
  rigini_ = std::max(0, rigini_ + step * ven02_lines::kPageLines);
  for (int row = 0; row < lines_->rowCount(); ++row) {
    if (gridValue(*lines_, row, QStringLiteral("Ns")).toInt() >= rigini_) {
      flex1->scrollTo(lines_->index(row, 0), QAbstractItemView::PositionAtTop);
      return;
    }
  }
}

// The quote of the order on screen, with its own lines and totals.
void ven02::stampaPre() {
  if (!orderSaved()) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  print::printOnCurrentPrinter(ctx_, print::quoteLayout(), print::readPrintedOrder(*data, key_, ctx_.clock().now()));
}

// Each order prints its own date, lines and totals: the order a split made
// shows the split's, not the order on screen.
void ven02::printOrder(int32_t number) {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const documents::DocumentKey key = orderKey(key_.company, key_.year, number, key_.series);
  print::printOnCurrentPrinter(ctx_, print::orderPrintLayout(), print::readPrintedOrder(*data, key, ctx_.clock().now()));
}

}  // namespace orva::sales
