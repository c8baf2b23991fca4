/*
 * Gathers from the database what a layout prints of one document and hands it back complete or not
 * at all. The reads build on each other: the header gives the codes, the type decides between
 * customer and supplier, and the payment terms and reference lines need the party. An unknown
 * header, type, party, site or carrier ends the read with its problem, while payment terms, an
 * agent or a note's site that cannot be found just read as empty. The two smaller lookups for
 * number ranges and VAT codes stand apart from that sequence.
 */
#include "print/PrintedDocument.h"

#include "documents/DocumentStore.h"
#include "master/agents/AgentStore.h"
#include "master/carriers/CarrierStore.h"
#include "master/customers/CustomerRecord.h"
#include "master/sites/SiteStore.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::print {

namespace printed_document {

// Rows after the first are ignored, so the query should name a key, or the database decides which
// row is taken.
std::optional<StoredRow> firstRow(db::Database& data, const QString& sql, const QVariantList& params) {
  auto rs = db::Recordset::query(data, sql, params);
  if (rs.eof()) return std::nullopt;
  return StoredRow::fromRecordset(rs);
}

bool isSet(const QVariant& v) { return v.isValid() && !v.isNull(); }

// The payment terms in words: the document's code, else its party's.
QString paymentText(db::Database& data, const StoredRow& header, const StoredRow& party) {
  // Only Null falls through to the party. A stored 0 counts as set and is looked up as code 0.
  QVariant code = header.value(QStringLiteral("codpagamento"));
  if (!isSet(code)) code = party.value(QStringLiteral("codpagamento"));
  if (!isSet(code)) return {};
  const auto terms = firstRow(data, QStringLiteral("SELECT tdsc FROM tabsca WHERE tcod = ?"), {code.toLongLong()});
  return terms ? terms->str(QStringLiteral("tdsc")) : QString();
}

QString agentName(db::Database& data, const StoredRow& header) {
  // Null reads as 0 here, so a header without an agent and one with agent 0 both skip the lookup.
  const auto agent = int32_t(header.number(QStringLiteral("agente")));
  if (agent == 0) return {};
  const std::optional<master::AgentRecord> found = master::readAgent(data, agent);
  return found ? found->dscagente : QString();
}

// The code and the name of the delivery site of the note a reference line
// names, into the line's `sedbol` and `dsedsel`; nothing when the note is
// not there or has no site, no name when the site is not there.
void referenceSite(db::Database& data, int company, int32_t customer, StoredRow& line) {
  if (!isReferenceLine(line) || !isSet(line.value(QStringLiteral("numbo")))) return;
  const auto note = firstRow(
      data,
      QStringLiteral("SELECT codsede FROM bolte WHERE codutente = ? AND numero = ? AND anno = ? AND codtipdoc = ?"),
      {company, line.value(QStringLiteral("numbo")), line.value(QStringLiteral("annobo")),
       line.str(QStringLiteral("codtipdocbo"))});
  // A note that is not found and a note whose `codsede` is Null both end as 0, which leaves the
  // line untouched.
  const int site = note ? int(note->number(QStringLiteral("codsede"))) : 0;
  if (site == 0) return;
  // The code is set before the site is looked up, so it stays on the line even when the lookup
  // finds no name.
  line.set(QLatin1String(kPrintedLineFields[1]), site);
  if (const std::optional<SiteRecord> found = readSite(data, customer, site))
    line.set(QLatin1String(kPrintedLineFields[0]), found->desede);
}

}  // namespace printed_document

std::optional<StoredRow> readCompanyRow(db::Database& data, int company) {
  return printed_document::firstRow(data, QStringLiteral("SELECT * FROM utenti WHERE codutente = ?"), {company});
}

