/*
 * Runs the entry of a return to a supplier on top of ReturnedGoodsEntry, which drives the boxes,
 * the line grid and the totals and calls back here for what is particular to returns. openDocument
 * loads the header and its type, showParty the supplier; the number becomes held when creot stores
 * the header or when the first line written creates it. made_ remembers a header created here, so
 * that leaving the return without lines can take it back. Supplier, agent, price list and stock
 * are also put in the shared WorkingState for forms opened afterwards. stampa and daEan hand the
 * return on to other forms.
 */
#include "purchase/returns/fat07.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "app/company/DocumentTypes.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/AmountMessages.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/NumberingMessages.h"
#include "documents/SoldItem.h"
#include "items/pickgrids/art11.h"
#include "purchase/returns/ReturnPicks.h"
#include "master/lookup/CallerRegister.h"
#include "master/suppliers/SupplierCallers.h"
#include "master/supplieragents/SupplierPriceLists.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/returns/ReturnDocument.h"
#include "purchase/returns/ReturnMessages.h"
#include "purchase/returns/ReturnPrintOpening.h"
#include "purchase/lists/SupplierListForm.h"
#include "purchase/returns/bol02b.h"

namespace orva::purchase {

namespace fat07_form {

using enum HeaderCell::What;

// The description from which the base builds this form. Its names are tied to code elsewhere: the
// constructor finds tipdocw, indisew and scow by the box names given here, takenBack refers to the
// column aliases of linesSelect, and lineTakenBackFrom reads the bflag1 column. Renaming one side
// alone breaks the link without a compile error. bflag1 is missing from takenBack because it fills
// no text box but the state buttons.
const ReturnedGoodsKind kSupplierReturn{
    .title = "Gestione Documenti",
    .caller = callerEntry::fat07,
    .textLinesCaption = "Ins.Note",
    .noteTip = nullptr,
    .party = PartyKind::Supplier,
    .partyCodeBox = "codforw",
    .partyNameBox = "desforw",
    .headerBoxes = {"numerw", "dataw", "tipdocw", "desutew", "codforw", "desforw", "codlisw", "deslisw", "codsedw",
                    "desedew", "indisew"},
    .header = {{"Numero",
                {{Box, "numerw"},
                 {Caption, "Data"},
                 {Box, "dataw"},
                 {Caption, "Tipo documento"},
                 {Box, "tipdocw", 2},
                 {Caption, "Società"},
                 {Box, "desutew", 2}}},
               {"Fornitore",
                {{Box, "codforw"},
                 {Caption, "Ragione Sociale"},
                 {Box, "desforw", 3},
                 {Caption, "Listino"},
                 {Box, "codlisw"},
                 {Box, "deslisw", 2}}},
               {"Sede ", {{Box, "codsedw"}, {Box, "desedew", 3}, {Box, "indisew", 3}}}},
    .lineRow = {{" Ns", "bnsw", 45},
                {" Codice", "codarw", 120},
                {"Codice Ean", "Eanw", 120},
                {" Descrizione Articolo", "descrw", 0},
                {" Qua.tà", "quanw", 70},
                {"Prezzo V.", "prezzow", 90},
                {"Scon.", "scow", 50},
                {"Iva", "ivaw", 36},
                {" UM", "umw", 36}},
    .lineButtons = {"Command8", "Command11", "Command3", "Command7", "Frame1", "Command12"},
    .closeButtons = {"Command1"},
    .entryOrder = {"numerw", "dataw", "codforw", "desforw", "codsedw", "codarw", "Eanw", "descrw", "quanw", "prezzow",
                   "scow", "ivaw", "umw", "codlisw"},
    .confirmingBoxes = {"Eanw", "prezzow", "scow", "ivaw", "umw"},
    .decimalBoxes = {"quanw", "prezzow", "scow"},
    .priceAtRest = "",
    .notes = NoteMode::OneLine,
    .descriptionOnlyInNotes = true,
    .holdsNumber = true,
    .tables = &documents::kSupplierReturns,
    .linesSelect =
        "SELECT bns AS Ns, Articoli AS Codice, eanrig AS CodiceEan, Descrizione, Quantita, Prezzo, przpro AS PrezzoP, "
        "Sconto, iva, unitam AS UM, totrig AS Totale, bannoc AS anno, bnumer AS numero, codute, colli, costof, cosmp, "
        "scopro, commesso, dsccolore AS colore, Taglia, tipmov, numbo, annobo, bflag1 FROM resmo",
    .gridName = "flex1",
    .editedColumns = {},
    .gridTwips = {300, 1500, 1500, 3200, 700, 800, 800, 600, 400, 400},
    .hiddenColumns = {},
    .takenBack = {{"codarw", "Codice"},
                  {"Eanw", "CodiceEan"},
                  {"descrw", "Descrizione"},
                  {"quanw", "Quantita"},
                  {"prezzow", "Prezzo"},
                  {"scow", "Sconto"},
                  {"ivaw", "iva"},
                  {"umw", "UM"}},
    .trimsTakenBack = true,
    .writeFailed = &kMsgReturnWriteFailed,
    .notSavedYet = &kMsgReturnNotSavedYet,
    .alreadyRegistered = &documents::kMsgSaleAlreadyRegistered,
    .outOfRange = &documents::kMsgAmountOutOfRange,
    .deleteQuestion = &documents::kAskDeleteInvoice,
    .deleteTitle = &documents::kTitleDeleteInvoice,
    .vatSummaryIncomplete = nullptr,
};

// The header as the return's logic writes it, with the supplier's agent.
ReturnHeader returnHeader(const ReturnedGoodsEntry::TypedHeader& t, int32_t agent) {
  // Filled by position, so the order must follow the members of ReturnHeader. heldNumber is 0 as
  // long as the return is not stored, which is how writeLine recognises a line that created the
  // header.
  return {t.key,      t.heldNumber,   t.dateText, t.party, t.partyName, t.site, t.siteName, t.priceList,
          t.documentType, agent, t.clerk};
}

}  // namespace fat07_form

fat07::fat07(Context& ctx)
    : ReturnedGoodsEntry(ctx, QStringLiteral("fat07"), fat07_form::kSupplierReturn),
      made_(documents::kSupplierReturns, emptyReturnRule()) {
  // findChild matches the object name and gives null when there is no such box, so the base must
  // have built the boxes from the description before this line.
  tipdocw = findChild<QLineEdit*>(QStringLiteral("tipdocw"));
  codforw = partyCode_;
  desforw = partyName_;
  indisew = findChild<QLineEdit*>(QStringLiteral("indisew"));
  scow = findChild<QLineEdit*>(QStringLiteral("scow"));
  flex1 = grid_;
  desforw->setMaxLength(45);
  descrw->setMaxLength(50);
  ivaw->setMaxLength(2);
  umw->setMaxLength(2);
  // Command11, Frame1 and Command12 are listed among the description's lineButtons, so they are
  // created under those names before assemble() runs.
  Command11 = pictureButton(*this, "Command11", QStyle::SP_DialogOkButton, QStringLiteral("Conferma la riga"),
                            QStringLiteral("Conferma"));
  Command11->setAutoDefault(false);
  Frame1 = make<QGroupBox>(QStringLiteral("Frame1"));
  Option1 = make<QRadioButton>(QStringLiteral("Option1"));
  Option2 = make<QRadioButton>(QStringLiteral("Option2"));
  Option3 = make<QRadioButton>(QStringLiteral("Option3"));
  Option1->setText(QStringLiteral("Vendita"));
  Option2->setText(QStringLiteral("Omaggio"));
  Option3->setText(QStringLiteral("S.Merce"));
  auto* states = new QHBoxLayout(Frame1);
  for (QRadioButton* o : {Option1, Option2, Option3}) states->addWidget(o);
  Command12 = commandButton(*this, "Command12", QStringLiteral("Da &Ean"),
                            QStringLiteral("Articoli del fornitore per codice Ean (Alt+E)"));
  Command12->setAutoDefault(false);
  // The barcode grid belongs to another form; where that is not registered the button stays grey.
  Command12->setEnabled(forms().has(QStringLiteral("art11")));
  // Every box the clerk types into counts as the entry's, the state the
  // line taken back is written with too.
  assemble();
  connect(Command11, &QPushButton::clicked, this, [this] { carica(); });
  connect(Command12, &QPushButton::clicked, this, [this] { daEan(); });
  // Qt emits clicked for the clerk's own choice but not for setChecked, so showState can move the
  // buttons without changing state_.
  connect(Option1, &QRadioButton::clicked, this, [this] { state_ = QStringLiteral("V"); });
  connect(Option2, &QRadioButton::clicked, this, [this] { state_ = QStringLiteral("O"); });
  connect(Option3, &QRadioButton::clicked, this, [this] { state_ = QStringLiteral("S"); });
}

// The return opened on, under the counter of its own type (the stored
// one's type holds over the one handed).
void fat07::openDocument(const DocumentOpening& opening) {
  WorkingState& ws = ctx_.ws();
  // What an earlier return left behind is reset first, because the steps below set these values
  // only when they find something to set them from.
  ws.agesel = 0;
  agent_ = 0;
  sendsNoteFirst_ = false;
  state_ = QStringLiteral("V");
  // Forgetting the header made earlier keeps it from being taken back when the return opened now
  // is left.
  made_.forget();
  db::Database* data = ctx_.dataDb();
  key_ = opening.key;
  key_.series = key_.series.trimmed();
  docType_ = opening.type.trimmed();
  if (data) {
    // held_ takes the number only when the header exists. From then on a held_ other than 0 means
    // a stored return, and daEan and stampa rely on it.
    if (std::optional<db::Recordset> h = documents::DocumentStore(*data, documents::kSupplierReturns).header(key_)) {
      header_.party = int32_t(h->number(QStringLiteral("cliente")));
      header_.partyName = h->text(QStringLiteral("dsccliente"));
      header_.site = int(h->number(QStringLiteral("codsede")));
      header_.priceList = h->text(QStringLiteral("codlis"));
      header_.date = h->date(QStringLiteral("dataor"));
      // The type is settled before readDocumentType is called, so description, stock, series and
      // the delivery note rule all come from the stored type when there is one.
      if (!h->isNull(QStringLiteral("tipodoc"))) docType_ = h->text(QStringLiteral("tipodoc")).trimmed();
      held_ = key_.number;
    }
    if (const auto type = app::readDocumentType(*data, docType_)) {
      tipdocw->setText(type->description.toString().trimmed());
      // Only the exact text "SI", blanks aside, makes stampa ask for the transport data first;
      // null, "NO" or "si" do not.
      sendsNoteFirst_ = type->transport.toString().trimmed() == u"SI";
      ws.magatt = type->stock.toString();
      // A null or blank series leaves the one handed over. The header was looked up before this
      // point, with the key as it was handed.
      if (!type->series.isNull() && !type->series.toString().trimmed().isEmpty())
        key_.series = type->series.toString().trimmed();
    }
  }
  // The supplier worked on, for the forms opened after the return.
  ws.forsel = header_.party;
  ws.dforsel = header_.partyName;
  // A new return shows an empty site, while a stored one shows its code, even when that is 0.
  codsedw->setText(held_ != 0 ? QString::number(header_.site) : QString());
  codforw->setText(QString::number(header_.party));
  desforw->setText(header_.partyName.trimmed());
}

// Reads the supplier afresh and brings the boxes, header_ and the working state into line with it.
// When the supplier is not found, the name and list already in header_ stay.
void fat07::showParty() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (const std::optional<ReturnSupplier> s = readReturnSupplier(*data, header_.party)) {
    codforw->setText(QString::number(header_.party));
    desforw->setText(s->name.trimmed());
    header_.partyName = s->name;
    ws.dforsel = s->name;
    // Agent and price list are optional on the supplier: one that is not set leaves the current
    // value in place instead of clearing it.
    if (s->agent) agent_ = *s->agent;
    if (s->priceList) header_.priceList = *s->priceList;
  }
  // Cleared before the look-up, so a list code that is not found shows no description instead of
  // the previous list's.
  deslisw->clear();
  codlisw->setText(header_.priceList.trimmed());
  // Read back from the box so that header_, the box and lisatt hold the same trimmed code.
  header_.priceList = codlisw->text();
  ws.agesel = agent_;
  ws.lisatt = codlisw->text();
  if (const auto list = readSupplierList(*data, codlisw->text())) deslisw->setText(list->dsclistino);
}

