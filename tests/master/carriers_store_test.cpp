/*
 * Calls the carrier store's functions straight on a database, with no form between: proposing a
 * code, saving, reading back and deleting. Rows come from addCarrier or saveCarrier, and the
 * outcome is checked through readCarrier, a row count or the CarrierDeletion value returned.
 */
#include <gtest/gtest.h>

#include "master/carriers/CarrierStore.h"
#include "suppliers_fixture.h"

namespace orva::test::supplier_tests {
namespace {

using master::CarrierDeletion;

class CarrierStoreTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture object for each test; data is null until this has run.
  void SetUp() override { data = &fx.withDataDb(); }
  AppFixture fx;
  db::Database* data = nullptr;
};

TEST_F(CarrierStoreTest, NewCodeIsTheHighestPlusOne) {
  EXPECT_EQ(master::nextCarrierCode(*data), 1);
  // The gap from 3 to 6 is not filled: 7 + 1 = 8.
  for (int code : {1, 2, 7}) addCarrier(*data, {code, "T"});
  EXPECT_EQ(master::nextCarrierCode(*data), 8);
  // A freed code comes back only when it was the highest.
  ASSERT_EQ(master::deleteCarrier(*data, 7), CarrierDeletion::Deleted);
  EXPECT_EQ(master::nextCarrierCode(*data), 3);
  ASSERT_EQ(master::deleteCarrier(*data, 1), CarrierDeletion::Deleted);
  // Code 1 is free now, yet 2 is still the highest, so the proposal stays 3.
  EXPECT_EQ(master::nextCarrierCode(*data), 3);
}

TEST_F(CarrierStoreTest, SavedCarrierReadsBackWithPaddedTypesAndItsPhones) {
  master::CarrierRecord c;
  c.codtra = 4;
  // Five characters too many: the name is cut to 45, not refused.
  c.dsctraspo = QString(50, u'X');
  c.targa = "FG 218 KT";
  c.indirizzo = "Via dell'Industria, 40";
  c.tipdocbo = "DDTVEN";
  c.tipdocfa = "";
  c.codclitra = 12;
  c.telefono1 = "02 99043310";
  c.telefono2 = "339 1234567";
  c.fax = "02 99043311";
  c.email = "ufficio@trasporti.example";
  ASSERT_TRUE(master::saveCarrier(*data, c));

  const auto back = master::readCarrier(*data, 4);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->dsctraspo, QString(45, u'X'));
  EXPECT_EQ(back->indirizzo, "Via dell'Industria, 40");
  // Types come back padded to 13 characters: six letters and seven blanks here, 13 blanks for the
  // empty one, so a comparison with the bare text fails.
  EXPECT_EQ(back->tipdocbo, "DDTVEN       ");
  EXPECT_EQ(back->tipdocfa, QString(13, u' '));
  EXPECT_EQ(back->codclitra, 12);
  EXPECT_EQ(back->telefono2, "339 1234567");
  EXPECT_EQ(back->fax, "02 99043311");
  EXPECT_EQ(back->email, "ufficio@trasporti.example");

  // Saving again rewrites the same row.
  c.dsctraspo = "TRASPORTI ROSSI";
  ASSERT_TRUE(master::saveCarrier(*data, c));
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM trasportatori"), 1);
  EXPECT_EQ(master::readCarrier(*data, 4)->dsctraspo, "TRASPORTI ROSSI");
  EXPECT_FALSE(master::readCarrier(*data, 5));
}

TEST_F(CarrierStoreTest, ACarrierNamedByDocumentsIsKept) {
  addCarrier(*data, {1, "BIANCHI"});
  addCarrier(*data, {2, "FERRARI"});
  // Document tables kept by other parts of the program, as they will be.
  ASSERT_TRUE(data->exec("CREATE TABLE IF NOT EXISTS fatte (codutente INTEGER, anno INTEGER, numero INTEGER, codtra INTEGER)"));
  ASSERT_TRUE(data->exec("INSERT INTO fatte (codutente, anno, numero, codtra) VALUES (1, 2012, 5, 2)"));
  // A table of the same name without the carrier's column names nobody.
  ASSERT_TRUE(data->exec("CREATE TABLE IF NOT EXISTS bolte (codutente INTEGER, numero INTEGER)"));

  // The refusal leaves the row in place, as the read after it shows.
  EXPECT_EQ(master::deleteCarrier(*data, 2), CarrierDeletion::InUse);
  EXPECT_TRUE(master::readCarrier(*data, 2));
  EXPECT_EQ(master::deleteCarrier(*data, 1), CarrierDeletion::Deleted);
  EXPECT_FALSE(master::readCarrier(*data, 1));
  // A second deletion finds no row and answers Missing, not Deleted.
  EXPECT_EQ(master::deleteCarrier(*data, 1), CarrierDeletion::Missing);
}

}  // namespace
}  // namespace orva::test::supplier_tests
