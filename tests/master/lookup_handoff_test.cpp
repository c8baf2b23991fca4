#include <QApplication>
#include <QLineEdit>
#include "platform/forms/QueryGrid.h"
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "lookup_fixture.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/CustomerHandOff.h"
#include "master/lookup/cli04.h"
#include "platform/db/Recordset.h"

namespace orva {
namespace {

using test::NewCustomer;

// At 26 characters the name fits the 45 of dclisel, so tests using it never meet the cut that the
// long-name test covers.
const QString kName = QStringLiteral("ROSSI MARIO & FIGLI S.R.L.");

class HandOffTest : public test::LookupTest {
 protected:
  // The base SetUp has to run first: it opens the database that `data` points to.
  void SetUp() override {
    LookupTest::SetUp();
    test::addPriceList(*data, "02", "Listino ingrosso");
    NewCustomer c;
    c.code = 7;
    c.name = kName;
    c.priceList = "02";
    c.discount = 12;
    c.unica = "S";
    c.address = "VIA PO 1";
    c.postCode = "10100";
    c.town = "TORINO";
    c.province = "TO";
    c.bofa = "B";
    c.phone = "011 555";
    test::addCustomer(*data, c);
    // Sites 1 and 3 leave a gap, so a choice that handed over a row index could not pass for site
    // number 3.
    test::addSite(*data, 7, 1, "NEGOZIO CENTRO", "VIA ROMA 2");
    test::addSite(*data, 7, 3, "MAGAZZINO NORD", "STRADA BASSA 9");
  }

  // The code goes into clisel before the form is shown, since the look-up takes its starting
  // customer from there. Clearing dclisel keeps a name left by an earlier choice out of the
  // opening. The result is null if the form shown is not a cli04.
  cli04* openLookup(qint32 code) {
    fx.ws().clisel = code;
    fx.ws().dclisel = "";
    return open<cli04>("cli04");
  }

  // The customer row of `code`, as the user picks it on the first tab.
  void chooseCustomer(qint32 code) {
    // A failed ASSERT in this helper returns from the helper only; the calling test carries on
    // with its own checks.
    cli04* lookup = openLookup(code);
    ASSERT_NE(lookup, nullptr);
    ASSERT_GT(lookup->flex1->model()->rowCount(), 0);
    // Row 0 is the wanted customer because the look-up was opened on its code.
    lookup->chooseCustomer(0);
    test::afterTheAction();
    EXPECT_FALSE(isOpen("cli04"));
  }

