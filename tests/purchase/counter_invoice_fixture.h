#pragma once

#include "purchase/receipts_fixture.h"

namespace orva::test {

// Counter-invoices of supplier 7 on the receipts' company: the series "AF"
// of "FATTACQIMM" (which moves stock) and rows written as the forms leave
// them.
class CounterInvoiceFixture : public ReceiptsFixture {
 protected:
  static inline const QString kInvoiceSeries = QStringLiteral("AF");

  documents::DocumentKey invoiceKey(int32_t number) const { return {kCompany, kYear, number, kInvoiceSeries}; }

  void addInvoice(int32_t number, const QVariant& fl1ts = QVariant(), const QVariant& datafa = QVariant()) {
    addRow("testaof", {{"codutente", kCompany}, {"anno", kYear}, {"numero", number}, {"codfor", 7},
                       {"dscfornitore", "FORNITURE ALIMENTARI"}, {"dataor", QDate(2012, 4, 20)},
                       {"tipodoc", "FATTACQIMM   "}, {"fl1ts", fl1ts}, {"datafa", datafa}});
  }
  // A line as the editor or the import stores it; `note` the note it came
  // from (its number), 0 for none.
  void addInvoiceLine(int32_t number, int bns, const QString& item, double ordered, double received, double cost,
                      double total, const QString& vat, const QString& goods = QString(), int32_t note = 0) {
    QVariantMap row{{"codutente", kCompany}, {"bannoc", kYear}, {"bnumer", number}, {"bns", bns},
                    {"articoli", item.leftJustified(15)}, {"eanrig", ""}, {"quantita", ordered},
                    {"quanci", received}, {"costof", cost}, {"costob", cost}, {"totrig", total}, {"iva", vat},
                    {"bflag2", goods}, {"tipmov", item.startsWith(u' ') ? "NO" : "AR"}, {"descrizione", item}};
    if (note != 0) {
      row.insert("numbol", note);
      row.insert("annobo", kYear);
    }
    addRow("ordinif", row);
  }
  void setInvoiceCounter(int32_t n) {
    ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = ? WHERE codutente = ? AND tipo = ? AND anno = ?",
                          {n, kCompany, kInvoiceSeries, kYear}));
  }
  int32_t invoiceCounter() {
    return documents::Numbering(data).lastNumber({kCompany, kInvoiceSeries, kYear}).value_or(-1);
  }
  QVariant invoiceField(int32_t number, const QString& field) {
    return value(QStringLiteral("SELECT %1 FROM testaof WHERE numero = ?").arg(field), {number});
  }
  // Everything a refused or failed action must leave as it was.
  QString fileState() {
    QStringList parts;
    for (const char* q : {"SELECT COUNT(*) FROM testaof", "SELECT COUNT(*) FROM ordinif",
                          "SELECT group_concat(coalesce(fl1ts,'-') || fl2ts || coalesce(fl3ts,'-') || "
                          "coalesce(selezione,'-') || coalesce(numfa,'-'), ',') FROM testao",
                          "SELECT group_concat(coalesce(fl1ts,'-') || coalesce(totale,'-') || coalesce(numfa,'-'), ',') "
                          "FROM testaof",
                          "SELECT group_concat(codlis || przart, ',') FROM listi01"})
      parts << value(QString::fromLatin1(q)).toString();
    parts << QString::number(invoiceCounter()) << itemState("A") << itemState("B");
    return parts.join(u'|');
  }
};

}  // namespace orva::test