// A suspended supplier is refused here as its look-up refuses it.
bool fat07::refusesParty(int32_t code) {
  // Only a supplier found and suspended is refused here. An unknown code, or no database, gives
  // false, so false does not mean that the supplier exists.
  db::Database* data = ctx_.dataDb();
  const std::optional<ReturnSupplier> s = data ? readReturnSupplier(*data, code) : std::nullopt;
  if (!s || !s->suspended) return false;
  messages().info(kMsgCustomerSuspended);
  // header_.party still holds the supplier from before the refusal, so the box goes back to that
  // code.
  codforw->setText(QString::number(header_.party));
  return true;
}

// From the code box the look-up opens on the code being typed and no name; otherwise it opens on
// the supplier already in header_, whatever the name box says.
void fat07::lookUpParty(bool byCode) {
  WorkingState& ws = ctx_.ws();
  // From the name box the look-up starts from the return's supplier.
  const PartyLookupOpening opening = byCode ? PartyLookupOpening{boxNumber(codforw), QString()}
                                            : PartyLookupOpening{header_.party, header_.partyName};
  registerCaller(ws, supplierCallerEntry::fat07);
  showLookupFor(*this, ws, QStringLiteral("for04"), opening);
}

// Stores the header alone and makes its number the held one. False means that the return may not
// be used yet, and the clerk has been given the reason or the document has been let go; daEan
// stops on it.
bool fat07::creot() {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  const ReturnHeader h = fat07_form::returnHeader(typedHeader(), agent_);
  // The header's rows are written; the line being typed waits for its own write.
  const WriteDoor door(*this, headerBoxes());
  const ReturnHeaderOutcome saved = saveReturnHeader(*data, h);
  switch (saved) {
    case ReturnHeaderOutcome::Created:
    case ReturnHeaderOutcome::Rewritten:
      // The number is taken from the header just saved and goes into both held_ and key_, which
      // must agree: held_ says that the return is stored, key_ is what totals and printing use.
      held_ = returnNumberOf(h);
      // Only Created is recorded. A header that was merely rewritten existed before this call, so
      // rewriting must not mark it for removal on leaving.
      if (saved == ReturnHeaderOutcome::Created) made_.made({key_.company, key_.year, held_, key_.series});
      key_.number = held_;
      lockNumber(true);
      return true;
    case ReturnHeaderOutcome::BadDate: messages().info(kMsgBadDate); dataw->setFocus(); return false;
    case ReturnHeaderOutcome::ZeroNumber: messages().critical(documents::kMsgInvoiceZeroNumber); return false;
    case ReturnHeaderOutcome::ZeroYear: messages().critical(documents::kMsgYearZero); return false;
    case ReturnHeaderOutcome::NumberUsed:
      messages().critical(documents::kMsgOrderNumberExists);
      numerw->setFocus();
      return false;
    case ReturnHeaderOutcome::DocumentGone: letGoOfDocument(); return false;
    // Only Failed leaves the switch, so the write failure below is not reported for a refusal
    // already explained.
    case ReturnHeaderOutcome::Failed: break;
  }
  door.failed(WriteAction::Save, data, kMsgReturnWriteFailed);
  return false;
}

