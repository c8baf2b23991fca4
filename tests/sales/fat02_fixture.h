#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

#include "app/FormCatalog.h"
#include "sales/creditnotes/fat04.h"
#include "sales/invoices/bol02a.h"
#include "sales/invoices/fat02.h"
#include "sales/invoices_fixture.h"
#include "support/StandInForm.h"
#include "support/UserKeys.h"

namespace orva::test {

// The invoice entry of company 1, year 2012, with every form registered,
// opened as the invoice selection (a new invoice) or the invoice list (an
// existing one) opens it.
class InvoiceEntryTest : public InvoicesFixture {
 protected:
  using fat02 = sales::fat02;

  void SetUp() override {
    InvoicesFixture::SetUp();
    WorkingState& ws = app.ws();
    ws.codsoc = kCompany;
    ws.dessoc = "ORVA DEMO SRL";
    ws.annolav = kYear;
    ws.statosel = " ";
    ws.dasel = " ";
    ws.ivabolli = "  ";
    ws.ivatrasp = "20";
    ws.prgfat = "1";
    for (int k = 1; k <= 50; ++k) ws.chiama[k] = " ";
    registerForms(app.ctx());
  }
  void TearDown() override { app.ctx().forms().closeAll(); }

  // Invoice `number` of series FA in 2012 of the company logged in to, as
  // its opener hands it.
  DocumentOpening invoiceOpening(int32_t number, const QString& type = QStringLiteral("FATTIMM")) {
    return {{app.ws().codsoc, kYear, number, kInvoiceSeries}, type};
  }
  fat02* openNew(const QString& type = QStringLiteral("FATTIMM")) {
    app.ws().dasel = "S";  // the selection opening a new invoice is gone back to when the entry is left
    return show(invoiceOpening(counter(kInvoiceSeries) + 1, type));
  }
  fat02* openExisting(int32_t number) { return show(invoiceOpening(number)); }
  fat02* show(const DocumentOpening& opening) {
    return app.ctx().forms().show<fat02>(QStringLiteral("fat02"), opening);
  }
  fat02* shown() { return app.ctx().forms().findAs<fat02>(QStringLiteral("fat02")); }
  bool isOpen(const char* form) { return app.ctx().forms().isOpen(QString::fromLatin1(form)); }

  static void press(QWidget* field, int key) { pressInForm(field, key); }
  static void enter(QLineEdit* box, const QString& text) { enterText(box, text); }
  // A line as users type it: item, lot, packages, quantity, price.
  static void typeLine(fat02* f, const QString& item, const QString& quantity, const QString& price = {}) {
    enter(f->codarw, item);
    enter(f->Lottow, QString());
    enter(f->colliw, QString());
    enter(f->quanw, quantity);
    if (!price.isNull()) f->prezzow->setText(price);
    press(f->prezzow, Qt::Key_Return);
  }
  QStringList texts() { return app.msgs().texts(); }
};

}  // namespace orva::test
