#pragma once

#include <QStringList>

#include <QComboBox>

#include "app/FormCatalog.h"
#include "sales/notes_fixture.h"
#include "sales/routes/RouteTable.h"
#include "sales/routes/creaord.h"
#include "support/UserKeys.h"

namespace orva::test {

// The delivery-note company with two routes: agents 1 and 2, each also a
// carrier with an invoice type (FATTIMM, series FA) and a delivery-note
// type (DDTVEN, series BA). Customers and sites are added by each test.
class RoutesFixture : public NotesFixture {
 protected:
  static constexpr int32_t kRoute = 1;
  static constexpr int32_t kOtherRoute = 2;
  static inline const QString kInvoiceSeries = QStringLiteral("FA");

  void SetUp() override {
    NotesFixture::SetUp();
    // The customers of the notes' company belong to no route.
    ASSERT_TRUE(data.exec("DELETE FROM clienti"));
    for (int32_t agent : {kRoute, kOtherRoute}) {
      addRow("agenti", {{"codage", agent}, {"dscagente", QStringLiteral("AGENTE %1").arg(agent)}});
      addRow("trasportatori", {{"codtra", agent}, {"dsctraspo", QStringLiteral("AGENTE %1").arg(agent)},
                               {"tipdocfa", QString("FATTIMM").leftJustified(13)},
                               {"tipdocbo", QString("DDTVEN").leftJustified(13)}});
    }
  }

  // An active customer of `route` at `sequence` (Null when negative).
  void addCustomer(int32_t code, const QString& name, int32_t route, int sequence, const QString& kind = "F",
                   const QString& state = "A") {
    addRow("clienti", {{"codcliente", code}, {"dsccliente", name}, {"agente", route},
                       {"sgiro", sequence < 0 ? QVariant() : QVariant(sequence)}, {"bofa", kind}, {"stato", state},
                       {"indirizzo", QStringLiteral("VIA %1").arg(code)}, {"telefono1", QStringLiteral("TEL %1").arg(code)},
                       {"codlis", "01"}, {"codpagamento", 3}});
  }
  void addSite(int32_t customer, int site, int32_t route, const QString& sequence, const QString& name = {}) {
    addRow("sedi", {{"codcliente", customer}, {"codsed", site}, {"agente", route}, {"sgiros", sequence},
                    {"desede", name.isEmpty() ? QStringLiteral("SEDE %1/%2").arg(customer).arg(site) : name},
                    {"telefono1", QStringLiteral("SEDETEL %1").arg(site)}});
  }
  // An item row under the stop (customer, site) of `route`.
  void addItemRow(int32_t route, int32_t customer, int site, const QString& item, double quantity, double price,
                  const QVariant& sold = QVariant()) {
    const int ns = value("SELECT COALESCE(MAX(ns), 0) + 1 FROM sgiro WHERE agente = ? AND codcliente = ? AND codsede = ?",
                         {route, customer, site})
                       .toInt();
    const QVariant sequence =
        value("SELECT sgiro FROM sgiro WHERE agente = ? AND codcliente = ? AND codsede = ? AND stampa = 'S'",
              {route, customer, site});
    addRow("sgiro", {{"agente", route}, {"codcliente", customer}, {"codsede", site}, {"sgiro", sequence},
                     {"stampa", " "}, {"ns", ns}, {"articoli", item.leftJustified(15)}, {"descrizione", "DESCR " + item},
                     {"quantita", quantity}, {"prezzo", price}, {"diff", sold}});
  }
  void build(int32_t route = kRoute) { ASSERT_TRUE(sales::buildRouteStops(data, route)); }

  // The company's working state as the log-in leaves it, and the route forms.
  void logIn(const char* companyName) {
    WorkingState& ws = app.ws();
    ws.codsoc = kCompany;
    ws.annolav = kYear;
    ws.dessoc = companyName;
    sales::registerRouteForms(app.ctx());
  }
  // The route form opened and `route` chosen in its list.
  sales::creaord* openRouteForm(int32_t route = kRoute) {
    // What the fixture wrote was told before the clerk opens the window.
    test::afterTheAction();
    auto* form = dynamic_cast<sales::creaord*>(app.ctx().forms().show("creaord"));
    if (!form) return nullptr;
    for (int r = 0; r < form->DBCombo1->count(); ++r)
      if (form->DBCombo1->itemData(r).toInt() == route) form->chooseRoute(r);
    return form;
  }

  // The stop rows of a route in grid order: "customer/site@sequence".
  QStringList stops(int32_t route = kRoute) {
    QStringList out;
    auto rs = db::Recordset::query(data,
                                   "SELECT codcliente, codsede, sgiro FROM sgiro WHERE agente = ? AND stampa = 'S' "
                                   "ORDER BY sgiro, codcliente, ns, rowid",
                                   {route});
    for (; !rs.eof(); rs.moveNext())
      out << QStringLiteral("%1/%2@%3")
                 .arg(rs.number("codcliente"))
                 .arg(rs.number("codsede"))
                 .arg(rs.isNull("sgiro") ? QStringLiteral("-") : QString::number(rs.number("sgiro")));
    return out;
  }
  int routeRows(int32_t route) { return count("SELECT COUNT(*) FROM sgiro WHERE agente = ?", {route}); }
  qlonglong rowIdOf(int32_t route, int32_t customer, const QString& item) {
    return value("SELECT rowid FROM sgiro WHERE agente = ? AND codcliente = ? AND articoli = ? ORDER BY rowid",
                 {route, customer, item})
        .toLongLong();
  }
  qlonglong stopRowId(int32_t route, int32_t customer, int site = 0) {
    return value("SELECT rowid FROM sgiro WHERE agente = ? AND codcliente = ? AND codsede = ? AND stampa = 'S'",
                 {route, customer, site})
        .toLongLong();
  }
};

}  // namespace orva::test