// The return list as it stands, or the returns of the return's year.
bool fat07::f12Pressed(QWidget* field) {
  if (field != codarw) return false;
  const QString list = QStringLiteral("fat06");
  FormRegistry& registry = forms();
  // Company, year and registry are taken while the form is still open, as nothing of it is read
  // after close().
  SupplierListFilter returnsOfTheYear;
  returnsOfTheYear.company = key_.company;
  returnsOfTheYear.year = key_.year;
  // A close that is refused keeps the entry open and the list away; the key still counts as
  // handled.
  if (!close()) return true;
  // An open list keeps its own filter; the filter built here serves only a list that has to be
  // opened.
  if (registry.isOpen(list)) registry.show(list);
  else if (registry.has(list)) registry.show<SupplierListForm>(list, returnsOfTheYear);
  return true;
}

// Adds one case to the base's handling of Enter: on an item line with nothing but a barcode typed,
// the barcode is turned into its item code and Enter is replayed as if pressed in the code box.
// The item's data are then loaded instead of the line being confirmed without a quantity.
bool fat07::enterPressed(QWidget* field) {
  // With a code or a quantity typed, Enter there confirms the line.
  if (field != Eanw || lineKind() != documents::line_kind::kItem || !codarw->text().trimmed().isEmpty() ||
      !quanw->text().trimmed().isEmpty() || Eanw->text().trimmed().isEmpty())
    return ReturnedGoodsEntry::enterPressed(field);
  // The barcode decides the item, as in the line written with it.
  db::Database* data = ctx_.dataDb();
  documents::SoldItem barcoded;
  // resolveSoldItem yields a value when it refuses, so a result that tests true is the failure and
  // barcoded is of use only when it tests false. The empty item code leaves the decision to the
  // barcode.
  if (!data || documents::resolveSoldItem(*data, QString(), Eanw->text(), &barcoded)) {
    messages().critical(kMsgUnknownItem);
    return false;
  }
  codarw->setText(barcoded.item.trimmed());
  return ReturnedGoodsEntry::enterPressed(codarw);
}

