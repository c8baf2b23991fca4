#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QVariantMap>

#include "app/FormCatalog.h"
#include "app/company/StandardDocumentTypes.h"
#include "app/company/YearCounters.h"
#include "documentforms/DocumentListForm.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/orders/SupplierOrderOpening.h"
#include "support/AppFixture.h"
#include "support/StandInForm.h"
#include "support/StandInPrintForm.h"

namespace orva::test {

// The order entries' stand-in: it keeps the opening it was handed.
class OrderEntryStandIn : public StandInForm, public purchase::SupplierOrderEntryTarget {
 public:
  using StandInForm::StandInForm;
  // Only remembers the opening; the tests compare its order, year and return target with the row
  // that was chosen.
  void openOn(const purchase::SupplierOrderOpening& opening) override { handed = opening; }
  // Compares the whole opening, so another order, year or return target counts as a different one.
  bool isOn(const purchase::SupplierOrderOpening& opening) const override { return handed == opening; }
  purchase::SupplierOrderOpening handed;
};

// A company with the standard document types and this year's counters, two
// suppliers, the supplier documents' selections and lists registered with
// the supplier look-up, and stand-ins for the forms they open: the order
// forms, the delivery-note and counter-invoice forms, the order print.
class SupplierListsFixture : public ::testing::Test {
 protected:
  static constexpr int kCompany = 1;
  static constexpr int kYear = 2012;

  // Must stay declared before data: members are initialised in declaration order, and data is a
  // reference obtained from app.
  AppFixture app;
  db::Database& data = app.withDataDb();

  void SetUp() override {
    WorkingState& ws = app.ws();
    ws.codsoc = kCompany;
    ws.annolav = kYear;
    ws.dessoc = "ORVA DEMO S.R.L.";
    // The layout decides which form an order opens in; tests of other layouts change it before
    // they open the list.
    ws.prgfat = "1";
    ASSERT_TRUE(app::seedStandardDocumentTypes(data));
    ASSERT_TRUE(app::createYearCounters(data, kCompany, kYear));
    addRow("utenti", {{"codutente", kCompany}, {"dscutente", "ORVA DEMO S.R.L."}});
    addRow("fornitori", {{"codfornitore", 10}, {"dscfornitore", "MOLINO ROSSI SPA"}, {"indirizzo", "VIA PO 3"},
                         {"cap", "10100"}, {"citta", "TORINO"}, {"stato", "A"}});
    addRow("fornitori", {{"codfornitore", 11}, {"dscfornitore", "CARTIERA D'ANGELO"}, {"indirizzo", "VIA ETNA 8"},
                         {"cap", "95100"}, {"citta", "CATANIA"}, {"stato", "A"}});
    purchase::registerSupplierListForms(app.ctx());
    master::registerSupplierForms(app.ctx());
    for (const char* form : {"ord02b", "ord11"}) standIn(QString::fromLatin1(form));
    for (const char* form : {"ord02", "vindo03"}) {
      const QString name = QString::fromLatin1(form);
      // The name is captured by copy because the factory runs when the form is shown, long after
      // this loop has ended.
      app.ctx().forms().registerForm(name, [this, name] { return new OrderEntryStandIn(app.ctx(), name); });
    }
    app.ctx().forms().registerForm("prt15", [this] { return new StandInPrintForm(app.ctx(), "prt15"); });
  }

  // Columns left out of the map are not set. The assertion leaves this function only: on a failed
  // insert the test is marked as failed, but the caller carries on.
  void addRow(const char* table, const QVariantMap& row) {
    auto rs = db::Recordset::table(data, QString::fromLatin1(table), QString());
    rs.addNew();
    for (auto it = row.cbegin(); it != row.cend(); ++it) rs.setField(it.key(), it.value());
    ASSERT_TRUE(rs.update()) << table << ": " << rs.lastError().toStdString();
  }

  // A supplier order as the order forms leave it, in the states given.
  struct Order {
    int32_t number;
    QDate date;
    const char* delivery = "O";   // fl2ts
    const char* invoicing = "N";  // fl3ts
    int supplier = 10;
    QVariant taxable = 100.0, vat = 22.0, total = 122.0;
    int year = kYear;
    int company = kCompany;
    const char* fulfilment = " ";  // fl1ts
    QDate noteDate;                // the supplier's delivery note recorded on it
    QString noteNumber;
  };
  void addOrder(const Order& o) {
    // The document type follows the delivery state: O gives ORDFOR, anything else DDTACQ. Any
    // supplier other than 10 gets the name of supplier 11. An invalid note date and an empty note
    // number are stored as null, but a number made of blanks is stored as it is.
    addRow("testao", {{"codutente", o.company}, {"anno", o.year}, {"numero", o.number}, {"dataor", o.date},
                      {"tipodoc", (*o.delivery == 'O' ? "ORDFOR" : "DDTACQ")}, {"codfor", o.supplier},
                      {"dscfornitore", o.supplier == 10 ? "MOLINO ROSSI SPA" : "CARTIERA D'ANGELO"},
                      {"fl1ts", o.fulfilment}, {"fl2ts", o.delivery}, {"fl3ts", o.invoicing},
                      {"datbol", o.noteDate.isValid() ? QVariant(o.noteDate) : QVariant()},
                      {"numbol", o.noteNumber.isEmpty() ? QVariant() : QVariant(o.noteNumber)},
                      {"totimp", o.taxable}, {"totiva", o.vat}, {"totale", o.total}});
  }

  void standIn(const QString& name) {
    app.ctx().forms().registerForm(name, [this, name] { return new StandInForm(app.ctx(), name); });
  }
  StandInPrintForm* printStandInOpen(const char* name) {
    return app.ctx().forms().findAs<StandInPrintForm>(QString::fromLatin1(name));
  }
  StandInForm* standInOpen(const char* name) { return app.ctx().forms().findAs<StandInForm>(QString::fromLatin1(name)); }
  OrderEntryStandIn* orderEntryOpen(const char* name) {
    return app.ctx().forms().findAs<OrderEntryStandIn>(QString::fromLatin1(name));
  }
  bool isOpen(const char* name) { return app.ctx().forms().isOpen(QString::fromLatin1(name)); }
  template <class F>
  F* open(const char* name) {
    // The cast gives null when the form shown under this name is of another type, so callers check
    // the result before using it.
    return dynamic_cast<F*>(app.ctx().forms().show(QString::fromLatin1(name)));
  }
  template <class F>
  F* find(const char* name) {
    return app.ctx().forms().findAs<F>(QString::fromLatin1(name));
  }

  // The numbers a list shows, in its order.
  static QList<int> listed(const DocumentGridForm* list) {
    QList<int> numbers;
    for (int r = 0; r < list->rows().rowCount(); ++r)
      numbers << gridValue(list->rows(), r, QStringLiteral("Numero")).toInt();
    return numbers;
  }
};

}  // namespace orva::test
