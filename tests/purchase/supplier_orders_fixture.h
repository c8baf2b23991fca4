/*
 * Seeds a purchase scenario on top of the notes' company and gives tests short ways to add
 * supplier orders and read them back. SetUp lets the base make its rows first, since it then
 * changes some of them and adds suppliers and price lists beside them. Orders are left to the
 * tests: addOrder writes the head and addLine its rows, tied together by company, year and number.
 * The remaining helpers read single columns back, move the order counter, or capture the question
 * asked when the program closes.
 */
#pragma once

#include "app/FormCatalog.h"
#include "documents/SupplierOrders.h"
#include "platform/PlatformMessages.h"
#include "sales/notes_fixture.h"

namespace orva::test {

// The notes' company with the supplier-order counter of 2012 at 41, a
// supplier (7, agent 3, price list "F1", updating costs) with its list rows
// of items A and B, a suspended supplier (8), and the sale lists "01" (the
// reference, markup 30) and "02" (markup 0).
class SupplierOrdersFixture : public NotesFixture {
 protected:
  static inline const QString kOrderSeries = QStringLiteral("OF");

  void SetUp() override {
    NotesFixture::SetUp();
    ASSERT_TRUE(data.exec("UPDATE listini SET perce = 30, lisref = 'S' WHERE codlis = '01'"));
    addRow("listini", {{"codlis", "02"}, {"dsclistino", "LISTINO INGROSSO"}, {"perce", 0.0}, {"lisref", "N"}});
    addRow("fornitori", {{"codfornitore", 7}, {"dscfornitore", "FORNITURE ALIMENTARI DEL CENTRO ITALIA SRL"},
                         {"stato", "A"}, {"indirizzo", "VIA ROMA 1"}, {"cap", "00100"}, {"citta", "ROMA"},
                         {"piva", "01234567890"}, {"codlif", "F1"}, {"agefor", 3}, {"aggcosti", "S"}});
    addRow("fornitori", {{"codfornitore", 8}, {"dscfornitore", "FORNITORE SOSPESO"}, {"stato", "S"},
                         {"codlif", "F2"}, {"agefor", 4}});
    // The figures agree with each other: a list cost of 0.5 less the first discount of 10% gives
    // the 0.45 stored as cofart. Change one and the other has to follow.
    addRow("listi02", {{"codlis", "F1"}, {"codart", "A"}, {"dsclistino", "LISTINO FORNITORE"}, {"cobart", 0.5},
                       {"sc1art", 10.0}, {"sc2art", 0.0}, {"sc3art", 0.0}, {"cofart", 0.45}, {"Conan", 0.02}});
    ASSERT_TRUE(data.exec("UPDATE articoli SET imbart = 6, tipart = '1', desgru = 'PASTE', codafo = 'FA-1', "
                          "umart = 'CF' WHERE codart = 'A'"));
    setOrderCounter(41);
  }

  void setOrderCounter(int32_t n) {
    // This is an UPDATE, so the counter row for company, series and year must exist already. With
    // no such row the statement still succeeds and changes nothing; orderCounter then gives -1.
    ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = ? WHERE codutente = ? AND tipo = ? AND anno = ?",
                          {n, kCompany, kOrderSeries, kYear}));
  }
  int32_t orderCounter() {
    return documents::Numbering(data).lastNumber({kCompany, kOrderSeries, kYear}).value_or(-1);
  }
  documents::DocumentKey order(int32_t number) const { return {kCompany, kYear, number, kOrderSeries}; }

  // What the program's end asks while windows hold edits, answered No:
  // every window stays.
  QString askedOnLeavingTheProgram() {
    // Earlier messages are dropped so that the text returned belongs to this question, and the
    // answer is queued before closeAll asks for it.
    app.msgs().clear();
    app.msgs().answer(MsgAnswer::No);
    EXPECT_FALSE(app.ctx().forms().closeAll());
    return app.msgs().lastText();
  }
  // That question when the one window holding an edit is named `held`.
  static QString leavingQuestionNaming(const QString& held) {
    return kMsgUnsavedWindows.arg(held) + QStringLiteral("\n\n") + kMsgConfirmExit;
  }

  // An order of supplier 7 in the states given.
  void addOrder(int32_t number, const QString& fl1ts = QStringLiteral(" "), const QString& fl2ts = "O",
                const QString& type = QStringLiteral("ORDFOR")) {
    addRow("testao", {{"codutente", kCompany}, {"anno", kYear}, {"numero", number}, {"codfor", 7},
                      {"dscfornitore", "FORNITURE ALIMENTARI"}, {"dataor", QDate(2012, 4, 2)},
                      {"tipodoc", type}, {"fl1ts", fl1ts}, {"fl2ts", fl2ts}, {"fl3ts", "N"}, {"agente", 3},
                      {"codlis", "F1"}});
  }
  void addLine(int32_t number, int bns, const QString& item, double ordered, const QVariant& received,
               double cost, const QVariant& lot = QString()) {
    // The item code is padded to 15 characters. A code that starts with a space makes a "NO" row,
    // any other an "AR" row. Pieces follow the packing of 6 set on item A, so an order of 2 stores
    // colli 12. Discounts are zero, hence costof equals costob.
    addRow("ordini", {{"codutente", kCompany}, {"bannoc", kYear}, {"bnumer", number}, {"bns", bns},
                      {"articoli", item.leftJustified(15)}, {"eanrig", ""}, {"quantita", ordered},
                      {"quanci", received}, {"colli", ordered * 6}, {"collic", 0.0}, {"costob", cost},
                      {"sc1ord", 0.0}, {"sc2ord", 0.0}, {"sc3ord", 0.0}, {"conai", 0.0}, {"costof", cost},
                      {"totrig", 0.0}, {"tipmov", item.startsWith(u' ') ? "NO" : "AR"}, {"iva", "04"},
                      {"lotto", lot}});
  }
  QVariant lineField(int32_t number, int bns, const QString& field) {
    // The column name is spliced into the text because SQL parameters bind values, not names.
    // Company and year are not part of the condition, so a test should keep its order numbers
    // distinct.
    return value(QStringLiteral("SELECT %1 FROM ordini WHERE bnumer = ? AND bns = ?").arg(field), {number, bns});
  }
  QVariant orderField(int32_t number, const QString& field) {
    return value(QStringLiteral("SELECT %1 FROM testao WHERE numero = ?").arg(field), {number});
  }
};

}  // namespace orva::test