// Uses the same readReturnItem as the barcode grid, with the list shown in the form, so typed and
// picked pieces get the same price and VAT code. An item not found gives nullopt.
std::optional<ReturnedGoodsEntry::ListedItem> fat07::readItem(db::Database& data) {
  const std::optional<ReturnItemFields> f = readReturnItem(data, codlisw->text(), codarw->text(), Eanw->text());
  if (!f) return std::nullopt;
  return ListedItem{f->description.trimmed(), f->price, f->vat, f->unit.trimmed(), f->ean};
}

// Steps in only for the price: the value handed over is dropped and the price is read again from
// the supplier's list, so a price from another list cannot end up in the return. Other fields pass
// to the base unchanged.
void fat07::receive(const QString& field, const QString& value) {
  if (field != prezzow->objectName()) {
    ReturnedGoodsEntry::receive(field, value);
    return;
  }
  // The item chosen is in the code box already; one missing from the
  // supplier's list is handed at no price.
  db::Database* data = ctx_.dataDb();
  const std::optional<ReturnItemFields> f =
      data ? readReturnItem(*data, codlisw->text(), codarw->text(), Eanw->text()) : std::nullopt;
  ReturnedGoodsEntry::receive(field, f ? f->price : QStringLiteral("0"));
}

// Joins the line collected by the base with what only this form holds: the agent, the discount box
// and the state V, O or S. A line written with no number held has also created the header, so the
// number to go on with is the one in the result.
ReturnedGoodsEntry::LineWritten fat07::writeLine(db::Database& data, const TypedLine& line) {
  ReturnLineRequest r;
  r.header = fat07_form::returnHeader(line.header, agent_);
  r.textLine = line.textLine;
  r.takenBack = line.takenBack;
  r.takenBackState = line.takenBackState;
  r.entry = {line.item, line.ean, line.description, line.quantity, line.price, scow->text(), line.vat, line.unit};
  r.state = state_;
  const ReturnLineResult result = writeReturnLine(data, r);
  // A line that made the return's header: the return goes when left with none.
  if (result.written() && r.header.heldNumber == 0)
    made_.made({key_.company, key_.year, result.number, key_.series});
  if (result.written()) return {true, result.number, {}, false};
  // The two flags let the base tell a line changed meanwhile and a return that is gone from an
  // ordinary refusal, which the message alone would not do.
  return {false, 0, returnLineRefusal(result), result.outcome == ReturnLineOutcome::ChangedMeanwhile,
          result.outcome == ReturnLineOutcome::DocumentGone};
}

