#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "app/Context.h"
#include "app/procedures/Virgola.h"
#include "documentforms/DocumentFormParts.h"
#include "items/card/NewItemCode.h"
#include "items/card/art20.h"
#include "items/linesearch/art07o.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/orders/LineItemBoxes.h"
#include "purchase/orders/Ord01d.h"
#include "purchase/orders/SupplierLineItem.h"
#include "purchase/orders/SupplierLineWrite.h"
#include "purchase/orders/SupplierOrderMessages.h"
#include "purchase/orders/SupplierOrderState.h"

// The line editor's keys, its item, its cost and its write.

namespace orva::purchase {

QLineEdit* Ord01d::boxOf(LineField box) const {
  switch (box) {
    case LineField::None: break;
    case LineField::Item: return codarw;
    case LineField::Ordered: return colliw;
    case LineField::Received: return quanciw;
    case LineField::Base: return costobw;
    case LineField::Discount1: return sco1w;
    case LineField::Discount2: return sco2w;
    case LineField::Discount3: return sco3w;
    case LineField::GoodsDiscount: return smw;
    case LineField::Levy: return conaiw;
    case LineField::Finished: return costofw;
    case LineField::Markup: return percew;
    case LineField::Price: return pvw;
    case LineField::PriceWithVat: return pviw;
  }
  return nullptr;
}

SupplierLineBoxes Ord01d::costBoxes() const {
  return {ivaw->text(),   costobw->text(), sco1w->text(),   sco2w->text(), sco3w->text(), smw->text(),
          colliw->text(), conaiw->text(),  costofw->text(), percew->text(), pvw->text(),  pviw->text()};
}

void Ord01d::showCostBoxes(const SupplierLineBoxes& b) {
  costobw->setText(b.base);
  conaiw->setText(b.levy);
  costofw->setText(b.finished);
  percew->setText(b.markup);
  pvw->setText(b.price);
  pviw->setText(b.priceWithVat);
}

bool Ord01d::calcos() { return runCost(computeLineCost); }

bool Ord01d::runCost(const std::function<LineCostRefusal(SupplierLineBoxes&)>& compute) {
  SupplierLineBoxes boxes = costBoxes();
  // Prices derived at another code, not typed over since: 0 derives them again.
  if (derivedPrices_ && boxes.price == derivedPrices_->price && boxes.priceWithVat == derivedPrices_->priceWithVat &&
      boxes.vat.trimmed() != derivedPrices_->vat.trimmed())
    boxes.price = QStringLiteral("0");
  const std::optional<Decimal> priceBefore = lineBoxNumber(boxes.price);
  const bool derives = boxes.price.trimmed().isEmpty() || (priceBefore && priceBefore->isZero());
  const LineCostRefusal refused = compute(boxes);
  showCostBoxes(boxes);
  if (derives && !refused) derivedPrices_ = DerivedPrices{boxes.vat, boxes.price, boxes.priceWithVat};
  if (!refused) return true;
  sayCostRefusal(refused);
  return false;
}

void Ord01d::sayCostRefusal(const LineCostRefusal& refused) {
  // The sentence names the box, and the focus goes there: Enter in one box
  // may be refused for another (the base cost confirmed with no ordered
  // quantity).
  messages().critical(lineCostMessage(refused));
  if (QLineEdit* box = boxOf(refused.box)) box->setFocus();
}

void Ord01d::tqt() { calcos(); }

void Ord01d::normalise(QLineEdit* box) { box->setText(commaDecimalText(box->text())); }

bool Ord01d::enterPressed(QWidget* field) {
  const QList<QPair<QLineEdit*, QWidget*>> costs{{sco1w, sco2w},   {sco2w, sco3w}, {sco3w, smw}, {smw, conaiw},
                                                 {conaiw, costofw}, {percew, pvw},  {pvw, pviw},  {pviw, Command3}};
  for (const auto& [box, next] : costs) {
    if (field != box) continue;
    if (calcos()) next->setFocus();
    return false;
  }
  if (field == codarw) {
    itemConfirmed();
  } else if (field == colliw) {
    normalise(colliw);
    costobw->setFocus();
  } else if (field == quanciw) {
    if (receivedConfirmed()) costobw->setFocus();
  } else if (field == desarw) {
    costobw->setFocus();
  } else if (field == costobw || field == costofw) {
    normalise(static_cast<QLineEdit*>(field));
    if (calcos()) (field == costobw ? static_cast<QWidget*>(sco1w) : Command3)->setFocus();
  } else if (field == ivaw) {
    if (documentLocked()) return false;
    tqt();
  } else if (field == codfow) {
    supplierCodeConfirmed();
  } else if (field != Lottow && field != Eanw && field != umw) {
    return Form::enterPressed(field);
  }
  return false;
}

// The item typed, or a barcode of one; an empty box opens the item search.
void Ord01d::itemConfirmed() {
  WorkingState& ws = ctx_.ws();
  const QString barcode = takeTypedBarcode(ctx_.dataDb(), codarw);
  if (!barcode.isEmpty()) ws.eansel = barcode;
  item_ = codarw->text();
  ws.artsel = item_;
  if (codarw->text().isEmpty()) {
    openItemSearch();
    return;
  }
  artico();
  if (!barcode.isEmpty()) Eanw->setText(barcode);
  vedo_car();
  vedo_lisf();
  vedo_lisv();
  boxAfterItem()->setFocus();
}

QLineEdit* Ord01d::boxAfterItem() const { return opening().receivedFirst ? quanciw : colliw; }

bool Ord01d::itemKept() {
  if (loadedItem_.startsWith(u' ') || loadedItem_.isEmpty() ||
      codarw->text().trimmed().compare(loadedItem_.trimmed(), Qt::CaseInsensitive) == 0)
    return true;
  messages().critical(kMsgItemsDiffer);
  return false;
}

// One cost run (`tqt` is the same run): a refusal is said once.
bool Ord01d::receivedCosted() {
  normalise(quanciw);
  return calcos();
}

bool Ord01d::documentLocked() {
  db::Database* data = ctx_.dataDb();
  if (!data || !readSupplierOrderState(*data, key_, ctx_.clock().today()).locked()) return false;
  messages().critical(kMsgOrderLocked);
  return true;
}

void Ord01d::supplierCodeConfirmed() {
  db::Database* data = ctx_.dataDb();
  if (!data || codfow->text().isEmpty()) return;
  const std::optional<SupplierCodeItem> found = itemOfSupplierCode(*data, codfow->text());
  if (!found) {
    messages().critical(kMsgUnknownItem);
    return;
  }
  item_ = found->code;
  ctx_.ws().artsel = item_;
  codarw->setText(found->code.trimmed());
  dropOtherItemsBarcode(data, Eanw, found->code);
  showLineItemView(itemBoxes(), found->view);
}

LineItemBoxes Ord01d::itemBoxes() const {
  return {desarw, ivaw, codfow, conaiw, smw, umw, Eanw, costobw, costofw, sco1w, sco2w, sco3w};
}

void Ord01d::artico() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The item in the code box: typed, or written there by the item search.
  item_ = codarw->text();
  dropOtherItemsBarcode(data, Eanw, item_);
  const LineItemRule rule = itemRule();
  const LineItemLoad load = loadLineItem(*data, item_, supplierList_, rule);
  if (load.found == LineItemFound::Unknown) {
    messages().critical(kMsgUnknownItem);
    return;
  }
  showLineItemView(itemBoxes(), load.view);
  vedo_lisf();
  // The counter-invoice's editor takes an item missing from the list at the card's costs, unsaid.
  if (load.found == LineItemFound::NotInList && rule == LineItemRule::ListCosts)
    messages().show({kMsgNotInSupplierList, QString(), MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
}

void Ord01d::showView(QTableView* grid, GridModel* model, const QString& sql, const QVariantList& params,
                      const QList<int>& widths) {
  reloadGrid(*model, ctx_.dataDb(), sql, params);
  grid->show();
  layLineGrid(*grid, 0, widths);
}

void Ord01d::vedo_lisv() {
  const ItemViewQuery q = saleListRowsView(item_);
  showView(listiv, saleRows_, q.sql, q.params, {550, 1350, 600, 800, 800});
}

void Ord01d::vedo_lisf() {
  const ItemViewQuery q = supplierListRowsView(item_);
  showView(listi, supplierRows_, q.sql, q.params, {1700, 800, 600, 550, 500, 800});
}

void Ord01d::vedo_car() {
  const ItemViewQuery q = earlierReceiptsView(item_, ReceiptsListed::CompanyClerkMarked, key_.company);
  showView(carichi, receipts_, q.sql, q.params, {1100, 700, 2300, 700, 800});
}

bool Ord01d::f3Pressed(QWidget* field) {
  if (field == codarw) {
    openItemSearch();
    return true;
  }
  if (field != desarw) return false;
  // The editor closes for the search by description: the search opens it
  // again, on the item chosen.
  // What it held goes with the search, which is the document window's.
  const items::LineItemSearchOpening search = searchOpening({QString(), desarw->text().left(35), QString()});
  FormRegistry& registry = forms();
  const QPointer<Form> owner = documentWindow();
  // The description typed is the search's, no edit of the line; what else
  // was typed is asked about as the editor closes.
  showRecord({}, {desarw});
  if (!close()) return true;
  if (!registry.has(QStringLiteral("art07o"))) return true;
  if (owner) registry.showFor<art07o>(*owner, QStringLiteral("art07o"), search);
  else registry.show<art07o>(QStringLiteral("art07o"), search);
  return true;
}

void Ord01d::openItemSearch() {
  if (!forms().has(QStringLiteral("art07o"))) return;
  registerCaller(ctx_.ws(), callerEntryOf());
  const items::LineItemSearchOpening search = searchOpening({codarw->text(), QString(), QString()});
  // The search goes with the document's window, as the editor does.
  if (Form* owner = documentWindow()) forms().showFor<art07o>(*owner, QStringLiteral("art07o"), search);
  else forms().show<art07o>(QStringLiteral("art07o"), search);
}

// What the item search is handed: the supplier shown, and the way back to
// this editor should it be closed when an item is chosen: the document and
// line it works on, as it was handed them, on the item chosen.
items::LineItemSearchOpening Ord01d::searchOpening(const ItemLookupOpening& start) const {
  SupplierLineOpening back = opening();
  back.line = openedOn_;
  FormRegistry* registry = &forms();
  const QString name = formName();
  // Opened again for the document's window it was opened for; none once
  // that window has gone.
  const QPointer<Form> owner = documentWindow();
  const bool owned = owner;
  const auto reopen = [registry, name, back, owner, owned](const QString& chosenItem) -> Form* {
    SupplierLineOpening onItem = back;
    onItem.item = chosenItem;
    if (!owned) return registry->show<Ord01d>(name, onItem);
    return owner ? registry->showFor<Ord01d>(*owner, name, onItem) : nullptr;
  };
  return {start, supplierName_, {name, reopen}};
}

void Ord01d::conferma() {
  calcos();
  carica();
}

SupplierLineRequest Ord01d::lineRequest() const {
  SupplierLineRequest r;
  r.key = key_;
  r.lineNo = lineNo_;
  r.newLineNumber = openedOn_;
  r.item = codarw->text();
  r.description = desarw->text();
  r.unit = umw->text();
  r.supplierCode = codfow->text();
  r.ean = Eanw->text();
  r.lot = Lottow->text();
  r.received = quanciw->text();
  r.boxes = costBoxes();
  r.supplierName = supplierName_;
  r.date = date_;
  r.lists = lisr->isChecked() ? SalePriceLists::Reference
                              : list->isChecked() ? SalePriceLists::All : SalePriceLists::None;
  r.referenceList = referenceList_;
  r.referenceListName = referenceListName_;
  if (shownListPrices_ && shownListPrices_->item.trimmed().compare(codarw->text().trimmed(), Qt::CaseInsensitive) == 0)
    r.kept = {pvw->text() == shownListPrices_->price, pviw->text() == shownListPrices_->priceWithVat,
              percew->text() == shownListPrices_->markup};
  r.today = ctx_.clock().today();
  return r;
}

bool Ord01d::carica() {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  SupplierLineRequest r = lineRequest();
  const WriteDoor door(*this);
  const SupplierLineResult result = writeSupplierLine(*data, r);
  quanciw->setText(r.received);
  colliw->setText(r.boxes.ordered);
  switch (result.outcome) {
    case SupplierLineOutcome::Written: break;
    case SupplierLineOutcome::NotNumeric: sayCostRefusal({result.box, result.fault}); return false;
    case SupplierLineOutcome::UnknownVat:
      messages().critical(supplierLineMessage(result));
      ivaw->setFocus();
      return false;
    case SupplierLineOutcome::UnknownItem:
    case SupplierLineOutcome::OutOfRange:
    case SupplierLineOutcome::TooManyLines: messages().critical(supplierLineMessage(result)); return false;
    case SupplierLineOutcome::DocumentGone: letGoOfGoneDocument(*this); return false;
    case SupplierLineOutcome::Failed: door.failed(WriteAction::Save, data, supplierLineMessage(result)); return false;
  }
  clearForNextLine();
  return true;
}

void Ord01d::clearForNextLine() {
  for (QLineEdit* b : {codarw, colliw, costobw, costofw, sco1w, sco2w, sco3w, quanciw, Eanw, desarw, codfow, conaiw,
                       Lottow, pvw, pviw, umw})
    b->clear();
  WorkingState& ws = ctx_.ws();
  ws.eansel = "";
  ws.artsel = "";
  item_.clear();
  shownListPrices_.reset();
  derivedPrices_.reset();
  lineNo_ = 0;
  openedOn_ = 0;
  loadedItem_.clear();
  showSplitButton();
  // The views empty for the next item, where they stand: the boxes do not move.
  for (GridModel* view : {receipts_, supplierRows_, saleRows_}) view->clear();
  codarw->setFocus();
}

void Ord01d::elimina() {
  if (!messages().ask(kAskDeleteOrderLine, kTitleDeleteOrderLine, MsgIcon::Critical, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (data && lineNo_ != 0) {
    const WriteDoor door(*this);
    const SupplierOrderChange deleted = deleteSupplierLine(*data, key_, lineNo_, ctx_.clock().today());
    if (deleted == SupplierOrderChange::DocumentGone) {
      letGoOfGoneDocument(*this);
      return;
    }
    if (deleted == SupplierOrderChange::Failed) {
      door.failed(WriteAction::Delete, data, kMsgOrderWriteFailed);
      return;
    }
  }
  // The line is given up, deleted or never written: nothing of it is asked about.
  showRecord({});
  close();
}

void Ord01d::nuovoArticolo() {
  // The card of a new item, saved with the next new item after it.
  const QString proposed = items::proposeNewItem(ctx_.dataDb(), ctx_.ws());
  if (forms().has(QStringLiteral("art20"))) forms().show<art20>(QStringLiteral("art20"), ItemCardOpening{proposed});
}

}  // namespace orva::purchase