DocumentRead readPrintedDocument(db::Database& data, const documents::DocumentTables& tables,
                                 const documents::DocumentKey& key, const StoredRow& company, EmptyDocument empty) {
  using printed_document::firstRow;
  using printed_document::isSet;
  DocumentRead read;
  const documents::DocumentStore store(data, tables);
  std::optional<db::Recordset> header = store.header(key);
  if (!header) {
    read.problem = DocumentProblem::Missing;
    return read;
  }
  PrintedDocument doc;
  doc.key = key;
  doc.header = StoredRow::fromRecordset(*header);
  // The header row is already copied into `doc`, so its recordset can be closed before the lines
  // are queried.
  header.reset();
  // The first line builds the map of field names and the later ones share it, which holds because
  // all of them come from one recordset with the same columns.
  for (auto lines = store.lines(key); !lines.eof(); lines.moveNext())
    doc.lines << (doc.lines.isEmpty() ? StoredRow::fromRecordset(lines)
                                      : StoredRow::nextFromRecordset(lines, doc.lines.first()));
  // With EmptyDocument::Prints the read goes on with an empty list, and the loop over the lines at
  // the end does nothing.
  if (doc.lines.isEmpty() && empty == EmptyDocument::Problem) {
    read.problem = DocumentProblem::NoLines;
    return read;
  }
  doc.company = company;
  // A type the header names must be there; a header naming none prints
  // without the type's title.
  const QString typeCode = doc.header.str(QStringLiteral("tipodoc")).trimmed();
  // A code of blanks counts as none. `doc.type` then stays an empty row, its `archi` reads as ""
  // and the document is taken as a customer's.
  if (!typeCode.isEmpty()) {
    std::optional<StoredRow> type =
        firstRow(data, QStringLiteral("SELECT * FROM tipodoc WHERE coddoc = ?"), {typeCode});
    if (!type) {
      read.problem = DocumentProblem::NoType;
      return read;
    }
    doc.type = *type;
  }
  // Must be settled before the party is read, since it picks the archive. Trimming lets a padded
  // "F " match; a lower-case "f" does not.
  doc.supplier = doc.type.str(QStringLiteral("archi")).trimmed() == u"F";

  // Unlike the site and carrier codes, 0 is not skipped: a Null `cliente` is looked up as 0, and
  // the document has a problem if no such party exists.
  const auto partyCode = int32_t(doc.header.number(QStringLiteral("cliente")));
  std::optional<StoredRow> party = StoredRow::fromFound(doc.supplier ? master::supplierRow(data, partyCode)
                                                                      : master::customerRow(data, partyCode));
  if (!party) {
    read.problem = doc.supplier ? DocumentProblem::NoSupplier : DocumentProblem::NoParty;
    return read;
  }
  doc.party = *party;
  if (doc.supplier) {
    // kPrintedSupplierFields: the name, no second name, no contract.
    doc.party.set(QLatin1String(kPrintedSupplierFields[0]), doc.party.value(QStringLiteral("dscfornitore")));
    // Set to Null explicitly, so that a stored field of the same name in the supplier's row could
    // not print in its place.
    doc.party.set(QLatin1String(kPrintedSupplierFields[1]), QVariant());
    doc.party.set(QLatin1String(kPrintedSupplierFields[2]), QVariant());
  } else if (const qint64 site = qint64(doc.header.number(QStringLiteral("codsede"))); site != 0) {
    // Reached for customers only, so a supplier document keeps `site` empty whatever its `codsede`
    // holds. The site is looked up under its customer, not by its number alone.
    doc.site = StoredRow::fromFound(siteRow(data, partyCode, int(site)));
    if (!doc.site) {
      read.problem = DocumentProblem::NoSite;
      return read;
    }
  }

  const qint64 carrier = qint64(doc.header.number(QStringLiteral("codtra")));
  // Applies to suppliers and customers alike; 0 or Null means no carrier and is no problem.
  if (carrier != 0) {
    doc.carrier = StoredRow::fromFound(master::carrierRow(data, int32_t(carrier)));
    if (!doc.carrier) {
      read.problem = DocumentProblem::NoCarrier;
      return read;
    }
  }

  // kPrintedTermsFields: the payment terms, the agent.
  doc.terms.set(QLatin1String(kPrintedTermsFields[0]), printed_document::paymentText(data, doc.header, doc.party));
  doc.terms.set(QLatin1String(kPrintedTermsFields[1]), printed_document::agentName(data, doc.header));
  for (StoredRow& line : doc.lines) printed_document::referenceSite(data, key.company, partyCode, line);
  // The document is handed over only here, so a result with a problem has no document and a result
  // with a document has DocumentProblem::None.
  read.document = std::move(doc);
  return read;
}

QList<int32_t> documentNumbers(db::Database& data, const documents::DocumentTables& tables, int company,
                               int year, const QString& series, int64_t first, int64_t last) {
  QList<int32_t> numbers;
  // Placeholders cannot stand for column or table names, so these are put into the text from
  // `tables`, while the values are bound. %1 occurs twice and both places get the number column. A
  // range such as 12 to 10 matches nothing and gives an empty list.
  QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ? AND %1 BETWEEN ? AND ?")
                    .arg(QString::fromLatin1(tables.number), QString::fromLatin1(tables.header),
                         QString::fromLatin1(tables.company), QString::fromLatin1(tables.year));
  QVariantList params{company, year, qint64(first), qint64(last)};
  // Tables without a series column leave this null, and the `series` argument is then ignored. The
  // value is appended last because its question mark comes last in the statement.
  if (tables.series) {
    sql += QStringLiteral(" AND %1 = ?").arg(QString::fromLatin1(tables.series));
    params << series;
  }
  sql += QStringLiteral(" ORDER BY %1").arg(QString::fromLatin1(tables.number));
  for (auto rs = db::Recordset::query(data, sql, params); !rs.eof(); rs.moveNext())
    numbers << int32_t(rs.number(QString::fromLatin1(tables.number)));
  return numbers;
}

QString vatShortDescription(db::Database& data, const QString& code) {
  const auto row =
      printed_document::firstRow(data, QStringLiteral("SELECT dscbreve FROM aliquote WHERE codali = ?"), {code});
  return row ? row->str(QStringLiteral("dscbreve")) : QString();
}

}  // namespace orva::print
