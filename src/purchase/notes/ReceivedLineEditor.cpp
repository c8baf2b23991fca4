#include "purchase/notes/ReceivedLineEditor.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/SupplierOrders.h"
#include "items/linesearch/art07o.h"
#include "master/lookup/CallerRegister.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/notes/ReceivedLineEntry.h"
#include "purchase/orders/LineItemBoxes.h"
#include "purchase/orders/SupplierOrderMessages.h"

namespace orva::purchase {

const ReceivedLineEditorKind& receivedLineEditorKind(const QString& form) {
  using D = ReceivedDocument;
  using R = LineItemRule;
  // form, document, host, caller entry, registers itself, typed unit,
  // typed VAT, ordered copied into received, leading blank base 0, item
  // rule, unit without item, zero refused at the ordered quantity, at the
  // VAT code
  static const ReceivedLineEditorKind kinds[] = {
      {"Ord01", D::Order, "ord02", callerEntry::ord02, false, true, true, false, true, R::ListOnly, " ", true,
       false},
      {"Ord01b", D::Note, "ord02b", callerEntry::ord02b, false, false, true, true, false, R::CardThenList, " ", false,
       true},
      {"Ord13", D::CounterInvoice, "ord11", callerEntry::Ord13, true, false, false, true, false, R::CardThenList,
       "PZ", true, false},
  };
  for (const ReceivedLineEditorKind& k : kinds)
    if (form == QLatin1String(k.form)) return k;
  return kinds[0];
}

namespace received_line_editor {

const QString kCostShown = QStringLiteral("###,##0.00000");

QString shown(const db::Recordset& rs, const QString& field) {
  return rs.isNull(field) ? QString() : plainNumber(rs.field(field));
}

void paintText(QLineEdit* box, const QColor& colour) {
  QPalette p = box->palette();
  p.setColor(QPalette::Text, colour);
  box->setPalette(p);
}

// The word of the editor's caption for the document it writes into: a
// delivery note recorded on an order keeps its lines under the order's
// number, which its form shows.
QString documentWord(ReceivedDocument document) {
  return document == ReceivedDocument::CounterInvoice ? QStringLiteral("Controfattura") : QStringLiteral("Ordine");
}

}  // namespace received_line_editor

ReceivedLineEditor::ReceivedLineEditor(Context& ctx, const ReceivedLineEditorKind& kind)
    : Form(ctx, QString::fromLatin1(kind.form)), ctx_(ctx), kind_(kind) {
  buildBoxes();
  layOut();
  setEntryOrder({codarw, costobw, sco1w, sco2w, sco3w, costofw, smw, ivaw, colliw, desarw, conaiw, quanciw, umw1});
  // The line is written whole, by its confirmation.
  writesItsBoxes();
}

void ReceivedLineEditor::buildBoxes() {
  using received_line_editor::paintText;
  codarw = entryBox(*this, "codarw", 15);
  Eanw = entryBox(*this, "Eanw", 13);
  codfow = entryBox(*this, "codfow", 0);
  desarw = entryBox(*this, "desarw", 50);
  const CostBoxes costs = makeCostBoxes(*this);
  costobw = costs.base;
  sco1w = costs.discount1;
  sco2w = costs.discount2;
  sco3w = costs.discount3;
  smw = costs.goods;
  conaiw = costs.levy;
  costofw = costs.finished;
  colliw = entryBox(*this, "colliw", 0, Qt::AlignRight);
  quanciw = entryBox(*this, "quanciw", 0, Qt::AlignRight);
  ivaw = entryBox(*this, "ivaw", 2, Qt::AlignRight);
  umw = entryBox(*this, "umw", 2);
  umw1 = entryBox(*this, "umw1", 2);
  for (QLineEdit* locked : {Eanw, codfow, umw}) locked->setReadOnly(true);
  ivaw->setReadOnly(!kind_.typedVat);
  codfow->hide();
  umw1->setVisible(kind_.typedUnit);
  umw->setVisible(!kind_.typedUnit);
  for (QLineEdit* red : {codarw, Eanw, desarw, costobw, conaiw, costofw}) paintText(red, Qt::red);
  paintBox(quanciw, QColor(192, 255, 192));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_TrashIcon, QString());
  Command1 = pictureButton(*this, "Command1", QStyle::SP_BrowserStop, QString());
  for (QPushButton* b : {Command2, Command1}) b->setAutoDefault(false);
  connect(Command2, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command1, &QPushButton::clicked, this, [this] { close(); });
}

