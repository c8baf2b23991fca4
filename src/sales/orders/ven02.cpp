/*
 * Runs the customer order window: it builds the boxes, grid and buttons, loads an order or starts
 * a new one, and sends keys and clicks to the steps that confirm, store, print, delete or hand on
 * the order. The key's number is the central state, 0 meaning an order not saved yet, and many
 * actions test it first. Customer data confirmed or read from the order sits in customer_, apart
 * from what is typed in the boxes. Other forms receive the order through opening structures and
 * the shared working state, which is filled just before they open and partly cleared when this
 * window closes.
 */
#include "sales/orders/ven02.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "documents/DocumentChange.h"
#include "documents/DocumentStates.h"
#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documentforms/DocumentFormParts.h"
#include "app/procedures/Virgola.h"
#include "documents/DocumentStore.h"
#include "master/carriers/tra01.h"
#include "master/codes/CodeStore.h"
#include "master/lookup/CallerRegister.h"
#include "purchase/orders/CustomerOrderSupplyOpening.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "sales/orders/OrderDeletion.h"
#include "sales/orders/OrderHeader.h"
#include "sales/orders/OrderMessages.h"
#include "sales/orders/OrderPicks.h"
#include "items/pickgrids/PickedDocument.h"
#include "sales/orders/OrderSplit.h"
#include "sales/deliverynotes/bol01.h"
#include "sales/invoices/InvoiceDialog.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

ven02::ven02(Context& ctx)
    : DocumentEntryForm(ctx, QStringLiteral("ven02"),
                        {callerEntry::ven02, QStringLiteral("Art."), IdleLineButtons::Disabled,
                         QStringLiteral("Ordine Cliente")}) {
  // The controls must exist before the layout and connections use them, and before their pointers
  // go into the two lists below.
  buildHeader();
  buildLines();
  layOut();
  connectControls();
  writesEntry({codtraw, perscow}, {Lottow, colliw, scow, sco2w, Statow});
  // Shown-only boxes such as the stock and line number are left out of this order.
  setEntryOrder({numerw, dataw, codcliw, descliw, codsedw, codtraw, codarw, Eanw, descrw, umw, Lottow, colliw,
                 quanw, prezzow, scow, sco2w, ivaw, Statow, perscow});
}

void ven02::openOn(const items::PickedDocument& doc) { DocumentEntryForm::openOn(DocumentOpening{doc.key(), QString()}); }

void ven02::buildHeader() {
  numerw = entryBox(*this, "numerw", 10);
  dataw = entryBox(*this, "dataw", 10);
  takeDates(dataw);
  codcliw = entryBox(*this, "codcliw", 10);
  descliw = entryBox(*this, "descliw", 45);
  codlisw = entryBox(*this, "codlisw", 2);
  deslisw = entryBox(*this, "deslisw", 0);
  codsedw = entryBox(*this, "codsedw", 5);
  codsedw->setToolTip(QStringLiteral("Attenzione !!! Controllare la sede di consegna"));
  desedew = entryBox(*this, "desedew", 35);
  desede2w = entryBox(*this, "desede2w", 0);
  indsedw = entryBox(*this, "indsedw", 0);
  locsedw = entryBox(*this, "locsedw", 0);
  telefonow = entryBox(*this, "telefonow", 0);
  codtraw = entryBox(*this, "codtraw", 10);
  destraw = entryBox(*this, "destraw", 35);
  // These boxes are filled by the form from the customer, site and carrier, so the user cannot
  // type in them.
  for (QLineEdit* shown : {codlisw, deslisw, desedew, desede2w, indsedw, locsedw, telefonow, destraw}) showOnly(shown);
  // The list box takes the focus on its way to the lines, as it always did.
  codlisw->setFocusPolicy(Qt::StrongFocus);
  numerw->setAlignment(Qt::AlignRight);
}