// The totals of the lines, as every change of the lines stores them.
ReturnedGoodsEntry::ShownTotals fat07::readTotals(db::Database& data, bool store) {
  // With store the totals are also written to the return; without it they are only worked out.
  // Both ways give the same ReturnTotals, so the copying below serves either.
  const ReturnTotals t = store ? storeReturnTotals(data, key_) : returnTotals(data, key_);
  ShownTotals shown;
  shown.vatRows = t.summary;
  shown.quantity = t.summary.quantity;
  // The value of the free goods goes into the figure that the base calls discount.
  shown.discount = t.summary.freeGoods;
  shown.taxable = t.summary.taxable;
  shown.tax = t.summary.tax;
  shown.total = t.summary.total;
  shown.unshownVatCodes = t.summary.overflowCodes;
  shown.inRange = t.summary.inRange;
  shown.headerFound = t.headerFound;
  shown.stored = t.stored;
  return shown;
}

namespace fat07_form {
// Anything but Failed and DocumentGone counts as Done, Missing included: deleting what is no
// longer there leaves nothing more to do.
ReturnedGoodsEntry::StoredChange storedChange(ReturnChange change) {
  switch (change) {
    case ReturnChange::Failed: return ReturnedGoodsEntry::StoredChange::Failed;
    case ReturnChange::DocumentGone: return ReturnedGoodsEntry::StoredChange::DocumentGone;
    default: return ReturnedGoodsEntry::StoredChange::Done;
  }
}
}  // namespace fat07_form