void ReceivedLineEditor::layOut() {
  auto* page = new QHBoxLayout(this);
  auto* rows = new QVBoxLayout;
  rows->addLayout(lineEntryRow(this, {{QStringLiteral(" Codice Articolo"), codarw, 150},
                                      {QStringLiteral("Codice Ean"), Eanw, 130},
                                      {QStringLiteral("    Descrizione Articolo"), desarw, 0}}));
  rows->addLayout(lineEntryRow(this, {{QStringLiteral("Costo Base"), costobw, 90},
                                      {QString::fromUtf8("1° Sc."), sco1w, 50},
                                      {QString::fromUtf8("2° Sc."), sco2w, 50},
                                      {QString::fromUtf8("3° Sc."), sco3w, 50},
                                      {QStringLiteral("Sc. M."), smw, 50},
                                      {QStringLiteral("Conai"), conaiw, 60},
                                      {QStringLiteral("Costo Finito"), costofw, 90},
                                      {QStringLiteral("Q.Ordinata"), colliw, 75},
                                      {QStringLiteral("Q.Consegnata"), quanciw, 75},
                                      {QStringLiteral("Iva"), ivaw, 36},
                                      {QStringLiteral("UM"), kind_.typedUnit ? umw1 : umw, 36}}));
  page->addLayout(rows, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(Command2);
  buttons->addWidget(Command1);
  page->addLayout(buttons);
  setHighlightColours(yellow(), palette().color(QPalette::Base));
  resize(1000, 130);
}

items::LineItemSearchOpening receivedLineSearch(FormRegistry& forms, Form* documentWindow, const QString& editor,
                                                const documents::DocumentKey& document, const QString& supplierName,
                                                const ItemLookupOpening& start, int line) {
  FormRegistry* registry = &forms;
  const QPointer<Form> owner = documentWindow;
  const bool owned = documentWindow;
  const auto reopen = [registry, editor, document, line, owner, owned](const QString& chosenItem) -> Form* {
    const ReceivedLineOpening opening{document, line, chosenItem};
    if (!owned) return registry->show<ReceivedLineEditor>(editor, opening);
    return owner ? registry->showFor<ReceivedLineEditor>(*owner, editor, opening) : nullptr;
  };
  return {start, supplierName, {editor, reopen}};
}

void ReceivedLineEditor::onLoad() {
  WorkingState& ws = ctx_.ws();
  const ReceivedLineOpening opening = handed_.value_or(ReceivedLineOpening{});
  readDocument(opening);
  lineNo_ = opening.line;
  loadLine(opening.item);
  if (kind_.registersItself) registerCaller(ws, kind_.callerEntry);
  setWindowTitle(lineEditorCaption(received_line_editor::documentWord(kind_.document), key_.number, key_.year));
  codarw->setFocus();
}

// The document the opener holds, and what its lines take from its header.
void ReceivedLineEditor::readDocument(const ReceivedLineOpening& opening) {
  db::Database* data = ctx_.dataDb();
  const bool invoice = kind_.document == ReceivedDocument::CounterInvoice;
  QString series = QStringLiteral("OF");
  if (data && invoice) {
    const auto type = documents::readDocumentType(*data, documents::doccode::kFattAcqImm);
    series = type ? type->series.toString().trimmed() : QString();
  } else if (data) {
    series = documents::supplierOrderSeries(*data);
  }
  key_ = opening.document;
  key_.series = series;
  if (!invoice) key_ = documents::supplierOrderKey(key_.company, key_.year, key_.number, series);
  std::optional<db::Recordset> h;
  if (data) h = documents::DocumentStore(*data, invoice ? documents::kCounterInvoices : documents::kSupplierOrders)
                    .header(key_);
  if (!h) return;
  supplierName_ = h->text(QStringLiteral("dscfornitore"));
  supplierList_ = h->text(QStringLiteral("codlis"));
  date_ = h->date(QStringLiteral("dataor"));
  const int32_t supplier = int32_t(h->number(QStringLiteral("codfor")));
  h.reset();
  // A counter-invoice keeps no list of its own: its supplier's is the one.
  if (supplierList_.trimmed().isEmpty())
    if (const std::optional<master::SupplierRecord> s = master::readSupplier(*data, supplier))
      supplierList_ = s->codlif.value_or(QString());
}

// The line the opener chose, or a new one numbered after the last line
// (or under the number chosen when no line has it), with the item it
// handed over.
void ReceivedLineEditor::loadLine(const QString& item) {
  using namespace received_line_editor;
  db::Database* data = ctx_.dataDb();
  const documents::DocumentTables& tables =
      kind_.document == ReceivedDocument::CounterInvoice ? documents::kCounterInvoices : documents::kSupplierOrders;
  std::optional<db::Recordset> line;
  if (data) {
    const documents::DocumentStore store(*data, tables);
    if (lineNo_ == 0) lineNo_ = store.nextLineNumber(key_).value_or(0);
    if (lineNo_ != 0) line = store.line(key_, lineNo_);
  }
  stored_ = line.has_value();
  itemKind_ = true;
  if (!line) {
    // A new line: its numbers start at 0, the item handed over fills what it has.
    for (QLineEdit* zero : {costobw, sco1w, sco2w, sco3w, costofw, ivaw, conaiw, colliw, quanciw})
      zero->setText(QStringLiteral("0"));
    umw->clear();
    Eanw->clear();
    if (!item.startsWith(QStringLiteral("  ")) && !item.trimmed().isEmpty()) {
      codarw->setText(item.trimmed());
      artico();
      colliw->setText(QStringLiteral("0"));
      quanciw->setText(QStringLiteral("0"));
    }
    return;
  }
  itemKind_ = line->text(QStringLiteral("tipmov")).trimmed() != documents::line_kind::kText;
  codarw->setText(line->text(QStringLiteral("articoli")).trimmed());
  umw->setText(line->text(QStringLiteral("unitam")));
  umw1->setText(line->hasField(QStringLiteral("unitamod")) && !line->isNull(QStringLiteral("unitamod"))
                    ? line->text(QStringLiteral("unitamod"))
                    : line->text(QStringLiteral("unitam")));
  costobw->setText(formatNumber(line->decimal(QStringLiteral("costob")), kCostShown));
  sco1w->setText(shown(*line, QStringLiteral("sc1ord")));
  sco2w->setText(shown(*line, QStringLiteral("sc2ord")));
  sco3w->setText(shown(*line, QStringLiteral("sc3ord")));
  smw->setText(line->text(QStringLiteral("bflag2")));
  costofw->setText(formatNumber(line->decimal(QStringLiteral("costof")), kCostShown));
  conaiw->setText(shown(*line, QStringLiteral("conai")));
  colliw->setText(shown(*line, QStringLiteral("quantita")));
  quanciw->setText(shown(*line, QStringLiteral("quanci")));
  ivaw->setText(line->text(QStringLiteral("iva")));
  Eanw->setText(line->text(QStringLiteral("eanrig")));
  codfow->setText(line->text(QStringLiteral("codafo")));
  desarw->setText(line->text(QStringLiteral("descrizione")));
}

LineItemBoxes ReceivedLineEditor::itemBoxes() const {
  // The barcode stays as the item search or the typed code left it (when
  // it is the item's: `artico`).
  return {desarw, ivaw, codfow, conaiw, smw, umw, nullptr, costobw, costofw, sco1w, sco2w, sco3w};
}

void ReceivedLineEditor::artico() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  dropOtherItemsBarcode(data, Eanw, codarw->text());
  const LineItemLoad load =
      loadLineItem(*data, codarw->text(), supplierList_, kind_.itemRule, CostText::Plain, itemKind_);
  if (kind_.itemRule == LineItemRule::ListOnly) {
    showOrderLineItem(load);
    return;
  }
  if (load.found == LineItemFound::Unknown) {
    messages().critical(kMsgUnknownItem);
    return;
  }
  showLineItemView(itemBoxes(), load.view);
}