void ven02::buildLines() {
  codarw = makeLineBox(*this, "codarw");
  Eanw = makeLineBox(*this, "Eanw");
  descrw = makeLineBox(*this, "descrw");
  descrw->setToolTip(QStringLiteral("Clicca qui per ricercare Articolo"));
  umw = makeLineBox(*this, "umw");
  umw->setMaxLength(3);  // a text line keeps a longer unit; an item line stores two characters
  Lottow = makeLineBox(*this, "Lottow");
  colliw = makeLineBox(*this, "colliw");
  quanw = makeLineBox(*this, "quanw");
  prezzow = makeLineBox(*this, "prezzow");
  scow = makeLineBox(*this, "scow");
  sco2w = makeLineBox(*this, "sco2w");
  ivaw = makeLineBox(*this, "ivaw");
  Statow = makeLineBox(*this, "Statow");
  giacw = makeLineBox(*this, "giacw");
  bnsw = makeLineBox(*this, "bnsw");
  showOnly(giacw);
  showOnly(bnsw);
  for (QLineEdit* number : {sco2w, giacw}) number->setAlignment(Qt::AlignRight);
  for (QLineEdit* centred : {umw, Statow, ivaw}) centred->setAlignment(Qt::AlignCenter);

  // The grid is built on lines_ and is given the name of the line date field, bdator, apart from
  // the rest.
  flex1 = makeLinesGrid(*this, "flex1", lines_, {QStringLiteral("bdator")});

  totcolw = entryBox(*this, "totcolw", 0);
  quantiw = entryBox(*this, "quantiw", 0);
  totimpw = entryBox(*this, "totimpw", 0);
  totscw = entryBox(*this, "totscw", 0);
  impnew = entryBox(*this, "impnew", 0);
  totivaw = entryBox(*this, "totivaw", 0);
  totalew = entryBox(*this, "totalew", 0);
  perscow = entryBox(*this, "perscow", 8);
  showTotalBoxes({totcolw, quantiw, totimpw, totscw, impnew, totivaw, totalew});
  perscow->setAlignment(Qt::AlignRight);
  // The palette and font are copied, changed and set back, so the total differs from the other
  // boxes only in its red colour and bold weight.
  QPalette red = totalew->palette();
  red.setColor(QPalette::Text, Qt::red);
  totalew->setPalette(red);
  QFont big = totalew->font();
  big.setBold(true);
  totalew->setFont(big);

  Command1 = commandButton(*this, "Command1", QStringLiteral("BOLLA"), QStringLiteral("Crea bolla di consegna"));
  Command5 = commandButton(*this, "Command5", QStringLiteral("Bolla di carico"), QStringLiteral("Crea bolla di carico automezzo"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("FATTURA"), QStringLiteral("Crea fattura immediata"));
  Command12 = pictureButton(*this, "Command12", QStyle::SP_FileDialogNewFolder, QStringLiteral("Crea Ordine Fornitore"));
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogSaveButton, QStringLiteral("Stampa ordine"),
                           QStringLiteral("Stampa"));
  Command11 = pictureButton(*this, "Command11", QStyle::SP_FileDialogDetailedView, QStringLiteral("Stampa Preventivo"),
                            QStringLiteral("Preventivo"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_TrashIcon, QStringLiteral("Cancella ordine"),
                           QStringLiteral("Elimina"));
  Command9 = pictureButton(*this, "Command9", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  Command10 = commandButton(*this, "Command10", QStringLiteral("B/N"));
  Command8 = commandButton(*this, "Command8", QStringLiteral("Note"), QStringLiteral("Note "));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Cancella riga"));
  Command7 = commandButton(*this, "Command7", QStringLiteral("Annulla operaz."), QStringLiteral("Annulla operazione"));
  Command13 = pictureButton(*this, "Command13", QStyle::SP_ArrowUp, QStringLiteral("Fattura precedente"));
  Command14 = pictureButton(*this, "Command14", QStyle::SP_ArrowDown, QStringLiteral("Fattura successiva "));
  Command15 = commandButton(*this, "Command15", QStringLiteral("Da Listino"), QStringLiteral("Immissione Vendita da listino"));
  Command16 = commandButton(*this, "Command16", QStringLiteral("Da Ean"), QStringLiteral("Immissione Vendita per codice Ean"));
  // In a Qt dialog an auto-default button can answer Enter, the key this form uses to confirm
  // boxes. The loop has to come after the buttons are made, as findChildren finds only those that
  // exist.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
}

void ven02::layOut() {
  auto* page = new QVBoxLayout(this);
  auto* head = headerGrid();
  addHeaderRow(head, this, 0, QStringLiteral("Numero e Data"),
               {{numerw, 0}, {dataw, 0}, {headerLabel(this, "Trasportatore"), 0}, {codtraw, 0}, {destraw, 3}});
  addHeaderRow(head, this, 1, QStringLiteral("Cliente"),
               {{codcliw, 0}, {descliw, 3}, {headerLabel(this, "Listino"), 0}, {codlisw, 0}, {deslisw, 2}});
  addHeaderRow(head, this, 2, QStringLiteral("Sede di Consegna"),
               {{codsedw, 0}, {desedew, 2}, {desede2w, 2}, {telefonow, 1}});
  addHeaderRow(head, this, 3, QString(), {{new QWidget(this), 0}, {indsedw, 3}, {locsedw, 2}});
  fixWidths({{numerw, 80}, {dataw, 95}, {codcliw, 80}, {codsedw, 80}, {codtraw, 80}, {codlisw, 36}});
  page->addLayout(head);
  // The stretch of 1 gives the lines grid the spare height when the window grows.
  page->addWidget(flex1, 1);
  page->addLayout(lineEntryRow(this, {{QStringLiteral(" Codice"), codarw, 120},
                                      {QStringLiteral("  Ean"), Eanw, 115},
                                      {QStringLiteral(" Descrizione Articolo"), descrw, 0},
                                      {QStringLiteral("UM"), umw, 36},
                                      {QStringLiteral("Lotto"), Lottow, 90},
                                      {QStringLiteral("Colli"), colliw, 60},
                                      {QStringLiteral(" Qua.tà"), quanw, 75},
                                      {QStringLiteral("Prezzo V."), prezzow, 85},
                                      {QStringLiteral("Scon."), scow, 50},
                                      {QStringLiteral("Scon."), sco2w, 50},
                                      {QStringLiteral("Iva"), ivaw, 36},
                                      {QStringLiteral("St"), Statow, 30},
                                      {QStringLiteral("Giac"), giacw, 70},
                                      {QStringLiteral(" Ns"), bnsw, 40}}));
  page->addLayout(
      splitButtonRow({Command8, Command3, Command7, Command13, Command14, Command15, Command16}, {Command10}));
  auto* totals = new QHBoxLayout;
  for (const auto& [title, b] : std::initializer_list<std::pair<const char*, QLineEdit*>>{
           {"Colli", totcolw}, {"Quantità", quantiw}, {"Importo", totimpw}, {"Sconto", totscw},
           {"Importo Netto", impnew}, {"Totale Iva", totivaw}, {"Sconto", perscow}, {"Importo Totale", totalew}}) {
    // An amount box shows the largest amount whole, in its own font.
    const int amountWidth = b->fontMetrics().horizontalAdvance(QStringLiteral("99.999.999.999,99")) + 16;
    // The discount box holds a short figure and gets 60 pixels; the others are sized from the
    // sample amount plus 16 pixels for the frame. The width is measured per box because the bold
    // total needs more room.
    b->setMinimumWidth(b == perscow ? 60 : amountWidth);
    totals->addWidget(totalFrame(this, QString::fromUtf8(title), b), b == totalew ? 2 : 1);
  }
  page->addLayout(totals);
  page->addLayout(splitButtonRow({Command1, Command5, Command2, Command12}, {Command4, Command11, Command6, Command9}));
  resize(1220, 720);
}

void ven02::connectControls() {
  // A click on a line brings it back into the entry boxes by its row in the grid.
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { takeBackLine(at.row()); });
  // Both delivery note buttons share one method, and the document type passed tells them apart.
  connect(Command1, &QPushButton::clicked, this, [this] { bolla(app::doccode::kDdtVen); });
  connect(Command5, &QPushButton::clicked, this, [this] { bolla(app::doccode::kDdtVen4); });
  connect(Command2, &QPushButton::clicked, this, [this] { fattura(); });
  connect(Command12, &QPushButton::clicked, this, [this] { ordineFornitore(); });
  connect(Command4, &QPushButton::clicked, this, [this] { elabora(); });
  connect(Command11, &QPushButton::clicked, this, [this] { stampaPre(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command9, &QPushButton::clicked, this, [this] { uscita(); });
  connect(Command8, &QPushButton::clicked, this, [this] { switchNote(); });
  connect(Command3, &QPushButton::clicked, this, [this] { cancellaRiga(); });
  connect(Command7, &QPushButton::clicked, this, [this] { annulla(); });
  // The page step is a direction: -1 goes to the previous order, 1 to the next.
  connect(Command13, &QPushButton::clicked, this, [this] { pagina(-1); });
  connect(Command14, &QPushButton::clicked, this, [this] { pagina(1); });
  connect(Command15, &QPushButton::clicked, this, [this] { pickGrid(QStringLiteral("art07")); });
  connect(Command16, &QPushButton::clicked, this, [this] { pickGrid(QStringLiteral("art08")); });
  // A customer code being typed is no customer until it is confirmed.
  connect(codcliw, &QLineEdit::textEdited, this, [this] { customer_.code = 0; });
  // The filter sees these buttons take the focus, and sees double clicks and keys on the two boxes
  // below, before the widgets handle them.
  for (QPushButton* b : {Command1, Command2}) b->installEventFilter(this);
  codcliw->installEventFilter(this);
  codlisw->installEventFilter(this);
}

void ven02::onLoad() {
  WorkingState& ws = ctx_.ws();
  // Selections left in the shared working state by another form are emptied, so this window does
  // not take them for its own.
  ws.lisatt = "";
  ws.clisel = 0;
  ws.sedsel = 0;
  ws.eansel = "";
  ws.artsel = "";
  ws.dclisel = "";
  // The customer's terms, its state and the line taken back are the form's own.
  customer_ = {};
  site_ = 0;
  lineKind_ = documents::line_kind::kItem;
  rigini_ = 0;
  perscow->clear();
  openOrder(opening());
  paintNoteButton();
  clearLine();
  // The totals are worked out only after openOrder has settled which order is on screen.
  caltot();
  registerCaller(ws, callerEntry::ven02);
  Command10->setEnabled(false);
  // The invoice from an order and the supplier order are later parts of the program.
  Command2->setEnabled(forms().has(QStringLiteral("bol02")));
  Command12->setEnabled(forms().has(QStringLiteral("vindo05")));
  // Buttons that lead to another form are enabled only when that form is registered, so a click
  // has something to open.
  for (QPushButton* b : {Command1, Command5}) b->setEnabled(forms().has(QStringLiteral("bol01")));
  Command15->setEnabled(forms().has(QStringLiteral("art07")));
  Command16->setEnabled(forms().has(QStringLiteral("art08")));
  setWindowTitle(QStringLiteral("Ordini Clienti  ") + ws.dessoc.shown() + QStringLiteral("  ") +
                 QString::number(key_.year));
  (key_.number == 0 ? dataw : codarw)->setFocus();
}

// The order the opener named: its header when it has one, which gives the
// customer, site, list, carrier and date shown.
void ven02::openOrder(const DocumentOpening& opening) {
  db::Database* data = ctx_.dataDb();
  // The series comes from the database, and "OC" stands in when none is open.
  key_ = orderKey(opening.key.company, opening.key.year, opening.key.number,
                  data ? orderSeries(*data) : QStringLiteral("OC"));
  std::optional<db::Recordset> header;
  // Number 0 is an order not saved yet, so no header is looked for.
  if (data && key_.number != 0) header = documents::DocumentStore(*data, documents::kCustomerOrders).header(key_);
  codtraw->clear();
  for (QLineEdit* b : {codcliw, descliw, codlisw, deslisw, codsedw, desedew, desede2w, indsedw, locsedw, telefonow,
                       destraw})
    b->clear();
  if (!header) {
    // A number that finds no header is dropped too: asking for an order deleted meanwhile opens a
    // new one, dated today, instead of one with a number that no longer exists.
    key_.number = 0;
    numerw->clear();
    dataw->setText(formatDate(ctx_.clock().today()));
    return;
  }
  // As stored; read afresh from the customer's card when it is still on file.
  customer_.code = int32_t(header->number(QStringLiteral("cliente")));
  customer_.name = header->text(QStringLiteral("dsccliente")).trimmed();
  customer_.agent = int32_t(header->number(QStringLiteral("agente")));
  site_ = int(header->number(QStringLiteral("codsede")));
  codcliw->setText(QString::number(customer_.code));
  descliw->setText(customer_.name);
  // The list stored counts only when the customer is no longer on file.
  codlisw->setText(header->text(QStringLiteral("codlis")));
  // An empty or zero carrier leaves the box blank, so no 0 shows as if it were a code.
  if (!header->isNull(QStringLiteral("codtra")) && header->number(QStringLiteral("codtra")) != 0)
    codtraw->setText(QString::number(header->number(QStringLiteral("codtra"))));
  // The date is copied out before the recordset is released on the next line, since it cannot be
  // read afterwards.
  const QDate date = header->date(QStringLiteral("dataor"));
  header.reset();
  numerw->setText(QString::number(key_.number));
  dataw->setText(formatDate(date));
  // Runs last because it needs the customer code and site set above, and may replace the values
  // stored with the order by the customer's current ones.
  anagr();
}

bool ven02::eventFilter(QObject* watched, QEvent* event) {
  // There is no return here: the button still gets its focus event after chiaro() has run.
  if ((watched == Command1 || watched == Command2) && event->type() == QEvent::FocusIn) chiaro();
  if (watched == codcliw && event->type() == QEvent::MouseButtonDblClick) {
    // The look-up or the card starts from the customer typed.
    ctx_.ws().clisel = int32_t(master::wholeNumber(codcliw->text()));
    // An empty box opens the look-up cli04; a typed code opens cli05.
    openLookup(codcliw->text().trimmed().isEmpty() ? QStringLiteral("cli04") : QStringLiteral("cli05"));
    return true;
  }
  // The list box is only shown: a key there goes on to the lines.
  if (watched == codlisw && event->type() == QEvent::KeyPress) {
    codarw->setFocus();
    // Returning true swallows the key, so the character is neither typed in the list box nor
    // passed on to the item code.
    return true;
  }
  return Form::eventFilter(watched, event);
}

bool ven02::enterPressed(QWidget* field) {
  // Plain moves from box to box are settled by this table; the chain below holds only boxes where
  // Enter also does something.
  if (moveOnEnter(field, {{Lottow, colliw}, {colliw, quanw}, {descrw, quanw}, {sco2w, ivaw}})) return false;
  if (field == numerw) numberConfirmed();
  else if (field == dataw) dateConfirmed();
  else if (field == codcliw) customerConfirmed();
  else if (field == descliw) {
    // The focus moves on to the site only when the window is visible and the customer's state is
    // not "S"; creot() runs in either case.
    if (isVisible() && customer_.state != "S") codsedw->setFocus();
    creot();
  } else if (field == codsedw) siteConfirmed();
  else if (field == codtraw) carrierConfirmed();
  else if (field == codarw) itemConfirmed();
  else if (field == quanw) {
    // The text is put into its decimal comma form before the focus leaves, so the later steps read
    // the box in one format.
    quanw->setText(commaDecimalText(quanw->text()));
    prezzow->setFocus();
  } else if (field == prezzow) {
    prezzow->setText(commaDecimalText(prezzow->text()));
    scow->setFocus();
  } else if (field == scow || field == ivaw || field == Statow || field == umw) {
    // Enter on the first discount loads the line at once, without passing through the second. From
    // the second discount Enter goes to the VAT box, and from there it loads the line as well.
    carica();
  } else if (field == Eanw) {
    // The barcode goes into the working state even when empty, which clears an earlier one; only a
    // barcode actually typed loads a line.
    ctx_.ws().eansel = Eanw->text();
    if (!Eanw->text().isEmpty()) carica();
  } else if (field == perscow) {
    scontoOrdine();
  } else {
    return Form::enterPressed(field);
  }
  return false;
}

bool ven02::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  // The half of a look-up's opening not typed is the customer the form
  // read; the look-ups that list by the customer find it where they look
  // for it, in the working state, put there just before they open.
  if (field == codcliw) {
    // The typed code goes with the name last read. The description box below does the reverse,
    // pairing the known code with the typed name.
    openLookup(QStringLiteral("cli04"),
               PartyLookupOpening{int32_t(master::wholeNumber(codcliw->text())), customer_.name});
  } else if (field == descliw) {
    openLookup(QStringLiteral("cli04"), PartyLookupOpening{customer_.code, descliw->text()});
  } else if (field == codsedw) {
    // Typing in the customer box sets this code to 0, so a customer changed but not confirmed is
    // refused here and the sites of the previous one are not listed.
    if (customer_.code == 0) {
      messages().critical(kMsgNoCustomerChosen);
      // True even after the refusal: the key was dealt with, and the base form must not act on it
      // too.
      return true;
    }
    ws.clisel = customer_.code;
    ws.dclisel = customer_.name;
    openLookup(QStringLiteral("sed03"));
  } else if (field == codtraw) {
    openLookup(QStringLiteral("tra04"), PartyLookupOpening{int32_t(master::wholeNumber(codtraw->text())), ws.dtrasel});
  } else if (field == codarw) {
    // The item look-up prices the item for this order's customer and list.
    ws.lisatt = codlisw->text();
    // The confirmed customer is used, not the text of the box; it is 0 while a new code is being
    // typed.
    ws.clisel = customer_.code;
    openLookup(QStringLiteral("Art14"),
               ItemLookupOpening{QString::number(master::wholeNumber(codarw->text())), QString(), QString()});
  } else {
    return DocumentEntryForm::f3Pressed(field);
  }
  return true;
}

bool ven02::f4Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codcliw) {
    openCustomerCardOrLookup(*this, ws, callerEntry::ven02, int32_t(master::wholeNumber(codcliw->text())));
  } else if (field == codtraw) {
    const CarrierCardOpening card{int32_t(master::wholeNumber(codtraw->text()))};
    // When the carrier card is not registered nothing opens, but the key still counts as handled.
    if (forms().has(QStringLiteral("tra01"))) forms().show<tra01>(QStringLiteral("tra01"), card);
  } else {
    return DocumentEntryForm::f4Pressed(field);
  }
  return true;
}

