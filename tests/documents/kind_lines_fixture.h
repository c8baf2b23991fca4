#pragma once

#include "purchase/returns/ReturnDocument.h"
#include "sales/creditnotes/CreditNoteLineWrite.h"
#include "sales/invoices_fixture.h"
#include "sales/orders/OrderLineWrite.h"

namespace orva::test {

// The invoices' company with supplier 7 and the credit notes' counter at
// 10, and a line each kind's entry writes as it stands: the tables of
// refusals change one box of it.
class KindLinesFixture : public InvoicesFixture {
 protected:
  void SetUp() override {
    InvoicesFixture::SetUp();
    addRow("fornitori", {{"codfornitore", 7}, {"dscfornitore", "FORNITORE"}, {"stato", "A"}, {"codpagamento", 9}});
    setCounter(kCreditSeries, 10);
  }

  // Item A returned by customer 5 on credit note 11, by its barcode, at VAT "04".
  sales::CreditNoteLineRequest creditNoteLine(const QString& quantity, const QString& price) const {
    sales::CreditNoteLineRequest r;
    r.header.key = creditNote(11);
    r.header.heldNumber = 11;
    r.header.dateText = QStringLiteral("15/03/2012");
    r.header.customer = 5;
    r.header.customerName = QStringLiteral("ROSSI SNC");
    r.header.documentType = QStringLiteral("NCREDCLI");
    r.entry = {QStringLiteral("A"), QStringLiteral("8000000000017"), QStringLiteral("RESO"), quantity,
               QStringLiteral("PZ"), price, QStringLiteral("04")};
    return r;
  }

  // Item A on a new order of customer 5, at VAT "04", a sale.
  sales::OrderLineRequest orderLine(const QString& quantity, const QString& price) const {
    sales::OrderLineRequest r;
    r.header.key = {kCompany, kYear, 0, QStringLiteral("OC")};
    r.header.fields.set(QStringLiteral("cliente"), 5)
        .set(QStringLiteral("dsccliente"), QStringLiteral("ROSSI SNC"))
        .set(QStringLiteral("dataor"), QDate(2012, 4, 15));
    r.entry = {QStringLiteral("A"), QString(), QStringLiteral("ARTICOLO A"), QStringLiteral("PZ"), QString(),
               QString(), quantity, price, QString(), QString(), QStringLiteral("04"), QStringLiteral("V")};
    r.customer = 5;
    r.dateText = QStringLiteral("15/04/2012");
    return r;
  }

  // Item A sent back to supplier 7 on return 12, by its barcode, at VAT "04".
  purchase::ReturnLineRequest returnLine() const {
    purchase::ReturnLineRequest r;
    r.header.key = {kCompany, kYear, 12, QStringLiteral("BR")};
    r.header.dateText = QStringLiteral("20/04/2012");
    r.header.supplier = 7;
    r.header.supplierName = QStringLiteral("FORNITORE");
    r.header.documentType = QStringLiteral("DDTRESFOR");
    r.entry = {QStringLiteral("A"), QStringLiteral("8000000000017"), QStringLiteral("RIGA A"), QStringLiteral("2"),
               QStringLiteral("1,50"), QString(), QStringLiteral("04"), QStringLiteral("PZ")};
    return r;
  }
};

}  // namespace orva::test
