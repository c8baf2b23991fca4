/*
 * Checks Recordset over a whole table walked along a named index, on one item table that exercises
 * the column types and index shapes. A test usually adds rows with addItem, opens a recordset with
 * items(), then seeks, walks or goes through addNew or edit, setField and update. Results are read
 * back through a second recordset or db->scalar, so that they come from the database and not from
 * pending values. Later tests compare ways of reading the same row: by name, by place, through a
 * RowCopy and through raw QVariants. Some rows are written with plain SQL to hold values that
 * setField would convert or refuse.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QDate>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "support/TempDir.h"

namespace orva::db {
namespace {

// Only cat (3), attivo (true) and tipges ("N") are given defaults that tests read back. The
// primary index is the one that refuses duplicates; desart and qgia may repeat, and catcod orders
// by cat first and codart within it, which is what makes a seek on cat alone possible.
Schema itemSchema() {
  Schema s;
  s.add({QStringLiteral("articoli"),
         {textCol(QStringLiteral("codart"), 15), textCol(QStringLiteral("desart"), 40),
          longCol(QStringLiteral("cat"), 3), doubleCol(QStringLiteral("qgia")),
          currencyCol(QStringLiteral("prezzo")), dateCol(QStringLiteral("datins")),
          boolCol(QStringLiteral("attivo"), true), textCol(QStringLiteral("tipges"), 1, QStringLiteral("N")),
          integerCol(QStringLiteral("scorta"))},
         {{QStringLiteral("primary"), {QStringLiteral("codart")}, true},
          {QStringLiteral("desart"), {QStringLiteral("desart")}, false},
          {QStringLiteral("catcod"), {QStringLiteral("cat"), QStringLiteral("codart")}, false},
          {QStringLiteral("qgia"), {QStringLiteral("qgia")}, false}}});
  return s;
}

class RecordsetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    db = Database::open(dir.file(QStringLiteral("data.db")), itemSchema(), &error);
    ASSERT_TRUE(db) << error.toStdString();
  }

  // Adds an item through a table recordset, as the program does.
  void addItem(const QString& code, const QString& description, int cat = 1, double qty = 0) {
    // The fields not set here get what addNew fills in, so tipges reads "N" on every item added
    // this way.
    auto rs = Recordset::table(*db, QStringLiteral("articoli"), QStringLiteral("primary"));
    rs.addNew();
    rs.setField(QStringLiteral("codart"), code);
    rs.setField(QStringLiteral("desart"), description);
    rs.setField(QStringLiteral("cat"), cat);
    rs.setField(QStringLiteral("qgia"), qty);
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
  }

  // The codes met walking `rs` from where it stands to the end.
  static QStringList walk(Recordset& rs) {
    // Works on the caller's recordset, not on a copy, and leaves it at eof; a test may go on from
    // there, for instance with movePrevious to the last row.
    QStringList codes;
    for (; !rs.eof(); rs.moveNext()) codes << rs.text(QStringLiteral("codart"));
    return codes;
  }

  // Each call opens a recordset of its own with its own position. A name that is no index of the
  // table gives an empty recordset with lastError set, not another order.
  Recordset items(const QString& index = QStringLiteral("primary")) {
    return Recordset::table(*db, QStringLiteral("articoli"), index);
  }

  // Must stay before db: members are destroyed in reverse order, so the database is gone before
  // the directory of its file.
  test::TempDir dir;
  std::unique_ptr<Database> db;
};

TEST_F(RecordsetTest, AddNewFillsDefaultsAndReadsBackTypedValues) {
  auto rs = items();
  rs.addNew();
  rs.setField(QStringLiteral("codart"), QStringLiteral("A1"));
  rs.setField(QStringLiteral("datins"), QDate(2024, 2, 29));
  ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
  // The new row is current.
  EXPECT_EQ(rs.text(QStringLiteral("codart")), QStringLiteral("A1"));

  // A second recordset reads what was written, where rs could still answer from the values it was
  // given.
  auto back = items();
  ASSERT_TRUE(back.seek(QStringLiteral("A1")));
  EXPECT_EQ(back.number(QStringLiteral("cat")), 3);
  EXPECT_EQ(back.field(QStringLiteral("attivo")), QVariant(true));
  EXPECT_EQ(back.text(QStringLiteral("tipges")), QStringLiteral("N"));
  // desart was neither set nor given a default, so it is Null and not an empty text.
  EXPECT_TRUE(back.isNull(QStringLiteral("desart")));
  EXPECT_EQ(back.date(QStringLiteral("datins")), QDate(2024, 2, 29));
  EXPECT_EQ(back.field(QStringLiteral("datins")), QVariant(QDate(2024, 2, 29)));
  // Stored as the file format expects: ISO text, 0/1.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT datins || '/' || attivo FROM articoli")).toString(),
            QStringLiteral("2024-02-29/1"));
}

// Between addNew and update the recordset holds a pending row besides its position in the table.
// Asking for eof moves to row A on the way, and this must neither drop the pending row nor turn
// the insert into an edit of A.
TEST_F(RecordsetTest, LookingAroundDuringAddNewKeepsIt) {
  addItem(QStringLiteral("A"), QStringLiteral("x"));
  auto rs = items();
  rs.addNew();
  EXPECT_FALSE(rs.eof());  // finds the first row, keeps the new one pending
  rs.setField(QStringLiteral("codart"), QStringLiteral("B"));
  EXPECT_EQ(rs.text(QStringLiteral("codart")), QStringLiteral("B"));
  EXPECT_EQ(rs.number(QStringLiteral("cat")), 3);  // the default, before the update
  ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
  rs.moveNext();  // on from the new row's place
  EXPECT_TRUE(rs.eof());
  // B sorts after A, so moveNext reached the end; stepping back from there gives the last row,
  // which is B itself.
  rs.movePrevious();
  EXPECT_EQ(rs.text(QStringLiteral("codart")), QStringLiteral("B"));
}

TEST_F(RecordsetTest, SeekOnUniqueIndexIgnoresCaseAndPadding) {
  addItem(QStringLiteral("VITE10"), QStringLiteral("Vite da 10"));
  addItem(QStringLiteral("BULL8"), QStringLiteral("Bullone"));
  auto rs = items();
  ASSERT_TRUE(rs.seek(QStringLiteral("vite10         ")));  // a FixedText<15> key
  EXPECT_FALSE(rs.noMatch());
  EXPECT_FALSE(rs.eof());
  EXPECT_EQ(rs.text(QStringLiteral("desart")), QStringLiteral("Vite da 10"));

  // "VITE1" is only the beginning of "VITE10": a seek compares the whole key and does not search
  // by prefix.
  EXPECT_FALSE(rs.seek(QStringLiteral("VITE1")));
  // After a failed seek there is no current row: the recordset stands at eof and its fields read
  // as Null. Code that seeks must test the result before it edits.
  EXPECT_TRUE(rs.noMatch());
  EXPECT_TRUE(rs.eof());
  EXPECT_TRUE(rs.isNull(QStringLiteral("codart")));
}

// Without regard to case the index runs rondella (C), Vite (A), VITE (B), zappa (D). The seek
// lands on A, so C, which lies before the key, is not in the walk.
TEST_F(RecordsetTest, SeekOnNonUniqueIndexFindsFirstThenWalksTheIndex) {
  addItem(QStringLiteral("C"), QStringLiteral("rondella"));
  addItem(QStringLiteral("A"), QStringLiteral("Vite"));
  addItem(QStringLiteral("D"), QStringLiteral("zappa"));
  addItem(QStringLiteral("B"), QStringLiteral("VITE"));
  auto rs = items(QStringLiteral("desart"));
  ASSERT_TRUE(rs.seek(QStringLiteral("vite")));
  // Equal keys come in the order they were added; the walk then goes on
  // past the key, along the index.
  EXPECT_EQ(walk(rs), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")}));
}

// In index order the rows are 1/B, 2/M, 2/Z, 5/A. A key of one value is matched against cat alone
// and lands on the first row of that category, M.
TEST_F(RecordsetTest, SeekWithAPrefixOfATwoColumnIndex) {
  addItem(QStringLiteral("Z"), QStringLiteral("z"), 2);
  addItem(QStringLiteral("A"), QStringLiteral("a"), 5);
  addItem(QStringLiteral("M"), QStringLiteral("m"), 2);
  addItem(QStringLiteral("B"), QStringLiteral("b"), 1);
  auto rs = items(QStringLiteral("catcod"));
  ASSERT_TRUE(rs.seek(QVariantList{2}));
  EXPECT_EQ(walk(rs), (QStringList{QStringLiteral("M"), QStringLiteral("Z"), QStringLiteral("A")}));
  ASSERT_TRUE(rs.seek(QVariantList{QStringLiteral("2"), QStringLiteral("z")}));  // text for a number column
  EXPECT_EQ(rs.text(QStringLiteral("codart")), QStringLiteral("Z"));
  // Category 3 does not exist, and the seek does not settle for the next larger one, 5.
  EXPECT_FALSE(rs.seek(QVariantList{3}));
  EXPECT_FALSE(rs.seek(QVariantList{QVariant()}));
}

TEST_F(RecordsetTest, WalksBothWaysWithBofAndEof) {
  // With no rows both ends are true at once, which is how an empty recordset can be told from one
  // that has merely run to its end.
  auto empty = items();
  EXPECT_TRUE(empty.eof());
  EXPECT_TRUE(empty.bof());
  EXPECT_EQ(empty.recordCount(), 0);

  for (const char* code : {"c", "A", "b"}) addItem(QString::fromLatin1(code), QStringLiteral("x"));
  auto rs = items();
  EXPECT_FALSE(rs.bof());
  EXPECT_EQ(rs.recordCount(), 3);
  EXPECT_EQ(walk(rs), (QStringList{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")}));
  EXPECT_TRUE(rs.eof());
  rs.movePrevious();  // from the end: the last row
  EXPECT_EQ(rs.text(QStringLiteral("codart")), QStringLiteral("c"));
  rs.movePrevious();
  EXPECT_EQ(rs.text(QStringLiteral("codart")), QStringLiteral("b"));
  // From "b" the first step gives "A" and the second goes before it. On a table with rows bof and
  // eof exclude each other here.
  rs.movePrevious();
  rs.movePrevious();
  EXPECT_TRUE(rs.bof());
  EXPECT_FALSE(rs.eof());
  // Before the first row counts as a place of its own, so moveNext enters at "A" and does not pass
  // on to "b".
  rs.moveNext();
  EXPECT_EQ(rs.text(QStringLiteral("codart")), QStringLiteral("A"));
  rs.moveLast();
  EXPECT_EQ(rs.text(QStringLiteral("codart")), QStringLiteral("c"));
  rs.moveFirst();
  EXPECT_EQ(rs.text(QStringLiteral("codart")), QStringLiteral("A"));
}

// In SQL a comparison with Null is never true, so a walk that asked only for keys greater or less
// than the current one would not get onto a Null row or away from it. The test crosses that border
// in both directions.
TEST_F(RecordsetTest, RowsWithNullKeysHaveTheirPlaceInTheWalk) {
  addItem(QStringLiteral("B"), QStringLiteral("b"));
  addItem(QStringLiteral("A"), QStringLiteral("a"));
  auto rs = items(QStringLiteral("desart"));
  rs.addNew();
  rs.setField(QStringLiteral("codart"), QStringLiteral("N"));
  ASSERT_TRUE(rs.update());  // desart stays Null: it sorts first
  rs.moveFirst();
  EXPECT_EQ(walk(rs), (QStringList{QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("B")}));
  // From the last row, B, two steps back give A and then N, the row with the Null key.
  rs.moveLast();
  rs.movePrevious();
  rs.movePrevious();
  EXPECT_EQ(rs.text(QStringLiteral("codart")), QStringLiteral("N"));
  // Now the other way: from the Null key to the first real one.
  rs.moveNext();
  EXPECT_EQ(rs.text(QStringLiteral("codart")), QStringLiteral("A"));
}

TEST_F(RecordsetTest, EditUpdatesTheRowAndTheCurrentValues) {
  addItem(QStringLiteral("A1"), QStringLiteral("Vite"), 1, 10);
  auto rs = items();
  ASSERT_TRUE(rs.seek(QStringLiteral("A1")));
  rs.edit();
  // Reading the old value inside the edit is fine: 10 is read, 15 becomes the pending value, and
  // from then on real() gives 15.
  rs.setField(QStringLiteral("qgia"), rs.real(QStringLiteral("qgia")) + 5);
  EXPECT_DOUBLE_EQ(rs.real(QStringLiteral("qgia")), 15);  // reads what is being written
  ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
  EXPECT_DOUBLE_EQ(rs.real(QStringLiteral("qgia")), 15);
  EXPECT_EQ(rs.text(QStringLiteral("desart")), QStringLiteral("Vite"));
  EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("SELECT qgia FROM articoli WHERE codart = 'A1'")).toDouble(), 15);

  // cancelUpdate throws the 99 away and also ends the edit, so the update after it has nothing to
  // write and returns false.
  rs.edit();
  rs.setField(QStringLiteral("qgia"), 99);
  rs.cancelUpdate();
  EXPECT_DOUBLE_EQ(rs.real(QStringLiteral("qgia")), 15);
  EXPECT_FALSE(rs.update());  // nothing pending
  EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("SELECT qgia FROM articoli WHERE codart = 'A1'")).toDouble(), 15);
}

TEST_F(RecordsetTest, AWalkThatEditsEveryRowVisitsEachOnce) {
  // Numbers are padded to three digits, K000 to K049, so that text order is also number order.
  for (int i = 0; i < 50; ++i) addItem(QStringLiteral("K%1").arg(i, 3, 10, QChar(u'0')), QStringLiteral("x"), 1, i);
  auto rs = items();
  int visited = 0;
  for (; !rs.eof(); rs.moveNext()) {
    rs.edit();
    // scorta starts out reading as 0. A row visited once ends at 1 and one visited twice would end
    // at 2, which the count of rows with 1 below would reveal.
    rs.setField(QStringLiteral("scorta"), qlonglong(rs.number(QStringLiteral("scorta")) + 1));
    ASSERT_TRUE(rs.update());
    ++visited;
  }
  EXPECT_EQ(visited, 50);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM articoli WHERE scorta = 1")).toInt(), 50);
}

// On the qgia index the rows stand at A 1, B 2, C 3. Changing A to 2.5 puts it between B and C,
// and the walk must go on from that new place: the next row is C. Going on from the old key would
// give B.
TEST_F(RecordsetTest, ChangingTheKeyMovesTheRowToItsNewPlace) {
  addItem(QStringLiteral("A"), QStringLiteral("x"), 1, 1);
  addItem(QStringLiteral("B"), QStringLiteral("x"), 1, 2);
  addItem(QStringLiteral("C"), QStringLiteral("x"), 1, 3);
  auto rs = items(QStringLiteral("qgia"));
  ASSERT_TRUE(rs.seek(1.0));
  rs.edit();
  rs.setField(QStringLiteral("qgia"), 2.5);
  ASSERT_TRUE(rs.update());
  rs.moveNext();
  EXPECT_EQ(rs.text(QStringLiteral("codart")), QStringLiteral("C"));
}

TEST_F(RecordsetTest, RemoveDeletesAndTheWalkGoesOn) {
  for (const char* code : {"A", "B", "C"}) addItem(QString::fromLatin1(code), QStringLiteral("x"));
  auto rs = items();
  ASSERT_TRUE(rs.seek(QStringLiteral("B")));
  // The row is gone but its place is kept: fields read as Null, and moveNext finds the first key
  // after "B".
  ASSERT_TRUE(rs.remove());
  EXPECT_TRUE(rs.isNull(QStringLiteral("codart")));
  rs.moveNext();
  EXPECT_EQ(rs.text(QStringLiteral("codart")), QStringLiteral("C"));
  EXPECT_EQ(rs.recordCount(), 2);
  EXPECT_FALSE(items().seek(QStringLiteral("B")));
}

TEST_F(RecordsetTest, DuplicateKeyIsRefusedAndNothingChanges) {
  addItem(QStringLiteral("A1"), QStringLiteral("Vite"));
  auto rs = items();
  rs.addNew();
  // For the unique index "a1 " and "A1" are the same key, since case and trailing blanks do not
  // count there, so the insert must fail.
  rs.setField(QStringLiteral("codart"), QStringLiteral("a1 "));
  rs.setField(QStringLiteral("desart"), QStringLiteral("Altro"));
  EXPECT_FALSE(rs.update());
  EXPECT_FALSE(rs.lastError().isEmpty());
  // Ends the refused addNew before the same recordset is used for a seek and an edit.
  rs.cancelUpdate();
  EXPECT_EQ(rs.recordCount(), 1);

  addItem(QStringLiteral("B1"), QStringLiteral("Dado"));
  ASSERT_TRUE(rs.seek(QStringLiteral("B1")));
  // The same rule for a changed key: B1 may not become A1. Finding "Dado" under codart 'B1'
  // afterwards shows that the row kept its old key as well.
  rs.edit();
  rs.setField(QStringLiteral("codart"), QStringLiteral("A1"));
  EXPECT_FALSE(rs.update());
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT desart FROM articoli WHERE codart = 'B1'")).toString(), QStringLiteral("Dado"));
}

TEST_F(RecordsetTest, NullReadsAsEmptyZeroOrInvalid) {
  auto rs = items();
  rs.addNew();
  rs.setField(QStringLiteral("codart"), QStringLiteral("N1"));
  // An explicit Null wins over the default: cat would otherwise read 3 and attivo true.
  for (const char* f : {"desart", "cat", "qgia", "prezzo", "datins", "attivo"})
    rs.setField(QString::fromLatin1(f), QVariant());
  ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();

  auto back = items();
  ASSERT_TRUE(back.seek(QStringLiteral("N1")));
  // Each reader is tried on each of these columns, whatever its type. Null gives the reader's
  // neutral value, so where Null and 0 differ in meaning, isNull must be asked.
  for (const char* f : {"desart", "cat", "qgia", "prezzo", "datins", "attivo"}) {
    const QString name = QString::fromLatin1(f);
    EXPECT_TRUE(back.isNull(name)) << f;
    EXPECT_FALSE(back.field(name).isValid()) << f;
    EXPECT_EQ(back.text(name), QString()) << f;
    EXPECT_EQ(back.number(name), 0) << f;
    EXPECT_EQ(back.real(name), 0.0) << f;
    EXPECT_TRUE(back.money(name).isZero()) << f;
    EXPECT_FALSE(back.date(name).isValid()) << f;
  }
  // An invalid date is Null too.
  back.edit();
  // A valid date goes in first, so that the Null found afterwards can only come from writing the
  // invalid one.
  back.setField(QStringLiteral("datins"), QDate(2024, 5, 1));
  ASSERT_TRUE(back.update());
  back.edit();
  back.setField(QStringLiteral("datins"), QDate());
  ASSERT_TRUE(back.update());
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT datins IS NULL FROM articoli")).toInt(), 1);
  // An empty text is not Null.
  back.edit();
  // QString() is a null string to Qt, but the column gets an empty text for it; a QVariant() is
  // what stores Null in a text column.
  back.setField(QStringLiteral("desart"), QString());
  ASSERT_TRUE(back.update());
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT desart IS NULL FROM articoli")).toInt(), 0);
}

TEST_F(RecordsetTest, CurrencyIsStoredRoundedToFourDecimals) {
  struct Case {
    QVariant in;
    // The amount in ten-thousandths: 19.99 is 199900. A half goes to the even neighbour:
    // 1234.56785 gives 12345678.5 and thus 12345678, while 1234.56795 gives 12345679.5 and thus
    // 12345680.
    int64_t raw;
  };
  const Case cases[] = {
      {1234.56785, 12345678},  // exact half: to even
      {1234.56795, 12345680},
      {0.00004, 0},
      {-2.00005, -20000},
      {QStringLiteral("19.99"), 199900},
      {Currency::fromRaw(123456789).toVariant(), 123456789},
  };
  int n = 0;
  for (const Case& c : cases) {
    const QString code = QStringLiteral("M%1").arg(n++);
    auto rs = items();
    rs.addNew();
    rs.setField(QStringLiteral("codart"), code);
    rs.setField(QStringLiteral("prezzo"), c.in);
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
    // Checked before and after a trip to the file: the recordset that wrote the value must already
    // show the rounded amount, not the one it was handed.
    EXPECT_EQ(rs.money(QStringLiteral("prezzo")).raw(), c.raw) << code.toStdString();
    auto back = items();
    ASSERT_TRUE(back.seek(code));
    EXPECT_EQ(back.money(QStringLiteral("prezzo")).raw(), c.raw) << code.toStdString();
    // The column itself holds the plain amount, not the raw count: 199900 is stored as 19.99.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT prezzo FROM articoli WHERE codart = ?"), {code}).toDouble(),
              double(c.raw) / 10000)
        << code.toStdString();
  }
  auto rs = items();
  rs.addNew();
  rs.setField(QStringLiteral("codart"), QStringLiteral("X"));
  // Raw -15 is -0.0015, a small negative amount that has no exact binary form; reading it back
  // must round to the same -15.
  rs.setField(QStringLiteral("prezzo"), Currency::fromRaw(-15));
  ASSERT_TRUE(rs.update());
  EXPECT_EQ(rs.money(QStringLiteral("prezzo")), Currency::fromRaw(-15));
}

TEST_F(RecordsetTest, ValuesThatDoNotFitTheColumnAreRefused) {
  struct Case {
    const char* field;
    QVariant value;
  };
  // Text is accepted only when it is a number or an ISO date as a whole: a day-first date, a
  // decimal comma and an empty text for a number are all refused. The raw amount is an int64_t,
  // which ends near 9.22e18, and -1e15 would need -1e19.
  const Case refused[] = {
      {"qgia", QStringLiteral("abc")},
      {"cat", QStringLiteral("")},
      {"datins", QStringLiteral("01/03/2024")},
      {"prezzo", QStringLiteral("1,50")},
      {"nosuchfield", 1},
      // Amounts beyond what a Currency column holds, never stored wrapped round.
      {"prezzo", 1e20},
      {"prezzo", -1e15},
      {"prezzo", Currency::fromDouble(1e20).toVariant()},
  };
  for (const Case& c : refused) {
    auto rs = items();
    rs.addNew();
    rs.setField(QStringLiteral("codart"), QStringLiteral("T"));
    rs.setField(QString::fromLatin1(c.field), c.value);
    // setField reports nothing by itself; the bad value, or the unknown field, makes update() fail
    // and leaves the reason in lastError.
    EXPECT_FALSE(rs.update()) << c.field;
    EXPECT_FALSE(rs.lastError().isEmpty()) << c.field;
    rs.cancelUpdate();
  }
  // An exact value beyond the range is refused the same way.
  auto rs = items();
  rs.addNew();
  rs.setField(QStringLiteral("codart"), QStringLiteral("T"));
  // This is nearly 1e17, so its raw amount would be about 1e21, far over the int64_t limit. It
  // arrives as a Decimal, which is another path than the doubles above.
  rs.setField(QStringLiteral("prezzo"), Decimal::fromUnits(99999999999999999, 0));
  EXPECT_FALSE(rs.update());
  rs.cancelUpdate();
  // Every attempt used the same code "T", and none may have left a row behind.
  EXPECT_EQ(items().recordCount(), 0);
}

TEST_F(RecordsetTest, ValuesAreConvertedToTheColumnType) {
  auto rs = items();
  rs.addNew();
  rs.setField(QStringLiteral("codart"), 42);                              // number into text
  rs.setField(QStringLiteral("cat"), 2.5);                                // halves go to even
  rs.setField(QStringLiteral("scorta"), QStringLiteral(" 17 "));
  rs.setField(QStringLiteral("datins"), QStringLiteral("2023-12-31"));
  rs.setField(QStringLiteral("attivo"), 0);
  rs.setField(QStringLiteral("desart"), QStringLiteral("Vite  "));        // kept as given
  ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
  auto back = items();
  // The number 42 went into a text column, so the text key "42" must find it.
  ASSERT_TRUE(back.seek(QStringLiteral("42")));
  EXPECT_EQ(back.number(QStringLiteral("cat")), 2);
  EXPECT_EQ(back.number(QStringLiteral("scorta")), 17);
  EXPECT_EQ(back.date(QStringLiteral("datins")), QDate(2023, 12, 31));
  EXPECT_EQ(back.field(QStringLiteral("attivo")), QVariant(false));
  EXPECT_EQ(back.text(QStringLiteral("desart")), QStringLiteral("Vite  "));
  EXPECT_EQ(back.text(QStringLiteral("DESART")), QStringLiteral("Vite  "));  // names ignore case
}

// A recordset that could not be opened still takes every call: it stands at eof, seek and update
// return false, and addNew does not make it usable.
TEST_F(RecordsetTest, UnknownTableOrIndexGivesAnEmptyRecordset) {
  auto rs = Recordset::table(*db, QStringLiteral("nosuch"), QStringLiteral("primary"));
  EXPECT_TRUE(rs.eof());
  EXPECT_FALSE(rs.lastError().isEmpty());
  EXPECT_FALSE(rs.seek(QStringLiteral("A")));
  rs.addNew();
  EXPECT_FALSE(rs.update());
  auto noIndex = items(QStringLiteral("nosuch"));
  EXPECT_TRUE(noIndex.eof());
  EXPECT_FALSE(noIndex.lastError().isEmpty());
}

// Counts the prepared statements of the connection that are not yet finalized, idle ones included.
// sqlite3_next_stmt gives the first one for nullptr and nullptr after the last.
int liveStatements(sqlite3* h) {
  int n = 0;
  for (sqlite3_stmt* s = sqlite3_next_stmt(h, nullptr); s; s = sqlite3_next_stmt(h, s)) ++n;
  return n;
}

// A batch run prepares its statements once, whatever the number of rows.
TEST_F(RecordsetTest, BatchOfEditsReusesItsStatements) {
  // One transaction spans all the batches and is committed only after the statements have been
  // counted.
  Transaction tx(*db);
  auto rs = items();
  // Adds the item when the seek fails and edits it otherwise, so the first run over a range takes
  // the insert path and a second run over it the edit path.
  const auto batch = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      const QString code = QStringLiteral("K%1").arg(i);
      if (!rs.seek(code)) {
        rs.addNew();
        rs.setField(QStringLiteral("codart"), code);
      } else {
        rs.edit();
      }
      rs.setField(QStringLiteral("qgia"), i);
      ASSERT_TRUE(rs.update());
    }
  };
  // Two runs over the same 20 codes: the first inserts, the second edits. Both kinds of statement
  // are thus prepared before the count is taken.
  batch(0, 20);
  batch(0, 20);
  const int afterWarmUp = liveStatements(db->handle());
  // Inserts 1980 more rows, then edits all 2000. A single statement left over per row would raise
  // the count by thousands.
  batch(20, 2000);
  batch(0, 2000);
  EXPECT_EQ(liveStatements(db->handle()), afterWarmUp);
  EXPECT_TRUE(tx.commit());
  EXPECT_EQ(items().recordCount(), 2000);
}

}  // namespace
}  // namespace orva::db

namespace orva::db {
namespace {

// Closing the database under an open recordset must not bring the program
// down when the recordset goes away afterwards.
// A walk reads only the fields walks of its index have read; a field asked
// for later, on any row, still reads what the row holds, with every text
// (plain, accented, Null) and number as stored.
TEST_F(RecordsetTest, AWalkReadsAnyFieldWhateverTheWalksBeforeItRead) {
  addItem(QStringLiteral("A1"), QStringLiteral("ACQUA"), 1, 1.5);
  addItem(QStringLiteral("B2"), QStringLiteral("BIRRA ÀMBRA"), 2, 2.25);
  addItem(QStringLiteral("C3"), QStringLiteral("CAFFÈ"), 3, 3);
  addItem(QStringLiteral("D4"), QString(), 4, 0);
  // addItem turned the QString() into an empty text, so the Null has to be written with SQL.
  ASSERT_TRUE(db->exec(QStringLiteral("UPDATE articoli SET desart = NULL WHERE codart = 'D4'")));
  const QStringList descriptions{"ACQUA", "BIRRA ÀMBRA", "CAFFÈ", ""};
  const QList<double> quantities{1.5, 2.25, 3, 0};

  // A first walk learns that walks read the quantity only.
  double sum = 0;
  // Reads qgia and nothing else, so this walk gives no reason to fetch the other fields. The sum
  // is 1.5 + 2.25 + 3 + 0 = 6.75.
  for (auto rs = items(); !rs.eof(); rs.moveNext()) sum += rs.real(QStringLiteral("qgia"));
  EXPECT_DOUBLE_EQ(sum, 6.75);

  // The next reads the description from its third row on, and the category
  // on the last row only.
  auto rs = items();
  QStringList texts;
  QList<double> numbers;
  for (int row = 0; !rs.eof(); rs.moveNext(), ++row) {
    numbers << rs.real(QStringLiteral("qgia"));
    // From C3 on desart is asked for in the middle of a walk, when the row is already current. Its
    // value must belong to that row and not to an earlier one.
    if (row >= 2) texts << rs.text(QStringLiteral("desart"));
    if (row == 3) EXPECT_EQ(rs.number(QStringLiteral("cat")), 4);
    // The Null of D4 must stay Null when fetched late, though text() gives an empty string for it
    // in the list.
    if (row == 3) EXPECT_TRUE(rs.isNull(QStringLiteral("desart")));
  }
  EXPECT_EQ(numbers, quantities);
  EXPECT_EQ(texts, descriptions.mid(2));

  // And a walk after it reads every field of every row, editing as it goes.
  QStringList all;
  // Four rows gain 1 each, so the sum goes from 6.75 to 10.75. qgia is not part of the primary
  // index, so the edits do not move the rows being walked.
  for (auto edited = items(); !edited.eof(); edited.moveNext()) {
    all << edited.text(QStringLiteral("desart"));
    edited.edit();
    edited.setField(QStringLiteral("qgia"), edited.real(QStringLiteral("qgia")) + 1);
    ASSERT_TRUE(edited.update());
    // tipges is first asked for after the update of the row, and must still come from that same
    // row.
    EXPECT_EQ(edited.text(QStringLiteral("tipges")), "N");
  }
  EXPECT_EQ(all, descriptions);
  EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("SELECT SUM(qgia) FROM articoli")).toDouble(), 10.75);
}

TEST(RecordsetLifetimeTest, RecordsetLeftOverAfterTheDatabaseClosesIsHarmless) {
  test::TempDir dir;
  auto db = Database::open(dir.file(QStringLiteral("data.db")), itemSchema());
  ASSERT_TRUE(db);
  ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO articoli (codart) VALUES ('A'), ('B')")));
  auto rs = Recordset::table(*db, QStringLiteral("articoli"), QStringLiteral("primary"));
  // Leaves the table recordset on a row, and q is put on one below, so both are in the middle of
  // their work when the database goes.
  ASSERT_TRUE(rs.seek(QStringLiteral("A")));
  auto q = Recordset::query(*db, QStringLiteral("SELECT * FROM articoli"));
  ASSERT_FALSE(q.eof());
  // The check is what follows: q and rs are destroyed at the end of the scope, after the database,
  // and must not touch the closed connection.
  db.reset();
}

// A row kept whole gives each field as field() gives it: typed values,
// Null, text stored in a numeric or date column, a field set but not yet
// written, and a row of a SELECT naming computed columns.
TEST_F(RecordsetTest, ACopiedRowReadsEveryFieldAsTheRecordsetDoes) {
  addItem(QStringLiteral("A1"), QStringLiteral("VITE àè"), 4, 2.5);
  // Plain SQL gets around the conversions of setField, which would refuse "x" for cat and "not a
  // date" for datins. SQLite keeps such text in the column, and rows like this must still be
  // readable.
  sqlite3_exec(db->handle(),
               "INSERT INTO articoli (codart, desart, cat, qgia, prezzo, datins, attivo, tipges, scorta) VALUES "
               "('B2', NULL, 'x', 3, 7, 'not a date', 0, 12, 1.25)",
               nullptr, nullptr, nullptr);
  // Types are compared as well as values, because two QVariants of different numeric types can be
  // equal: a whole 3 and a 3.0 would pass on the value alone. Each field of the copy is read
  // twice, since the first reading must not change what the next one gives.
  const auto same = [](const Recordset& rs, const RowCopy& copy, const char* where) {
    ASSERT_EQ(copy.size(), rs.fieldCount()) << where;
    for (int i = 0; i < rs.fieldCount(); ++i) {
      const QVariant a = rs.field(i), b = copy.value(i);
      EXPECT_EQ(a.typeId(), b.typeId()) << where << " " << rs.fieldName(i).toStdString();
      EXPECT_EQ(a, b) << where << " " << rs.fieldName(i).toStdString();
      EXPECT_EQ(copy.value(i), b) << "read twice: " << rs.fieldName(i).toStdString();
    }
  };
  for (auto rs = items(); !rs.eof(); rs.moveNext()) same(rs, rs.copyRow(), "table");
  // doppio and chiave are computed, so there is no table column from which their type could be
  // taken.
  for (auto rs = Recordset::query(*db, QStringLiteral("SELECT *, qgia * 2 AS doppio, 'k' || codart AS chiave FROM "
                                                       "articoli ORDER BY codart"));
       !rs.eof(); rs.moveNext())
    same(rs, rs.copyRow(), "query");
  auto rs = items();
  ASSERT_TRUE(rs.seek(QStringLiteral("A1")));
  rs.edit();
  rs.setField(QStringLiteral("desart"), QStringLiteral("CHANGED"));
  // Taken in the middle of an edit, the copy must hold the pending text and not the stored one.
  const RowCopy editing = rs.copyRow();
  // Looks up the place of desart by name. If it were not found, the place would equal fieldCount()
  // and the value read there would be invalid, failing the check.
  int desart = 0;
  while (desart < rs.fieldCount() && rs.fieldName(desart) != u"desart") ++desart;
  EXPECT_EQ(editing.value(desart).toString(), QStringLiteral("CHANGED"));
  same(rs, editing, "editing");
  rs.cancelUpdate();
  // There are two rows, A1 and B2: the first step leaves A1, the second goes past B2.
  rs.moveNext();
  rs.moveNext();
  ASSERT_TRUE(rs.eof());
  // A copy can be taken with no current row; its values are all invalid, and so is a place beyond
  // its size.
  const RowCopy past = rs.copyRow();
  for (int i = 0; i < past.size(); ++i) EXPECT_FALSE(past.value(i).isValid());
  EXPECT_FALSE(past.value(past.size()).isValid());
}

}  // namespace
}  // namespace orva::db

namespace orva::db {
namespace {

// The readers by place give what the field's value gives read the long way:
// typed values, Null, text stored in a numeric or date column, a whole
// number in a decimal column, a decimal in a whole-number column, on a walk,
// on a query's rows, on a row being edited, and past the last field.
TEST_F(RecordsetTest, ReadersByPlaceGiveWhatTheFieldHolds) {
  addItem(QStringLiteral("A1"), QStringLiteral("VITE àè"), 4, 2.5);
  // Each row has its own trouble: B2 holds text in number and date columns, C3 padded text, a
  // large whole number and a price needing rounding, D4 Nulls and a day that does not exist, E5
  // ordinary values and zeros.
  sqlite3_exec(db->handle(),
               "INSERT INTO articoli (codart, desart, cat, qgia, prezzo, datins, attivo, tipges, scorta) VALUES "
               "('B2', NULL, 'x', 3, 7, 'not a date', 0, 12, 1.25), "
               "('C3', ' 12 ', 9007199254740993, 1.5, 19.99995, ' 2024-02-29 ', 1, 'T', -2.5), "
               "('D4', ' 12 ', NULL, NULL, NULL, '2024-02-30', NULL, NULL, NULL), "
               "('E5', 'ALTRO', 5, 0, 0, '2024-03-01', 1, 'T', 0)",
               nullptr, nullptr, nullptr);
  // What each reader gives, worked out from the field's value.
  const auto textOf = [](const QVariant& v) {
    if (!v.isValid()) return QString();
    return v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString();
  };
  // Whole numbers pass through untouched so that large ones stay exact. Other types go through the
  // conversion used for a Long column, and what it refuses, such as "x", counts as 0.
  const auto numberOf = [](const QVariant& v) -> int64_t {
    if (!v.isValid()) return 0;
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? 1 : 0;
    if (v.typeId() == QMetaType::LongLong) return v.toLongLong();
    QVariant n;
    return values::toStored(ColumnType::Long, v, &n) ? n.toLongLong() : 0;
  };
  // Only dates and text can give a date. Text is trimmed first, so " 2024-02-29 " is one, while
  // "2024-02-30" and any plain number give an invalid date.
  const auto dateOf = [](const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    return v.typeId() == QMetaType::QString ? QDate::fromString(v.toString().trimmed(), Qt::ISODate) : QDate();
  };
  const auto same = [&](const Recordset& rs, const std::string& where) {
    for (int i = 0; i < rs.fieldCount(); ++i) {
      const std::string at = where + " " + rs.fieldName(i).toStdString();
      // Read by place first, before anything is held of the row.
      const bool null = rs.isNull(i);
      // Text is read twice in a row, so that a first reading that disturbs the row would show in
      // the second.
      const QString text = rs.text(i), again = rs.text(i);
      const int64_t number = rs.number(i);
      const Currency money = rs.money(i);
      const QDate date = rs.date(i);
      // field() comes after the readers on purpose: once it has the value held, they could answer
      // from that, and reading straight from the row would go untested.
      const QVariant v = rs.field(i);
      EXPECT_EQ(null, !v.isValid()) << at;
      EXPECT_EQ(text, textOf(v)) << at;
      EXPECT_EQ(again, text) << at;
      EXPECT_EQ(number, numberOf(v)) << at;
      EXPECT_EQ(money, Currency::fromVariant(v)) << at;
      EXPECT_EQ(date, dateOf(v)) << at;
      // And once the value is held.
      EXPECT_EQ(rs.text(i), text) << at;
      EXPECT_EQ(rs.number(i), number) << at;
      EXPECT_EQ(rs.money(i), money) << at;
      EXPECT_EQ(rs.date(i), date) << at;
    }
    // A place outside the fields, -1 or fieldCount(), reads as Null does. This lets the -1 that
    // fieldIndex gives for an unknown name go into a reader without a check.
    EXPECT_TRUE(rs.isNull(rs.fieldCount()));
    EXPECT_EQ(rs.text(-1), QString());
    EXPECT_EQ(rs.number(rs.fieldCount()), 0);
    EXPECT_TRUE(rs.money(-1).isZero());
    EXPECT_FALSE(rs.date(rs.fieldCount()).isValid());
  };
  int rows = 0;
  for (auto rs = items(); !rs.eof(); rs.moveNext(), ++rows) same(rs, "table " + rs.text(0).toStdString());
  // A1 and the four inserted rows. Without this count a walk that ended early would pass after
  // comparing too little.
  EXPECT_EQ(rows, 5);
  // giorno is a second name for a date column and must read as a date like datins; doppio and
  // chiave are computed and have no column behind them.
  for (auto rs = Recordset::query(*db, QStringLiteral("SELECT *, qgia * 2 AS doppio, 'k' || codart AS chiave, "
                                                       "datins AS giorno FROM articoli ORDER BY codart"));
       !rs.eof(); rs.moveNext())
    same(rs, "query " + rs.text(0).toStdString());
  auto rs = items();
  ASSERT_TRUE(rs.seek(QStringLiteral("A1")));
  const int desart = rs.fieldIndex(QStringLiteral("DESART"));
  ASSERT_GE(desart, 0);
  EXPECT_EQ(rs.fieldIndex(QStringLiteral("nessuno")), -1);
  rs.edit();
  rs.setField(QStringLiteral("desart"), QStringLiteral("CHANGED"));
  // Raw 123456789 is the amount 12345.6789; by place it must be read from the pending edit, to the
  // last digit.
  rs.setField(QStringLiteral("prezzo"), Currency::fromRaw(123456789));
  EXPECT_EQ(rs.text(desart), QStringLiteral("CHANGED"));
  EXPECT_EQ(rs.money(rs.fieldIndex(QStringLiteral("prezzo"))), Currency::fromRaw(123456789));
  same(rs, "editing");
  // Money reads exact to the ten-thousandth, whatever the column holds.
  auto c3 = items();
  ASSERT_TRUE(c3.seek(QStringLiteral("C3")));
  // 19.99995 is 199999.5 ten-thousandths, and the half goes to the even 200000, which is 20.0000.
  EXPECT_EQ(c3.money(c3.fieldIndex(QStringLiteral("prezzo"))), Currency::fromRaw(200000));
  // This is 2^53 + 1, the first whole number a double cannot hold; a detour through double would
  // give 9007199254740992.
  EXPECT_EQ(c3.number(c3.fieldIndex(QStringLiteral("cat"))), 9007199254740993);
  EXPECT_EQ(c3.date(c3.fieldIndex(QStringLiteral("datins"))), QDate(2024, 2, 29));
}

}  // namespace
}  // namespace orva::db
