/*
 * Runs the entry of one customer credit note on top of ReturnedGoodsEntry, which drives the form
 * and calls the overrides here. openDocument settles the key and reads the stored header,
 * showParty fills in the customer and its terms, and writeLine and registerPaid then use those
 * terms. The stock, line and collection rules lie in the credit note commands; this class turns
 * the form's values into their requests and their outcomes into what the base understands. key_,
 * header_, held_ and customer_ are the state these steps share.
 */
#include "sales/creditnotes/fat04.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "app/forms/RangePrintOpening.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentStore.h"
#include "documents/NumberedHeader.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MirroredGridModel.h"
#include "platform/forms/QueryGrid.h"
#include "sales/creditnotes/CreditNoteCommands.h"
#include "sales/creditnotes/CreditNoteItem.h"
#include "sales/creditnotes/CreditNoteLineWrite.h"
#include "sales/lists/fat01.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/invoices/InvoiceParties.h"

namespace orva::sales {

namespace fat04_form {

using enum HeaderCell::What;

// The columns of the lines' query the user types into.
constexpr int kQuantityColumn = 2;
// Positions count from 0 in linesSelect: bns is 0, articoli 1, quantita 2 and eanrig 3, which
// makes descrizione 4. Moving a column in the SELECT means moving these with it, or calcola reads
// the wrong cells.
constexpr int kDescriptionColumn = 4;
constexpr int kPriceColumn = 5;
constexpr int kPromotionColumn = 6;
constexpr int kDiscountColumn = 7;

// The base form is built from this description. The second names in takenBack are result columns
// of linesSelect, so they follow its aliases: articoli is "Codice" there, while unitam and iva
// keep their own names. calcola finds the line number through the alias "Ns" in the same way.
const ReturnedGoodsKind kCreditNote{
    .title = "Gestione Note Credito",
    .caller = callerEntry::fat04,
    .textLinesCaption = "Art.",
    .noteTip = "Inserisce Note",
    .party = PartyKind::Customer,
    .partyCodeBox = "codcliw",
    .partyNameBox = "descliw",
    .headerBoxes = {"numerw", "dataw", "codcliw", "descliw", "codsedw", "desedew", "codlisw", "deslisw", "desutew"},
    .header = {{"Numero", {{Box, "numerw"}, {Caption, "Data"}, {Box, "dataw"}, {Caption, "Società"}, {Box, "desutew", 2}}},
               {"Cliente",
                {{Box, "codcliw"}, {Box, "descliw", 3}, {Caption, "Lis."}, {Box, "codlisw"}, {Box, "deslisw", 2}}},
               {"Sede ", {{Box, "codsedw"}, {Box, "desedew", 3}, {Gap, nullptr, 3}}}},
    .lineRow = {{" Codice Ean", "Eanw", 120},
                {" Codice", "codarw", 120},
                {" Descrizione", "descrw", 0},
                {" Quantità", "quanw", 80},
                {"UM", "umw", 36},
                {"Prezzo", "prezzow", 90},
                {"Iva", "ivaw", 36},
                {" Ns", "bnsw", 45}},
    .lineButtons = {"Command8", "Command3", "Command7", "Command1"},
    .closeButtons = {},
    .entryOrder = {"numerw", "dataw", "codcliw", "descliw", "codsedw", "codlisw", "Eanw", "codarw", "descrw", "quanw",
                   "umw", "prezzow", "ivaw"},
    .confirmingBoxes = {"quanw", "umw", "prezzow", "ivaw", "Eanw"},
    .decimalBoxes = {"quanw", "prezzow"},
    .priceAtRest = "0",
    .notes = NoteMode::Toggled,
    .descriptionOnlyInNotes = false,
    .holdsNumber = false,
    .tables = &documents::kInvoices,
    .linesSelect =
        "SELECT bns AS Ns, articoli AS Codice, quantita AS Quantita, eanrig AS CodiceEan, descrizione AS Descrizione, "
        "prezzo AS Prezzo, przpro AS PrezzoP, sconto AS Sconto, totrig AS Totale, bannoc AS anno, bnumer AS numero, "
        "codute, colli, iva, unitam, costof, cosmp, scopro, commesso, dsccolore AS colore, taglia AS Taglia, tipmov, "
        "numbo, annobo FROM fatmo",
    .gridName = "DBGrid1",
    .editedColumns = {kQuantityColumn, kDescriptionColumn, kPriceColumn, kPromotionColumn, kDiscountColumn},
    .gridTwips = {300, 1500, 700, 1500, 4000, 900, 900, 600, 900},
    .hiddenColumns = {9},
    .takenBack = {{"codarw", "Codice"},
                  {"Eanw", "CodiceEan"},
                  {"descrw", "Descrizione"},
                  {"umw", "unitam"},
                  {"quanw", "Quantita"},
                  {"prezzow", "Prezzo"},
                  {"ivaw", "iva"}},
    .trimsTakenBack = false,
    .writeFailed = &kMsgInvoiceWriteFailed,
    .notSavedYet = &kMsgCreditNoteNotSavedYet,
    .alreadyRegistered = &kMsgSaleAlreadyRegistered,
    .outOfRange = &kMsgAmountOutOfRange,
    .deleteQuestion = &kAskDeleteInvoice,
    .deleteTitle = &kTitleDeleteInvoice,
    .vatSummaryIncomplete = &kMsgVatSummaryIncomplete,
    .document = "Nota di Credito",
};

}  // namespace fat04_form

// DBGrid1 is another name for the base's grid_, not a second widget.
fat04::fat04(Context& ctx) : ReturnedGoodsEntry(ctx, QStringLiteral("fat04"), fat04_form::kCreditNote) {
  DBGrid1 = grid_;
  assemble();
}

// The credit note opened on, under the series of its type (the one handed
// when the type has none); a stored one's customer, site and list are its
// header's, which the registers the later forms read are told too.
void fat04::openDocument(const DocumentOpening& opening) {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  docType_ = opening.type.trimmed();
  key_ = opening.key;
  key_.series = key_.series.trimmed();
  // Terms and list of a note shown before must not reach this one: the discount goes into every
  // line written and the payment terms into the collection.
  customer_ = HeldCustomer{};
  header_.priceList.clear();
  // The series is part of the key, so it has to be settled before the header is looked up. Handed
  // "A" with a type whose series is "NC", the note is sought under "NC". Only a null series leaves
  // the handed one; a blank one replaces it.
  if (data) {
    if (const auto type = app::readDocumentType(*data, docType_); type && !type->series.isNull())
      key_.series = type->series.toString().trimmed();
  }
  if (data) {
    // No header under the key means a note not stored yet, and the steps below are skipped.
    if (std::optional<db::Recordset> h = documents::DocumentStore(*data, documents::kInvoices).header(key_)) {
      const StoredParty stored = storedPartyOf(*h);
      header_.party = stored.code;
      header_.site = stored.site;
      header_.priceList = stored.priceList;
      header_.date = h->date(QStringLiteral("dataor"));
      rememberStoredParty(ws, stored);
      ws.datadoc = header_.date;
      // headerTyped hands held_ to numberUsedByAnother, so that a stored note's own number is not
      // reported as another's.
      held_ = key_.number;
    }
  }
  Command4->setEnabled(forms().has(QStringLiteral("prt10")));
}

// The customer, its site and list: what the note's lines, header and
// collection are written with is kept by the form.
void fat04::showParty() {
  const WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // Zeroed before the read: a customer that is not found leaves no terms, rather than those of the
  // one before.
  customer_.payment = 0;
  if (const std::optional<master::CustomerRecord> c = master::readCustomer(*data, header_.party)) {
    codcliw->setText(QString::number(header_.party));
    descliw->setText(c->dsccliente);
    header_.partyName = c->dsccliente;
    customer_.discount = c->sconto.value_or(0);
    // With codpagamento 3 and codpagamento2 5, company 2 ends on 5 and the others on 3. A
    // codpagamento2 of 0 leaves 3 for company 2 as well.
    customer_.payment = c->codpagamento.value_or(0);
    // The second company is paid on the customer's second terms when it has them.
    if (ws.codsoc == 2 && c->codpagamento2 != 0) customer_.payment = c->codpagamento2;
    header_.priceList = c->codlis;
  }
  if (const std::optional<InvoiceSite> site = readInvoiceSite(*data, header_.party, header_.site)) {
    desedew->setText(site->name);
    codsedw->setText(QString::number(header_.site));
  }
  // Cleared first, so that a list without a name does not keep the name of the list shown before.
  deslisw->clear();
  // A list already in the box wins over the customer's: with "2" in codlisw and "1" on the card,
  // header_.priceList ends as "2". An empty box takes "1".
  if (codlisw->text().trimmed().isEmpty()) codlisw->setText(header_.priceList.trimmed());
  header_.priceList = codlisw->text();
  if (const std::optional<QString> name = readListName(*data, codlisw->text(), false)) deslisw->setText(*name);
}

// The lookup opens on a code and a name, in that order. By code, the code is the box's and the
// name the one in header_; by name, it is the other way round.
void fat04::lookUpParty(bool byCode) {
  // The half not typed starts from the customer the note holds.
  openLookup(QStringLiteral("cli04"), byCode ? PartyLookupOpening{boxNumber(codcliw), header_.partyName}
                                             : PartyLookupOpening{header_.party, descliw->text()});
}

// Only leaving the date box is checked; the other boxes pass. False goes with the focus put back
// on the date.
bool fat04::headerTyped(QWidget* box) {
  if (box != dataw) return true;
  WorkingState& ws = ctx_.ws();
  const std::optional<QDate> date = typedDate(dataw);
  // The year belongs to the note's key, so the date has to stay in it: in a note of 2012,
  // 03/01/2013 is refused like an unreadable date.
  if (!date || date->year() != key_.year) {
    messages().info(kMsgBadDate);
    dataw->setFocus();
    return false;
  }
  const int32_t typed = typedNumber();
  ws.datadoc = *date;
  db::Database* data = ctx_.dataDb();
  // A number in use is reported but does not hold the user in the box: the result is still true.
  // Without a database the test is skipped.
  if (data && documents::numberUsedByAnother(*data, documents::kInvoices,
                                             {key_.company, key_.year, typed, key_.series}, held_))
    messages().critical(kMsgCreditNoteNumberExists);
  return true;
}

// The price list goes in with the item and barcode, all three as they stand in the boxes, so
// codlisw should be filled before an item is looked up; showParty does that. An item that is not
// found comes back empty.
std::optional<ReturnedGoodsEntry::ListedItem> fat04::readItem(db::Database& data) {
  const std::optional<CreditNoteItemFields> f =
      readCreditNoteItem(data, codlisw->text(), codarw->text(), Eanw->text());
  if (!f) return std::nullopt;
  return ListedItem{f->description, f->price, f->vat, f->unit, f->ean};
}

// Carries a typed line over to the credit note's request and its result back to the base.
ReturnedGoodsEntry::LineWritten fat04::writeLine(db::Database& data, const TypedLine& line) {
  const TypedHeader& h = line.header;
  CreditNoteLineRequest r;
  // The braces fill the header by position. Two texts swapped here, such as the party's and the
  // site's name, would still compile.
  r.header = {h.key, h.heldNumber, h.dateText, h.party, h.partyName, h.site, h.siteName, h.priceList,
              h.documentType, h.clerk};
  r.textLine = line.textLine;
  r.takenBack = line.takenBack;
  r.takenBackState = line.takenBackState;
  r.entry = {line.item, line.ean, line.description, line.quantity, line.unit, line.price, line.vat};
  // The discount comes from the customer's card as showParty read it, not from the typed line.
  r.customerDiscount = customer_.discount;
  const CreditNoteLineResult result = writeCreditNoteLine(data, r);
  if (result.written()) {
    return {true, h.key.number, {}, false};
  }
  // Besides the refusal to show, the base is told separately whether the line was changed
  // meanwhile or the whole note is gone.
  return {false, 0, creditNoteLineRefusal(result), result.outcome == CreditNoteLineOutcome::ChangedMeanwhile,
          result.outcome == CreditNoteLineOutcome::DocumentGone};
}

void fat04::calcola() {
  using namespace fat04_form;
  const int row = DBGrid1->currentIndex().row();
  db::Database* data = ctx_.dataDb();
  // The row is -1 when no cell is current.
  if (!data || row < 0 || row >= edited_->rowCount()) return;
  const CreditNoteGridLine cells{edited_->cellText(row, kQuantityColumn), edited_->cellText(row, kDescriptionColumn),
                                 edited_->cellText(row, kPriceColumn), edited_->cellText(row, kPromotionColumn),
                                 edited_->cellText(row, kDiscountColumn)};
  const int lineNo = gridValue(*lines_, row, QStringLiteral("Ns")).toInt();
  // The grid's line is written from its cells, no box of the form's.
  const WriteDoor door(*this, {});
  const CreditNoteLineResult result = rewriteCreditNoteGridLine(*data, key_, lineNo, cells);
  // Without its document there is nothing left to show, so the refresh below is left out.
  if (result.outcome == CreditNoteLineOutcome::DocumentGone) {
    letGoOfDocument();
    return;
  }
  // A failed write is reported through the door, together with the database; a refusal only has
  // its own message to show.
  if (result.outcome == CreditNoteLineOutcome::Failed)
    door.failed(WriteAction::Save, data, kMsgInvoiceWriteFailed);
  else if (!result.written())
    messages().critical(creditNoteLineRefusal(result).message);
  // Runs after a refusal too, so the grid goes back to showing what is stored.
  caltot();
  // The index is made anew from the row number, since one taken before the refresh may no longer
  // be valid.
  DBGrid1->setCurrentIndex(lines_->index(row, kQuantityColumn));
}

// The figures the header holds, what the credit note was issued with; the
// quantity from its lines.
ReturnedGoodsEntry::ShownTotals fat04::readTotals(db::Database& data, bool store) {
  // Both calls give the same kind of result; only the first also stores the totals.
  const CreditNoteTotals t = store ? storeCreditNoteTotals(data, key_) : creditNoteTotals(data, key_);
  ShownTotals shown;
  // Without a header the amounts keep their initial values, while the quantity and the range test
  // below still come from the lines' summary.
  if (t.headerFound) {
    shown.vatRows = t.held;
    shown.taxable = t.held.taxable;
    shown.tax = t.held.tax;
    shown.total = t.held.total;
  }
  shown.quantity = t.summary.quantity;
  shown.unshownVatCodes = t.summary.overflowCodes;
  shown.inRange = t.summary.inRange;
  shown.headerFound = t.headerFound;
  shown.stored = t.stored;
  return shown;
}

namespace fat04_form {
ReturnedGoodsEntry::StoredChange storedChange(CreditNoteChange change) {
  switch (change) {
    case CreditNoteChange::Failed: return ReturnedGoodsEntry::StoredChange::Failed;
    case CreditNoteChange::DocumentGone: return ReturnedGoodsEntry::StoredChange::DocumentGone;
    // Missing and AlreadyRegistered, which registerPaid tells apart, count as Done here: a line no
    // longer there needs no deleting.
    default: return ReturnedGoodsEntry::StoredChange::Done;
  }
}
}  // namespace fat04_form

ReturnedGoodsEntry::StoredChange fat04::deleteLine(db::Database& data, int lineNo) {
  return fat04_form::storedChange(deleteCreditNoteLine(data, heldDocument(), lineNo).change);
}

ReturnedGoodsEntry::StoredChange fat04::deleteDocument(db::Database& data) {
  return fat04_form::storedChange(deleteCreditNote(data, heldDocument()));
}

// The collection takes the terms showParty left in customer_ and today's date from the clock, not
// the date of the note. An outcome the switch does not list ends as Failed.
ReturnedGoodsEntry::PaidRegistration fat04::registerPaid(db::Database& data) {
  switch (registerCreditNoteCollection(data, heldDocument(), customer_.payment, ctx_.ws().comatt,
                                       ctx_.clock().today())
              .change) {
    case CreditNoteChange::Done: return {PaidChange::Done, {}};
    case CreditNoteChange::Missing: return {PaidChange::Missing, {}};
    case CreditNoteChange::DocumentGone: return {PaidChange::DocumentGone, {}};
    case CreditNoteChange::AlreadyRegistered: return {PaidChange::AlreadyRegistered, {}};
    case CreditNoteChange::Failed: break;
  }
  return {PaidChange::Failed, {}};
}

void fat04::stampa() {
  FormRegistry& registry = forms();
  // The print form lists the printers afresh as it opens: a write of the
  // printer list, no box of the credit note.
  const WriteDoor door(*this, {});
  // openDocument enables Command4 on this same test; without the print form the call does nothing.
  if (registry.has(QStringLiteral("prt10")))
    registry.show<app::RangePrintTarget>(QStringLiteral("prt10"), app::RangePrintOpening::of(key_));
}

// Closing shows the invoice list, or the invoice entry that opened it.
void fat04::uscita() {
  FormRegistry& registry = forms();
  // The filter is built before close(), and after it only the local variables are used, nothing of
  // the form's.
  const InvoiceListFilter invoices = invoiceListOf(key_, opening().type);
  // A form that refuses to close stays in front, and no other is shown.
  if (!close()) return;
  // The list comes first; fat02 is shown only when fat01 is not registered and fat02 is already
  // open.
  if (registry.has(QStringLiteral("fat01"))) showInvoiceList(registry, invoices);
  else if (registry.isOpen(QStringLiteral("fat02"))) registry.show(QStringLiteral("fat02"));
}

}  // namespace orva::sales