  // One of the customer's sites, picked on the second tab with Enter, or
  // with a double-click on its row.
  void chooseSite(qint32 code, int site, bool doubleClick = false) {
    cli04* lookup = openLookup(code);
    ASSERT_NE(lookup, nullptr);
    lookup->SSTab1->setCurrentIndex(1);
    auto* sites = lookup->flex2->model();
    int row = -1;
    // The row is found by the site number in column 0; if none matches, -1 stops the helper at the
    // check below.
    for (int r = 0; r < sites->rowCount(); ++r)
      if (sites->index(r, 0).data().toInt() == site) row = r;
    ASSERT_GE(row, 0);
    if (doubleClick) {
      QApplication::setActiveWindow(lookup);
      ASSERT_TRUE(QTest::qWaitForWindowActive(lookup));
      // The current row is deliberately not set in this branch, so the double-click itself has to
      // bring the choice to the site's row.
      const QRect cell = lookup->flex2->visualRect(sites->index(row, 1));
      ASSERT_TRUE(cell.isValid());
      // A double click reaches the grid as a click, then the double click.
      QTest::mouseClick(lookup->flex2->viewport(), Qt::LeftButton, {}, cell.center());
      QTest::mouseDClick(lookup->flex2->viewport(), Qt::LeftButton, {}, cell.center());
    } else {
      // Enter acts on the current row, so that row is set before the key is sent.
      lookup->flex2->setCurrentIndex(sites->index(row, 0));
      key(lookup->flex2, Qt::Key_Return);
    }
    EXPECT_FALSE(isOpen("cli04"));
  }
};

// ---- the contract: which caller receives which fields, in which order -----

struct CallerCase {
  // This also becomes the test's name suffix, so it must be unique in the list and hold only
  // letters, digits and underscores.
  const char* form;
  int entry;              // 0: the order line editor's flag
  QStringList expected;   // field=value, in the order they arrive
};

class CallerContract : public HandOffTest, public ::testing::WithParamInterface<CallerCase> {};

TEST_P(CallerContract, SiteChoiceFillsTheCallersFieldsInOrder) {
  const CallerCase& c = GetParam();
  test::RecordingCaller* caller = openRecordingCaller(QString::fromLatin1(c.form));
  // The order line editor is marked by a flag of its own beside the registered caller, so its
  // case, entry 0, cannot go through registerCaller.
  if (c.entry == kOrderLineFlag) registerOrderLineCaller(fx.ws());
  else registerCaller(fx.ws(), c.entry);

  chooseSite(7, 3);

  QStringList got;
  // Joining field and value lets one list comparison catch a wrong value, a wrong order, a missing
  // field and an extra one.
  for (const auto& r : caller->received) got << r.first + "=" + r.second;
  EXPECT_EQ(got, c.expected) << c.form;
}

const QString kCode = "codcliw=7";
const QString kNameField = "descliw=" + kName;
const QStringList kWithList{kCode, kNameField, "codlisw=02"};
const QStringList kSite{"desedew=MAGAZZINO NORD", "codsedw=3"};
// Kept apart from kWithList for two reasons: the description arrives after the site fields, and
// ddc02 gets codlisw=02 but no deslisw.
const QStringList kListName{"deslisw=Listino ingrosso"};
const QStringList kLocality{kCode, kNameField, "indirw=VIA PO 1", "capw=10100", "localiw=TORINO"};

// A site is picked in every case, so a case without kSite also proves that its caller is not sent
// the site. FIL01 and FIL02 share entry 4, fat03 and uti03 entry 7; each case opens only its own
// form, so a shared entry is tried against both.
INSTANTIATE_TEST_SUITE_P(
    Callers, CallerContract,
    ::testing::Values(
        CallerCase{"ven02", 1, kWithList + kSite + kListName}, CallerCase{"bol04", 2, kWithList + kSite + kListName},
        CallerCase{"fat02", 3, kWithList + kSite + kListName}, CallerCase{"vindo03", 0, {kCode, kNameField}},
        CallerCase{"FIL01", 4, {kCode, kNameField, "indirw=VIA PO 1", "capw=10100", "cittaw=TORINO", "prw=TO"}},
        CallerCase{"prt10a", 49, kLocality}, CallerCase{"fat04", 5, kWithList + kSite + kListName},
        CallerCase{"ven07", 31, {kCode, kNameField}}, CallerCase{"bol03", 6, QStringList{kCode, kNameField} + kSite},
        CallerCase{"fat03", 7, kLocality}, CallerCase{"ddc03", 30, kLocality}, CallerCase{"bol05", 16, kLocality},
        CallerCase{"ven05", 27, kLocality}, CallerCase{"ddc02", 28, kWithList}, CallerCase{"ddc02a", 36, kWithList},
        CallerCase{"tra01", 25, {"codclitraw=7", "desclitraw=" + kName}},
        // Forms sharing an entry of the table, or with an entry of their own.
        CallerCase{"FIL02", 4, {kCode, kNameField, "indirw=VIA PO 1", "capw=10100", "cittaw=TORINO", "prw=TO"}},
        CallerCase{"uti03", 7, kLocality}, CallerCase{"ven08", 35, kLocality}),
    [](const ::testing::TestParamInfo<CallerCase>& info) { return std::string(info.param.form); });

// ---- the rules ------------------------------------------------------------

// A double-click on a site chooses it as Enter does, whichever row the
// cursor stood on before.
TEST_F(HandOffTest, ADoubleClickOnASiteChoosesItAsEnterDoes) {
  for (const bool doubleClick : {false, true}) {
    SCOPED_TRACE(doubleClick ? "double-click" : "Enter");
    test::RecordingCaller* caller = openRecordingCaller("bol04");
    registerCaller(fx.ws(), callerEntry::bol04);
    chooseSite(7, 3, doubleClick);
    EXPECT_EQ(fx.ws().sedsel, 3);
    QStringList got;
    for (const auto& r : caller->received) got << r.first + "=" + r.second;
    EXPECT_EQ(got, kWithList + kSite + kListName);
    // The next pass must start from a recorder that has received nothing, or the first pass's
    // fields would be compared again.
    caller->close();
  }
}

TEST_F(HandOffTest, CustomerRowFillsCustomerAndListNameButNoSite) {
  test::RecordingCaller* bol04 = openRecordingCaller("bol04");
  registerCaller(fx.ws(), callerEntry::bol04);
  fx.ws().sedsel = 3;  // a site chosen earlier must not follow the customer

  chooseCustomer(7);

  // The site fields desedew and codsedw must be absent, not sent empty.
  EXPECT_EQ(bol04->fields(), (QStringList{"codcliw", "descliw", "codlisw", "deslisw"}));
  EXPECT_EQ(fx.ws().sedsel, 0);
}

TEST_F(HandOffTest, EveryAcceptedChoiceSetsWorkingStateEvenWithoutCaller) {
  // Both starting values differ from the customer's "02" and "A", so a choice that wrote nothing
  // would fail.
  fx.ws().lisatt = "01";
  fx.ws().statosel = "S";
  // Blanking marks 1 to 50 leaves no caller registered.
  for (int k = 1; k <= 50; ++k) fx.ws().chiama[k] = " ";

  chooseCustomer(7);

  EXPECT_EQ(fx.ws().lisatt, "02");
  EXPECT_EQ(fx.ws().statosel, "A");
  EXPECT_EQ(fx.ws().clisel, 7);
  // Wrapping the name in the same 45-character type keeps padding out of the comparison.
  EXPECT_EQ(fx.ws().dclisel, FixedText<45>(kName));
}

TEST_F(HandOffTest, SuspendedCustomerIsRefusedAndNextOpeningStartsEmpty) {
  NewCustomer s;
  s.code = 9;
  s.name = "BIANCHI SOSPESO";
  s.state = "S";
  s.priceList = "05";
  s.discount = 40;
  test::addCustomer(*data, s);
  test::RecordingCaller* ven02 = openRecordingCaller("ven02");
  registerCaller(fx.ws(), callerEntry::ven02);
  fx.ws().lisatt = "01";

  chooseCustomer(9);

  EXPECT_TRUE(ven02->received.isEmpty());
  EXPECT_EQ(fx.msgs().lastText(), " Il cliente selezionato è SOSPESO. Selezionare altro cliente.");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Information);
  // A refusal still records the customer's state, but the price list stays "01" and does not
  // become the refused customer's "05".
  EXPECT_EQ(fx.ws().statosel, "S");
  EXPECT_EQ(fx.ws().lisatt, "01");