// The order's editor: the supplier's list first, said when it lacks the
// item (a base cost that reads as zero up to its comma then zeroes the
// costs and discounts); the list's costs stand even when the card lacks
// the item, which is said next.
void ReceivedLineEditor::showOrderLineItem(const LineItemLoad& load) {
  if (!load.inList) {
    messages().critical(kMsgNotInOrderSupplierList);
    const std::optional<Decimal> head = parseDecimal(costobw->text().section(u',', 0, 0));
    if (!head || head->isZero())
      for (QLineEdit* zero : {costobw, costofw, sco1w, sco2w, sco3w}) zero->setText(QStringLiteral("0"));
  }
  if (load.found == LineItemFound::Unknown && !codarw->text().startsWith(u' ')) {
    LineItemView costs;
    costs.base = load.view.base;
    costs.finished = load.view.finished;
    showLineItemView(itemBoxes(), costs);
    messages().critical(kMsgUnknownItem);
    return;
  }
  showLineItemView(itemBoxes(), load.view);
  if (load.view.unit) umw1->setText(*load.view.unit);
}

SupplierLineBoxes ReceivedLineEditor::costBoxes() const {
  const QString zero = QStringLiteral("0");
  return {ivaw->text(), costobw->text(), sco1w->text(), sco2w->text(), sco3w->text(), smw->text(),
          colliw->text(), conaiw->text(), costofw->text(), zero, zero, zero};
}