// Works on heldDocument(), the stored return, rather than on what the header boxes show at the
// moment.
ReturnedGoodsEntry::StoredChange fat07::deleteLine(db::Database& data, int lineNo) {
  return fat07_form::storedChange(deleteReturnLine(data, heldDocument(), lineNo));
}

ReturnedGoodsEntry::StoredChange fat07::deleteDocument(db::Database& data) {
  return fat07_form::storedChange(deleteReturn(data, heldDocument()));
}

// The header this form made is another return's number by now, if anyone's.
void fat07::letGoOfDocument() { letGoOfGoneDocument(*this, &made_); }

// Said with what was written: the rows name the return's own number and date.
ReturnedGoodsEntry::PaidRegistration fat07::registerPaid(db::Database& data) {
  // The working date comes from the form's clock, while the message shows r.date, the date that
  // the registration reports back.
  const ReturnRegistration r = registerReturnPaid(data, heldDocument(), ctx_.ws().comatt, ctx_.clock().today());
  switch (r.change) {
    case ReturnChange::Done:
      // Each arg() fills the lowest marker still open, so the calls must keep the order of %1 to
      // %5 in the message.
      return {PaidChange::Done, kMsgReturnRegisteredPaid.arg(key_.number)
                                    .arg(formatDate(r.date))
                                    .arg(formatNumber(r.amount, QStringLiteral("###,###,##0.00")))
                                    .arg(r.codes.dueDate)
                                    .arg(r.codes.firstNote)};
    case ReturnChange::Missing: return {PaidChange::Missing, {}};
    case ReturnChange::DocumentGone: return {PaidChange::DocumentGone, {}};
    case ReturnChange::AlreadyRegistered: return {PaidChange::AlreadyRegistered, {}};
    case ReturnChange::Failed: break;
  }
  return {PaidChange::Failed, {}};
}

// Between lines there is nothing to confirm and no state to choose, so both controls are hidden
// and the next line starts as V. Without that reset, a line typed after a free one would be
// written as O too.
void fat07::lineCleared() {
  scow->clear();
  Command11->hide();
  Frame1->hide();
  state_ = QStringLiteral("V");
}

// Only the first character of bflag1 counts: "O" checks Option2, while an empty flag is taken as V
// and checks Option1. The state is set before the frame appears, so the clerk sees the line's own
// state.
void fat07::lineTakenBackFrom(int row) {
  const QString state = gridValue(*lines_, row, QStringLiteral("bflag1")).toString().left(1);
  state_ = state.isEmpty() ? QStringLiteral("V") : state;
  showState(state_);
  Command11->show();
  Frame1->show();
}