  // The next opening forgets the refused customer.
  fx.ws().clisel = 9;
  // clisel was set to 9 again by hand, so the empty fields and the 0 below come from the opening
  // itself.
  auto* lookup = open<cli04>("cli04");
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(lookup->codcliw->text(), "0");
  EXPECT_EQ(lookup->ricw->text(), "");
  EXPECT_EQ(fx.ws().clisel, 0);
  // By code customer 7 would head the list; by name BIANCHI comes before ROSSI.
  EXPECT_EQ(lookup->flex1->model()->index(0, 1).data().toString(), "BIANCHI SOSPESO");  // all, by name
}

TEST_F(HandOffTest, OrderLineEditorIsServedBesideTheRegisteredCaller) {
  test::RecordingCaller* vindo03 = openRecordingCaller("vindo03");
  test::RecordingCaller* bol04 = openRecordingCaller("bol04");
  // The flag is raised first, which also shows that registering bol04 afterwards does not clear
  // it.
  registerOrderLineCaller(fx.ws());
  registerCaller(fx.ws(), callerEntry::bol04);

  chooseCustomer(7);

  EXPECT_EQ(vindo03->fields(), (QStringList{"codcliw", "descliw"}));
  EXPECT_EQ(bol04->value("codcliw"), "7");
}

TEST_F(HandOffTest, LastRegisteredCallerWinsAndClosedCallersGetNothing) {
  test::RecordingCaller* ven02 = openRecordingCaller("ven02");
  registerCaller(fx.ws(), callerEntry::ven02);
  test::RecordingCaller* fat02 = openRecordingCaller("fat02");
  registerCaller(fx.ws(), callerEntry::fat02);

  chooseCustomer(7);
  EXPECT_TRUE(ven02->received.isEmpty());
  EXPECT_EQ(fat02->value("codcliw"), "7");

  // The registered form has gone: the choice still lands in the working state.
  fx.ctx().forms().close("fat02");
  // Put back to "01" so that the "02" below can only come from the second choice. ven02 is still
  // open, yet must not inherit the answer.
  fx.ws().lisatt = "01";
  chooseCustomer(7);
  EXPECT_TRUE(ven02->received.isEmpty());
  EXPECT_EQ(fx.ws().lisatt, "02");
}

TEST_F(HandOffTest, FormWithOnlyTextBoxesReceivesIntoThemAndItsChangeHandlingRuns) {
  // The form has no receive(), so values reach its boxes by name. The prw box is there to show
  // that a field outside the contract stays empty even when a box for it exists.
  test::PlainCaller* fat03 = openPlainCaller("fat03", {"codcliw", "descliw", "indirw", "capw", "localiw", "prw"});
  registerCaller(fx.ws(), callerEntry::fat03);
  int changes = 0;
  QObject::connect(fat03->findChild<QLineEdit*>("codcliw"), &QLineEdit::textChanged, [&changes] { ++changes; });

  chooseCustomer(7);

  EXPECT_EQ(fat03->text("codcliw"), "7");
  EXPECT_EQ(fat03->text("descliw"), kName);
  EXPECT_EQ(fat03->text("indirw"), "VIA PO 1");
  EXPECT_EQ(fat03->text("capw"), "10100");
  EXPECT_EQ(fat03->text("localiw"), "TORINO");
  EXPECT_EQ(fat03->text("prw"), "");  // not in this caller's contract
  // textChanged fires on each change of text, so a count of 1 means the code was written once,
  // with no other text in between.
  EXPECT_EQ(changes, 1);
}

TEST_F(HandOffTest, LongNameGoesWholeToTheCallerAndCutToTheWorkingState) {
  // Three repeats, trimmed, make 86 characters. The first 45 end in "COOPERAT", not in a blank, so
  // trimming cannot blur the cut.
  const QString longName = QString("SOCIETA COOPERATIVA AGRICOLA ").repeated(3).trimmed();
  ASSERT_GT(longName.size(), 45);
  NewCustomer c;
  c.code = 20;
  c.name = longName;
  test::addCustomer(*data, c);
  test::RecordingCaller* ven07 = openRecordingCaller("ven07");
  registerCaller(fx.ws(), callerEntry::ven07);

  chooseCustomer(20);

  EXPECT_EQ(ven07->value("descliw"), longName);
  EXPECT_EQ(fx.ws().dclisel.str(), longName.left(45));
}

TEST_F(HandOffTest, NullColumnsArriveAsEmptyTextAndNullDiscountAsZero) {
  NewCustomer c;
  c.code = 21;
  c.name = "IMPORTATO";
  // NewCustomer defaults to list "01" and discount 0, so Null has to be asked for; the address
  // fields are Null already.
  c.priceList = QVariant();
  c.discount = QVariant();
  test::addCustomer(*data, c);
  test::RecordingCaller* fil01 = openRecordingCaller("FIL01");
  registerCaller(fx.ws(), callerEntry::FIL01);

  chooseCustomer(21);

  EXPECT_EQ(fil01->value("indirw"), "");
  EXPECT_EQ(fil01->value("prw"), "");
  EXPECT_EQ(fx.ws().lisatt, "  ");
}

TEST_F(HandOffTest, PriceListWithoutDescriptionLeavesTheCallersFieldAlone) {
  NewCustomer c;
  c.code = 22;
  c.name = "LISTINO IGNOTO";
  // No row of listini has code 99, so there is no description to send.
  c.priceList = "99";
  test::addCustomer(*data, c);
  test::RecordingCaller* fat04 = openRecordingCaller("fat04");
  registerCaller(fx.ws(), callerEntry::fat04);

  chooseCustomer(22);

  EXPECT_EQ(fat04->fields(), (QStringList{"codcliw", "descliw", "codlisw"}));
  EXPECT_EQ(fx.ws().lisatt, "99");
}

// ---- the route form --------------------------------------------------------

// A route form: it rebuilds its route when told the route changed.
class RouteForm : public Form, public ChangeListener {
 public:
  explicit RouteForm(Context& ctx) : Form(ctx, "creaord"), ctx_(ctx) {}
  void recordChanged(const RecordChange& change) override {
    // routeChange(0) is built only for its table name; changes to other tables are not counted.
    if (change.table != routeChange(0).table) return;
    ++rebuilds;
    lookupOpenAtRebuild = ctx_.forms().isOpen("cli04");
  }
  int rebuilds = 0;
  // Starts true, so a test expecting false also fails if no notice ever arrives.
  bool lookupOpenAtRebuild = true;

