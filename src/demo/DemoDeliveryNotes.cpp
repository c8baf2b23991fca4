/*
 * Fills four transport code tables and writes demo delivery notes and van loads through the sales
 * functions. For the notes, the document type is read from the store, writeNotes passes over
 * numbers already there, and writeNote makes each of the others: header, lines, finishing, commit.
 * Each note has its own transaction, while the code tables rely on the caller's. The code arrays
 * also serve the notes, which take their invoicing state, carriage term and carrier text from
 * them.
 */
#include "demo/DemoDeliveryNotes.h"

#include <QDate>
#include <QVariantMap>

#include "app/company/DocumentTypes.h"
#include "app/company/YearCounters.h"
#include "demo/DemoRows.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "sales/deliverynotes/NoteFinish.h"
#include "sales/deliverynotes/NoteHeaderSave.h"
#include "sales/deliverynotes/NoteItem.h"
#include "sales/deliverynotes/NoteLineWrite.h"
#include "sales/deliverynotes/NoteParties.h"

namespace orva::admin {

namespace demo_notes {

struct Code {
  int code;
  const char16_t* description;
  // A pointer, since a QString could not be stored in a constexpr array. It is null in the tables
  // that have no such state.
  const QString* mark;  // reasons only: the invoicing state their notes take
};

using documents::state::kBlocked;
using documents::state::kToInvoice;

// Every row here needs a mark, because reasonMark dereferences it without a check.
constexpr Code kReasons[] = {
    {1, u"VENDITA", &kToInvoice},
    {2, u"C/VISIONE", &kBlocked},
    {3, u"OMAGGIO", &kBlocked},
    {4, u"TENTATA VENDITA", &kBlocked},
};
// finishRequest takes the first entry by position, so reordering the rows changes the carriage
// term of the notes.
constexpr Code kCarriages[] = {
    {1, u"FRANCO", nullptr},
    {2, u"ASSEGNATO", nullptr},
    {3, u"FRANCO CON ADDEBITO", nullptr},
};
constexpr Code kAspects[] = {
    {1, u"CARTONI", nullptr}, {2, u"BANCALI", nullptr}, {3, u"SCATOLE", nullptr},
    {4, u"SFUSO", nullptr},   {5, u"A VISTA", nullptr},
};
// finishRequest takes the second entry, "MITTENTE", by position; keep it there.
constexpr Code kCarriedBy[] = {
    {1, u"DESTINATARIO", nullptr},
    {2, u"MITTENTE", nullptr},
    {3, u"VETTORE", nullptr},
};

// A view of one code array with the names of its table and columns. It only points at the rows,
// which must outlive it; the constexpr arrays above do.
struct Table {
  const char* name;
  const char* code;
  const char* description;
  const Code* rows;
  int count;
};

// N is deduced from the array, so the count always matches the rows.
template <int N>
constexpr Table table(const char* name, const char* code, const char* description, const Code (&rows)[N]) {
  return {name, code, description, rows, N};
}

// A null item marks the end of a note's lines. The quantity is text with a decimal comma, such as
// "2,5", and is passed on as it stands.
struct Line {
  const char* item;
  const char* quantity;
};

// A site of 0 means none. The reason has to be spelled as in kReasons, or the note falls back to
// being invoiced. There is room for four lines, and unused places stay empty.
struct Note {
  int number;
  int month, day;
  int customer;
  int site;
  const char16_t* reason;
  const char* parcels;
  const char* weight;
  const char16_t* aspect;
  const char16_t* notes;
  Line lines[4];
};

// Numbers rise with the dates, from 1 on 9 January to 5 on 23 January. Customers, sites and items
// are codes of rows that other demo steps add.
constexpr Note kNotes[] = {
    {1, 1, 9, 1, 1, u"VENDITA", "6", "58,5", u"CARTONI", u"Scarico dal cortile interno",
     {{"1", "48"}, {"2", "24"}, {"5", "36"}, {}}},
    {2, 1, 12, 2, 0, u"VENDITA", "3", "31", u"CARTONI", u"", {{"5", "24"}, {"6", "12"}, {}, {}}},
    {3, 1, 16, 4, 1, u"VENDITA", "2", "14,8", u"SCATOLE", u"Consegna entro le 10",
     {{"3", "6"}, {"4", "2,5"}, {"6", "6"}, {}}},
    {4, 1, 20, 3, 0, u"C/VISIONE", "1", "12", u"CARTONI", u"Merce in visione per 15 giorni", {{"7", "12"}, {}, {}, {}}},
    {5, 1, 23, 1, 2, u"VENDITA", "4", "41", u"BANCALI", u"", {{"1", "24"}, {"2", "12"}, {"8", "5"}, {}}},
};

// The loads of carrier 1's van (series "B4", the van's load notes): the
// goods of a customer of its route taken on board before the invoice sells
// them from the van, after the van's count at the end of January.
constexpr Note kLoads[] = {
    {1, 2, 1, 2, 0, u"VENDITA", "5", "40", u"CARTONI", u"Carico automezzo per il giro 1",
     {{"5", "18"}, {"6", "12"}, {}, {}}},
    {2, 2, 15, 1, 0, u"VENDITA", "4", "32", u"CARTONI", u"Carico automezzo per il giro 1",
     {{"1", "30"}, {"2", "12"}, {}, {}}},
};

bool addCodes(db::Database& data, const Table& t) {
  for (int i = 0; i < t.count; ++i) {
    const Code& c = t.rows[i];
    QVariantMap row{{QString::fromLatin1(t.code), c.code}, {QString::fromLatin1(t.description), demoText(c.description)}};
    // The column gestio is put in the row only for the reasons; the other three tables are written
    // with code and description alone.
    if (c.mark) row.insert(QStringLiteral("gestio"), *c.mark);
    if (!addRowUnlessThere(data, QString::fromLatin1(t.name), QStringLiteral("primary"), {c.code}, row)) return false;
  }
  return true;
}

// Compares the texts after demoText, not the pointers. "C/VISIONE" gives kBlocked, and a reason
// not in the table gives kToInvoice.
QString reasonMark(const char16_t* reason) {
  for (const Code& c : kReasons)
    if (demoText(c.description) == demoText(reason)) return *c.mark;
  return kToInvoice;
}

// What the entry form shows of a line once the item is typed: the item's
// description, VAT code, unit and barcode, and the price of the customer's
// list (of the base list when the customer's list lacks the item).
sales::NoteItemFields lineFields(db::Database& data, int company, int customer, const QString& list,
                                 const QString& item) {
  sales::NoteItemFields fields = sales::readNoteItem(data, {company, customer, list}, item, {}, {});
  // Only the price comes from the second reading; description, VAT code, unit and barcode stay
  // those of the first. If list "01" has no price either, the price stays empty.
  if (fields.price.isEmpty()) {
    const sales::NoteItemFields base =
        sales::readNoteItem(data, {company, customer, QStringLiteral("01")}, item, {}, {});
    fields.price = base.price;
  }
  return fields;
}

// The finishing of a demo note: leaving on its day at half past eight, with
// its parcels, weight, aspect, reason and notes.
sales::NoteFinishRequest finishRequest(const documents::DocumentKey& key, const QString& dateText, const Note& n) {
  sales::NoteFinishRequest finish;
  finish.key = key;
  finish.transport.documentDate = dateText;
  finish.transport.exitDate = dateText;
  finish.transport.exitTime = QStringLiteral("08.30");
  finish.transport.parcels = QString::fromLatin1(n.parcels);
  finish.transport.weight = QString::fromLatin1(n.weight);
  finish.transport.aspect = demoText(n.aspect);
  finish.transport.carriage = demoText(kCarriages[0].description);
  finish.transport.carriedBy = demoText(kCarriedBy[1].description);
  finish.transport.reason = demoText(n.reason);
  finish.transport.notes = demoText(n.notes);
  finish.transport.charges = QStringLiteral("0");
  // The header is saved with kToInvoice for every note, and this carries the state that fits the
  // reason: note 4, on approval, goes to kBlocked.
  finish.reasonState = reasonMark(n.reason);
  return finish;
}

// True means written or passed over for want of its customer; false means that a step was refused.
bool writeNote(db::Database& data, int company, int year, const app::DocumentType& type, const Note& n) {
  const QString series = type.series.toString().trimmed();
  const std::optional<sales::NoteCustomer> customer = sales::readNoteCustomer(data, n.customer);
  if (!customer) return true;  // the demo customers are not there: no note
  // A site that is asked for but not found is treated like none: the header then gets code 0 and
  // an empty name.
  const std::optional<sales::NoteSite> site =
      n.site != 0 ? sales::readNoteSite(data, n.customer, n.site) : std::optional<sales::NoteSite>();
  const QDate date(year, n.month, n.day);
  const QString dateText = date.toString(QStringLiteral("dd/MM/yyyy"));

  // Opened only after the customer is known to exist. Each return of false below leaves before the
  // commit.
  db::Transaction tx(data);
  sales::NoteHeaderRequest header;
  header.key = {company, year, n.number, series};
  header.state = kToInvoice;
  header.payment = customer->payment;
  // The name is padded or cut to exactly 45 characters and the type code to 13: a name of 29
  // characters gets 16 spaces. The customer's agent is written twice, as agent and as carrier.
  header.fields.set(QStringLiteral("dataor"), date)
      .set(QStringLiteral("dsccliente"), customer->name.leftJustified(45, u' ', true))
      .set(QStringLiteral("cliente"), n.customer)
      .set(QStringLiteral("codsede"), site ? n.site : 0)
      .set(QStringLiteral("dscsede"), site ? site->name : QString())
      .set(QStringLiteral("commesso"), 0)
      .set(QStringLiteral("tipodoc"), type.code.leftJustified(13, u' ', true))
      .set(QStringLiteral("codlis"), customer->priceList)
      .set(QStringLiteral("agente"), customer->agent)
      // The demo agents drive their routes: the customer's van carries the goods.
      .set(QStringLiteral("codtra"), customer->agent)
      .set(QStringLiteral("codtipdoc"), series);
  // The header goes first, and no line is written unless it was saved.
  if (!sales::saveNoteHeader(data, header).saved()) return false;
  // Set after the save, so the header is saved without it and the copy in each line request
  // carries it.
  header.heldNumber = n.number;

  for (const Line& l : n.lines) {
    // The first empty place ends the note; a line after a gap would be ignored.
    if (!l.item) break;
    const QString item = QString::fromLatin1(l.item);
    const sales::NoteItemFields shown = lineFields(data, company, n.customer, customer->priceList, item);
    sales::NoteLineRequest line;
    line.header = header;
    line.entry.item = item;
    line.entry.ean = shown.ean;
    line.entry.description = shown.description;
    line.entry.unit = shown.unit;
    line.entry.quantity = QString::fromLatin1(l.quantity);
    line.entry.price = shown.price;
    line.entry.vat = shown.vat;
    line.entry.state = shown.state;
    line.customer = n.customer;
    line.dateText = dateText;
    line.stockSwitch = type.stock.toString();
    // The customer's last price is recorded only for document types whose savesPrices is 1.
    line.recordsLastPrice = type.savesPrices.toInt() == 1;
    if (!sales::writeNoteLine(data, line).written()) return false;
  }

  // Comes after the lines and uses the header's key. Any outcome other than Written drops the
  // note, as the commit is then not reached.
  if (sales::finishNote(data, finishRequest(header.key, dateText, n)) != sales::NoteFinishOutcome::Written)
    return false;
  return tx.commit();
}

}  // namespace demo_notes

bool addDemoTransportCodes(db::Database& data) {
  using namespace demo_notes;
  for (const Table& t : {table("causave", "codcau", "dsccausale", kReasons), table("porto", "codpor", "dscporto", kCarriages),
                         table("aspetto", "codasp", "dscaspetto", kAspects),
                         table("acura", "codcur", "dsccura", kCarriedBy)}) {
    // The first refusal ends the fill, with the tables before it already written.
    if (!addCodes(data, t)) return false;
  }
  return true;
}

namespace demo_notes {

// Writes the notes of `type` that are not there yet.
bool writeNotes(db::Database& data, int company, int year, const app::DocumentType& type, const Note* first,
                const Note* last) {
  // Trimmed as in writeNote, so the key looked up here is the key written there.
  const QString series = type.series.toString().trimmed();
  documents::DocumentStore notes(data, documents::kDeliveryNotes);
  for (const Note* n = first; n != last; ++n) {
    // The check is made number by number, so a series with gaps gets just the demo notes it lacks.
    if (notes.headerExists({company, year, n->number, series})) continue;
    if (!writeNote(data, company, year, type, *n)) return false;
  }
  return true;
}

}  // namespace demo_notes

bool addDemoDeliveryNotes(db::Database& data, int company, int currentYear) {
  using namespace demo_notes;
  const std::optional<app::DocumentType> type = app::readDocumentType(data, app::doccode::kDdtVen);
  // Without the sales note type nothing is written, not even the loads, and that still counts as
  // success.
  if (!type) return true;
  if (!writeNotes(data, company, currentYear, *type, std::begin(kNotes), std::end(kNotes))) return false;
  const std::optional<app::DocumentType> loads = app::readDocumentType(data, app::doccode::kDdtVen4);
  // A missing load type is no failure either; the sales notes are already written by then.
  return !loads || writeNotes(data, company, currentYear, *loads, std::begin(kLoads), std::end(kLoads));
}

}  // namespace orva::admin