// The buttons are all left unchecked while state_ is V: no line is in hand, yet the next one typed
// is still written as a sale.
void fat07::totalsShown() {
  state_ = QStringLiteral("V");
  showState(QString());
}

// The state of the line taken back (none between lines), as stored: the
// clerk's own choice is what differs from it.
void fat07::showState(const QString& state) {
  showRecord(
      [&] {
        // Qt does not let the checked button of an exclusive group be unchecked. With exclusivity
        // off, an empty state can clear all three; it is switched back on so that the clerk's
        // click again selects just one.
        for (QRadioButton* o : {Option1, Option2, Option3}) o->setAutoExclusive(false);
        Option1->setChecked(state == u"V");
        Option2->setChecked(state == u"O");
        Option3->setChecked(state == u"S");
        for (QRadioButton* o : {Option1, Option2, Option3}) o->setAutoExclusive(true);
      },
      {Option1, Option2, Option3});
}

// Hands the stored return to the print form, by way of the transport dialog when its type asks for
// one. A return with no number or not stored yet is passed over without a message.
void fat07::stampa() {
  if (key_.number == 0 || held_ == 0) return;
  // The print closes this entry, which would give a new return without
  // lines back, number and all, after it was printed.
  if (made_.refusesHandingOn(*this, ctx_.dataDb(), documents::kMsgDocumentNothingToPrint)) {
    codarw->setFocus();
    return;
  }
  // A type that travels with a delivery note asks for its transport first.
  if (sendsNoteFirst_) {
    // The dialog opens the print form itself once its data are saved, so this method ends here
    // instead of printing before the note is complete.
    if (forms().has(QStringLiteral("bol02b")))
      forms().showFor<bol02b>(*this, QStringLiteral("bol02b"), DocumentOpening{key_, docType_});
    return;
  }
  if (forms().has(QStringLiteral("prt13")))
    forms().show<app::RangePrintTarget>(QStringLiteral("prt13"), returnPrintOpening(key_, ReturnPrintFrom::Entry));
}

// Opens the supplier's barcode grid on this return. It needs a supplier with code and name, then a
// stored header, in that order, as the header is written with that supplier.
void fat07::daEan() {
  if (header_.party == 0 || desforw->text().trimmed().isEmpty()) {
    messages().critical(documents::kMsgNoCustomer);
    codforw->setFocus();
    return;
  }
  // The piece goes into a stored return: a new one is stored first.
  if (held_ == 0 && !creot()) return;
  // Each piece is written as this return's line typed with its barcode.
  const ReturnHeader header = fat07_form::returnHeader(typedHeader(), agent_);
  // The lambda holds its own copy of the header, read after creot() so that it carries the held
  // number. The grid can call it later without reading the boxes, and what is typed there
  // meanwhile does not reach the picked lines.
  items::openReturnPick(*this, {{key_.company, key_.year, key_.number}, codlisw->text(), desforw->text(), QString(),
                                  formName(), [header](db::Database& data, const QList<items::PickedItem>& picks) {
                                    return writeReturnPicks(data, header, picks);
                                  }});
}

// The lines and totals are shown afresh on the grid's announcement.
void fat07::linesPicked(const items::PickedDocument& doc) {
  // Announcements about another return are ignored; company, year and number must all match.
  if (doc.company != key_.company || doc.year != key_.year || doc.number != key_.number) return;
  codarw->setFocus();
}

// Leaving lets made_ take back a return created here that has no lines. The answer is true either
// way, so a failure in that step does not keep the form open.
bool fat07::queryClose() {
  made_.leave(*this, ctx_.dataDb(), kMsgReturnWriteFailed);
  return true;
}

// The working supplier is cleared before closing, so forms opened later do not start from this
// return's supplier.
void fat07::uscita() {
  WorkingState& ws = ctx_.ws();
  ws.forsel = 0;
  close();
}

}  // namespace orva::purchase