 private:
  Context& ctx_;
};

class RouteStepTest : public HandOffTest {
 protected:
  void SetUp() override {
    HandOffTest::SetUp();
    fx.ctx().forms().registerForm("creaord", [this] { return new RouteForm(fx.ctx()); });
    route = static_cast<RouteForm*>(fx.ctx().forms().show("creaord"));
    // These two values end up in the new row's agente and sgiro columns.
    fx.ws().agesel = 4;
    fx.ws().sgirosel = 30;
    registerCaller(fx.ws(), callerEntry::creaord);
  }
  int routeRows() { return data->scalar("SELECT COUNT(*) FROM sgiro").toInt(); }
  RouteForm* route = nullptr;
};

TEST_F(RouteStepTest, CustomerJoinsTheCarriersRouteOnceAndTheRouteIsRebuiltAfterClosing) {
  chooseCustomer(7);

  ASSERT_EQ(routeRows(), 1);
  auto row = db::Recordset::query(*data, "SELECT * FROM sgiro");
  EXPECT_EQ(row.number("codcliente"), 7);
  EXPECT_EQ(row.text("dsccliente"), kName);
  EXPECT_EQ(row.text("codlis"), "02");
  EXPECT_EQ(row.number("agente"), 4);
  EXPECT_EQ(row.text("tipodocs"), "B");
  EXPECT_EQ(row.text("indirizzo"), "VIA PO 1");
  EXPECT_EQ(row.text("telefono"), "011 555");
  EXPECT_EQ(row.number("sgiro"), 30);
  // A customer was picked and not a site, so the row carries site 0.
  EXPECT_EQ(row.number("codsede"), 0);
  EXPECT_EQ(row.text("stampa"), "S");
  EXPECT_EQ(row.number("ns"), 0);
  EXPECT_TRUE(row.isNull("quantita"));
  EXPECT_EQ(route->rebuilds, 1);
  EXPECT_FALSE(route->lookupOpenAtRebuild);

  // The caller registered in SetUp is still in force, so the same choice runs again; clearing
  // first ties the message below to this second pick.
  fx.msgs().clear();
  chooseCustomer(7);
  EXPECT_EQ(routeRows(), 1);
  EXPECT_EQ(fx.msgs().lastText(), " Il cliente selezionato è già inserito nel giro");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Information);
  EXPECT_EQ(route->rebuilds, 1);
  EXPECT_EQ(fx.ws().lisatt, "02");  // the working state is written all the same
}

