/*
 * Tests the site look-up (sed03), which lists a customer's sites, narrows them by number or name,
 * and on Enter hands the chosen one to the registered calling forms. Customer and name go in
 * through the working state, and the chosen site and price list come back through it. Recording
 * callers stand in for the real forms and keep each field they receive, in order.
 */
#include <QLineEdit>
#include <QTableView>

#include "lookup_fixture.h"
#include "master/lookup/CallerRegister.h"
#include "master/sites/sed03.h"

namespace orva {
namespace {

using test::NewCustomer;

// Customer 50 has four sites whose number order differs from their name order, so a test can tell
// which sorting is in use. Customer 51 has none. Both use price list 03.
class SiteLookupTest : public test::LookupTest {
 protected:
  void SetUp() override {
    LookupTest::SetUp();
    test::addPriceList(*data, "03", "Listino dettaglio");
    NewCustomer c;
    c.code = 50;
    c.name = "CATENA NORD SRL";
    c.priceList = "03";
    c.discount = 7;
    test::addCustomer(*data, c);
    NewCustomer bare;
    bare.code = 51;
    bare.name = "SENZA SEDI";
    bare.priceList = "03";
    bare.discount = 2;
    test::addCustomer(*data, bare);
    test::addSite(*data, 50, 1, "VIA MAZZINI", "VIA MAZZINI 3");
    // The quotes are part of the name: they sort before letters and would break a search that
    // pasted the text into SQL unescaped.
    test::addSite(*data, 50, 2, "\"IL PORTO\"", "MOLO 1");
    test::addSite(*data, 50, 3, "CENTRO", "PIAZZA GRANDE 1");
    test::addSite(*data, 50, 4, "BORGO", "VIA BASSA 8");
  }

  sed03* openFor(qint32 customer, const QString& shownName = "CATENA NORD SRL") {
    fx.ws().clisel = customer;
    fx.ws().dclisel = shownName;
    return open<sed03>("sed03");
  }