QLineEdit* ReceivedLineEditor::boxOf(LineField box) const {
  switch (box) {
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
    case LineField::None:
    case LineField::Markup:
    case LineField::Price:
    case LineField::PriceWithVat: break;
  }
  return nullptr;
}

bool ReceivedLineEditor::calcos() {
  SupplierLineBoxes b = costBoxes();
  const LineCostRefusal refused = computeReceivedLineCost(b, kind_.leadingBlankBaseZero);
  costobw->setText(b.base);
  conaiw->setText(b.levy);
  costofw->setText(b.finished);
  if (!refused) return true;
  messages().critical(lineCostMessage(refused));
  if (QLineEdit* box = boxOf(refused.box)) box->setFocus();
  return false;
}

void ReceivedLineEditor::chiaro() {
  for (QLineEdit* b : {codarw, desarw, sco1w, sco2w, sco3w, costofw, smw, ivaw, colliw, conaiw})
    paintBox(b, restColour());
  paintBox(costobw, QColor(255, 224, 192));
}

bool ReceivedLineEditor::enterPressed(QWidget* field) {
  const QList<QPair<QLineEdit*, QLineEdit*>> chain{{costobw, sco1w}, {sco1w, sco2w},  {sco2w, sco3w},   {sco3w, smw},
                                                   {smw, conaiw},    {conaiw, costofw}, {costofw, colliw}};
  for (const auto& [box, next] : chain) {
    if (field != box) continue;
    // The order's editor reads a point typed in a cost as the decimal comma.
    if (kind_.leadingBlankBaseZero && (box == costobw || box == costofw) && !box->text().contains(u','))
      box->setText(box->text().left(15).replace(u'.', u','));
    if (calcos()) next->setFocus();
    return false;
  }
  if (field == codarw) {
    itemConfirmed();
  } else if (field == desarw) {
    costobw->setFocus();
  } else if (field == colliw) {
    orderedConfirmed();
  } else if (field == quanciw) {
    if (!refusedBeforeWriting(false) && calcos()) carica(true);
  } else if (field == ivaw) {
    if (kind_.zeroRefusedAtVat && refusedBeforeWriting(false)) return false;
    if (calcos()) carica();
  } else if ((field == umw1 || field == umw) && kind_.typedUnit) {
    carica();  // as typed: the unit changes no cost
  } else if (field != Eanw && field != umw) {
    return Form::enterPressed(field);
  }
  return false;
}

