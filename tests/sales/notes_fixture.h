/*
 * Gives the delivery-note tests a seeded company database and short helpers to fill and read it.
 * SetUp stores document types, counters, VAT codes, customers, a price list, items and barcodes; a
 * derived fixture that adds its own rows has to call it first. Tests then add orders or build note
 * requests for the code under test, and read the outcome back through value, count, stockOf and
 * lastNumber. All of it works on the one database held by the application fixture, so each helper
 * sees what the others wrote.
 */
#pragma once

#include <gtest/gtest.h>

#include <QVariantMap>

#include "app/FormCatalog.h"
#include "documents/Numbering.h"
#include "app/company/StandardDocumentTypes.h"
#include "app/company/YearCounters.h"
#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sales/deliverynotes/NoteLineWrite.h"
#include "support/AppFixture.h"
#include "support/Money.h"

namespace orva::test {

// A company with delivery-note types and counters, two customers, VAT codes,
// a price list and stocked items with barcodes.
class NotesFixture : public ::testing::Test {
 protected:
  static constexpr int kCompany = 1;
  static constexpr int kYear = 2012;
  static inline const QString kSeries = QStringLiteral("BA");

  AppFixture app;
  // Must stay declared after app: members are initialised in declaration order, and this reference
  // comes from a call on app.
  db::Database& data = app.withDataDb();

  void SetUp() override {
    ASSERT_TRUE(app::seedStandardDocumentTypes(data));
    // Creates counters for kYear alone, so a note of another year, such as 2031, finds none.
    ASSERT_TRUE(app::createYearCounters(data, kCompany, kYear));
    addRow("aliquote", {{"codali", "22"}, {"perce", 22.0}, {"dscaliquo", "IVA 22%"}});
    addRow("aliquote", {{"codali", "04"}, {"perce", 4.0}, {"dscaliquo", "IVA 4%"}});
    addRow("clienti", {{"codcliente", 5}, {"dsccliente", "ROSSI SNC"}, {"codlis", "01"}, {"agente", 2},
                       {"codpagamento", 3}, {"codpagamento2", 4}, {"sconto", 5}, {"stato", "A"}});
    // Unlike customer 5, this one has no agent, payment terms or discount.
    addRow("clienti", {{"codcliente", 6}, {"dsccliente", "VERDI SPA"}, {"codlis", "01"}, {"stato", "A"}});
    addRow("listini", {{"codlis", "01"}, {"dsclistino", "LISTINO BASE"}});
    addItem("A", "PASTA", "04", 0.60, 0.55, "N");
    // The only item marked perishable (S), which the tests of notes split by perishability depend
    // on.
    addItem("B", "LATTE", "04", 0.80, 0.80, "S");
    addItem("C", "DETERSIVO", "22", 1.20, 1.10, "N");
    // Item A has two barcodes, so the tests can tell the stock of one barcode from that of the
    // whole item.
    addBarcode("8000000000017", "A", "ROSSO", "M");
    addBarcode("8000000000024", "A", "BLU", "L");
    addBarcode("8000000000031", "B");
    addBarcode("8000000000048", "C");
    addRow("listi01", {{"codlis", "01"}, {"codart", "A"}, {"desart", "PASTA DI SEMOLA"}, {"przart", 1.10},
                       {"ivart", "04"}, {"umart", "PZ"}});
  }

  // Columns left out of the map are not set at all, which is how the tests leave fields unfilled.
  // A failed update ends only this helper, so the message names the table to make the later
  // failures understandable.
  void addRow(const char* table, const QVariantMap& row) {
    auto rs = db::Recordset::table(data, QString::fromLatin1(table), QString());
    rs.addNew();
    for (auto it = row.cbegin(); it != row.cend(); ++it) rs.setField(it.key(), it.value());
    ASSERT_TRUE(rs.update()) << table << ": " << rs.lastError().toStdString();
  }
  void addItem(const QString& code, const QString& name, const QString& vat, double cost, double average,
               const QString& perishable) {
    // Each item starts with 100 in stock and none sold; the expected figures in the tests are
    // counted from there, for example 97 after selling 3.
    addRow("articoli", {{"codart", code}, {"desart", name}, {"ivart", vat}, {"umart", "PZ"}, {"cofart", cost},
                        {"cosmp", average}, {"qgia", 100.0}, {"qven", 0.0}, {"tipges", "M"}, {"dep", perishable}});
  }
  void addBarcode(const QString& ean, const QString& item, const QString& model = {}, const QString& size = {}) {
    // A barcode starts at 50 independently of its item's 100, so a single sale of 2 shows as 48
    // here and 98 on the item.
    addRow("codean", {{"eanare", ean}, {"codare", item}, {"colare", model}, {"tagliare", size}, {"egia", 50.0},
                      {"even", 0.0}});
  }

