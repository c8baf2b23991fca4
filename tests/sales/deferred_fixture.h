#pragma once

#include "app/company/DocumentTypes.h"
#include "platform/format/ItalianDate.h"
#include "sales/deferred/DeferredRun.h"
#include "sales/invoices_fixture.h"
#include "support/TableRows.h"

namespace orva::test {

// Delivery notes to invoice: the invoices' company with its series "FA"
// (counter at 41), a stamp-duty VAT code "15" at 0%, and helpers that write
// notes and lines as the entry form stores them.
class DeferredFixture : public InvoicesFixture {
 public:
  static inline const QDate kInvoiceDate{2012, 3, 31};

  // Deferred invoicing of every note of 2012 from invoice 42 (the clerk
  // program of the two-clerk tests runs it too).
  static sales::DeferredRunRequest request(sales::DeferredKind kind = sales::DeferredKind::Detailed) {
    sales::DeferredRunRequest r;
    r.selection.company = kCompany;
    r.selection.from = QDate(2012, 1, 1);
    r.selection.to = QDate(2012, 12, 31);
    r.kind = kind;
    r.invoiceDate = kInvoiceDate;
    r.year = kYear;
    r.firstNumber = 42;
    r.series = kInvoiceSeries;
    r.documentType = app::doccode::kFattDiff;
    r.stampDutyCode = QStringLiteral("15");
    return r;
  }

 protected:
  void SetUp() override {
    InvoicesFixture::SetUp();
    addRow("aliquote", {{"codali", "15"}, {"perce", 0.0}, {"dscaliquo", "ESENTE ART.15"}});
  }

  void addNote(int32_t number, int32_t customer, const QDate& date, int site = 0,
               const QString& series = kSeries, const QString& state = QStringLiteral("B")) {
    addRow("bolte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", number}, {"codtipdoc", series},
                     {"dataor", date}, {"cliente", customer},
                     {"dsccliente", customer == 5 ? "ROSSI SNC" : "VERDI SPA"}, {"codsede", site},
                     {"dscsede", site ? QStringLiteral("SEDE %1").arg(site) : QString()}, {"regis", ""},
                     {"commesso", 0}, {"tipodoc", "DDTVEN"}, {"codlis", "01"}, {"flagfa", state}, {"agente", 2},
                     {"codpagamento", 3}});
  }
  // An item line: its total is quantity x price, as priced on the note.
  void addLine(int32_t note, int bns, const QString& item, double quantity, double price,
               const QString& vat = QStringLiteral("04"), const QString& state = QStringLiteral("V"),
               const QString& series = kSeries) {
    addRow("bolmo", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", note}, {"codtipdoc", series}, {"bns", bns},
                     {"tipmov", "AR"}, {"articoli", item.leftJustified(15)}, {"descrizione", "RIGA " + item},
                     {"unitam", "PZ"}, {"quantita", quantity}, {"prezzo", price}, {"totrig", quantity * price},
                     {"iva", vat}, {"bflag1", state}, {"sconto", 0.0}, {"sconto2", 5.0}, {"colli", 1.0},
                     {"lotto", "L" + QString::number(note)}, {"costof", 0.5}, {"codafo", "123"}});
  }
  void addTextLine(int32_t note, int bns, const QString& text, const QString& series = kSeries) {
    addRow("bolmo", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", note}, {"codtipdoc", series}, {"bns", bns},
                     {"tipmov", "NO"}, {"articoli", QString(15, u' ')}, {"descrizione", text}, {"unitam", "  "}});
  }

  sales::DeferredRunResult run(const sales::DeferredRunRequest& r, const RunStepReport& progress = {}) {
    return sales::runDeferredInvoicing(data, r, progress);
  }

  QString noteState(int32_t number, const QString& series = kSeries) {
    return value("SELECT flagfa FROM bolte WHERE numero = ? AND codtipdoc = ?", {number, series}).toString();
  }
  int invoiceCount() { return count("SELECT COUNT(*) FROM fatte"); }
  QString lineText(int32_t number, int bns, const QString& field) { return lineField(number, bns, field).toString(); }
  std::string lineMoney(int32_t number, int bns, const QString& field) {
    return money(Currency::fromVariant(lineField(number, bns, field)));
  }

  // Every row of the tables a run writes, as text: equal snapshots mean
  // nothing changed.
  QStringList snapshot() { return tableRows(data, {"bolte", "bolmo", "fatte", "fatmo", "numeri"}); }
};

}  // namespace orva::test