  static QStringList listed(sed03* f) {
    QStringList out;
    for (int r = 0; r < f->flex2->model()->rowCount(); ++r) out << f->flex2->model()->index(r, 1).data().toString();
    return out;
  }
};

TEST_F(SiteLookupTest, ListsTheCustomersSitesByName) {
  // A selection left from earlier must not survive the opening, which resets it to 0.
  fx.ws().sedsel = 9;
  sed03* f = openFor(50);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(listed(f), (QStringList{"\"IL PORTO\"", "BORGO", "CENTRO", "VIA MAZZINI"}));
  EXPECT_EQ(fx.ws().sedsel, 0);
  EXPECT_EQ(f->codcw->text(), "50");
  EXPECT_EQ(f->descli2w->text(), "CATENA NORD SRL");
}

TEST_F(SiteLookupTest, NumberSearchListsFromTheNumberAndKeepsItAfterEscape) {
  sed03* f = openFor(50);
  f->ricsedw->setText("3");
  // A number search lists from that number upwards in number order: 3 CENTRO, then 4 BORGO, which
  // by name would come first.
  EXPECT_EQ(listed(f), (QStringList{"CENTRO", "BORGO"}));
  EXPECT_EQ(fx.ws().sedsel, 3);
  // Text that is no number brings back all four sites and clears the selection.
  f->ricsedw->setText("x");
  EXPECT_EQ(listed(f).size(), 4);
  EXPECT_EQ(fx.ws().sedsel, 0);
  // No site has a number this high, so the list is empty and the selection falls to 0.
  f->ricsedw->setText("70000");
  EXPECT_TRUE(listed(f).isEmpty());
  EXPECT_EQ(fx.ws().sedsel, 0);
  f->ricsedw->setText("3");

  key(f->ricsedw, Qt::Key_Escape);  // does nothing here
  EXPECT_TRUE(isOpen("sed03"));
  key(f->flex2, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("sed03"));
  EXPECT_EQ(fx.ws().sedsel, 3);
}

TEST_F(SiteLookupTest, NameSearchesTakeTheTypedTextLiterally) {
  sed03* f = openFor(50);
  // Typing positions by name instead of filtering: names from "C" onwards remain, so VIA MAZZINI
  // stays while BORGO and the quoted name drop out.
  f->ricdesw->setText("C");
  EXPECT_EQ(listed(f), (QStringList{"CENTRO", "VIA MAZZINI"}));
  f->ricdesw->setText("\"IL");
  EXPECT_EQ(listed(f).first(), "\"IL PORTO\"");

  // Enter: the name contains the text anywhere.
  f->ricdesw->setText("ORT");
  key(f->ricdesw, Qt::Key_Return);
  EXPECT_EQ(listed(f), QStringList{"\"IL PORTO\""});
  f->ricdesw->setText("PORTO\"");
  key(f->ricdesw, Qt::Key_Return);
  EXPECT_EQ(listed(f), QStringList{"\"IL PORTO\""});
  // As a LIKE wildcard this would match all four names; taken literally it matches none.
  f->ricdesw->setText("%");
  key(f->ricdesw, Qt::Key_Return);
  EXPECT_TRUE(listed(f).isEmpty());
  EXPECT_TRUE(isOpen("sed03"));
}

TEST_F(SiteLookupTest, EnterHandsTheSiteToTheCallersInOrder) {
  test::RecordingCaller* ven02 = openRecordingCaller("ven02");
  test::RecordingCaller* vindo03 = openRecordingCaller("vindo03");
  registerCaller(fx.ws(), callerEntry::ven02);
  registerOrderLineCaller(fx.ws());
  fx.ws().lisatt = "01";
  // The outdated name and price list 01 are set on purpose: the handover must replace them with
  // the customer's stored name and list 03.
  sed03* f = openFor(50, "NOME VECCHIO");
  f->ricsedw->setText("3");
  key(f->flex2, Qt::Key_Return);

  EXPECT_FALSE(isOpen("sed03"));
  QStringList got;
  for (const auto& r : ven02->received) got << r.first + "=" + r.second;
  EXPECT_EQ(got, (QStringList{"desedew=CENTRO", "indsedw=PIAZZA GRANDE 1", "codsedw=3", "deslisw=Listino dettaglio"}));
  // Both callers are served by one Enter, each with its own set of fields; the order line gets
  // neither address nor price list.
  EXPECT_EQ(vindo03->fields(), (QStringList{"desedew", "codsedw"}));
  EXPECT_EQ(fx.ws().sedsel, 3);
  EXPECT_EQ(fx.ws().dclisel, FixedText<45>("CATENA NORD SRL"));
  EXPECT_EQ(fx.ws().lisatt, "03");
}

TEST_F(SiteLookupTest, CustomerWithoutSitesHandsOverOnlyTheCustomer) {
  test::RecordingCaller* bol04 = openRecordingCaller("bol04");
  registerCaller(fx.ws(), callerEntry::bol04);
  sed03* f = openFor(51, "SENZA SEDI");
  EXPECT_TRUE(listed(f).isEmpty());
  // Enter on an empty list still closes the look-up and passes on the customer's price list, but
  // no site fields.
  key(f->flex2, Qt::Key_Return);
  EXPECT_FALSE(isOpen("sed03"));
  EXPECT_EQ(bol04->fields(), QStringList{"deslisw"});
  EXPECT_EQ(fx.ws().lisatt, "03");
}

TEST_F(SiteLookupTest, CallersWithoutPriceListFieldGetOnlyTheSite) {
  test::RecordingCaller* bol03 = openRecordingCaller("bol03");
  registerCaller(fx.ws(), callerEntry::bol03);
  sed03* f = openFor(50);
  f->ricsedw->setText("1");
  key(f->flex2, Qt::Key_Return);
  EXPECT_EQ(bol03->fields(), (QStringList{"desedew", "codsedw"}));
  EXPECT_EQ(bol03->value("codsedw"), "1");
}

// The site look-up takes no position on the customer's state.
TEST_F(SiteLookupTest, SuspendedCustomerIsNotTested) {
  ASSERT_TRUE(data->exec("UPDATE clienti SET stato = 'S' WHERE codcliente = 50"));
  test::RecordingCaller* ddc02 = openRecordingCaller("ddc02");
  registerCaller(fx.ws(), callerEntry::ddc02);
  sed03* f = openFor(50);
  // Without a search the first row by name is handed over, which is site 2.
  key(f->flex2, Qt::Key_Return);
  EXPECT_EQ(ddc02->value("desedew"), "\"IL PORTO\"");
  EXPECT_EQ(ddc02->value("indsedw"), "MOLO 1");
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
}

}  // namespace
}  // namespace orva