bool ven02::f12Pressed(QWidget* field) {
  // The key works from the item code only; elsewhere it is left to others.
  if (field != codarw) return false;
  // The counter sales are a later part of the program.
  closeAndShow(QStringLiteral("ven03"));
  return true;
}

void ven02::recordChanged(const RecordChange& change) {
  // Changes to other documents are ignored, and so is every change while the order has no number,
  // as nothing stored is on screen then. The totals step is passed along to run as part of showing
  // the stored order again.
  if (key_.number != 0 && documents::changes(change, documents::kCustomerOrders, key_))
    showStored([this] { caltot(); });
}

// The gate for actions that need a stored order. It tells the user itself, so callers just return
// on false.
bool ven02::orderSaved() {
  if (key_.number != 0) return true;
  messages().critical(kMsgOrderNotSavedYet);
  return false;
}


// The supplier order finds the order on screen in the working state.
void ven02::handOrderOn() {
  WorkingState& ws = ctx_.ws();
  // Both year fields get the order's own year, which need not be the current one. The customer
  // comes from the boxes here, and ordineFornitore puts the stored one in its place later.
  ws.annolav = key_.year;
  ws.annodoc = key_.year;
  ws.clisel = int32_t(master::wholeNumber(codcliw->text()));
  ws.dclisel = descliw->text();
}

