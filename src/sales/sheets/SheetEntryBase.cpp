/*
 * Holds the header side of delivery sheet entry: opening a sheet, confirming customer, site and
 * carrier, saving, deleting, and handing on to print or invoice. onLoad resets the form, openSheet
 * takes over the stored header and anagr fills in names from the masters; later the Enter key
 * leads through the confirming methods to anagr again and then to creot, the one place the header
 * is saved. key_.number is the state they share: 0 means not yet stored, and the first successful
 * save gives it its number. The customer, site, list and carrier in hand are mirrored in ws for
 * other forms.
 */
#include "sales/sheets/SheetEntryBase.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "app/company/DocumentTypes.h"
#include "documentforms/DocumentFormParts.h"
#include "documentforms/DocumentSelection.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentStates.h"
#include "master/carriers/tra01.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "master/sites/SiteStore.h"
#include "master/sites/sed03.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/deliverynotes/NoteParties.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/orders/OrderHeader.h"
#include "sales/orders/OrderMessages.h"
#include "sales/sheets/SheetMessages.h"
#include "sales/sheets/bol02c.h"
#include "sales/sheets/ddc01.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

SheetEntryBase::SheetEntryBase(Context& ctx, const QString& name, int callerEntry, const QString& invoiceForm)
    : Form(ctx, name),
      ctx_(ctx),
      callerEntry_(callerEntry),
      invoiceForm_(invoiceForm),
      made_(documents::kDeliverySheets, emptySheetRule()) {
  const auto box = [this](const QString& boxName, int limit) {
    auto* b = make<QLineEdit>(boxName);
    // A limit of 0 leaves the box at Qt's own maximum length; it is given to boxes the form fills
    // itself, such as the site's address.
    if (limit > 0) b->setMaxLength(limit);
    return b;
  };
  numerw = box(QStringLiteral("numerw"), 10);
  dataw = box(QStringLiteral("dataw"), 10);
  desmesew = box(QStringLiteral("desmesew"), 12);
  codcliw = box(QStringLiteral("codcliw"), 10);
  descliw = box(QStringLiteral("descliw"), 45);
  codlisw = box(QStringLiteral("codlisw"), 2);
  deslisw = box(QStringLiteral("deslisw"), 0);
  codsedw = box(QStringLiteral("codsedw"), 5);
  desedew = box(QStringLiteral("desedew"), 0);
  indsedw = box(QStringLiteral("indsedw"), 0);
  locsedw = box(QStringLiteral("locsedw"), 0);
  telefonow = box(QStringLiteral("telefonow"), 0);
  codtraw = box(QStringLiteral("codtraw"), 10);
  destraw = box(QStringLiteral("destraw"), 0);
  for (QLineEdit* shown : {numerw, desmesew, codlisw, deslisw, desedew, indsedw, locsedw, telefonow, destraw})
    showOnly(shown);
  // The list box takes the focus on its way to the carrier, as it always did.
  codlisw->setFocusPolicy(Qt::StrongFocus);
  numerw->setFocusPolicy(Qt::StrongFocus);
  for (int k = 0; k < kSheetColumns; ++k) {
    divw[size_t(k)] = box(QStringLiteral("divw%1").arg(k), 5);
    qtaw[size_t(k)] = box(QStringLiteral("qtaw%1").arg(k), 0);
    scow[size_t(k)] = box(QStringLiteral("scow%1").arg(k), 8);
    showOnly(qtaw[size_t(k)]);
    for (QLineEdit* b : {divw[size_t(k)], qtaw[size_t(k)], scow[size_t(k)]}) b->setAlignment(Qt::AlignRight);
  }
  Command2 = commandButton(*this, "Command2", QStringLiteral("FATTURA"), QStringLiteral("Crea fattura immediata"));
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogSaveButton, QStringLiteral("Stampa ordine"),
                           QStringLiteral("Stampa"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_TrashIcon, QStringLiteral("Cancella ordine"),
                           QStringLiteral("Elimina"));
  Command9 = pictureButton(*this, "Command9", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  connect(Command2, &QPushButton::clicked, this, [this] { fattura(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command9, &QPushButton::clicked, this, [this] { close(); });
  takeDates(dataw);
}

// The boxes handed to the WriteDoor of the header save. Quantities and discounts are left out, as
// the SheetHeader that creot fills carries neither.
QList<QWidget*> SheetEntryBase::headerBoxes() const {
  QList<QWidget*> boxes{numerw, dataw, codcliw, descliw, codsedw, codlisw, codtraw};
  for (QLineEdit* d : divw) boxes << d;
  return boxes;
}

QGridLayout* SheetEntryBase::headerLayout() {
  auto* head = new QGridLayout;
  head->setHorizontalSpacing(8);
  const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
  addHeaderRow(head, this, 0, QStringLiteral("Numero e Data"),
               {{numerw, 0}, {dataw, 0}, {label("Mese"), 0}, {desmesew, 1}, {label("Trasportatore"), 0},
                {codtraw, 0}, {destraw, 3}});
  addHeaderRow(head, this, 1, QStringLiteral("Cliente"),
               {{codcliw, 0}, {descliw, 4}, {label("Listino"), 0}, {codlisw, 0}, {deslisw, 2}});
  addHeaderRow(head, this, 2, QStringLiteral("Sede di Consegna"), {{codsedw, 0}, {desedew, 4}, {label("Telefono Sede"), 0}, {telefonow, 2}});
  addHeaderRow(head, this, 3, QString(), {{new QWidget(this), 0}, {indsedw, 4}, {locsedw, 2}});
  for (const auto& [b, width] : std::initializer_list<std::pair<QLineEdit*, int>>{
           {numerw, 80}, {dataw, 95}, {codcliw, 80}, {codsedw, 80}, {codtraw, 80}, {codlisw, 36}})
    b->setFixedWidth(width);
  return head;
}

// The customer, site and list are reset before openSheet, which sets them for a stored sheet only;
// a new sheet would otherwise begin with those of the sheet shown before. anagr comes last because
// it looks up the names of the codes openSheet has set.
void SheetEntryBase::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.lisatt = "";
  ws.clisel = 0;
  ws.sedsel = 0;
  ws.artsel = "";
  ws.eansel = "";
  ws.dclisel = "";
  customer_ = 0;
  customerName_.clear();
  site_ = 0;
  list_.clear();
  payment_ = 0;
  agent_ = 0;
  customerState_ = QStringLiteral(" ");
  openSheet();
  anagr();
}

// The sheet the opener named: its header when it has one, which gives the
// customer, site, list, carrier, month, column values and date shown.
void SheetEntryBase::openSheet() {
  WorkingState& ws = ctx_.ws();
  key_ = opening_.key();
  // A sheet created earlier in this window is dropped from made_, so that leaving the one opened
  // now does not judge the former.
  made_.forget();
  // dataw and desmesew are not in this list because they are given a text below whether or not a
  // sheet is found.
  for (QLineEdit* b : {numerw, codcliw, descliw, codlisw, deslisw, codsedw, desedew, indsedw, locsedw, telefonow,
                       codtraw, destraw})
    b->clear();
  for (int k = 0; k < kSheetColumns; ++k)
    for (QLineEdit* b : {divw[size_t(k)], qtaw[size_t(k)], scow[size_t(k)]}) b->clear();
  db::Database* data = ctx_.dataDb();
  const std::optional<StoredSheet> sheet =
      data && !opening_.isNew && key_.number != 0 ? readSheet(*data, key_.company, key_.year, key_.number)
                                                     : std::nullopt;
  if (!sheet) {
    // A number not on file is a new sheet, numbered when it is saved.
    key_.number = 0;
    month_ = opening_.month;
    monthName_ = opening_.monthName.trimmed();
    dataw->setText(formatDate(ctx_.clock().today()));
  } else {
    key_.series = sheet->key.series;
    customer_ = sheet->customer;
    site_ = sheet->site;
    list_ = sheet->priceList;
    // The customer and site worked on, for the forms opened after the sheet.
    ws.clisel = customer_;
    ws.sedsel = site_;
    ws.lisatt = list_;
    // A carrier of 0 is none and shows as an empty box, which is also how anagr and creot take it.
    if (sheet->carrier != 0) codtraw->setText(QString::number(sheet->carrier));
    month_ = sheet->month;
    monthName_ = sheet->monthName.trimmed();
    for (int k = 0; k < kSheetColumns; ++k)
      if (sheet->divisors[size_t(k)]) divw[size_t(k)]->setText(QString::number(*sheet->divisors[size_t(k)]));
    numerw->setText(QString::number(key_.number));
    dataw->setText(formatDate(sheet->date));
  }
  desmesew->setText(monthName_);
  // Runs before anagr, so customer_ and site_ are set for a stored sheet but the boxes with their
  // codes, names and address are still empty.
  sheetOpened(sheet);
}

// Reads customer, site, list and carrier afresh and shows their names; it saves nothing itself.
// Customer and site go by customer_ and site_, so a caller sets these first, while the carrier
// goes by what stands in codtraw. The customer's own price list takes the place of the one
// openSheet read from the sheet. An unknown customer leaves customerFound_ false, which creot
// refuses.
void SheetEntryBase::anagr() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  payment_ = 0;
  customerFound_ = false;
  if (const std::optional<master::CustomerRecord> customer = master::readCustomer(*data, customer_)) {
    customerFound_ = true;
    codcliw->setText(QString::number(customer_));
    descliw->setText(customer->dsccliente);
    customerName_ = customer->dsccliente;
    list_ = customer->codlis;
    agent_ = customer->agente;
    payment_ = orderPaymentCode(key_.company, customer->codpagamento.value_or(0), customer->codpagamento2);
    customerState_ = customer->stato;
    bofa_ = customer->bofa.trimmed().toUpper();
    // The customer worked on, for the forms opened after the sheet.
    ws.dclisel = customerName_;
    ws.statosel = customer->stato;
  }
  // The site of this customer; a customer without it is served at its own address.
  if (const std::optional<SiteRecord> site = customerFound_ ? readSite(*data, customer_, site_) : std::nullopt) {
    codsedw->setText(QString::number(site_));
    desedew->setText(site->desede);
    indsedw->setText(site->indirizzo);
    locsedw->setText(site->citta);
    telefonow->setText(site->telefono1);
  } else if (customerFound_) {
    // The sheet falls back to no site, so creot does not store a code this customer lacks: site 3
    // with a customer who has no site 3 becomes 0.
    site_ = 0;
    for (QLineEdit* b : {codsedw, desedew, indsedw, locsedw, telefonow}) b->clear();
  }
  ws.sedsel = site_;
  deslisw->clear();
  codlisw->setText(list_.trimmed());
  // Read back from the box, which holds two characters at most, so list_, ws and the name looked
  // up below go by the very code shown.
  list_ = codlisw->text();
  ws.lisatt = list_;
  if (const std::optional<QString> list = readPriceListName(*data, codlisw->text())) deslisw->setText(*list);
  const int32_t carrier = selectionNumber(codtraw);
  ws.trasel = carrier;
  destraw->clear();
  // No carrier is none: only a code that names nobody is said.
  if (carrier != 0) {
    if (const std::optional<QString> name = readCarrierName(*data, carrier)) {
      destraw->setText(*name);
    } else {
      messages().critical(kMsgCarrierMissing);
      if (isVisible()) codtraw->setFocus();
    }
  }
}

// Reads the column values as whole numbers from 0 to 32767. An empty box or a 0 becomes 1, in the
// result and in the box, so that no column is left with a divisor of 0: empty, 0, 12 gives 1, 1,
// 12. The first bad value is told, takes the focus and ends the reading, so divisors is complete
// only on true.
bool SheetEntryBase::readDivisors(PerColumn<int>* divisors) {
  for (int k = 0; k < kSheetColumns; ++k) {
    QLineEdit* box = divw[size_t(k)];
    const QString text = box->text().trimmed();
    const std::optional<double> value = text.isEmpty() ? std::optional<double>(0) : parseNumber(text);
    // The range is tested before the cast, since a double too large for qint64 has no defined
    // conversion; the cast then turns away fractions, as 2.5 comes back as 2.
    if (!value || *value < 0 || *value > 32767 || *value != double(qint64(*value))) {
      messages().info(kMsgNotNumeric);
      box->setFocus();
      return false;
    }
    (*divisors)[size_t(k)] = *value == 0 ? 1 : int(*value);
    if (*value == 0) box->setText(QStringLiteral("1"));
  }
  return true;
}

// Saves the header, creating the sheet when key_.number is 0 and rewriting it otherwise; true
// means it is stored. Boxes are checked first, then the customer, then the carrier, so a refusal
// comes before saveSheet is called. ws takes the date and carrier as soon as the date reads, even
// when the save is refused afterwards.
bool SheetEntryBase::creot() {
  WorkingState& ws = ctx_.ws();
  PerColumn<int> divisors{};
  if (!readDivisors(&divisors)) return false;
  const std::optional<QDate> date = typedDate(dataw);
  if (!date) {
    messages().info(kMsgBadDate);
    dataw->setFocus();
    return false;
  }
  const int32_t carrier = selectionNumber(codtraw);
  ws.datadoc = *date;
  ws.trasel = carrier;
  if (customerState_.trimmed() == QStringLiteral("S")) {
    messages().critical(kMsgOrderSuspended);
    return false;
  }
  // A new sheet is numbered only once it has a customer: a date or a
  // column value confirmed before writes nothing and uses no number.
  if (key_.number == 0 && customer_ == 0) return false;
  if (!customerFound_) {
    messages().critical(kMsgSheetCustomerMissing);
    return false;
  }
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  // Asked again although anagr has looked it up, because the box may have been changed since
  // without being confirmed.
  if (carrier != 0 && !readCarrierName(*data, carrier)) {
    messages().critical(kMsgCarrierMissing);
    return false;
  }
  SheetHeader h;
  h.date = *date;
  // The code is the confirmed customer_, not the text in codcliw, whereas the name comes from its
  // box, so a name the clerk has edited is saved as typed.
  h.customer = customer_;
  h.customerName = descliw->text();
  h.site = site_;
  h.siteName = desedew->text();
  h.clerk = ws.comatt;
  h.priceList = codlisw->text();
  h.agent = agent_;
  h.payment = payment_;
  h.carrier = carrier;
  h.documentType = opening_.documentType.trimmed().isEmpty() ? app::doccode::kDdc : opening_.documentType.trimmed();
  h.month = month_;
  h.monthName = monthName_;
  h.divisors = divisors;
  // Noted before the save, because key_.number gets its value below and would no longer tell a
  // first save from a later one.
  const bool created = key_.number == 0;
  const WriteDoor door(*this, headerBoxes());
  const SheetSave saved = saveSheet(*data, key_, h);
  switch (saved.outcome) {
    case SheetSaveOutcome::Created:
    case SheetSaveOutcome::Rewritten: break;
    case SheetSaveOutcome::NoCounter: messages().critical(kMsgNoteNoNumber); return false;
    case SheetSaveOutcome::ZeroYear: messages().critical(kMsgYearZero); return false;
    case SheetSaveOutcome::NumberUsed: messages().critical(kMsgSheetNumberUsed.arg(saved.number)); return false;
    // The sheet is gone from the store, so the form lets go of it rather than creating it a second
    // time.
    case SheetSaveOutcome::Missing: letGoOfSheet(); return false;
    case SheetSaveOutcome::Failed: door.failed(WriteAction::Save, data, kMsgSheetWriteFailed); return false;
  }
  key_.number = saved.number;
  numerw->setText(QString::number(saved.number));
  // Reported to made_ on creation alone: a sheet that was on file before this window opened it is
  // not one queryClose may give back.
  if (saved.outcome == SheetSaveOutcome::Created) made_.made(key_);
  if (created) numberChanged();
  headerSaved();
  return true;
}

// Follows a change written to this very sheet; an unsaved one has no key to match. The rows are
// shown before caltot, so that it works on the new ones.
void SheetEntryBase::recordChanged(const RecordChange& change) {
  if (key_.number == 0 || !documents::changes(change, documents::kDeliverySheets, key_)) return;
  // A price or a column value the clerk typed and has not entered stays.
  showStored([this] {
    showStoredDays();
    caltot();
  });
}

QString SheetEntryBase::heldName() const {
  if (key_.number == 0) return Form::heldName();
  return documentCaption(kTitleSheetEntry, kDocumentSheet, key_.number, key_.year);
}

// Saves once the customer is found and its state is A. That is narrower than the test in creot,
// which turns away S alone. anagr has to run before creot, because the name, list, agent and
// payment saved are the ones it has just loaded.
void SheetEntryBase::customerConfirmed() {
  customer_ = selectionNumber(codcliw);
  ctx_.ws().clisel = customer_;
  anagr();
  if (!customerFound_) {
    messages().critical(kMsgSheetCustomerMissing);
    codcliw->setFocus();
    return;
  }
  if (customerState_.trimmed() != QStringLiteral("A")) {
    messages().critical(kMsgSheetCustomerSuspended);
    return;
  }
  creot();
  caltot();
  if (isVisible()) descliw->setFocus();
}

// 0 means no site and is accepted. The code is checked before site_ changes, so a refused one
// leaves the sheet's site as it was; anagr then loads the site's name, which creot saves with the
// code.
void SheetEntryBase::siteConfirmed() {
  const int32_t site = selectionNumber(codsedw);
  db::Database* data = ctx_.dataDb();
  if (site != 0 && (site > 32767 || !data || !readSite(*data, customer_, site))) {
    messages().critical(kMsgSiteMissing);
    return;
  }
  site_ = site;
  anagr();
  creot();
}

// A new sheet is not saved here: creot reads codtraw itself, so the carrier goes in with the first
// save, when the customer is confirmed.
void SheetEntryBase::carrierConfirmed() {
  ctx_.ws().trasel = selectionNumber(codtraw);
  anagr();
  if (key_.number != 0) creot();
  if (isVisible()) codcliw->setFocus();
}

// Goes by the stored sheet, not by the boxes, for the state and the customer it passes on. An
// invoiced sheet is turned away before finishDays, so its rows are not touched on the way to a
// refusal.
bool SheetEntryBase::handToInvoice() {
  if (key_.number == 0) {
    messages().critical(kMsgSheetNotSavedYet);
    return false;
  }
  db::Database* data = ctx_.dataDb();
  const std::optional<StoredSheet> sheet = data ? readSheet(*data, key_.company, key_.year, key_.number) : std::nullopt;
  if (!sheet) {
    messages().critical(kMsgSheetMissing);
    return false;
  }
  if (sheet->state == documents::state::kInvoiced) {
    messages().critical(kMsgSheetInvoiceAlreadyInvoiced);
    return false;
  }
  if (!finishDays()) return false;
  if (!forms().has(invoiceForm_)) return false;
  // The dialog goes with the sheet's window.
  forms().openFor<bol02c>(*this, invoiceForm_,
                          SheetInvoiceOpening{key_, sheet->customer, sheet->customerName,
                                              QString(app::doccode::kFattDiff)});
  return true;
}

// finishDays goes first, so that a day value still being typed is settled before made_ judges
// whether there is something to print.
bool SheetEntryBase::printable() {
  if (key_.number == 0) {
    messages().critical(kMsgSheetNotSavedYet);
    return false;
  }
  if (!finishDays()) return false;
  return !made_.refusesHandingOn(*this, ctx_.dataDb(), documents::kMsgDocumentNothingToPrint);
}

// Gives the date as it stands in the box, which may not have been saved yet; without a value the
// reason has been told.
std::optional<QDate> SheetEntryBase::pricesDate() {
  if (key_.number == 0) {
    messages().critical(kMsgSheetNotSavedYet);
    return std::nullopt;
  }
  const std::optional<QDate> date = typedDate(dataw);
  if (!date) messages().info(kMsgBadDate);
  return date;
}

// Skips columns without an item and boxes that are null, leaving their entries in prices as the
// caller set them. An empty box is filled with 0 and read as such. The first text that is no
// amount ends the reading with the columns before it already filled in, so prices is to be used
// only on true.
bool SheetEntryBase::readColumnPrices(const PerColumn<QLineEdit*>& priceBoxes, const PerColumn<bool>& hasItem,
                                      PerColumn<ColumnPrice>* prices) {
  for (int k = 0; k < kSheetColumns; ++k) {
    if (!hasItem[size_t(k)]) continue;
    QLineEdit* price = priceBoxes[size_t(k)];
    for (QLineEdit* b : {price, scow[size_t(k)]}) {
      if (!b) continue;
      if (b->text().trimmed().isEmpty()) b->setText(QStringLiteral("0"));
      const std::optional<Currency> value = parseTypedAmount(b->text());
      if (!value) {
        messages().info(kMsgNotNumeric);
        b->setFocus();
        return false;
      }
      (b == price ? (*prices)[size_t(k)].price : (*prices)[size_t(k)].discount) = *value;
    }
  }
  return true;
}

// An unknown item is told with its column and is no store error, so it does not go through
// door.failed as a refused write does.
bool SheetEntryBase::pricesRecorded(const WriteDoor& door, db::Database& data, const SheetPrices& written) {
  switch (written.outcome) {
    case SheetPricesOutcome::Written: return true;
    case SheetPricesOutcome::UnknownItem:
      messages().critical(kMsgSheetPriceItemMissing.arg(written.item).arg(written.column));
      return false;
    case SheetPricesOutcome::Failed: break;
  }
  door.failed(WriteAction::Save, &data, kMsgSheetWriteFailed);
  return false;
}

// A sheet not yet stored has nothing to delete and is simply closed. A failed delete or an
// invoiced sheet returns before key_.number is cleared, so the window stays open on a sheet that
// still exists.
void SheetEntryBase::elimina() {
  if (!messages().ask(kAskOrderDelete, kTitleOrderDelete, MsgIcon::Critical, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (key_.number != 0) {
    const WriteDoor door(*this, {});
    // Without a database the delete counts as failed, so the form does not close as if the sheet
    // were gone.
    switch (data ? deleteSheet(*data, key_.company, key_.year, key_.number) : SheetDeletion::Failed) {
      case SheetDeletion::Deleted: break;
      case SheetDeletion::Missing: letGoOfSheet(); return;
      case SheetDeletion::Invoiced: messages().critical(kMsgSheetInvoicedStays); return;
      case SheetDeletion::Failed: door.failed(WriteAction::Delete, data, kMsgSheetDeleteFailed); return;
    }
  }
  // Nothing the form holds is written back into a sheet that is gone: what
  // it showed goes with it.
  key_.number = 0;
  showRecord([this] { numberChanged(); });
  close();
}

void SheetEntryBase::letGoOfSheet() { letGoOfGoneDocument(*this, &made_); }

void SheetEntryBase::openLookup(const QString& form) { openLookupFor(*this, ctx_.ws(), callerEntry_, form); }

void SheetEntryBase::openLookup(const QString& form, const PartyLookupOpening& opening) {
  openLookupFor(*this, ctx_.ws(), callerEntry_, form, opening);
}

// Confirms the box Enter was pressed in and places the focus itself, answering false for the boxes
// it knows, even where a save was refused; other fields go to Form.
bool SheetEntryBase::enterPressed(QWidget* field) {
  for (int k = 0; k < kSheetColumns; ++k) {
    if (field != divw[size_t(k)]) continue;
    // The cursor goes on only after a save: from column 0 to column 1, and from the last column
    // nowhere. On a refusal it stays, or stands where creot put it.
    if (creot() && k + 1 < kSheetColumns) divw[size_t(k + 1)]->setFocus();
    return false;
  }
  if (field == numerw) {
    dataw->setFocus();
  } else if (field == dataw) {
    creot();
    if (isVisible()) codcliw->setFocus();
  } else if (field == codcliw) {
    customerConfirmed();
  } else if (field == descliw) {
    // A customer chosen in the look-up is loaded before it is written.
    if (selectionNumber(codcliw) != customer_ || !customerFound_) {
      customerConfirmed();
      return false;
    }
    // Reached when the customer is already loaded, so this Enter stores the name as edited without
    // anagr putting the customer's own back.
    creot();
    if (isVisible()) codsedw->setFocus();
  } else if (field == codsedw) {
    siteConfirmed();
  } else if (field == codlisw) {
    codtraw->setFocus();
  } else if (field == codtraw) {
    carrierConfirmed();
  } else {
    return Form::enterPressed(field);
  }
  return false;
}

// The answer is true once the field is one with a look-up, even if none opens, as for a site asked
// for before a customer is chosen.
bool SheetEntryBase::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  // The half of a look-up's opening not typed is the sheet's customer's
  // name; the carrier's is the one worked on last, as it always was.
  if (field == codcliw) {
    openLookup(QStringLiteral("cli04"), PartyLookupOpening{selectionNumber(codcliw), customerName_});
  } else if (field == descliw) {
    openLookup(QStringLiteral("cli04"), PartyLookupOpening{0, descliw->text()});
  } else if (field == codsedw) {
    if (customer_ == 0) {
      messages().critical(kMsgNoCustomerChosen);
    } else {
      openLookupFor(*this, ws, callerEntry_, QStringLiteral("sed03"), SiteLookupOpening{customer_, customerName_});
    }
  } else if (field == codtraw) {
    openLookup(QStringLiteral("tra04"), PartyLookupOpening{selectionNumber(codtraw), ws.dtrasel});
  } else {
    return false;
  }
  return true;
}

bool SheetEntryBase::f4Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codcliw) {
    openCustomerCardOrLookup(*this, ws, callerEntry_, selectionNumber(codcliw));
  } else if (field == codtraw) {
    if (forms().has(QStringLiteral("tra01"))) {
      // The caller is registered before the card is shown, so that the card finds this entry as
      // the one it was opened from.
      registerCaller(ws, callerEntry_);
      forms().show<tra01>(QStringLiteral("tra01"), CarrierCardOpening{selectionNumber(codtraw)});
    }
  } else {
    return false;
  }
  return true;
}

// The order matters: the day rows are settled first, because they decide whether a sheet made here
// is empty, and a refusal there must leave the sheet, the list and ws untouched.
bool SheetEntryBase::queryClose() {
  // A day row the store refused, or a cell's text that is no number, keeps
  // the sheet open on it (said), rather than going with the window.
  if (!finishDays()) return false;
  // A new sheet left with no day filled gives back its header, day rows
  // and number, before the list shown next reads the sheets.
  made_.leave(*this, ctx_.dataDb(), kMsgSheetDeleteFailed);
  // The list the entry was opened from or its selection chose, which has
  // shown every write of the sheet.
  FormRegistry& registry = forms();
  if (registry.has(QStringLiteral("ddc01"))) registry.show<ddc01>(QStringLiteral("ddc01"), opening_.list);
  WorkingState& ws = ctx_.ws();
  // ws is shared by the forms, so the customer of this sheet is taken out of it when the window
  // goes.
  ws.clisel = 0;
  ws.dclisel = "";
  return true;
}

}  // namespace orva::sales
