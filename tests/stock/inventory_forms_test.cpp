#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "app/Context.h"
#include "app/FormCatalog.h"
#include "stock/InventoryForms.h"
#include "stock/InventoryStock.h"
#include "stock/WholeInventory.h"
#include "stock/InventoryFixture.h"

namespace orva::stock {
namespace {

class InventoryFormsTest : public test_support::InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    add("tipodoc", {{"coddoc", "INVENTARIO"}, {"dscdoc", "INVENTARIO"}, {"numeratore", "IV"}});
    add("gruppi", {{"codgru", 1}, {"dscgruppo", "ALIMENTARI"}});
    add("gruppi", {{"codgru", 2}, {"dscgruppo", "BEVANDE"}});
    add("articoli", {{"codart", "A1"}, {"desart", "ACQUA"}, {"tipges", "M"}, {"codgru", 2}, {"ivart", "10"}});
    add("articoli", {{"codart", "P1"}, {"desart", "PASTA"}, {"tipges", "M"}, {"codgru", 1}, {"ivart", "10"}});
    WorkingState& ws = app.ws();
    ws.codsoc = 1;
    ws.annolav = 2012;
    ws.numsel = "IV";
    ws.docsel = "INVENTARIO";
    registerForms(app.ctx());
  }
  void TearDown() override { app.ctx().forms().closeAll(); }
  template <class F>
  F* show(const QString& name) {
    return dynamic_cast<F*>(app.ctx().forms().show(name));
  }
};

TEST_F(InventoryFormsTest, TheListOpensEachInventoryInTheFormOfItsKind) {
  ASSERT_EQ(saveInventoryHeader(data, header(3)), InventorySave::Created);
  ASSERT_EQ(createWholeInventory(data, header(4, kWholeInventory), 0).lines.added, 2);
  for (const auto& [row, form] : {std::pair{0, "inv02"}, std::pair{1, "inv02a"}}) {
    auto* list = show<inv01>(QStringLiteral("inv01"));
    ASSERT_NE(list, nullptr);
    list->flex1->setCurrentIndex(list->flex1->model()->index(row, 1));
    list->openChosen();
    auto* entry = app.ctx().forms().findAs<InventoryEntryForm>(QString::fromLatin1(form));
    ASSERT_NE(entry, nullptr) << form;
    EXPECT_EQ(entry->numerw->text(), QString::number(3 + row)) << form;
    app.ctx().forms().closeAll();
  }
  // The whole inventory kept its kind.
  EXPECT_EQ(value("SELECT cliente FROM invte WHERE numero = 4").toInt(), 2);
}

TEST_F(InventoryFormsTest, TheGroupChooserAddsTheGroupChosenInItNeverOneLeftInTheWorkingState) {
  app.ws().grusel = 1;  // left by the front form
  app.ws().nrdoc = 12;
  auto* entry = show<InventoryEntryForm>(QStringLiteral("inv02a"));
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(value("SELECT group_concat(trim(articoli)) FROM invmo").toString(), QStringLiteral("P1"));
  auto* chooser = show<gru01>(QStringLiteral("gru01"));
  chooser->DBCombo2->setCurrentIndex(chooser->DBCombo2->findText(QStringLiteral("BEVANDE")));
  app.ws().grusel = 1;
  chooser->conferma();
  EXPECT_EQ(value("SELECT group_concat(trim(articoli)) FROM (SELECT articoli FROM invmo ORDER BY bns)").toString(),
            QStringLiteral("P1,A1"));
  EXPECT_EQ(entry->findChild<QTableView*>(QStringLiteral("DBGrid1"))->model()->rowCount(), 2);
}

}  // namespace
}  // namespace orva::stock