void ven02::bolla(const QString& documentType) {
  if (!orderSaved()) return;
  // Only a notice: the note can still be made for a customer marked "F". The other note type,
  // kDdtVen4, gives no notice.
  if (documentType == app::doccode::kDdtVen && customer_.bofa == QStringLiteral("F"))
    messages().info(kMsgOrderCustomerTakesInvoice);
  const NoteFromOrderOpening opening{key_, documentType, int32_t(master::wholeNumber(codcliw->text())),
                                     descliw->text()};
  // The dialog goes with the order's window.
  if (forms().has(QStringLiteral("bol01"))) forms().showFor<bol01>(*this, QStringLiteral("bol01"), opening);
}

void ven02::fattura() {
  if (!orderSaved()) return;
  // The reverse of the notice in bolla(): a customer marked "B" takes a delivery note, and the
  // invoice still goes ahead.
  if (customer_.bofa == QStringLiteral("B")) messages().info(kMsgCustomerTakesNote);
  const InvoiceFromOrderOpening opening{key_, app::doccode::kFattImm, int32_t(master::wholeNumber(codcliw->text())),
                                        descliw->text()};
  if (forms().has(QStringLiteral("bol02"))) forms().showFor<bol02>(*this, QStringLiteral("bol02"), opening);
}

void ven02::ordineFornitore() {
  WorkingState& ws = ctx_.ws();
  // Any value other than "4" stops here, before the working state is touched or a window closed.
  if (ws.prgfat != "4") {
    messages().critical(kMsgOrderServiceNotEnabled);
    return;
  }
  // The customer and site stored with the order, not those typed since.
  db::Database* data = ctx_.dataDb();
  std::optional<db::Recordset> header;
  if (data && key_.number != 0) header = documents::DocumentStore(*data, documents::kCustomerOrders).header(key_);
  // An order never saved, or no longer found, passes on customer 0 and site 0.
  const int32_t customer = header ? int32_t(header->number(QStringLiteral("cliente"))) : 0;
  const int site = header ? int(header->number(QStringLiteral("codsede"))) : 0;
  header.reset();
  handOrderOn();
  // Built while the window is still open, because it reads the description box; the registry
  // reference is taken beforehand for the same reason.
  const purchase::CustomerOrderSupplyOpening opening{key_, customer, descliw->text(), site};
  FormRegistry& registry = forms();
  registry.close(QStringLiteral("ven05"));
  // When the window refuses to close, the supplier order is not opened and the user stays on this
  // order.
  if (!close()) return;
  // queryClose() sets the selected customer to 0 as the window goes, so it has to be set after
  // close(); a value set before would be lost.
  ws.clisel = customer;
  ws.sedsel = site;
  if (registry.has(QStringLiteral("vindo05")))
    registry.show<purchase::CustomerOrderSupplyTarget>(QStringLiteral("vindo05"), opening);
}

