#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <latch>
#include <thread>

#include "support/ClerksWriteWait.h"
#include "data/Schemas.h"
#include "documents/DocumentTypes.h"
#include "platform/db/Database.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/orders/SupplierOrderCopy.h"
#include "purchase/orders/SupplierOrderMessages.h"
#include "purchase/orders/vindo05.h"
#include "purchase/supplier_orders_fixture.h"
#include "sales/orders/ven02.h"
#include "support/UserKeys.h"

namespace orva::purchase {
namespace {

// "Creazione Ordine a Fornitore da Ordine Cliente", opened from the
// customer order's entry.
class CustomerOrderSupplyFormTest : public test::SupplierOrdersFixture {
 protected:
  void SetUp() override {
    SupplierOrdersFixture::SetUp();
    logIn();
    app.ws().prgfat = "4";
    addRow("testa", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 15}, {"cliente", 5},
                     {"dsccliente", "ROSSI SNC"}, {"codsede", 0}, {"dataor", QDate(2012, 3, 12)}, {"flagfa", "L"}});
    addRow("movimenti", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", 15}, {"bns", 1},
                         {"articoli", QStringLiteral("A").leftJustified(15)}, {"quantita", 2.0}, {"totrig", 100.0},
                         {"descrizione", "PASTA"}, {"tipmov", "AR"}, {"bflag1", "V"}, {"iva", "20"}});
  }
  void TearDown() override { app.ctx().forms().closeAll(); }

  // The customer order open in its entry form, as its list opens it, then
  // its supplier-order button.
  vindo05* openFromCustomerOrder() {
    auto* entry = app.ctx().forms().show<sales::ven02>(
        QStringLiteral("ven02"), DocumentOpening{{kCompany, kYear, 15, {}}, documents::doccode::kOrdCli});
    EXPECT_NE(entry, nullptr);
    if (!entry) return nullptr;
    EXPECT_TRUE(entry->Command12->isEnabled());
    test::click(entry->Command12);
    return app.ctx().forms().findAs<vindo05>(QStringLiteral("vindo05"));
  }
  void chooseSupplier(vindo05* f, const QString& name) {
    const int row = f->DBCombo3->findText(name, Qt::MatchStartsWith);
    ASSERT_GE(row, 0);
    f->DBCombo3->setCurrentIndex(row);
    f->supplierChosen(row);
  }
  bool isOpen(const char* form) { return app.ctx().forms().isOpen(QString::fromLatin1(form)); }
  // The second firm's archive, made where the copy looks for it.
  QString makeSecondArchive() {
    const QString path = app.root() + QStringLiteral("/quervan/dati.mdb");
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    db::Database::open(path, data::dataSchema()).reset();
    return path;
  }
  // A customer of agent 1's order turned into supplier order 42 before the
  // second archive was there: the copy is owed.
  void supplyOwingTheCopy() {
    ASSERT_TRUE(data.exec("UPDATE clienti SET agente = 1 WHERE codcliente = 5"));
    vindo05* f = openFromCustomerOrder();
    ASSERT_NE(f, nullptr);
    chooseSupplier(f, QStringLiteral("FORNITURE ALIMENTARI"));
    EXPECT_TRUE(f->creaOrdine());
    EXPECT_EQ(orderField(42, "dacopiare").toString(), "S");
  }
};

TEST_F(CustomerOrderSupplyFormTest, TheCustomerOrderBecomesASupplierOrderPricedFromTheList) {
  vindo05* f = openFromCustomerOrder();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->numbow->text(), "42");
  EXPECT_EQ(f->datbolw->text(), "30/04/2012");
  EXPECT_EQ(f->numordw->text(), "15");
  EXPECT_EQ(f->datordw->text(), "12/03/2012");
  EXPECT_EQ(f->totalew->text(), "120,00");
  EXPECT_FALSE(f->impmerw->isReadOnly()) << "the goods amount box is the counter-invoice window's, as its shell";
  test::enterText(f->sco1w, QStringLiteral("10"));
  test::enterText(f->sco2w, QStringLiteral("5"));
  EXPECT_EQ(f->impoRows[0]->text(), "85,50");
  EXPECT_EQ(f->impsRows[0]->text(), "17,10");
  EXPECT_EQ(f->totscw->text(), "14,50");
  EXPECT_EQ(f->totalew->text(), "102,60");

  f->creaOrdine();
  EXPECT_EQ(app.msgs().lastText(), kMsgNoSupplierChosen);
  chooseSupplier(f, QStringLiteral("FORNITORE SOSPESO"));
  ASSERT_TRUE(data.exec("UPDATE fornitori SET codlif = NULL WHERE codfornitore = 8"));
  chooseSupplier(f, QStringLiteral("FORNITORE SOSPESO"));
  f->creaOrdine();
  EXPECT_EQ(app.msgs().lastText(), kMsgSupplierWithoutList);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 0);

  chooseSupplier(f, QStringLiteral("FORNITURE ALIMENTARI"));
  EXPECT_TRUE(f->creaOrdine());
  EXPECT_EQ(app.msgs().lastText(), kMsgSupplyMade);
  EXPECT_EQ(orderField(42, "codfor").toInt(), 7);
  EXPECT_EQ(test::money(Currency::fromVariant(orderField(42, "totale"))), "102.6000");
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(42, 2, "totrig"))), "0.9000");
  EXPECT_EQ(orderCounter(), 42);
  EXPECT_FALSE(isOpen("vindo05"));
  EXPECT_FALSE(isOpen("ven02"));
}

