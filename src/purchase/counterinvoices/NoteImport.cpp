/*
 * Takes a supplier's recorded delivery notes into a counter-invoice, working on notes the clerk
 * has marked beforehand. The list, the click that sets a mark and the import all select by one
 * shared condition and parameter list, so a note that has left the recorded state drops out of all
 * three. The mark is stored in the note's own header, and that is how a choice made in the grid
 * reaches the import. The import reads the marked notes first, then for each one saves the header
 * as invoiced and appends its lines, all inside a single transaction.
 */
#include "purchase/counterinvoices/NoteImport.h"

#include <QStringList>
#include <vector>

#include "documents/DocumentBatch.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "purchase/counterinvoices/CounterInvoiceEntry.h"
#include "purchase/counterinvoices/CounterInvoiceFromOrder.h"

namespace orva::purchase {

namespace note_import {

// The condition of a note the import may take.
const QString kListedWhere = QStringLiteral(
    " WHERE codutente = ? AND codfor = ? AND tipodoc = ? AND fl2ts = ?");

// The values follow the order of the placeholders in `kListedWhere`. Callers that extend the
// condition append their own values after these four, in the order of the placeholders they add.
QVariantList listedParams(int company, int32_t supplier) {
  return {company, qlonglong(supplier), documents::doccode::kDdtAcq, documents::supplier_order::kNoteRecorded};
}

// The fields of a note's line its copy takes as they stand.
const QStringList kCopied{
    QStringLiteral("articoli"), QStringLiteral("unitam"),      QStringLiteral("imballo"), QStringLiteral("costob"),
    QStringLiteral("sc1ord"),   QStringLiteral("sc2ord"),      QStringLiteral("sc3ord"),  QStringLiteral("conai"),
    QStringLiteral("bflag2"),   QStringLiteral("costof"),      QStringLiteral("quantita"), QStringLiteral("quanci"),
    QStringLiteral("descrizione"), QStringLiteral("iva"),      QStringLiteral("codafo"),  QStringLiteral("bflag1"),
    QStringLiteral("bflag3"),   QStringLiteral("desgru"),      QStringLiteral("totrig"),  QStringLiteral("collic"),
    QStringLiteral("colli"),    QStringLiteral("eanrig"),      QStringLiteral("dscfornitore"), QStringLiteral("tipmov")};

// The places of `names` (lower case) among the fields of `rows`; -1 for a
// name it lacks, which reads as a missing field does.
std::vector<int> noteImportFieldPlaces(const db::Recordset& rows, const QStringList& names) {
  // The result has one place per name, in the order of `names`: for names {a, b, c} and a row with
  // fields c, a it is {1, -1, 0}.
  std::vector<int> places(size_t(names.size()), -1);
  for (int i = rows.fieldCount() - 1; i >= 0; --i)  // backwards: the first field of a name wins
    if (const qsizetype k = names.indexOf(rows.fieldName(i).toLower()); k >= 0) places[size_t(k)] = i;
  return places;
}

// A marked note as the run takes it.
struct MarkedNote {
  // `year` and `number` are `anno` and `numero`, which identify the header in `testao`;
  // `noteNumber` is the text in `numbol`, used only in the reference line's wording.
  int year = 0;
  int32_t number = 0;
  QString noteNumber;
  QDate noteDate, orderDate;
};

// Reads the whole list into memory before the import changes a note, because saving a note clears
// the mark and replaces the `fl2ts` this query selects on. `ok` turns false on a read error, so
// that an empty or partial list is not taken for the complete one.
std::vector<MarkedNote> markedNotes(db::Database& data, int company, int32_t supplier, bool* ok) {
  std::vector<MarkedNote> notes;
  QVariantList params = listedParams(company, supplier);
  params << QStringLiteral("X");
  auto rs = db::Recordset::query(
      data,
      QStringLiteral("SELECT anno, numero, numbol, datbol, dataor FROM testao") + kListedWhere +
          QStringLiteral(" AND selezione = ? ORDER BY datbol, numbol"),
      params);
  for (; !rs.eof(); rs.moveNext())
    notes.push_back({int(rs.number(QStringLiteral("anno"))), int32_t(rs.number(QStringLiteral("numero"))),
                     rs.text(QStringLiteral("numbol")), rs.date(QStringLiteral("datbol")),
                     rs.date(QStringLiteral("dataor"))});
  *ok = rs.lastError().isEmpty();
  return notes;
}

}  // namespace note_import

ListedNotesQuery listedNotesQuery(int company, int32_t supplier) {
  using namespace note_import;
  return {QStringLiteral("SELECT selezione AS Sel, numbol AS NumBol, datbol AS DataBo, dscfornitore AS Fornitore, "
                         "numero AS NumOrd, dataor AS DataOrd, tipodoc, anno, codutente FROM testao") +
              kListedWhere + QStringLiteral(" ORDER BY datbol, numbol"),
          listedParams(company, supplier)};
}

bool toggleNoteMark(db::Database& data, int company, int32_t supplier, int year, int32_t number) {
  using namespace note_import;
  // The mark is read and rewritten in the same transaction, and an early return leaves it
  // uncommitted.
  db::Transaction tx(data);
  QVariantList params = listedParams(company, supplier);
  params << year << qlonglong(number);
  const QVariant mark = data.scalar(QStringLiteral("SELECT selezione FROM testao") + kListedWhere +
                                        QStringLiteral(" AND anno = ? AND numero = ?"),
                                    params);
  if (!mark.isValid()) return false;
  // Whatever is not "X" once trimmed, blank included, counts as unmarked and turns into "X".
  // Clearing stores a single blank rather than an empty text.
  const QString next = mark.toString().trimmed() == u"X" ? QStringLiteral(" ") : QStringLiteral("X");
  documents::FieldValues change;
  change.set(QStringLiteral("selezione"), next);
  if (!documents::DocumentStore(data, documents::kSupplierOrders)
           .saveHeader({company, year, number, QString()}, change))
    return false;
  return tx.commit();
}

NoteImportResult importSupplierNotes(db::Database& data, const NoteImportRequest& r, const RunStepReport& progress) {
  using namespace note_import;
  using Outcome = NoteImportOutcome;
  namespace st = documents::supplier_order;
  if (r.supplier == 0) return {Outcome::NoSupplier};
  db::Transaction tx(data);
  // Existence and lock are read inside the transaction that writes the lines, so the check and the
  // writing belong to the same unit of work.
  const CounterInvoiceState state = readCounterInvoiceState(data, r.invoice, r.date);
  if (!state.exists) return {Outcome::NoHeader};
  if (state.locked) return {Outcome::Locked};
  bool ok = false;
  const std::vector<MarkedNote> notes = markedNotes(data, r.invoice.company, r.supplier, &ok);
  if (!ok) return {Outcome::Failed};

  QStringList lineFields = kCopied;
  // The fields the import sets itself go after the copied ones. `copiedPlaces` is built from
  // `kCopied` by position, so the copied names must stay first and in the same order here; a field
  // put before them would shift each copied value into a neighbouring column.
  lineFields << QStringLiteral("bdator") << QStringLiteral("commesso") << QStringLiteral("numbol")
             << QStringLiteral("annobo");
  documents::DocumentBatch batch(data, documents::kCounterInvoices, {}, lineFields);
  if (!batch.valid()) return {Outcome::Failed};
  const int bdator = batch.lineField(QStringLiteral("bdator"));
  const int commesso = batch.lineField(QStringLiteral("commesso"));
  const int numbol = batch.lineField(QStringLiteral("numbol"));
  const int annobo = batch.lineField(QStringLiteral("annobo"));

  documents::DocumentStore store(data, documents::kCounterInvoices);
  documents::DocumentStore orders(data, documents::kSupplierOrders);
  // New lines continue from this number without gaps. If the last line is 12, a note with three
  // lines gets its reference at 13 and its copies at 14 to 16, and `result.lines` grows by 4.
  int lineNo = store.lastLineNumber(r.invoice);
  NoteImportResult result{Outcome::Imported, 0, 0};
  QVariantList values;
  for (const MarkedNote& note : notes) {
    const documents::DocumentKey noteKey{r.invoice.company, note.year, note.number, QString()};
    documents::FieldValues taken;
    taken.set(QStringLiteral("annofa"), r.invoice.year)
        .set(QStringLiteral("datafa"), QVariant(r.date))
        .set(QStringLiteral("numfa"), qlonglong(r.invoice.number))
        .set(QStringLiteral("fl2ts"), st::kNoteInvoiced)
        .set(QStringLiteral("fl3ts"), st::kInvoiced)
        .set(QStringLiteral("selezione"), QStringLiteral(" "));
    // The header is saved before the lines are looked at, so a note without lines is taken too. A
    // later failure returns before the commit, which leaves this change undone with the rest.
    if (!orders.saveHeader(noteKey, taken)) return {Outcome::Failed};
    bool referenced = false;
    // Per line field: the place of the copied field in the note's lines
    // (found once per note), -1 for the fields the import sets itself.
    std::vector<int> copiedPlaces;
    for (auto line = orders.lines(noteKey); !line.eof(); line.moveNext()) {
      // Filled at the note's first line and reused for its others. The resize then adds -1 for
      // `bdator`, `commesso`, `numbol` and `annobo`, whose values come from `values` instead of
      // the note.
      if (copiedPlaces.empty()) {
        copiedPlaces = noteImportFieldPlaces(line, kCopied);
        copiedPlaces.resize(size_t(batch.lineFieldCount()), -1);
      }
      if (!referenced) {
        // Tested before the number is used. A run that would pass the last line number fails as a
        // whole, notes already handled included.
        if (lineNo + 1 > documents::kLastLineNumber) return {Outcome::Failed};
        documents::FieldValues reference;
        reference.set(QStringLiteral("articoli"), QStringLiteral(" "))
            .set(QStringLiteral("tipmov"), documents::line_kind::kText)
            .set(QStringLiteral("descrizione"),
                 counterInvoiceReference(note.noteNumber, note.noteDate, note.number, note.orderDate))
            .set(QStringLiteral("bdator"), QVariant(r.date))
            .set(QStringLiteral("numbol"), qlonglong(note.number))
            .set(QStringLiteral("annobo"), note.year);
        if (!batch.addLine(r.invoice, ++lineNo, reference)) return {Outcome::Failed};
        ++result.lines;
        referenced = true;
      }
      // Tested again because the reference line may just have taken the last free number.
      if (lineNo + 1 > documents::kLastLineNumber) return {Outcome::Failed};
      // The copied fields come straight from the note's line; a name the
      // line lacks stays Null.
      values.resize(batch.lineFieldCount());
      // `values` is kept from one line to the next, so these four places must be set for each
      // line, `commesso` with an explicit Null when it does not apply.
      values[bdator] = QVariant(r.date);
      values[commesso] = state.receipt.updatesCosts ? QVariant(qlonglong(1)) : QVariant();
      // `numbol` on the line takes the note's `numero`, not the number text in the note's own
      // `numbol`: with the year beside it, it leads back to the header in `testao`.
      values[numbol] = qlonglong(note.number);
      values[annobo] = qlonglong(note.year);
      documents::RunLine copy;
      copy.key = r.invoice;
      copy.lineNo = ++lineNo;
      // The note brought the goods in: the copy moves none.
      if (!documents::writeRunLine(data, documents::kCounterInvoiceVariants, batch, copy, values, line,
                                   copiedPlaces))
        return {Outcome::Failed};
      ++result.lines;
    }
    ++result.notes;
    // A false answer from `progress` stops the run before the commit, even when it comes after the
    // last note, so none of the notes stays taken.
    if (progress && !progress(result.notes, int(notes.size()), {})) return {Outcome::Stopped};
  }
  if (!tx.commit()) return {Outcome::Failed};
  return result;
}

}  // namespace orva::purchase