// Each item picked is written as this order's line typed with it.
items::PicksWriter ven02::pickedLinesWriter() const {
  const OrderLineRequest order = orderOfLine();
  const OrderItemContext item = itemContext();
  // The request and item context are captured by value, so the writer keeps the order as it stood
  // when the grid was opened and needs no box of this form when it runs.
  return [order, item](db::Database& data, const QList<items::PickedItem>& picks) {
    return writeOrderPicks(data, order, item, picks);
  };
}

void ven02::pickGrid(const QString& form) {
  // The picks become lines under the order's number, so an order without one cannot open a grid.
  if (!orderSaved()) return;
  WorkingState& ws = ctx_.ws();
  // The forms after the grid work on the order's list, date and customer's
  // discount, and a search opened later starts from no text.
  ws.lisatt = codlisw->text();
  ws.desric = "";
  // A date box that cannot be read leaves the working date as it was.
  ws.datadoc = typedDate().value_or(ws.datadoc);
  // The grid adds its lines to this order, from the rows of its list, and
  // opens this form again on it.
  const items::PickGridOpening opening{{key_.company, key_.year, key_.number}, codlisw->text().trimmed(), QString(),
                                       pickedLinesWriter()};
  if (forms().has(form)) forms().showFor<items::PickGridOpened>(*this, form, opening);
}

