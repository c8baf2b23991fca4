#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>

#include "app/FormCatalog.h"
#include "sales/sheets/SheetBatch.h"
#include "sales/sheets/SheetBatchForms.h"
#include "sheets/sheets_fixture.h"

namespace orva::test {

// Two routes, 2 and 3, over the sheets' company. Route 2: customer 10
// (sequence 1), customer 5 (sequence 7) and the site 1 of customer 8
// (sequence 12); customer 7 of route 2 is suspended; customer 9 of route 2
// is served at its site of route 3, which has no sequence. Customer 6 has
// no route. Route 2 is also a carrier; route 3 is not.
class SheetBatchFixture : public SheetsFixture {
 protected:
  void SetUp() override {
    SheetsFixture::SetUp();
    WorkingState& ws = app.ws();
    ws.codsoc = kCompany;
    ws.annolav = kYear;
    ws.prgfat = "1";
    ASSERT_TRUE(data.exec("UPDATE clienti SET sgiro = 7 WHERE codcliente = 5"));
    addRow("clienti", {{"codcliente", 7}, {"dsccliente", "BIANCHI"}, {"agente", 2}, {"stato", "S"}});
    addRow("clienti", {{"codcliente", 8}, {"dsccliente", "NERI SRL"}, {"agente", 3}, {"stato", "A"},
                       {"codlis", "02"}, {"codpagamento", 9}});
    addRow("clienti", {{"codcliente", 9}, {"dsccliente", "GIALLI"}, {"agente", 2}, {"stato", "A"}, {"sgiro", 3}});
    addRow("clienti", {{"codcliente", 10}, {"dsccliente", "ROSA"}, {"agente", 2}, {"stato", "A"}, {"sgiro", 1}});
    addRow("sedi", {{"codcliente", 8}, {"codsed", 1}, {"desede", "NERI BAR"}, {"agente", 2}, {"sgiros", "12"}});
    addRow("sedi", {{"codcliente", 9}, {"codsed", 1}, {"desede", "GIALLI SPACCIO"}, {"agente", 3}});
    addRow("agenti", {{"codage", 2}, {"dscagente", "MARIO"}});
    addRow("agenti", {{"codage", 3}, {"dscagente", "LUIGI"}});
    addRow("trasportatori", {{"codtra", 2}, {"dsctraspo", "MARIO TRASPORTI"}, {"targa", "AB123CD"}});
    setCounter(kSheetSeries, 120);
  }

  sales::SheetBatchRequest march() const { return {kCompany, kYear, 3}; }
  std::vector<sales::MasterStop> route2() { return sales::selectSheetStops(data, 2); }
  int sheetCount(int company = kCompany) {
    return count("SELECT COUNT(*) FROM ddctes WHERE codutente = ?", {company});
  }
  // "customer/site" of each stop, in order.
  static QStringList stopNames(const std::vector<sales::MasterStop>& stops) {
    QStringList names;
    for (const sales::MasterStop& s : stops) names << QStringLiteral("%1/%2").arg(s.stop.customer).arg(s.stop.site);
    return names;
  }
  static QList<int32_t> numbers(const std::vector<documents::DocumentKey>& keys) {
    QList<int32_t> n;
    for (const documents::DocumentKey& k : keys) n << k.number;
    return n;
  }
};

}  // namespace orva::test