TEST_F(RouteStepTest, SameCustomerOnAnotherCarriersRouteIsAdded) {
  chooseCustomer(7);
  // The repeat check covers customer and carrier together: 7 with 4 and 7 with 5 are two different
  // rows.
  fx.ws().agesel = 5;
  registerCaller(fx.ws(), callerEntry::creaord);
  chooseCustomer(7);
  EXPECT_EQ(routeRows(), 2);
  EXPECT_EQ(route->rebuilds, 2);
}

TEST_F(RouteStepTest, SuspendedCustomerNeverJoinsARoute) {
  NewCustomer s;
  s.code = 9;
  s.name = "SOSPESO";
  s.state = "S";
  test::addCustomer(*data, s);
  chooseCustomer(9);
  EXPECT_EQ(routeRows(), 0);
  EXPECT_EQ(route->rebuilds, 0);
}

// This runs on the plain fixture, with no route form open and no carrier set: the choice must
// raise no message and still write the customer's state.
TEST_F(HandOffTest, RouteCallerWithoutRouteTableOnlyTakesTheWorkingState) {
  registerCaller(fx.ws(), callerEntry::creaord);
  fx.msgs().clear();
  chooseCustomer(7);
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
  EXPECT_EQ(fx.ws().statosel, "A");
}

}  // namespace
}  // namespace orva