void ven02::elabora() {
  db::Database* data = ctx_.dataDb();
  std::optional<int32_t> split;
  if (data && key_.number != 0) {
    // Asked before the question to the user, so only an open order with something to move raises
    // it. splitPerishableGoods checks again in its own transaction, as the order may change while
    // the question is open.
    switch (checkOrderSplit(*data, key_)) {
      case OrderSplitCheck::Needed:
        // On No the split stays empty and the order is printed whole, perishable lines included.
        if (messages().ask(kAskOrderSplit, kTitleOrderPrint, MsgIcon::Question, MsgAnswer::No)) {
          // The split writes no box of the form's.
          const WriteDoor door(*this, {});
          split = splitPerishableGoods(*data, key_, ctx_.clock().today());
          if (!split) {
            door.failed(WriteAction::Save, data, kMsgOrderWriteFailed);
            // After a failed split nothing is printed and the window stays open, so the user can
            // try again.
            return;
          }
        }
        break;
      case OrderSplitCheck::NoThirtyDayTerm:
        messages().info(kMsgOrderNoThirtyDayTerm);
        break;
      case OrderSplitCheck::NotNeeded:
      case OrderSplitCheck::NotOpen:
        break;
    }
  }
  // Printed after the split, so this order comes out without the lines that moved; the new order
  // follows as a second print.
  if (key_.number != 0) printOrder(key_.number);
  if (split) printOrder(*split);
  close();
}

