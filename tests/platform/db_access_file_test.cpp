/*
 * Feeds parseMdbExport hand-written export text, then drives AccessFile against a pair of fake mdb
 * programs kept in a temporary folder. The parser tests need neither a file nor a process. The
 * AccessFile tests put an empty file at the database path, so the rows they get back are the ones
 * registered on the fake tools. They check the rows, the exact arguments the programs were given
 * and the Italian text of each failure.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/db/AccessFile.h"
#include "support/FakeMdbTools.h"
#include "support/TempDir.h"

namespace orva::db {
namespace {

TEST(AccessFileExport, QuotedTextNullsAndLineBreaksAreReadAsMdbExportWritesThem) {
  // The adjacent literals join into one text with a header and three records. The second record
  // holds a quoted line break and ends in CR LF while the others end in LF, so a reader that split
  // on line breaks would count four records.
  QString error;
  const std::optional<AccessRows> rows = parseMdbExport(
      "\"codart\",\"Id Tabella\",\"desart\",\"przart\"\n"
      "\"A1\",7,\"VITE \"\"M8\"\", ZINCATA\",1.5000\n"
      "\"\",,\"DUE\nRIGHE\",\r\n"
      "\"B2\",8,\"àèé\",0\n",
      &error);
  ASSERT_TRUE(rows) << error.toStdString();
  EXPECT_EQ(rows->fields, (QStringList{"codart", "Id Tabella", "desart", "przart"}));
  ASSERT_EQ(rows->rows.size(), 3u);
  EXPECT_EQ(rows->value(0, "desart").toString(), "VITE \"M8\", ZINCATA");
  // Values stay text as exported: 1.5000 keeps its zeros, which a passage through a number would
  // drop.
  EXPECT_EQ(rows->value(0, "przart").toString(), "1.5000");
  // Field names are Access's: letter case does not count.
  EXPECT_EQ(rows->value(0, "id tabella").toString(), "7");
  // "" is an empty text, a bare empty field a Null.
  EXPECT_TRUE(rows->value(1, "codart").isValid());
  EXPECT_EQ(rows->value(1, "codart").toString(), "");
  EXPECT_FALSE(rows->value(1, "id tabella").isValid());
  EXPECT_FALSE(rows->value(1, "przart").isValid());
  EXPECT_EQ(rows->value(1, "desart").toString(), "DUE\nRIGHE");
  EXPECT_EQ(rows->value(2, "desart").toString(), QString::fromUtf8("àèé"));
  // An unknown field gives the same invalid value as a Null; only field(), with -1, tells the two
  // apart.
  EXPECT_FALSE(rows->value(0, "nofield").isValid());
  EXPECT_EQ(rows->field("NOFIELD"), -1);
}

TEST(AccessFileExport, MalformedOutputIsRefusedNamingTheLine) {
  const struct {
    const char* csv;
    const char* said;
  } cases[] = {
      {"\"a\",\"b\"\n\"1\"\n", "la riga 2 ha 1 campi invece di 2"},
      {"\"a\"\n\"open\n", "virgolette non chiuse"},
      {"\"a\"\n\"x\"y\n", "testo dopo le virgolette alla riga 2"},
      {"", "manca la riga dei nomi"},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(parseMdbExport(c.csv, &error)) << c.csv;
    EXPECT_TRUE(error.contains(QString::fromLatin1(c.said))) << error.toStdString();
  }
}

TEST(AccessFileExport, TheProgramsGetAnArgumentListWhateverTheNames) {
  test::TempDir dir;
  const test::FakeMdbTools tools(dir.file("bin"));
  // A name a shell would take apart stays one argument.
  const QString path = dir.file("dati; rm -rf x $(y).mdb");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  tools.addTable("fornito", "\"denom\",\"cap\"\n\"ROSSI SRL\",\"00100\"\n");

  AccessFile file(path, tools.exportProgram(), tools.tablesProgram());
  const std::optional<AccessRows> rows = file.read("FORNITO");
  ASSERT_TRUE(rows) << file.error().toStdString();
  ASSERT_EQ(rows->rows.size(), 1u);
  EXPECT_EQ(rows->value(0, "denom").toString(), "ROSSI SRL");
  EXPECT_EQ(tools.arguments("mdb-tables"), mdbTablesArguments(path));
  // The table was asked for as FORNITO but is exported as fornito, the spelling registered with
  // the tools.
  EXPECT_EQ(tools.arguments("mdb-export"), mdbExportArguments(path, "fornito"));
  // Spelled out because the two checks above use the same builders for the expected side and would
  // follow a change in them. The -- ends the options, so a name starting with a dash is still a
  // name.
  EXPECT_EQ(mdbExportArguments(path, "fornito"),
            (QStringList{"-D", "%Y-%m-%d", "-T", "%Y-%m-%d", "-b", "strip", "--", path, "fornito"}));
  EXPECT_EQ(mdbTablesArguments(path), (QStringList{"-1", "--", path}));
}

TEST(AccessFileExport, AMissingFileTableOrProgramIsSaid) {
  test::TempDir dir;
  const test::FakeMdbTools tools(dir.file("bin"));
  tools.addTable("clienti", "\"id tabella\"\n1\n");
  const QString path = dir.file("soluzione7.mdb");

  // This must run before the file is created below.
  AccessFile missing(path, tools.exportProgram(), tools.tablesProgram());
  EXPECT_FALSE(missing.read("clienti"));
  EXPECT_TRUE(missing.error().contains("non esiste"));

  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  AccessFile noTable(path, tools.exportProgram(), tools.tablesProgram());
  EXPECT_FALSE(noTable.read("fornito"));
  EXPECT_TRUE(noTable.error().contains("non c'è la tabella fornito"));

  // With this file in the tools' folder, reading a registered table fails as well. It stays there,
  // so the missing-table case has to come first.
  QFile(tools.folder + "/fail").open(QIODevice::WriteOnly);
  AccessFile broken(path, tools.exportProgram(), tools.tablesProgram());
  EXPECT_FALSE(broken.read("clienti"));
  EXPECT_TRUE(broken.error().contains("broken file")) << broken.error().toStdString();

  AccessFile noProgram(path, dir.file("nowhere/mdb-export"), dir.file("nowhere/mdb-tables"));
  EXPECT_FALSE(noProgram.read("clienti"));
  EXPECT_TRUE(noProgram.error().contains("impossibile avviare"));
}

}  // namespace
}  // namespace orva::db
