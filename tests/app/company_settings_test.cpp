/*
 * Exercises the ute07 form against real test databases: a test sets the company code in the shared
 * working state, opens the form, fills its boxes and calls conferma or clicks a button. It then
 * compares four places the form touches: the row in utenti, the working state behind fx.ws(), the
 * start-up file on disk and the set of open forms. The working state must be prepared before the
 * form opens, because loading reads from it and also writes back into it. The second fixture adds
 * a small chart of accounts for the look-up tests.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "support/UserKeys.h"
#include "platform/PlatformMessages.h"
#include "app/FormCatalog.h"
#include "app/StartupFile.h"
#include "app/company/CompanySettings.h"
#include "app/company/ute07.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"
#include "support/LoginData.h"
#include "support/FileBytes.h"

namespace orva {
namespace {

// Fields left out of the map are not set, so a test can store just the values it is about. The
// assertion returns from this helper alone; the calling test carries on after a failed insert.
void addCompanyRow(db::Database& data, int code, const QVariantMap& fields) {
  auto rs = db::Recordset::table(data, "utenti", "codutente");
  rs.addNew();
  rs.setField("codutente", code);
  for (auto it = fields.cbegin(); it != fields.cend(); ++it) rs.setField(it.key(), it.value());
  ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
}

// A stand-in for the chart-of-accounts look-up of a later part.
class LookupStandIn : public Form {
 public:
  explicit LookupStandIn(FormHost& host) : Form(host, "pco07") {}
};

// Gives each test a fresh fixture with both databases, two years and known printer and file
// settings. No company row exists at the start, so open(n) means a new company until a test adds
// its row or saves one.
class CompanySettingsTest : public ::testing::Test {
 protected:
  // The years 2011 and 2012 are what the year combos can offer, and annolav and annosec point at
  // them. The path in pathavv is a Windows one; the fixture's file for it is the one ovdati()
  // names.
  void SetUp() override {
    data = &fx.withDataDb();
    db::Database& client = fx.withClientDb();
    test::addYear(client, 2011);
    test::addYear(client, 2012);
    fx.ws().annolav = 2012;
    fx.ws().annosec = 2011;
    fx.ws().pathavv = "C:\\ovdati.txt";
    fx.ws().stpdef = "HP-Ufficio";
    registerForms(fx.ctx());
  }

  // The code goes into the working state first because the form takes its company from there, not
  // from an argument. The cast is unchecked, so the name passed to reload must be that of a ute07.
  // A later call hands back another form, and pointers from an earlier one should not be used
  // after it.
  ute07* open(int code) {
    fx.ws().codsoc = code;
    return static_cast<ute07*>(fx.ctx().forms().reload("ute07"));
  }

  // findText gives -1 for a year that is not listed, and the assertion stops there before the
  // combo is cleared by that index. The assertion also obliges the function to return void.
  static void chooseYear(ute07* form, const QString& year) {
    const int row = form->DBCombo2->findText(year);
    ASSERT_GE(row, 0);
    form->DBCombo2->setCurrentIndex(row);
  }

  // A start-up file as the archive selection leaves it.
  void writeArchiveRecord() {
    // The two "Z" marks and the old name and code are there to be replaced by a save, while the
    // archive path, the flag and the texts path are there to survive it.
    RecAvvio& rec = fx.ws().recavvio;
    rec.avarch = "C:\\DATI\\dati.mdb";
    rec.avflag = "XY";
    rec.avdes = "VECCHIA";
    rec.avcod = "9";
    rec.avst1 = "Z";
    rec.avst2 = "Z";
    rec.avtesti = "C:\\TESTI";
    ASSERT_TRUE(writeStartupFile(fx.ctx()));
    // Memory is blanked after the write, so the paths a later save keeps must have come from the
    // file and not from this record.
    fx.ws().recavvio = RecAvvio();
  }

  int companies() { return data->scalar("SELECT COUNT(*) FROM utenti").toInt(); }
  QString ovdati() const { return fx.root() + "/ovdati.txt"; }

  test::AppFixture fx;
  // Null until SetUp has run; it points at the database that fx hands out, so it is usable only
  // while fx lives.
  db::Database* data = nullptr;
};

TEST_F(CompanySettingsTest, NewCompanySaveAddsTheRowWithItsFieldRules) {
  writeArchiveRecord();
  ute07* form = open(3);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Gestione Società");
  EXPECT_EQ(form->SSTab1->currentIndex(), 0);
  EXPECT_EQ(form->desutew->text(), "");
  EXPECT_TRUE(form->layouts[0]->isChecked());
  // Neither radio button is set for a new company, whereas an existing row with an empty value
  // shows "No".
  EXPECT_FALSE(form->zerino->isChecked());
  EXPECT_FALSE(form->zerisi->isChecked());
  EXPECT_EQ(form->DBCombo2->currentText(), "");  // a new company has no year yet

  form->desutew->setText("ACME SRL");
  form->pivaw->setText("01234567897");
  form->ccw->setText("C:\\DATI\\PDF");
  // The field holds 50 characters: 45 letters plus the 11 of "@example.it" make 56, so the last
  // six are cut and "@exam" is what remains. The 60 digits of the next box lose ten in the same
  // way.
  form->emailw->setText(QString(45, u'e') + "@example.it");  // 56 characters
  form->ibanw->setText(QString(60, u'1'));
  form->notew->setText("note libere");
  // Layouts count from 0 in the array and from 1 in the row, so index 4 is stored as "5".
  test::click(form->layouts[4]);
  test::click(form->zerisi);
  // The handler takes a row of the combo, not a printer name, hence the findText.
  form->receiptPrinterChosen(form->DBCombo1->findText("Epson-Magazzino"));
  chooseYear(form, "2011");  // the record keeps the working years, not this
  ASSERT_TRUE(form->conferma());

  EXPECT_FALSE(fx.ctx().forms().isOpen("ute07"));
  auto rs = db::Recordset::table(*data, "utenti", "codutente");
  ASSERT_TRUE(rs.seek(3));
  EXPECT_EQ(rs.text("dscutente"), "ACME SRL");
  EXPECT_EQ(rs.text("piva"), "01234567897");
  EXPECT_EQ(rs.text("cc"), "C:\\DATI\\PDF");
  EXPECT_EQ(rs.text("note"), "note libere");
  EXPECT_EQ(rs.text("email"), QString(45, u'e') + "@exam");
  EXPECT_EQ(rs.text("iban"), QString(50, u'1'));
  // Nothing was typed for these two, and the save stores a single blank in each. An existing row
  // gets the same blank over its old values.
  EXPECT_EQ(rs.text("codlis"), " ");
  EXPECT_EQ(rs.text("stampa"), " ");
  // Choosing 2011 in the combo does not reach the row: annoc takes annolav and annok takes
  // annosec.
  EXPECT_EQ(rs.number("annoc"), 2012);
  EXPECT_EQ(rs.number("annok"), 2011);
  EXPECT_EQ(rs.text("psf"), "5");
  EXPECT_EQ(rs.text("zeriart"), "S");
  EXPECT_EQ(rs.number("dimart"), 0);  // a blank "Dimensione"
  EXPECT_EQ(rs.text("stampap"), "Epson-Magazzino");
  EXPECT_EQ(rs.field("grban").toInt(), 0);  // links are not the form's to set
  EXPECT_EQ(rs.text("indirizzo"), "");
  // A successful save also refreshes the working state, so the name and the code length are
  // current without reopening the company.
  EXPECT_EQ(fx.ws().dessoc.trimmed(), "ACME SRL");
  EXPECT_EQ(fx.ws().lungcod, 0);
  EXPECT_EQ(fx.ws().codsoc, 3);
}

TEST_F(CompanySettingsTest, TheBankAccountAndThePdfFolderAreTwoSettings) {
  ute07* form = open(3);
  ASSERT_NE(form, nullptr);
  form->desutew->setText("ACME SRL");
  form->ccw->setText("C:\\DATI\\PDF");
  form->ccbancaw->setText("000000123456");
  chooseYear(form, "2012");
  ASSERT_TRUE(form->conferma());
  auto rs = db::Recordset::table(*data, "utenti", "codutente");
  ASSERT_TRUE(rs.seek(3));
  EXPECT_EQ(rs.text("cc"), "C:\\DATI\\PDF");
  EXPECT_EQ(rs.text("ccbanca"), "000000123456");

  // Reopening proves the load side too: each box must read back its own column, which a swapped
  // pair would fail.
  form = open(3);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->ccw->text(), "C:\\DATI\\PDF");
  EXPECT_EQ(form->ccbancaw->text(), "000000123456");
}

TEST_F(CompanySettingsTest, TheDeliverySheetsFirmDataAreKept) {
  ute07* form = open(3);
  ASSERT_NE(form, nullptr);
  form->desutew->setText("LE GALLINE SRL");
  form->marchiow->setText("LE GALLINE");
  form->tracciabw->setText("0IT001PV 1IT002PV");
  form->targhew->setText("AB123CD - EF456GH");
  chooseYear(form, "2012");
  ASSERT_TRUE(form->conferma());
  auto rs = db::Recordset::table(*data, "utenti", "codutente");
  ASSERT_TRUE(rs.seek(3));
  EXPECT_EQ(rs.text("marchio"), "LE GALLINE");
  EXPECT_EQ(rs.text("tracciab"), "0IT001PV 1IT002PV");
  EXPECT_EQ(rs.text("targhe"), "AB123CD - EF456GH");

  form = open(3);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->tracciabw->text(), "0IT001PV 1IT002PV");
  EXPECT_EQ(form->targhew->text(), "AB123CD - EF456GH");
}

TEST_F(CompanySettingsTest, ExistingCompanyIsShownAndSavedOverItsRow) {
  // The row holds values the form does not accept as they are: a layout "Z", an empty zeriart, a
  // codlis and a stampa that a save blanks, and a year, 2009, that is not among the working ones.
  addCompanyRow(*data, 2,
                {{"dscutente", "ORVA SRL"}, {"indirizzo", "Via Roma, 1"}, {"località", "Milano"},
                 {"psf", "Z"}, {"zeriart", ""}, {"dimart", 5}, {"codlis", "AB"}, {"stampa", "X"},
                 {"grban", 12}, {"coban", 3}, {"soban", 45.0}, {"grcli", 40}, {"cauinc", 7},
                 {"grtra", 61}, {"sotra", 123456.0}, {"annoc", 2009}});
  // A leftover from an earlier company; the load must replace it, or the layout in force would
  // differ from the one shown.
  fx.ws().prgfat = "7";
  ute07* form = open(2);
  EXPECT_EQ(form->desutew->text(), "ORVA SRL");
  EXPECT_EQ(form->indirw->text(), "Via Roma, 1");
  EXPECT_EQ(form->cittaw->text(), "Milano");
  // An unknown layout shows layout 1; an empty zero filling shows "No".
  EXPECT_TRUE(form->layouts[0]->isChecked());
  EXPECT_EQ(fx.ws().prgfat, "1");
  EXPECT_TRUE(form->zerino->isChecked());
  EXPECT_EQ(fx.ws().zerisx, "N");
  EXPECT_EQ(form->dim_artw->text(), "5");
  // The combos show the working years 2012 and 2011, not the 2009 of the row, and the save then
  // writes 2012 over it.
  EXPECT_EQ(form->DBCombo2->currentText(), "2012");
  EXPECT_EQ(form->DBCombo4->currentText(), "2011");
  EXPECT_EQ(form->grbanw->text(), "12");
  EXPECT_EQ(form->cobanw->text(), "3");
  EXPECT_EQ(form->sobanw->text(), "45");
  EXPECT_EQ(form->sotraw->text(), "123456");
  EXPECT_EQ(form->cauincw->text(), "7");
  // Loading also copies the account links into contisoc, so they are available outside the boxes.
  EXPECT_EQ(fx.ws().contisoc.grban, 12);
  EXPECT_EQ(fx.ws().contisoc.soban, 45.0);
  EXPECT_EQ(fx.ws().contisoc.grcli, 40);
  EXPECT_EQ(fx.ws().contisoc.cauinc, 7);

  form->indirw->setText("Corso Italia, 2");
  form->dim_artw->setText("6");
  ASSERT_TRUE(form->conferma());
  EXPECT_EQ(companies(), 1);
  auto rs = db::Recordset::table(*data, "utenti", "codutente");
  ASSERT_TRUE(rs.seek(2));
  EXPECT_EQ(rs.text("indirizzo"), "Corso Italia, 2");
  EXPECT_EQ(rs.text("psf"), "1");
  EXPECT_EQ(rs.text("zeriart"), "N");
  EXPECT_EQ(rs.number("dimart"), 6);
  EXPECT_EQ(rs.text("codlis"), " ");
  EXPECT_EQ(rs.text("stampa"), " ");
  EXPECT_EQ(rs.number("annoc"), 2012);
  // The links come through the save unchanged, although the form rewrites other columns of the
  // same row.
  EXPECT_EQ(rs.number("grban"), 12);
  EXPECT_EQ(rs.real("sotra"), 123456.0);
  EXPECT_EQ(fx.ws().lungcod, 6);
}

TEST_F(CompanySettingsTest, RefusalsKeepTheFormOpenAsTypedAndWriteNothing) {
  addCompanyRow(*data, 4, {{"dscutente", "DITTA QUATTRO"}, {"dest", ""}});
  writeArchiveRecord();
  // Taken after the archive record is written, so the comparison below shows that a refusal comes
  // before the file is touched.
  const QByteArray before = test::fileBytes(ovdati());
  fx.ws().dessoc = "DITTA QUATTRO";

  // One attempt at saving: the texts to type, whether a year stays chosen, and the message
  // expected. The name also labels a failure.
  struct Case {
    const char* name;
    const char* dest;
    const char* dcap;
    const char* dpr;
    const char* dloc;
    bool year;
    QString message;
  };
  // A name of spaces counts as missing. In the last case the addressee is given while the three
  // boxes after it are blank, which is refused; a town alone is enough to make it complete.
  const Case cases[] = {
      {"", "", "", "", "", true, kMsgCompanyNoName},
      {"   ", "", "", "", "", true, kMsgCompanyNoName},
      {"NUOVO NOME", "", "", "", "", false, kMsgCompanyNoYear},
      {"NUOVO NOME", "Magazzino Nord", "", "", "", true, kMsgCompanyIncompleteDestination},
  };
  for (const Case& c : cases) {
    ute07* form = open(4);
    form->desutew->setText(c.name);
    form->destw->setText(c.dest);
    form->dcapw->setText(c.dcap);
    form->dprw->setText(c.dpr);
    form->dlocw->setText(c.dloc);
    // An existing company opens with its year already chosen, so the missing year has to be made
    // by clearing the combo.
    if (!c.year) form->DBCombo2->setCurrentIndex(-1);
    fx.msgs().clear();
    EXPECT_FALSE(form->conferma()) << c.name;
    EXPECT_EQ(fx.msgs().lastText(), c.message);
    EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
    ASSERT_EQ(fx.ctx().forms().find("ute07"), form) << "the form stays open";
    EXPECT_EQ(form->desutew->text(), c.name);
    EXPECT_EQ(form->destw->text(), c.dest);
    EXPECT_EQ(test::fileBytes(ovdati()), before);
    EXPECT_EQ(fx.ws().dessoc.trimmed(), "DITTA QUATTRO");
    EXPECT_EQ(data->scalar("SELECT dscutente FROM utenti WHERE codutente = 4").toString(), "DITTA QUATTRO");
    // What was refused stays typed, unsaved: the clerk lets it go.
    EXPECT_TRUE(test::closeLettingGo(*form, fx.msgs()));
  }

  // A destination with its addressee and only a town is complete.
  ute07* form = open(4);
  form->desutew->setText("NUOVO NOME");
  form->destw->setText("Magazzino Nord");
  form->dlocw->setText("Lodi");
  EXPECT_TRUE(form->conferma());
  EXPECT_EQ(data->scalar("SELECT dloc FROM utenti WHERE codutente = 4").toString(), "Lodi");
}

TEST_F(CompanySettingsTest, StartupFileTakesNameAndCodeByteExactAfterTheSave) {
  writeArchiveRecord();
  ute07* form = open(7);
  const QString longName = "Società Agricola dei Colli Lombardi";  // 35 characters
  form->desutew->setText(longName);
  chooseYear(form, "2012");
  ASSERT_TRUE(form->conferma());

  // The record is fixed in width and padded with blanks: the path takes bytes 0 to 127 (16 typed,
  // 112 blank), the flag 128 and 129, the name 130 to 159, the code 160 and 161, two one-byte
  // marks follow, and the texts path starts at 164. Its 8 characters and 120 blanks bring the
  // record to 292 bytes.
  const QByteArray bytes = test::fileBytes(ovdati());
  ASSERT_EQ(bytes.size(), kStartupRecordSize);
  EXPECT_EQ(bytes.left(16), "C:\\DATI\\dati.mdb");
  EXPECT_EQ(bytes.mid(16, 112), QByteArray(112, ' '));
  EXPECT_EQ(bytes.mid(128, 2), "XY");
  // The name is cut at 30 characters, after "Lom". The accented letter must take one byte, 0xE0;
  // in UTF-8 it would take two and shift the cut.
  EXPECT_EQ(bytes.mid(130, 30), QByteArray("Societ\xe0 Agricola dei Colli Lom"));
  EXPECT_EQ(bytes.mid(160, 2), "7 ");
  // The save blanks both marks, which held "Z" before it.
  EXPECT_EQ(bytes.mid(162, 2), "  ");
  EXPECT_EQ(bytes.mid(164, 8), "C:\\TESTI");
  EXPECT_EQ(bytes.mid(172), QByteArray(120, ' '));

  // A two-digit code fills its field.
  form = open(12);
  form->desutew->setText("DODICI");
  chooseYear(form, "2012");
  ASSERT_TRUE(form->conferma());
  const QByteArray again = test::fileBytes(ovdati());
  // A shorter name must leave nothing of the longer one behind: 6 letters and 24 blanks fill the
  // 30 bytes.
  EXPECT_EQ(again.mid(130, 30), QByteArray("DODICI") + QByteArray(24, ' '));
  EXPECT_EQ(again.mid(160, 2), "12");
}

TEST_F(CompanySettingsTest, ConfermaClosesListAndFormExitReloadsTheMainMenu) {
  addCompanyRow(*data, 1, {{"dscutente", "ORVA SRL"}});
  // The list is opened first so that there is something for the confirm button to close along with
  // the form.
  fx.ctx().forms().show("ute08");
  ute07* form = open(1);
  test::click(form->Command2);
  EXPECT_FALSE(fx.ctx().forms().isOpen("ute07"));
  EXPECT_FALSE(fx.ctx().forms().isOpen("ute08"));
  EXPECT_FALSE(fx.ctx().forms().isOpen("main"));  // the working state stays as set

  fx.ctx().forms().show("ute08");
  form = open(1);
  test::click(form->layouts[6]);
  // The layout chosen is not saved: leaving asks, and the clerk lets it go.
  fx.msgs().clear();
  // The answer is queued before the click, because the question is asked while the click is being
  // handled.
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command6);
  EXPECT_EQ(fx.msgs().texts(), QStringList{kMsgConfirmExit});
  EXPECT_FALSE(fx.ctx().forms().isOpen("ute07"));
  EXPECT_TRUE(fx.ctx().forms().isOpen("ute08"));
  EXPECT_TRUE(fx.ctx().forms().isOpen("main"));
  // Its load took the stored layout back.
  EXPECT_EQ(fx.ws().prgfat, "1");
}

TEST_F(CompanySettingsTest, ChoicesTakeEffectAtOnceAndOutlastAClose) {
  addCompanyRow(*data, 1, {{"dscutente", "ORVA SRL"}, {"psf", "2"}, {"zeriart", "S"}});
  ute07* form = open(1);
  EXPECT_TRUE(form->layouts[1]->isChecked());
  EXPECT_EQ(fx.ws().prgfat, "2");
  EXPECT_EQ(fx.ws().zerisx, "S");
  // The stored layout is a single character, so after the digits index 9 becomes "A".
  test::click(form->layouts[9]);
  EXPECT_EQ(fx.ws().prgfat, "A");
  test::click(form->zerino);
  EXPECT_EQ(fx.ws().zerisx, "N");
  form->close();
  EXPECT_EQ(fx.ws().prgfat, "A");
  // The working state has moved on to "A" while the row still says "2": closing does not save.
  EXPECT_EQ(data->scalar("SELECT psf FROM utenti").toString(), "2");
}

TEST_F(CompanySettingsTest, OpeningRefillsThePrintersAndTheirPositions) {
  db::Database& client = fx.withClientDb();
  // An old entry at position 0, which the refill has to remove; two rows in the end, not three,
  // show that it did.
  client.exec("INSERT INTO stampanti (codice, descrizione) VALUES (0, 'Vecchia')");
  fx.ws().stpdef = "Epson-Magazzino";
  fx.ws().stpscon = "Scontrini-Cassa";  // no longer installed
  fx.ws().nstpscon = 5;
  fx.ws().nstpsel = 9;
  ute07* form = open(1);
  EXPECT_EQ(client.scalar("SELECT COUNT(*) FROM stampanti").toInt(), 2);
  EXPECT_EQ(client.scalar("SELECT descrizione FROM stampanti WHERE codice = 1").toString(), "Epson-Magazzino");
  // The position follows the printer's name: Epson-Magazzino has codice 1, so the stale 9 becomes
  // 1. The receipt printer is not installed and its stale 5 falls back to 0.
  EXPECT_EQ(fx.ws().nstpsel, 1);
  EXPECT_EQ(fx.ws().nstpscon, 0);
  // Listed by name; the receipt printer shows even when not installed.
  ASSERT_EQ(form->DBCombo1->count(), 2);
  EXPECT_EQ(form->DBCombo1->itemText(0), "Epson-Magazzino");
  EXPECT_EQ(form->DBCombo1->currentText(), "Scontrini-Cassa");

  // Row 1 of the list sorted by name is HP-Ufficio. A row is not a position: Epson-Magazzino
  // stands at row 0 with codice 1.
  form->receiptPrinterChosen(1);
  EXPECT_EQ(fx.ws().stpscon, "HP-Ufficio");
  EXPECT_EQ(fx.ws().nstpscon, 0);

  // A printer in use that is not installed leaves the chosen position alone.
  fx.ws().stpdef = "Rete-Remota";
  fx.ws().nstpsel = 7;
  open(1);
  EXPECT_EQ(fx.ws().nstpsel, 7);
}

// Adds accounts of two companies to the base fixture and opens the form on company 1, so a test
// starts with the form ready.
class CompanyAccountsTest : public CompanySettingsTest {
 protected:
  void SetUp() override {
    // Must come first: data is null before it and the forms are not yet registered.
    CompanySettingsTest::SetUp();
    // The chart of accounts, as its owner keeps it.
    data->exec("CREATE TABLE IF NOT EXISTS pconti (codutente INTEGER, gruppo INTEGER, conto INTEGER, "
               "sottoco REAL, stato TEXT, clifo TEXT, descrizione TEXT)");
    ASSERT_TRUE(data->exec("INSERT INTO pconti (codutente, gruppo, conto, sottoco, stato, clifo, descrizione) "
                           "VALUES (1, 18, 2, 15, 'S', 'E', 'Banca Demo c/c')"));
    ASSERT_TRUE(data->exec("INSERT INTO pconti (codutente, gruppo, conto, sottoco, stato, clifo, descrizione) "
                           "VALUES (2, 18, 2, 16, 'S', 'E', 'Altra ditta')"));
    addCompanyRow(*data, 1, {{"dscutente", "ORVA SRL"}});
    form = open(1);
  }
  // Only sets the texts; no look-up happens until a key is pressed in a box.
  void typeAccount(QLineEdit* gr, QLineEdit* co, QLineEdit* so, const char* g, const char* c, const char* s) {
    gr->setText(g);
    co->setText(c);
    so->setText(s);
  }
  ute07* form = nullptr;
};

TEST_F(CompanyAccountsTest, F3RegistersTheRowAndOpensTheLookUp) {
  // A mark left by another caller. Pressing F3 has to clear it, since the marked slot decides
  // which row receives the choice and two marks would be ambiguous.
  fx.ws().chiamap[3] = "S";
  form->pressKey(form->grbanw, Qt::Key_F3);
  EXPECT_EQ(fx.ws().chiamap[16], "S");
  EXPECT_EQ(fx.ws().chiamap[3], " ");
  EXPECT_TRUE(fx.ctx().forms().isOpen("pco07"));
  fx.ctx().forms().close("pco07");

  fx.ctx().forms().registerForm("pco07", [this] { return new LookupStandIn(fx.ctx()); });
  form->pressKey(form->grcasw, Qt::Key_F3);
  EXPECT_EQ(fx.ws().chiamap[17], "S");
  EXPECT_EQ(fx.ws().chiamap[16], " ");
  EXPECT_TRUE(fx.ctx().forms().isOpen("pco07"));

  // The look-up's choice lands in the registered row.
  form->accountChosen(18, 2, 15, "Banca Demo c/c");
  EXPECT_EQ(form->grcasw->text(), "18");
  EXPECT_EQ(form->socasw->text(), "15");
  EXPECT_EQ(form->descasw->text(), "Banca Demo c/c");
  // The bank row was registered earlier but is no longer marked, so the choice must not reach it.
  EXPECT_EQ(form->grbanw->text(), "0");

  // Rows the look-up does not serve leave the register alone.
  form->pressKey(form->grarfw, Qt::Key_F3);
  EXPECT_EQ(fx.ws().chiamap[17], "S");
}

TEST_F(CompanyAccountsTest, EnterInTheSubAccountShowsItsDescription) {
  typeAccount(form->grarrw, form->coarrw, form->soarrw, "18", "2", "15");
  form->pressKey(form->soarrw, Qt::Key_Return);
  EXPECT_EQ(fx.ws().chiamap[18], "S");
  EXPECT_EQ(fx.ws().grsel, 18);
  EXPECT_EQ(fx.ws().sosel, 15.0);
  EXPECT_EQ(form->desarrw->text(), "Banca Demo c/c");

  // Another company's sub-account is not this company's: nothing changes.
  form->soarrw->setText("16");
  form->pressKey(form->soarrw, Qt::Key_Return);
  EXPECT_EQ(form->desarrw->text(), "Banca Demo c/c");

  // Boxes that name no sub-account clear the description.
  form->soarrw->setText("1x");
  form->pressKey(form->soarrw, Qt::Key_Return);
  EXPECT_EQ(form->desarrw->text(), "");
  // The accounts are shown, never saved.
  chooseYear(form, "2012");
  ASSERT_TRUE(form->conferma());
  // The boxes still named group 18 when the save ran, yet the column stays at 0.
  EXPECT_EQ(data->scalar("SELECT grarr FROM utenti WHERE codutente = 1").toInt(), 0);
}

}  // namespace
}  // namespace orva