// Enter in the ordered quantity: the note's and the counter-invoice's
// editors copy it into the received one; the order's keeps it (its first 15
// characters, points read as commas), refuses a line ordered at 0 or a
// fulfilled order, and goes on to the unit.
void ReceivedLineEditor::orderedConfirmed() {
  if (kind_.orderedCopiedToReceived) {
    if (kind_.zeroRefusedAtOrdered && refusedBeforeWriting(false)) return;
    quanciw->setText(colliw->text());
    quanciw->setFocus();
    return;
  }
  colliw->setText(colliw->text().left(15).replace(u'.', u','));
  if (refusedBeforeWriting(true)) return;
  if (calcos()) umw1->setFocus();
}

bool ReceivedLineEditor::refusedBeforeWriting(bool andLock) {
  const QString code = codarw->text();
  const bool itemLine = itemKind_ && !code.isEmpty() && !code.startsWith(u' ');
  const QString ordered = colliw->text();
  // Letters, or digits no amount holds, are no quantity at all, not one of 0.
  if (!ordered.trimmed().isEmpty() && !lineBoxNumber(ordered)) {
    messages().critical(lineCostMessage(documents::numberRefusal(LineField::Ordered, ordered)));
    colliw->setFocus();
    return true;
  }
  if (itemLine && lineBoxNumber(ordered).value_or(Decimal()).isZero()) {
    messages().critical(receivedEntryMessage({ReceivedEntryOutcome::ZeroOrdered}, kind_.document));
    colliw->setFocus();
    return true;
  }
  db::Database* data = ctx_.dataDb();
  if (andLock && data && receivedDocumentLocked(*data, kind_.document, key_, ctx_.clock().today())) {
    messages().critical(receivedEntryMessage({ReceivedEntryOutcome::Locked}, kind_.document));
    return true;
  }
  return false;
}

// The item typed, or one of its barcodes; an empty box opens the item search.
void ReceivedLineEditor::itemConfirmed() {
  const QString barcode = takeTypedBarcode(ctx_.dataDb(), codarw);
  if (codarw->text().isEmpty()) {
    openItemSearch();
    return;
  }
  ctx_.ws().artsel = codarw->text();
  artico();
  if (!barcode.isEmpty()) Eanw->setText(barcode);
  // The quantity ordered next: the costs came with the item.
  colliw->setFocus();
}

bool ReceivedLineEditor::carica(bool zeroRefused) {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  ReceivedLineEntry e;
  e.document = kind_.document;
  e.key = key_;
  e.lineNo = lineNo_;
  e.stored = stored_;
  e.item = codarw->text();
  e.description = desarw->text();
  e.unit = umw->text();
  if (kind_.typedUnit) e.secondUnit = umw1->text();
  e.supplierCode = codfow->text();
  e.ean = Eanw->text();
  e.received = quanciw->text();
  e.boxes = costBoxes();
  e.supplierName = supplierName_;
  e.date = date_;
  e.itemKind = itemKind_;
  e.unitWithoutItem = QString::fromLatin1(kind_.unitWithoutItem);
  e.zeroOrderedRefused = zeroRefused;
  e.today = ctx_.clock().today();
  const WriteDoor door(*this);
  const ReceivedEntryResult r = writeReceivedEntry(*data, e);
  if (r.outcome == ReceivedEntryOutcome::NoDocument) {
    letGoOfGoneDocument(*this);
    return false;
  }
  if (r.outcome == ReceivedEntryOutcome::Failed) {
    door.failed(WriteAction::Save, data, receivedEntryMessage(r, kind_.document));
    return false;
  }
  if (r.outcome != ReceivedEntryOutcome::Written) {
    messages().critical(receivedEntryMessage(r, kind_.document));
    // An item no card has leaves nothing ordered.
    if (r.outcome == ReceivedEntryOutcome::UnknownItem) colliw->setText(QStringLiteral("0"));
    if (r.outcome == ReceivedEntryOutcome::UnknownVat) ivaw->setFocus();
    else if (QLineEdit* box = boxOf(r.box)) box->setFocus();
    return false;
  }
  clearForNextLine();
  return true;
}