void ven02::elimina() {
  if (!messages().ask(kAskOrderDelete, kTitleOrderDelete, MsgIcon::Critical, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (key_.number != 0) {
    // What was typed went with the order.
    const WriteDoor door(*this);
    // The result tells apart an order deleted, one handed on and one already gone, and
    // sayLinesRefused words the refusal from it.
    const OrderLinesChange deleted = data ? deleteOrder(*data, key_) : OrderLinesChange{};
    if (!deleted.written) {
      sayLinesRefused(door, deleted, WriteAction::Delete);
      // A refused deletion keeps the window open with the order still in it.
      return;
    }
  } else {
    // An order never saved leaves nothing behind: what was typed goes with it.
    showRecord({});
  }
  close();
}

void ven02::uscita() { close(); }

bool ven02::queryClose() {
  WorkingState& ws = ctx_.ws();
  // Cleared so the next form does not start from this order's customer. A caller that needs the
  // customer after closing has to set it again, as ordineFornitore does.
  ws.clisel = 0;
  ws.dclisel = "";
  // The list comes back, loaded anew when the order was started from the selection.
  if (forms().has(QStringLiteral("ven06"))) forms().show(QStringLiteral("ven06"));
  // Closing is never held back here, whatever is still typed in the boxes.
  return true;
}

}  // namespace orva::sales
