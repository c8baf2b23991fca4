/*
 * Checks Installation and createDemo directly, without the command line, by reading back the files
 * they write. AdminTest starts from an initialised root and covers operators, companies and years;
 * AdminDemoTest starts from an empty one and lets createDemo build it. Refusals are checked twice
 * over, by the returned outcome and by the rows or files that must not have appeared. The helpers
 * open a new connection on each call, so a test sees what is stored in the files. Paths are given
 * in the old Windows form and mapped into the temporary root by localPath.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <memory>

#include "app/Passwords.h"
#include "demo/DemoInstallation.h"
#include "app/admin/Installation.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/TempDir.h"

namespace orva::admin {
namespace {

// An installation in a temporary root, hashing at the minimal cost, with a
// way to look into its files.
class AdminTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  Installation inst{dir.path(), PasswordCost::minimal()};

  // If init fails, the fatal assertion here keeps the test body from running at all.
  void SetUp() override { ASSERT_TRUE(inst.init().ok); }

  std::unique_ptr<db::Database> client() const { return db::Database::open(inst.clientPath(), data::clientSchema()); }
  // Takes the path as a company row holds it. Opening creates a missing archive, so a test that
  // wants to know whether a command made the file must look for it before calling this.
  std::unique_ptr<db::Database> data(const QString& oldPath) const {
    return db::Database::open(inst.localPath(oldPath), data::dataSchema());
  }
  // The temporary connection lives until the end of the statement, long enough for the value to be
  // read, and is closed again afterwards.
  QVariant clientValue(const QString& sql, const QVariantList& params = {}) const {
    return client()->scalar(sql, params);
  }
  // A placeholder cannot stand for a table name, so the name is put into the text, in quotes. The
  // callers pass fixed names.
  int clientCount(const QString& table) const {
    return clientValue(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt();
  }
  QString storedPassword(int code) const {
    return clientValue(QStringLiteral("SELECT password FROM operatori WHERE codope = ?"), {code}).toString();
  }
  // Records a log-in of operator codope into company codute. A failed assertion here ends this
  // helper but not the test that called it.
  void addLogin(int codope, int codute) {
    ASSERT_TRUE(client()->exec(QStringLiteral("INSERT INTO inizio (codope, codute, annox, annoy) VALUES (?, ?, 2012, 2012)"),
                               {codope, codute}));
  }
  // Uses EXPECT because the fatal ASSERT forms need a function that returns nothing. After a
  // failure the test goes on with whatever rows there are.
  QList<OperatorEntry> operators() {
    QList<OperatorEntry> rows;
    EXPECT_TRUE(inst.listOperators(&rows).ok);
    return rows;
  }
  QList<CompanyEntry> companies() {
    QList<CompanyEntry> rows;
    EXPECT_TRUE(inst.listCompanies(&rows).ok);
    return rows;
  }
};

// The archive path most company tests share. It contains DATI, which a company's path needs in
// order to be accepted.
const QString kDataPath = QStringLiteral("C:\\DATI\\dati.mdb");

// ---- installation ----

TEST(AdminRootTest, CommandsRefuseWithoutClientMdbAndCreateNothing) {
  test::TempDir dir;
  // A folder that does not exist, as after a mistyped root. It must not be created by a command
  // that is refused.
  const QString root = dir.file(QStringLiteral("typo"));
  Installation inst(root, PasswordCost::minimal());
  EXPECT_FALSE(inst.addOperator(1, QStringLiteral("MARIO"), QStringLiteral("pw")).ok);
  EXPECT_FALSE(inst.addCompany(1, QStringLiteral("ALFA"), kDataPath).ok);
  EXPECT_FALSE(inst.addYear(2012).ok);
  QList<int> years;
  EXPECT_FALSE(inst.listYears(&years).ok);
  EXPECT_FALSE(QFileInfo::exists(root));
}

TEST_F(AdminTest, InitCreatesClientMdbOnceAndKeepsItsRows) {
  EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("client.mdb"))).isFile());
  ASSERT_TRUE(inst.addYear(2012).ok);
  // The setup has already run init once, so this is the second time: it succeeds, reports no
  // change and leaves the year in place.
  const Outcome again = inst.init();
  EXPECT_TRUE(again.ok);
  EXPECT_FALSE(again.changed);
  EXPECT_EQ(clientCount(QStringLiteral("anni")), 1);
}

// ---- operators ----

TEST_F(AdminTest, AddedOperatorIsListedAndLogsInWithItsPassword) {
  // Added as 2 and then 1, so that the order of the listing below shows sorting by code and not by
  // entry.
  ASSERT_TRUE(inst.addOperator(2, QStringLiteral("MARIO ROSSI"), QStringLiteral("Segreto123")).ok);
  ASSERT_TRUE(inst.addOperator(1, QStringLiteral("ADMIN"), QStringLiteral("admin")).ok);

  const auto rows = operators();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].code, 1);
  EXPECT_EQ(rows[1].code, 2);
  EXPECT_EQ(rows[1].name, QStringLiteral("MARIO ROSSI"));
  EXPECT_TRUE(rows[1].hasPassword);

  const QString stored = storedPassword(2);
  EXPECT_FALSE(stored.contains(QStringLiteral("Segreto")));
  EXPECT_TRUE(verifyPassword(stored, QStringLiteral("Segreto123")));
  EXPECT_FALSE(verifyPassword(stored, QStringLiteral("admin")));
  // Rights flags get their "No", as the log-in table expects.
  EXPECT_EQ(clientValue(QStringLiteral("SELECT tutto FROM operatori WHERE codope = 2")).toString(), QStringLiteral("No"));
}

// The second attempt differs in name and password, so any overwriting of the first row would show
// in one or the other.
TEST_F(AdminTest, DuplicateOperatorCodeIsRefusedAndTheFirstKept) {
  ASSERT_TRUE(inst.addOperator(1, QStringLiteral("MARIO"), QStringLiteral("primo")).ok);
  const Outcome dup = inst.addOperator(1, QStringLiteral("LUIGI"), QStringLiteral("secondo"));
  EXPECT_FALSE(dup.ok);
  const auto rows = operators();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].name, QStringLiteral("MARIO"));
  EXPECT_TRUE(verifyPassword(storedPassword(1), QStringLiteral("primo")));
}

// The code is held in 64 bits so that values too large for the column reach the check whole. Cut
// to 16 bits, 70000 would turn into 4464 and look like a good code.
struct BadOperator {
  qint64 code;
  const char* name;
  const char* password;
};

class AdminOperatorRefusalTest : public AdminTest, public ::testing::WithParamInterface<BadOperator> {};

// A refusal must also say why, so the message may not be empty. The table was empty before, so a
// count of 0 proves that nothing was written.
TEST_P(AdminOperatorRefusalTest, IsRefusedAndNothingStored) {
  const BadOperator b = GetParam();
  const Outcome o = inst.addOperator(b.code, QString::fromUtf8(b.name), QString::fromUtf8(b.password));
  EXPECT_FALSE(o.ok);
  EXPECT_FALSE(o.message.isEmpty());
  EXPECT_EQ(clientCount(QStringLiteral("operatori")), 0);
}

// Each case breaks one rule and is otherwise acceptable. The long name has 32 characters; names
// and passwords made of blanks count as empty.
INSTANTIATE_TEST_SUITE_P(
    Admin, AdminOperatorRefusalTest,
    ::testing::Values(BadOperator{0, "MARIO", "pw"},            // 0 is "no operator" to the log-in
                      BadOperator{-1, "MARIO", "pw"},
                      BadOperator{32768, "MARIO", "pw"},        // beyond 16 bits
                      BadOperator{70000, "MARIO", "pw"},
                      BadOperator{1, "", "pw"},
                      BadOperator{1, "   ", "pw"},
                      BadOperator{1, "NOME DI PIU DI TRENTA CARATTERI!", "pw"},
                      BadOperator{1, "MARIO", ""},              // could never log in
                      BadOperator{1, "MARIO", "      "}));

// The other side of the limit: 32767 is the largest signed 16-bit number and has to pass, while
// 32768 is refused above.
TEST_F(AdminTest, HighestSixteenBitCodeIsAccepted) {
  EXPECT_TRUE(inst.addOperator(32767, QStringLiteral("ULTIMO"), QStringLiteral("pw")).ok);
  EXPECT_TRUE(inst.addCompany(32767, QStringLiteral("ULTIMA"), kDataPath).ok);
}

TEST_F(AdminTest, PasswordChangeReplacesTheHash) {
  ASSERT_TRUE(inst.addOperator(1, QStringLiteral("MARIO"), QStringLiteral("vecchia")).ok);
  ASSERT_TRUE(inst.setOperatorPassword(1, QStringLiteral("nuova")).ok);
  EXPECT_TRUE(verifyPassword(storedPassword(1), QStringLiteral("nuova")));
  EXPECT_FALSE(verifyPassword(storedPassword(1), QStringLiteral("vecchia")));

  // The stored text is kept to compare it whole after the refused change. An empty password must
  // not clear or replace the hash.
  const QString kept = storedPassword(1);
  EXPECT_FALSE(inst.setOperatorPassword(1, QString()).ok);
  EXPECT_EQ(storedPassword(1), kept);
  EXPECT_FALSE(inst.setOperatorPassword(9, QStringLiteral("altra")).ok);
  // A password for the unknown operator 9 must be refused, not turned into a new row.
  EXPECT_EQ(clientCount(QStringLiteral("operatori")), 1);
}

TEST_F(AdminTest, RenameChangesOnlyTheName) {
  ASSERT_TRUE(inst.addOperator(1, QStringLiteral("MARIO"), QStringLiteral("pw")).ok);
  const QString hash = storedPassword(1);
  ASSERT_TRUE(inst.renameOperator(1, QStringLiteral("MARIO ROSSI")).ok);
  EXPECT_EQ(operators().value(0).name, QStringLiteral("MARIO ROSSI"));
  // The hash has to be the very same text. Hashing the same password again would give another salt
  // and so another text.
  EXPECT_EQ(storedPassword(1), hash);
  EXPECT_FALSE(inst.renameOperator(2, QStringLiteral("NESSUNO")).ok);
}

// Operator 1 has two log-ins and operator 2 has one, in a company they share. Deleting by company
// instead of by operator would leave the wrong row.
TEST_F(AdminTest, RemovingAnOperatorForgetsItsLastLogInsOnly) {
  ASSERT_TRUE(inst.addOperator(1, QStringLiteral("MARIO"), QStringLiteral("pw")).ok);
  ASSERT_TRUE(inst.addOperator(2, QStringLiteral("LUIGI"), QStringLiteral("pw")).ok);
  addLogin(1, 1);
  addLogin(1, 2);
  addLogin(2, 1);

  ASSERT_TRUE(inst.removeOperator(1).ok);
  const auto rows = operators();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].code, 2);
  EXPECT_EQ(clientCount(QStringLiteral("inizio")), 1);
  EXPECT_EQ(clientValue(QStringLiteral("SELECT codope FROM inizio")).toInt(), 2);
}

TEST_F(AdminTest, RemovingAMissingOperatorIsRefused) {
  ASSERT_TRUE(inst.addOperator(1, QStringLiteral("MARIO"), QStringLiteral("pw")).ok);
  EXPECT_FALSE(inst.removeOperator(5).ok);
  // Code 0 is refused like the unknown 5, and must not be taken to mean several operators.
  EXPECT_FALSE(inst.removeOperator(0).ok);
  EXPECT_EQ(operators().size(), 1);
}

// ---- companies ----

TEST_F(AdminTest, AddedCompanyGetsItsDataDatabaseAndCompanyRow) {
  // Makes sure the file is not there yet, so that its presence further down is the work of
  // addCompany.
  ASSERT_FALSE(QFileInfo::exists(inst.localPath(kDataPath)));
  const Outcome o = inst.addCompany(3, QStringLiteral("ALFA S.P.A."), kDataPath);
  ASSERT_TRUE(o.ok) << qPrintable(o.message);

  // Shows the mapping: the drive is dropped and the rest goes below the root, so C:\DATI\dati.mdb
  // becomes DATI/dati.mdb there.
  EXPECT_EQ(QFileInfo(inst.localPath(kDataPath)).absoluteFilePath(),
            QFileInfo(QDir(dir.path()).filePath(QStringLiteral("DATI/dati.mdb"))).absoluteFilePath());
  ASSERT_TRUE(QFileInfo(inst.localPath(kDataPath)).isFile());
  auto db = data(kDataPath);
  ASSERT_TRUE(db);
  // The company has to be in two places, as a row of its own archive, checked here, and in the
  // log-in archive that companies() lists.
  auto rs = db::Recordset::table(*db, QStringLiteral("utenti"), QStringLiteral("codutente"));
  ASSERT_TRUE(rs.seek(3));
  EXPECT_EQ(rs.text(QStringLiteral("dscutente")).trimmed(), QStringLiteral("ALFA S.P.A."));

  const auto rows = companies();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].code, 3);
  EXPECT_EQ(rows[0].name, QStringLiteral("ALFA S.P.A."));
  EXPECT_EQ(rows[0].dataPath, kDataPath);  // as the old program writes it
}

TEST_F(AdminTest, SecondCompanyOnTheSameArchiveKeepsExistingRows) {
  ASSERT_TRUE(inst.addCompany(1, QStringLiteral("ALFA"), kDataPath).ok);
  {
    // Changes the archive by hand: a VAT number on company 1, and a row for company 2 before that
    // company is added. The inner block closes the connection before addCompany opens the same
    // file.
    auto db = data(kDataPath);
    ASSERT_TRUE(db->exec(QStringLiteral("UPDATE utenti SET piva = '01234567897' WHERE codutente = 1")));
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO utenti (codutente, dscutente) VALUES (2, 'GIA PRESENTE')")));
  }
  // Company 2 already has its row in the archive, so adding it must neither fail, nor insert a
  // second row, nor replace the name with BETA.
  ASSERT_TRUE(inst.addCompany(2, QStringLiteral("BETA"), kDataPath).ok);
  auto db = data(kDataPath);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM utenti")).toInt(), 2);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT piva FROM utenti WHERE codutente = 1")).toString(), QStringLiteral("01234567897"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT dscutente FROM utenti WHERE codutente = 2")).toString(),
            QStringLiteral("GIA PRESENTE"));
  EXPECT_EQ(companies().size(), 2);
}

// As with the operators, the code is wide enough to carry a number that does not fit into 16 bits.
struct BadCompany {
  qint64 code;
  const char* name;
  const char* path;
};

class AdminCompanyRefusalTest : public AdminTest, public ::testing::WithParamInterface<BadCompany> {};

TEST_P(AdminCompanyRefusalTest, IsRefusedAndNothingCreated) {
  const BadCompany b = GetParam();
  const QString path = QString::fromUtf8(b.path);
  EXPECT_FALSE(inst.addCompany(b.code, QString::fromUtf8(b.name), path).ok);
  EXPECT_EQ(clientCount(QStringLiteral("società")), 0);
  // A blank path names no file to look for. For the others, the refusal has to come before the
  // archive is created.
  if (!path.trimmed().isEmpty()) {
    EXPECT_FALSE(QFileInfo::exists(inst.localPath(path)));
  }
}

// The long path contains DATI, so only its length can be at fault, and the last three cases have a
// good path, so only code or name can be. The check on DATI heeds case: Dati is neither of the two
// accepted spellings.
INSTANTIATE_TEST_SUITE_P(
    Admin, AdminCompanyRefusalTest,
    ::testing::Values(BadCompany{1, "ALFA", "C:\\ARCHIVI\\alfa.mdb"},   // the main menu would not open it
                      BadCompany{1, "ALFA", "C:\\Dati\\alfa.mdb"},      // only DATI or dati count
                      BadCompany{1, "ALFA", ""},
                      BadCompany{1, "ALFA", "C:\\DATI\\"
                                            "ooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooo"
                                            "oooooooooooooooooooooooooooooooooooooooooooooooooo.mdb"},  // over 128
                      BadCompany{0, "ALFA", "C:\\DATI\\dati.mdb"},
                      BadCompany{40000, "ALFA", "C:\\DATI\\dati.mdb"},
                      BadCompany{1, "", "C:\\DATI\\dati.mdb"}));

TEST_F(AdminTest, DuplicateCompanyCodeIsRefused) {
  ASSERT_TRUE(inst.addCompany(1, QStringLiteral("ALFA"), kDataPath).ok);
  // A path that would be accepted for a new code. The code is thus the only reason to refuse, and
  // it must be found before the second archive is made.
  const QString other = QStringLiteral("C:\\DATI\\beta\\dati.mdb");
  EXPECT_FALSE(inst.addCompany(1, QStringLiteral("BETA"), other).ok);
  const auto rows = companies();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].name, QStringLiteral("ALFA"));
  EXPECT_FALSE(QFileInfo::exists(inst.localPath(other)));
}

TEST_F(AdminTest, DataPathThatIsAFolderIsRefused) {
  // The name ends like an archive's and lies where localPath will look, but it is a folder.
  // Finding something at the path is not enough to accept it.
  QDir(dir.path()).mkpath(QStringLiteral("DATI/cartella.mdb"));
  EXPECT_FALSE(inst.addCompany(1, QStringLiteral("ALFA"), QStringLiteral("C:\\DATI\\cartella.mdb")).ok);
  EXPECT_EQ(clientCount(QStringLiteral("società")), 0);
}

TEST_F(AdminTest, NewDataPathGetsItsDatabaseAndCompanyRow) {
  ASSERT_TRUE(inst.addCompany(1, QStringLiteral("ALFA"), kDataPath).ok);
  const QString moved = QStringLiteral("C:\\DATI2012\\dati.mdb");
  // Moving a company to a path without an archive creates one there and writes the company's row
  // into it, under the name it already has.
  ASSERT_TRUE(inst.setCompanyPath(1, moved).ok);
  EXPECT_EQ(companies().value(0).dataPath, moved);
  auto db = data(moved);
  ASSERT_TRUE(db);
  // Opening the archive would succeed even on a file made by that very call. The row with the name
  // is what shows that setCompanyPath prepared it.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT dscutente FROM utenti WHERE codutente = 1")).toString(), QStringLiteral("ALFA"));

  // One refusal for a path that contains neither DATI nor dati, one for a company that does not
  // exist. After both, company 1 still has the path it was moved to.
  EXPECT_FALSE(inst.setCompanyPath(1, QStringLiteral("C:\\ALTRO\\x.mdb")).ok);
  EXPECT_FALSE(inst.setCompanyPath(2, kDataPath).ok);
  EXPECT_EQ(companies().value(0).dataPath, moved);
}

TEST_F(AdminTest, RenameAndRemoveCompany) {
  ASSERT_TRUE(inst.addCompany(1, QStringLiteral("ALFA"), kDataPath).ok);
  ASSERT_TRUE(inst.addCompany(2, QStringLiteral("BETA"), kDataPath).ok);
  ASSERT_TRUE(inst.renameCompany(1, QStringLiteral("ALFA NUOVA")).ok);
  // On an empty list value(0) gives a default entry, so a failure shows up as a wrong name and not
  // as a crash.
  EXPECT_EQ(companies().value(0).name, QStringLiteral("ALFA NUOVA"));
  EXPECT_FALSE(inst.renameCompany(7, QStringLiteral("X")).ok);

  // Two operators have been in company 1, and one of them in company 2 as well. Removing company 1
  // must drop the first two rows and keep the third.
  addLogin(1, 1);
  addLogin(2, 1);
  addLogin(1, 2);
  ASSERT_TRUE(inst.removeCompany(1).ok);
  const auto rows = companies();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].code, 2);
  EXPECT_EQ(clientCount(QStringLiteral("inizio")), 1);
  // The archive is the firm's records: removing the company from the log-in
  // leaves it, and the other company on it, alone.
  EXPECT_TRUE(QFileInfo(inst.localPath(kDataPath)).isFile());
  // Company 1 is gone from the log-in archive, but its row in the data archive stays beside the
  // other one, hence 2.
  EXPECT_EQ(data(kDataPath)->scalar(QStringLiteral("SELECT COUNT(*) FROM utenti")).toInt(), 2);
  EXPECT_FALSE(inst.removeCompany(1).ok);
}

// ---- years ----

TEST_F(AdminTest, YearsAddListRemove) {
  // Added out of order, so that the list below shows that the years come back sorted.
  for (int y : {2013, 2011, 2012}) ASSERT_TRUE(inst.addYear(y).ok);
  EXPECT_FALSE(inst.addYear(2012).ok);
  EXPECT_FALSE(inst.addYear(0).ok);
  EXPECT_FALSE(inst.addYear(99999).ok);
  QList<int> years;
  ASSERT_TRUE(inst.listYears(&years).ok);
  EXPECT_EQ(years, (QList<int>{2011, 2012, 2013}));

  ASSERT_TRUE(inst.removeYear(2012).ok);
  EXPECT_FALSE(inst.removeYear(2012).ok);
  // The list still holds three years from the call before. Getting exactly two back shows that
  // listYears replaces the contents and does not append to them.
  ASSERT_TRUE(inst.listYears(&years).ok);
  EXPECT_EQ(years, (QList<int>{2011, 2013}));
}

// ---- demo ----

class AdminDemoTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  Installation inst{dir.path(), PasswordCost::minimal()};
  const QString dataPath = QStringLiteral("C:\\DATI\\dati.mdb");

  // The date passed on is 14 March of the given year, so that the years and counters can be
  // foreseen. Password and year have defaults for the tests to which they do not matter.
  Outcome demo(const QString& password = QStringLiteral("demo"), int year = 2012) {
    return createDemo(dir.path(), password, QDate(year, 3, 14), PasswordCost::minimal());
  }
  std::unique_ptr<db::Database> data() const { return db::Database::open(inst.localPath(dataPath), data::dataSchema()); }
  std::unique_ptr<db::Database> client() const { return db::Database::open(inst.clientPath(), data::clientSchema()); }
};

TEST_F(AdminDemoTest, BuildsALoginReadyInstallation) {
  const Outcome o = demo(QStringLiteral("Prova2012"), 2012);
  ASSERT_TRUE(o.ok) << qPrintable(o.message);
  // The outcome says whether something was built. A later run on the same root must report no
  // change instead, as ExistingInstallationIsLeftAsItIs checks.
  EXPECT_TRUE(o.changed);

  QList<OperatorEntry> ops;
  ASSERT_TRUE(inst.listOperators(&ops).ok);
  ASSERT_EQ(ops.size(), 1);
  EXPECT_EQ(ops[0].code, 1);
  EXPECT_EQ(ops[0].name, QStringLiteral("ADMIN"));
  const QString hash = client()->scalar(QStringLiteral("SELECT password FROM operatori WHERE codope = 1")).toString();
  EXPECT_TRUE(verifyPassword(hash, QStringLiteral("Prova2012")));

  QList<CompanyEntry> cos;
  ASSERT_TRUE(inst.listCompanies(&cos).ok);
  ASSERT_EQ(cos.size(), 1);
  EXPECT_EQ(cos[0].code, 1);
  EXPECT_EQ(cos[0].name, QStringLiteral("ORVA DEMO S.R.L."));
  EXPECT_EQ(cos[0].dataPath, dataPath);

  QList<int> years;
  ASSERT_TRUE(inst.listYears(&years).ok);
  // Two years back and one ahead of the date's year 2012.
  EXPECT_EQ(years, (QList<int>{2010, 2011, 2012, 2013}));
}

TEST_F(AdminDemoTest, CompanyRowHoldsWhatTheMainMenuAndPrintsRead) {
  ASSERT_TRUE(demo().ok);
  auto db = data();
  ASSERT_TRUE(db);
  auto rs = db::Recordset::table(*db, QStringLiteral("utenti"), QStringLiteral("codutente"));
  ASSERT_TRUE(rs.seek(1));
  EXPECT_EQ(rs.text(QStringLiteral("dscutente")), QStringLiteral("ORVA DEMO S.R.L."));
  EXPECT_EQ(rs.text(QStringLiteral("psf")), QStringLiteral("1"));
  EXPECT_EQ(rs.text(QStringLiteral("zeriart")), QStringLiteral("N"));
  // Null and 0 are told apart here: the field must hold a real 0.
  EXPECT_FALSE(rs.isNull(QStringLiteral("dimart")));
  EXPECT_EQ(rs.number(QStringLiteral("dimart")), 0);
  EXPECT_EQ(rs.number(QStringLiteral("annoc")), 2012);
  // The names go through fromUtf8 because of the accented one. Each field has to hold something
  // other than blanks.
  for (const char* field : {"indirizzo", "cap", "località", "pr", "telefono1", "email", "iban"}) {
    EXPECT_FALSE(rs.text(QString::fromUtf8(field)).trimmed().isEmpty()) << field;
  }
  // An Italian VAT number: 11 digits with a valid check digit.
  const QString piva = rs.text(QStringLiteral("piva"));
  // Fatal, because the loop and the final check index the digits up to position 10.
  ASSERT_EQ(piva.size(), 11);
  int sum = 0;
  // Adds the first ten digits, doubling every second one and taking 9 off a result above 9. For
  // 01234567897 the even positions give 0+2+4+6+8 = 20 and the odd ones 2+6+1+5+9 = 23, together
  // 43; the check digit is 10 - 3 = 7. The outer remainder turns a 10 into 0 when the sum ends in
  // 0.
  for (int i = 0; i < 10; ++i) {
    int d = piva[i].digitValue();
    if (i % 2 == 1) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
    sum += d;
  }
  EXPECT_EQ((10 - sum % 10) % 10, piva[10].digitValue());
}

TEST_F(AdminDemoTest, DocumentTypesTheProgramFixesByCodeAreThere) {
  ASSERT_TRUE(demo().ok);
  auto db = data();
  // A null pointer for family or party means that the value is not checked for that type.
  struct Expected {
    const char* code;
    const char* family;
    const char* party;
  };
  const Expected expected[] = {
      {"DDTVEN", "B", "C"},  {"FATTIMM", "V", "C"},    {"FATTDIFF", "V", "C"},   {"NCREDCLI", "V", "C"},
      {"ORDCLI", nullptr, "C"}, {"ORDFOR", nullptr, "F"}, {"DDTACQ", "A", "F"}, {"FATTACQIMM", "A", "F"},
      {"INVENTARIO", nullptr, nullptr}, {"NUMART", nullptr, nullptr}, {"EAN128", nullptr, nullptr},
  };
  for (const Expected& e : expected) {
    auto rs = db::Recordset::query(*db, QStringLiteral("SELECT * FROM tipodoc WHERE coddoc = ?"), {QString::fromUtf8(e.code)});
    // Fatal, since the fields of a missing row could not be read below.
    ASSERT_FALSE(rs.eof()) << e.code;
    // The forms copy these without testing for Null, into fixed texts.
    for (const char* field : {"dscdoc", "testos", "archi", "stafi", "maga"}) {
      EXPECT_FALSE(rs.isNull(QString::fromUtf8(field))) << e.code << " " << field;
    }
    // The series code must have exactly two characters, even for the types that are not documents
    // with a party.
    const QString series = rs.text(QStringLiteral("numeratore"));
    EXPECT_TRUE(series.size() == 2) << e.code;
    // Upper limits in characters for the two texts, 35 for the description and 25 for the heading.
    EXPECT_LE(rs.text(QStringLiteral("dscdoc")).size(), 35) << e.code;
    EXPECT_LE(rs.text(QStringLiteral("testos")).size(), 25) << e.code;
    EXPECT_TRUE(rs.text(QStringLiteral("maga")) == u"SI" || rs.text(QStringLiteral("maga")) == u"NO") << e.code;
    if (e.family) {
      EXPECT_EQ(rs.text(QStringLiteral("posi")), QString::fromUtf8(e.family)) << e.code;
    }
    if (e.party) {
      // Compares two truths: archi is F exactly when a supplier is expected. For the customer
      // types another value passes, as long as it is not F.
      EXPECT_EQ(rs.text(QStringLiteral("archi")) == u"F", *e.party == 'F') << e.code;
    }
  }
  // Immediate and deferred invoices share the invoices' numbering.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT numeratore FROM tipodoc WHERE coddoc = 'FATTIMM'")),
            db->scalar(QStringLiteral("SELECT numeratore FROM tipodoc WHERE coddoc = 'FATTDIFF'")));
  // The delivery note and the deferred invoice must differ in this flag, so both are checked by
  // value and not just for being SI or NO.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT maga FROM tipodoc WHERE coddoc = 'DDTVEN'")).toString(), QStringLiteral("SI"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT maga FROM tipodoc WHERE coddoc = 'FATTDIFF'")).toString(), QStringLiteral("NO"));
}

TEST_F(AdminDemoTest, VatCodesWhenTheTableIsDeclared) {
  // Without the table in the schema there is nothing to check, so the test counts as skipped and
  // not as failed.
  if (!data::dataSchema().table(QStringLiteral("aliquote"))) GTEST_SKIP() << "aliquote not declared";
  ASSERT_TRUE(demo().ok);
  auto db = data();
  // The codes are texts, so 04 keeps its leading zero, while the rate beside it is a number.
  const struct {
    const char* code;
    double rate;
  } rates[] = {{"04", 4}, {"05", 5}, {"10", 10}, {"22", 22}};
  for (const auto& r : rates) {
    auto rs = db::Recordset::table(*db, QStringLiteral("aliquote"), QStringLiteral("codali"));
    ASSERT_TRUE(rs.seek(QString::fromUtf8(r.code))) << r.code;
    EXPECT_DOUBLE_EQ(rs.real(QStringLiteral("perce")), r.rate);
    EXPECT_FALSE(rs.text(QStringLiteral("dscaliquo")).isEmpty());
  }
  // The transport VAT code of the company is one of them.
  const QString ivatra = db->scalar(QStringLiteral("SELECT ivatra FROM utenti WHERE codutente = 1")).toString();
  // Exactly one row must match, which rules out both an unknown code and a double one.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM aliquote WHERE codali = ?"), {ivatra}).toInt(), 1);
}

TEST_F(AdminDemoTest, NumberingSeriesWhenTheTablesAreDeclared) {
  const db::Schema& schema = data::dataSchema();
  // Both tables are needed below, so the lack of either one skips the test.
  if (!schema.table(QStringLiteral("numtipo")) || !schema.table(QStringLiteral("numeri"))) {
    GTEST_SKIP() << "numbering tables not declared";
  }
  ASSERT_TRUE(demo().ok);
  auto db = data();
  // Every series a document type names exists, with a counter at 0 for the
  // company in the working year; the item-code counter stands at the demo
  // items' highest code, the delivery notes', the invoices', the delivery
  // sheets', the supplier orders', the counter-invoices' and the inventories' at the demo
  // documents' last number.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT ultnum FROM numeri n JOIN tipodoc t ON t.numeratore = n.tipo "
                                      "WHERE t.coddoc = 'NUMART' AND n.codutente = 1 AND n.anno = 2012")).toInt(),
            db->scalar(QStringLiteral("SELECT MAX(CAST(codart AS INTEGER)) FROM articoli")).toInt());
  // The item-code series is left out because its counter follows the highest item code, checked
  // above, and not a document number.
  auto rs = db::Recordset::query(
      *db, QStringLiteral("SELECT DISTINCT numeratore FROM tipodoc WHERE numeratore NOT IN "
                          "(SELECT numeratore FROM tipodoc WHERE coddoc = 'NUMART')"));
  // Counts the series walked, so that an empty result cannot pass unnoticed: the check after the
  // loop asks for at least six.
  int seen = 0;
  for (; !rs.eof(); rs.moveNext(), ++seen) {
    const QString series = rs.text(QStringLiteral("numeratore"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM numtipo WHERE tipo = ?"), {series}).toInt(), 1) << qPrintable(series);
    // Takes the highest number used in the series over seven tables. The first three carry the
    // series in each row; the other four count only when the series is the one their document type
    // names in tipodoc. A series without documents gives 0 through COALESCE, which is the counter
    // a fresh series must have. The series is passed seven times, once for each placeholder.
    const int used = db->scalar(QStringLiteral("SELECT COALESCE(MAX(numero), 0) FROM (SELECT numero FROM bolte WHERE "
                                               "codutente = 1 AND anno = 2012 AND codtipdoc = ? UNION ALL SELECT "
                                               "numero FROM fatte WHERE codutente = 1 AND anno = 2012 AND "
                                               "codtipdoc = ? UNION ALL SELECT numero FROM ddctes WHERE "
                                               "codutente = 1 AND anno = 2012 AND codtipdoc = ? UNION ALL SELECT "
                                               "numero FROM testao WHERE codutente = 1 AND anno = 2012 AND ? = "
                                               "(SELECT numeratore FROM tipodoc WHERE coddoc = 'ORDFOR') UNION ALL "
                                               "SELECT numero FROM testaof WHERE codutente = 1 AND anno = 2012 AND "
                                               "? = (SELECT numeratore FROM tipodoc WHERE coddoc = 'FATTACQIMM') UNION ALL "
                                               "SELECT numero FROM invte WHERE codutente = 1 AND anno = 2012 AND ? = "
                                               "(SELECT numeratore FROM tipodoc WHERE coddoc = 'INVENTARIO') UNION ALL "
                                               "SELECT numero FROM reste WHERE codutente = 1 AND anno = 2012 AND ? = "
                                               "(SELECT numeratore FROM tipodoc WHERE coddoc = 'DDTRESFOR'))"),
                                {series, series, series, series, series, series, series}).toInt();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT ultnum FROM numeri WHERE codutente = 1 AND tipo = ? AND anno = 2012"), {series}).toInt(), used)
        << qPrintable(series);
  }
  EXPECT_GT(seen, 5);
}

TEST_F(AdminDemoTest, ExistingInstallationIsLeftAsItIs) {
  // Builds the demo and then changes it in three ways a user might: one more operator, one year
  // fewer, another description.
  ASSERT_TRUE(demo(QStringLiteral("prima"), 2012).ok);
  ASSERT_TRUE(inst.addOperator(2, QStringLiteral("MARIO"), QStringLiteral("pw")).ok);
  ASSERT_TRUE(inst.removeYear(2010).ok);
  ASSERT_TRUE(data()->exec(QStringLiteral("UPDATE tipodoc SET dscdoc = 'Bolla' WHERE coddoc = 'DDTVEN'")));

  // Password and year differ from the first run, so anything written again would be seen: the hash
  // would accept the new password, or the years would move on from 2012.
  const Outcome again = demo(QStringLiteral("seconda"), 2015);
  EXPECT_TRUE(again.ok);
  EXPECT_FALSE(again.changed);

  QList<OperatorEntry> ops;
  ASSERT_TRUE(inst.listOperators(&ops).ok);
  EXPECT_EQ(ops.size(), 2);
  const QString hash = client()->scalar(QStringLiteral("SELECT password FROM operatori WHERE codope = 1")).toString();
  EXPECT_TRUE(verifyPassword(hash, QStringLiteral("prima")));
  EXPECT_FALSE(verifyPassword(hash, QStringLiteral("seconda")));
  QList<int> years;
  ASSERT_TRUE(inst.listYears(&years).ok);
  // The removed 2010 must not come back, and no year near 2015 may be added.
  EXPECT_EQ(years, (QList<int>{2011, 2012, 2013}));
  EXPECT_EQ(data()->scalar(QStringLiteral("SELECT dscdoc FROM tipodoc WHERE coddoc = 'DDTVEN'")).toString(), QStringLiteral("Bolla"));
}

TEST_F(AdminDemoTest, ExistingDataDatabaseKeepsItsRows) {
  {
    // The folder has to exist before the archive can be created in it. The log-in archive is still
    // missing, so createDemo does its work here instead of stopping at an existing installation.
    QDir(dir.path()).mkpath(QStringLiteral("DATI"));
    auto db = data();
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO tipodoc (coddoc, dscdoc, numeratore, posi, archi, stafi, maga, testos) "
                                        "VALUES ('DDTVEN', 'Bolla nostra', 'B1', 'B', 'C', 'NO', 'SI', 'BOLLA')")));
    // Takes the very code the demo company uses, so that the two meet on one row.
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO utenti (codutente, dscutente) VALUES (1, 'NOSTRA DITTA')")));
  }
  ASSERT_TRUE(demo().ok);
  auto db = data();
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT dscdoc FROM tipodoc WHERE coddoc = 'DDTVEN'")).toString(), QStringLiteral("Bolla nostra"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT dscutente FROM utenti WHERE codutente = 1")).toString(), QStringLiteral("NOSTRA DITTA"));
  // The rows found are kept, but what is missing is still added: this type was not among those
  // inserted above.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM tipodoc WHERE coddoc = 'FATTIMM'")).toInt(), 1);
}

// The password has to be checked before the first file is made, since neither the log-in archive
// nor the data archive may exist afterwards.
TEST_F(AdminDemoTest, EmptyPasswordBuildsNothing) {
  EXPECT_FALSE(demo(QString()).ok);
  EXPECT_FALSE(inst.exists());
  EXPECT_FALSE(QFileInfo::exists(inst.localPath(dataPath)));
}

}  // namespace
}  // namespace orva::admin