TEST_F(CustomerOrderSupplyFormTest, AnOrderAlreadySuppliedIsRefusedBeforeAnythingIsWritten) {
  ASSERT_TRUE(data.exec("UPDATE testa SET fl1ts = 'E' WHERE numero = 15"));
  vindo05* f = openFromCustomerOrder();
  ASSERT_NE(f, nullptr);
  chooseSupplier(f, QStringLiteral("FORNITURE ALIMENTARI"));
  EXPECT_FALSE(f->creaOrdine());
  EXPECT_EQ(app.msgs().lastText(), kMsgOrderAlreadyFulfilled);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 0);
  EXPECT_TRUE(isOpen("vindo05"));
}

// The copy a customer of agent 1's order owes the second firm: its failure
// said, the order standing and still owing it; the customer order opened
// again makes it on "Crea Ordine", once.
TEST_F(CustomerOrderSupplyFormTest, ForAnAgentOneCustomerTheCopyIsMadeOrStaysOwedAndIsMadeAgain) {
  supplyOwingTheCopy();
  // No second archive: said, and the order stands.
  const QStringList said = app.msgs().texts();
  ASSERT_GE(said.size(), 2);
  EXPECT_TRUE(said[said.size() - 2].contains(QStringLiteral("non disponibile")));
  EXPECT_TRUE(said[said.size() - 2].endsWith(kMsgCopyStillOwed));
  EXPECT_EQ(said.last(), kMsgSupplyMade);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao WHERE numero = 42"), 1);

  // With the archive in place, the customer order opened again makes the copy.
  const QString secondPath = makeSecondArchive();
  vindo05* f = openFromCustomerOrder();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->creaOrdine());
  EXPECT_EQ(app.msgs().lastText(), kMsgCopyMade.arg(kSecondFirmArchive).arg(42).arg(kYear));
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 1) << "no second supplier order";
  EXPECT_TRUE(orderField(42, "dacopiare").toString().trimmed().isEmpty());
  auto second = db::Database::open(secondPath, data::dataSchema());
  EXPECT_EQ(second->scalar("SELECT numero FROM testao").toInt(), 42);
  EXPECT_EQ(test::money(Currency::fromVariant(second->scalar("SELECT totrig FROM ordini WHERE bns = 2"))),
            "100.0000");

  // Made once: the customer order is supplied and owes nothing more.
  f = openFromCustomerOrder();
  ASSERT_NE(f, nullptr);
  chooseSupplier(f, QStringLiteral("FORNITURE ALIMENTARI"));
  EXPECT_FALSE(f->creaOrdine());
  EXPECT_EQ(app.msgs().lastText(), kMsgOrderAlreadyFulfilled);
  EXPECT_EQ(second->scalar("SELECT COUNT(*) FROM testao").toInt(), 1);
}

// Another user makes the owed copy while this one's "Crea Ordine" waits for
// the second archive: this one is told the copy stands, and makes none.
TEST_F(CustomerOrderSupplyFormTest, ACopyAnotherUserMakesMeanwhileIsSaidMadeAndNotMadeAgain) {
  const test::ClerksWriteWait clerksWait;
  supplyOwingTheCopy();
  const QString secondPath = makeSecondArchive();
  vindo05* f = openFromCustomerOrder();
  ASSERT_NE(f, nullptr);

  std::latch holding(1);
  std::thread other([&] {
    auto second = db::Database::open(secondPath, data::dataSchema());
    auto main = db::Database::open(data.path(), data::dataSchema());
    db::Transaction tx(*second);
    second->exec("INSERT INTO testao (codutente, anno, numero, numfa, annofa, codfor) VALUES (?, ?, 42, 15, ?, 7)",
                 {kCompany, kYear, kYear});
    holding.count_down();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    main->exec("UPDATE testao SET numcopia = 42, annocopia = ?, dacopiare = '' WHERE numero = 42", {kYear});
    tx.commit();
  });
  holding.wait();
  EXPECT_TRUE(f->creaOrdine());
  other.join();
  EXPECT_EQ(app.msgs().lastText(), kMsgCopyMade.arg(kSecondFirmArchive).arg(42).arg(kYear));
  auto second = db::Database::open(secondPath, data::dataSchema());
  EXPECT_EQ(second->scalar("SELECT COUNT(*) FROM testao").toInt(), 1);
  EXPECT_EQ(second->scalar("SELECT COUNT(*) FROM ordini").toInt(), 0) << "nothing of a copy of this user's";
}

}  // namespace
}  // namespace orva::purchase
