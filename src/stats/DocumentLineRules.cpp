#include "stats/DocumentLineRules.h"

#include "documents/DocumentStates.h"
#include "documents/DocumentTypes.h"

namespace orva::stats {

// Named, not anonymous: the library is built in unity batches.
namespace document_line_rules {

// Whether the header `head` is a customer credit note (its type is a
// program's code, never typed, so it is written into the SQL).
QString isCreditNote(const QString& head) {
  return QStringLiteral("%1.tipodoc = '%2'").arg(head, documents::doccode::kNcredCli);
}

// A line's text, or NULL when it holds none.
QString filled(const QString& column) { return QStringLiteral("NULLIF(trim(%1), '')").arg(column); }

}  // namespace document_line_rules

using namespace document_line_rules;

QString countedInvoice(const QString& head, QVariantList& params) {
  params << documents::invoice_mark::kAnnulled;
  return QStringLiteral(" AND ") + documents::countedInvoiceCondition(head + u'.');
}

QString creditNoteSign(const QString& head) {
  return QStringLiteral("(CASE WHEN %1 THEN -1 ELSE 1 END)").arg(isCreditNote(head));
}

QString saleFactor(const QString& head, const QString& line) {
  // The state read as the invoice's VAT summary reads it: trimmed, by its
  // first letter; blank is a sale.
  return QStringLiteral("(CASE WHEN %1 THEN 1 WHEN COALESCE(trim(%2.bflag1), '') = '' "
                        "OR substr(trim(%2.bflag1), 1, 1) = 'V' THEN 1 "
                        "WHEN substr(trim(%2.bflag1), 1, 1) = 'O' THEN -1 ELSE 0 END)")
      .arg(isCreditNote(head), line);
}

QString purchasedQuantity(const QString& line) { return QStringLiteral("COALESCE(%1.quanci, 0)").arg(line); }

QString chargedFactor(const QString& line) {
  // Read as the counter-invoice's VAT summary reads the goods-discount text.
  return QStringLiteral("(CASE WHEN trim(%1.bflag2) = 'SM' THEN 0 ELSE 1 END)").arg(line);
}

QString itemCardJoins(const QString& line) {
  return QStringLiteral(" LEFT JOIN articoli ic ON ic.codart = %1.articoli LEFT JOIN gruppi icg ON icg.codgru = "
                        "ic.codgru LEFT JOIN fornitori icf ON icf.codfornitore = ic.codfor ")
      .arg(line);
}

QString lineGroup(const QString& line) {
  return QStringLiteral("COALESCE(%1, %2, icg.dscgruppo)")
      .arg(filled(line + QStringLiteral(".desgru")), filled(QStringLiteral("ic.desgru")));
}

QString lineSupplier(const QString& line) {
  return QStringLiteral("COALESCE(%1, %2, icf.dscfornitore)")
      .arg(filled(line + QStringLiteral(".desfor")), filled(QStringLiteral("ic.desfor")));
}

QString documentAgent(const QString& head) {
  return QStringLiteral("(CASE WHEN COALESCE(%1.agente, 0) = 0 THEN COALESCE((SELECT c.agente FROM clienti c "
                        "WHERE c.codcliente = %1.cliente), 0) ELSE %1.agente END)")
      .arg(head);
}

QString countsForAgent(const QString& head) {
  // Written so that the headers' index on the agent finds both kinds.
  return QStringLiteral("(%1.agente = ? OR ((%1.agente = 0 OR %1.agente IS NULL) AND %1.cliente IN "
                        "(SELECT c.codcliente FROM clienti c WHERE c.agente = ?)))")
      .arg(head);
}

}  // namespace orva::stats