  // A customer order of customer 5 and its lines.
  void addOrder(int32_t number, const QVariant& terms) {
    // The terms come as a QVariant so that a test can store NULL for an order without any. The
    // order begins in state L, and a test can see from a change of flagfa that notes were made
    // from it.
    addRow("testa", {{"codutente", kCompany}, {"anno", kYear}, {"numero", number}, {"cliente", 5},
                     {"dsccliente", "ROSSI SNC"}, {"codsede", 0}, {"codlis", "01"}, {"agente", 2}, {"codtra", 1},
                     {"codpagamento", terms}, {"flagfa", "L"}, {"commesso", 0}});
  }
  void addOrderLine(int32_t order, int bns, const QString& item, const QVariant& ean, double quantity,
                    const QString& kind = QStringLiteral("AR")) {
    // The item code is padded to 15 characters here, while articoli holds it unpadded, so code
    // reading an order has to match "A" followed by 14 blanks with "A". The unit CF differs on
    // purpose of comparison from the item's PZ, showing which of the two a note took. The total
    // follows from the fixed price: 3 pieces at 2.0 give 6.0.
    addRow("movimenti", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", order}, {"bns", bns},
                         {"articoli", item.leftJustified(15)}, {"eanrig", ean}, {"quantita", quantity},
                         {"prezzo", 2.0}, {"totrig", 2.0 * quantity}, {"descrizione", "RIGA " + item},
                         {"unitam", "CF"}, {"tipmov", kind}, {"bflag1", "V"}, {"iva", "04"}});
  }

  // The orders two clerks make documents from at once, on payment terms 4:
  // order 3, pasta for ROSSI; order 4, detergent for VERDI.
  void addOrdersOfTwoCustomers() {
    addOrder(3, 4);
    addOrderLine(3, 1, "A", "8000000000017", 3);
    addOrderLine(3, 2, "A", "8000000000017", 1);
    addOrder(4, 4);
    addOrderLine(4, 1, "C", "8000000000048", 2);
    // addOrder writes customer 5 on each order, so order 4 is moved to customer 6 afterwards.
    ASSERT_TRUE(data.exec("UPDATE testa SET cliente = 6, dsccliente = 'VERDI SPA' WHERE numero = 4"));
  }

  // The working state the main menu leaves for the company and year, with
  // every form registered, for the form tests.
  void logIn() {
    WorkingState& ws = app.ws();
    ws.codsoc = kCompany;
    ws.dessoc = "ORVA DEMO SRL";
    ws.annolav = kYear;
    // The slots are filled from 1 to 50; index 0 is left as it is.
    for (int k = 1; k <= 50; ++k) ws.chiama[k] = " ";
    registerForms(app.ctx());
  }

  QVariant value(const QString& sql, const QVariantList& params = {}) { return data.scalar(sql, params); }
  std::string stockOf(const QString& item) {
    // Compared as text with four decimals, such as "94.0000", which avoids comparing
    // floating-point values.
    return money(Currency::fromVariant(value("SELECT qgia FROM articoli WHERE codart = ?", {item})));
  }
  std::string barcodeStock(const QString& ean) {
    return money(Currency::fromVariant(value("SELECT egia FROM codean WHERE eanare = ?", {ean})));
  }
  // Gives -1 when there is no counter, to keep that apart from a counter still at 0.
  int32_t lastNumber() { return documents::Numbering(data).lastNumber({kCompany, kSeries, kYear}).value_or(-1); }
  void setLastNumber(int32_t n) {
    // Changes an existing counter row and creates none, so createYearCounters has to have run for
    // this company and year.
    ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = ? WHERE codutente = ? AND tipo = ? AND anno = ?",
                          {n, kCompany, kSeries, kYear}));
  }
  documents::DocumentKey note(int32_t number) const { return {kCompany, kYear, number, kSeries}; }
  // A line typed into note `number` (a note of customer 5 still to invoice),
  // dated 10/03/2012, at VAT "04", of a stock-moving type; `takenBack` the
  // line taken back from the grid.
  sales::NoteLineRequest noteLineRequest(int32_t number, const QString& item, const QString& ean,
                                         const QString& quantity, const QString& price, int takenBack = 0) const {
    sales::NoteLineRequest r;
    r.header.key = note(number);
    // As the entry holds it: under its number once stored, new before.
    r.header.heldNumber =
        documents::DocumentStore(data, documents::kDeliveryNotes).headerExists(note(number)) ? number : 0;
    r.header.state = QStringLiteral("B");
    // The customer is given twice, here for the stored header and below for the line, and both
    // name customer 5.
    r.header.fields.set(QStringLiteral("cliente"), 5);
    r.takenBack = takenBack;
    r.entry.item = item;
    r.entry.ean = ean;
    r.entry.description = QStringLiteral("RIGA");
    r.entry.quantity = quantity;
    r.entry.price = price;
    r.entry.vat = QStringLiteral("04");
    r.customer = 5;
    r.dateText = QStringLiteral("10/03/2012");
    r.stockSwitch = QStringLiteral("SI");
    return r;
  }
  int count(const QString& sql, const QVariantList& params = {}) { return value(sql, params).toInt(); }
};

}  // namespace orva::test