// The editor stays open for the next line, empty, numbered after the last,
// its boxes as a new line's load leaves them: no goods discount or VAT code
// of the line written.
void ReceivedLineEditor::clearForNextLine() {
  for (QLineEdit* b : {codarw, Eanw, desarw, codfow, umw, umw1, smw}) b->clear();
  for (QLineEdit* b : {colliw, costobw, costofw, sco1w, sco2w, sco3w, quanciw, conaiw, ivaw})
    b->setText(QStringLiteral("0"));
  WorkingState& ws = ctx_.ws();
  ws.artsel = "";
  ws.eansel = "";
  stored_ = false;
  itemKind_ = true;
  db::Database* data = ctx_.dataDb();
  const documents::DocumentTables& tables =
      kind_.document == ReceivedDocument::CounterInvoice ? documents::kCounterInvoices : documents::kSupplierOrders;
  lineNo_ = data ? documents::DocumentStore(*data, tables).nextLineNumber(key_).value_or(0) : 0;
  codarw->setFocus();
}

void ReceivedLineEditor::elimina() {
  if (!messages().ask(kAskDeleteOrderLine, kTitleDeleteOrderLine, MsgIcon::Critical, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (data && stored_) {
    const WriteDoor door(*this);
    const ReceivedLineOutcome r = deleteReceivedLine(*data, kind_.document, key_, lineNo_, ctx_.clock().today());
    if (r == ReceivedLineOutcome::Locked) {
      messages().critical(receivedEntryMessage({ReceivedEntryOutcome::Locked}, kind_.document));
      return;
    }
    if (r == ReceivedLineOutcome::NoDocument) {
      letGoOfGoneDocument(*this);
      return;
    }
    if (r != ReceivedLineOutcome::Written) {
      door.failed(WriteAction::Delete, data, kMsgReceiptWriteFailed);
      return;
    }
  }
  // The line is given up, deleted or never written: nothing of it is asked about.
  showRecord({});
  close();
}

bool ReceivedLineEditor::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codarw) {
    openItemSearch();
    return true;
  }
  if (field == desarw) {
    openItemSearch(ItemLookupOpening{QString(), desarw->text().left(35), QString()});
    return true;
  }
  if (field == ivaw && !kind_.typedVat) {
    openLookupFor(*this, ws, kind_.callerEntry, QStringLiteral("ali02"));
    return true;
  }
  return false;
}

void ReceivedLineEditor::openItemSearch() { openItemSearch(ItemLookupOpening{codarw->text(), QString(), QString()}); }

// The search comes back to this editor, or, should it be closed by then,
// opens it again on its document and line with the item chosen.
void ReceivedLineEditor::openItemSearch(const ItemLookupOpening& start) {
  if (!forms().has(QStringLiteral("art07o"))) return;
  registerCaller(ctx_.ws(), kind_.callerEntry);
  // The search goes with the document's window, as the editor does.
  Form* owner = forms().ownerOf(*this);
  const items::LineItemSearchOpening search =
      receivedLineSearch(forms(), owner, formName(), key_, supplierName_, start, stored_ ? lineNo_ : 0);
  if (owner) forms().showFor<art07o>(*owner, QStringLiteral("art07o"), search);
  else forms().show<art07o>(QStringLiteral("art07o"), search);
}

bool ReceivedLineEditor::queryClose() {
  FormRegistry& registry = forms();
  const QString host = QString::fromLatin1(kind_.host);
  if (registry.find(host)) registry.show(host);
  return true;
}

}  // namespace orva::purchase
