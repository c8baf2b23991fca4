/*
 * Tests how document types are read from the tipodoc table, copied into the working state, listed
 * by family and seeded with the standard set. Each test starts on a new database built from the
 * data schema and fills it either with hand-made rows or with the seeding routine. Picking a type
 * goes from a code to its row and then to the working state's fields, so most checks compare those
 * fields before and after a pick.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "app/WorkingState.h"
#include "app/company/DocumentTypes.h"
#include "app/company/StandardDocumentTypes.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/TempDir.h"

namespace orva {
namespace {

using app::DocumentType;

class DocumentTypesTest : public ::testing::Test {
 protected:
  // The schema passed to open supplies the tipodoc and numtipo tables the tests write to; without
  // a database the test stops here.
  void SetUp() override {
    db = db::Database::open(dir.file(QStringLiteral("dati.mdb")), data::dataSchema());
    ASSERT_TRUE(db);
  }
  // A type row; a null pointer leaves the field Null.
  void type(const char* code, const char* description, const char* series, const char* family,
            const char* sign = nullptr, QVariant savesPrices = {}) {
    // A null pointer turns into an invalid QVariant, which is bound as Null, while "" or "  " is
    // stored as text. The tests need both kinds of missing value.
    const auto text = [](const char* s) { return s ? QVariant(QString::fromUtf8(s)) : QVariant(); };
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO tipodoc (coddoc, dscdoc, numeratore, posi, archi, stafi, maga, "
                                        "testos, salvaprezzo, segno) VALUES (?, ?, ?, ?, 'F', 'SI', 'NO', ?, ?, ?)"),
                         {text(code), text(description), text(series), text(family),
                          QStringLiteral("TITOLO ") + QString::fromUtf8(code), savesPrices, text(sign)}));
  }

  // Declared before the database so that it is destroyed after it: members go in reverse order,
  // and the file is closed while its directory still exists.
  test::TempDir dir;
  std::unique_ptr<db::Database> db;
};

// The code comes back padded with blanks to 13 characters: the 7 of FATTIMM plus 6. The "NO"
// expected in magatt is the fixed maga value that the helper writes in every row.
TEST_F(DocumentTypesTest, PickingATypeCopiesItsSettings) {
  type("FATTIMM", "Fattura immediata", "FA", "V", "M", 1);
  WorkingState ws;
  ASSERT_TRUE(app::pickDocumentType(*db, ws, QStringLiteral("FATTIMM")));
  EXPECT_EQ(ws.docsel, "FATTIMM      ");
  EXPECT_EQ(ws.numsel, "FA");
  EXPECT_EQ(ws.magatt, "NO");
  EXPECT_EQ(ws.salvatt, 1);
}

// What a type without a series or last-price switch leaves behind: the
// values the working state already held.
TEST_F(DocumentTypesTest, MissingSettingsLeaveTheWorkingStateAlone) {
  // One row per kind of missing setting. Null and blanks both count as missing, so "BA" and 1
  // survive; ZERO shows that a stored 0 is a real value and replaces the 1.
  struct Case {
    const char* code;
    const char* series;
    const char* sign;
    QVariant savesPrices;
    const char* numselAfter;
    int salvattAfter;
  };
  type("NULLI", "Senza", nullptr, "V", nullptr, QVariant());
  type("VUOTI", "Vuoti", "  ", "V", " ", QVariant());
  type("ZERO", "Zero", "ZZ", "V", "P", 0);
  const Case cases[] = {
      {"NULLI", nullptr, nullptr, {}, "BA", 1},
      {"VUOTI", "  ", " ", {}, "BA", 1},
      {"ZERO", "ZZ", "P", 0, "ZZ", 0},
  };
  for (const Case& c : cases) {
    WorkingState ws;
    ws.numsel = "BA";
    ws.salvatt = 1;
    ASSERT_TRUE(app::pickDocumentType(*db, ws, QString::fromUtf8(c.code))) << c.code;
    EXPECT_EQ(ws.docsel.trimmed(), QString::fromUtf8(c.code));
    EXPECT_EQ(ws.numsel, c.numselAfter) << c.code;
    EXPECT_EQ(ws.salvatt, c.salvattAfter) << c.code;
  }
}

// The stock switch does not follow the rule of the series: a Null maga overwrites the earlier "SI"
// with two blanks, whereas a Null series leaves numsel without any assignment at all.
TEST_F(DocumentTypesTest, EmptiedFieldsBecomeBlanks) {
  ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO tipodoc (coddoc) VALUES ('NUDO')")));
  WorkingState ws;
  ws.magatt = "SI";
  ASSERT_TRUE(app::pickDocumentType(*db, ws, QStringLiteral("NUDO")));
  EXPECT_EQ(ws.magatt, "  ");
  EXPECT_TRUE(ws.numsel.neverAssigned());
}

// A failed pick must return false before touching any field, so the code already selected stays
// and the series remains unassigned.
TEST_F(DocumentTypesTest, AnUnknownTypeChangesNothing) {
  type("DDTVEN", "Bolla", "BA", "B");
  WorkingState ws;
  ws.docsel = "FATTIMM";
  EXPECT_FALSE(app::pickDocumentType(*db, ws, QStringLiteral("DDTVEX")));
  EXPECT_EQ(ws.docsel.trimmed(), QStringLiteral("FATTIMM"));
  EXPECT_TRUE(ws.numsel.neverAssigned());
  // The working state's blank-padded code, in any case, finds its type.
  ws.docsel = "ddtven";
  EXPECT_TRUE(app::pickDocumentType(*db, ws, ws.docsel));
  EXPECT_EQ(ws.numsel, "BA");
  EXPECT_EQ(ws.docsel.trimmed(), QStringLiteral("DDTVEN"));
}

// The family filter ignores case, and the result follows the description, not the order of the
// families asked for: "v" and "B" give Bolla before Fattura. A type with a Null family, such as
// SENZA, appears only when no filter is given.
TEST_F(DocumentTypesTest, FamilyListsLeaveOtherFamiliesOut) {
  type("DDTVEN", "Bolla", "BA", "B");
  type("FATTIMM", "Fattura", "FA", "V");
  type("DDTACQ", "Bolla fornitore", "DF", "A");
  type("ALTRO", "Altro documento", "XX", "X");
  type("SENZA", "Abbozzo", "XX", nullptr);
  const auto codes = [](const QList<app::DocumentTypeChoice>& list) {
    QStringList out;
    for (const auto& c : list) out << c.code;
    return out;
  };
  EXPECT_EQ(codes(app::listDocumentTypes(*db, {QStringLiteral("B")})), QStringList{"DDTVEN"});
  EXPECT_EQ(codes(app::listDocumentTypes(*db, {QStringLiteral("v"), QStringLiteral("B")})),
            (QStringList{"DDTVEN", "FATTIMM"}));
  // Every type, in order of description.
  EXPECT_EQ(codes(app::listDocumentTypes(*db)), (QStringList{"SENZA", "ALTRO", "DDTVEN", "DDTACQ", "FATTIMM"}));
  // QList::value(0) yields a default entry for an empty list, so a missing type fails the
  // comparison instead of reading out of bounds.
  EXPECT_EQ(app::listDocumentTypes(*db, {QStringLiteral("A")}).value(0).description, QStringLiteral("Bolla fornitore"));
}

TEST_F(DocumentTypesTest, StandardTypesCoverEveryFixedCodeWithItsSeries) {
  ASSERT_TRUE(app::seedStandardDocumentTypes(*db));
  using namespace app::doccode;
  for (const QString& code : {kDdtVen, kDdtVen4, kDdtAcq, kDdtResFor, kDdc, kFattImm, kFattImmNm, kFattDiff,
                              kFattAcqImm, kNcredCli, kOrdCli, kOrdFor, kInventario, kNumArt, kEan128}) {
    const std::optional<DocumentType> t = app::readDocumentType(*db, code);
    // Stops the test before the optional is dereferenced; the family checks further down rely on
    // this loop having found each code.
    ASSERT_TRUE(t) << qPrintable(code);
    for (const QVariant& v : {t->description, t->family, t->party, t->transport, t->stock, t->title}) {
      EXPECT_FALSE(v.isNull()) << qPrintable(code);
    }
    EXPECT_LE(t->description.toString().size(), 35);
    EXPECT_LE(t->title.toString().size(), 25);
    const QString series = t->series.toString();
    EXPECT_EQ(series.size(), 2) << qPrintable(code);
    // Exactly one row: a type whose series is absent from numtipo gives 0 and a series seeded
    // twice gives 2, and both fail.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM numtipo WHERE tipo = ?"), {series}).toInt(), 1)
        << qPrintable(code);
  }
  // The forms find their own type in the family they list.
  const auto family = [this](const QString& code) { return app::readDocumentType(*db, code)->family.toString(); };
  EXPECT_EQ(family(kDdtVen), QStringLiteral("B"));
  EXPECT_EQ(family(kOrdCli), QStringLiteral("B"));   // the order selection reads it among the delivery notes
  EXPECT_EQ(family(kDdc), QStringLiteral("V"));      // the delivery-sheet selection reads it among the sales types
  EXPECT_EQ(family(kFattAcqImm), QStringLiteral("A"));
  EXPECT_NE(family(kDdtResFor), QStringLiteral("B"));  // not offered for deferred invoicing
  // The invoices propose the customer's stamp duty; other types do not say so.
  for (const QString& code : {kFattImm, kFattImmNm, kFattDiff})
    EXPECT_EQ(app::readDocumentType(*db, code)->stampDuty.toString(), QStringLiteral("S")) << qPrintable(code);
  // Null, not an empty string or another letter, is what marks a type that makes no stamp duty
  // proposal.
  EXPECT_TRUE(app::readDocumentType(*db, kNcredCli)->stampDuty.isNull());
  // Invoices share one sequence; the delivery sheets number in "DC".
  EXPECT_EQ(app::readDocumentType(*db, kFattImmNm)->series, app::readDocumentType(*db, kFattDiff)->series);
  EXPECT_EQ(app::readDocumentType(*db, kFattImm)->series, app::readDocumentType(*db, kFattDiff)->series);
  EXPECT_EQ(app::readDocumentType(*db, kDdc)->series.toString(), QStringLiteral("DC"));
  // No series without a type naming it.
  const int unnamed = db->scalar(QStringLiteral("SELECT COUNT(*) FROM numtipo WHERE tipo NOT IN (SELECT numeratore FROM tipodoc)")).toInt();
  EXPECT_EQ(unnamed, 0);
}

// Rows present before seeding win over the standard ones, in both tables. The second call has to
// find everything in place and add nothing.
TEST_F(DocumentTypesTest, SeedingKeepsTheInstallationsRows) {
  type("DDTVEN", "Bolla nostra", "B1", "B");
  ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO numtipo (tipo, descrizione) VALUES ('FA', 'Fatture nostre')")));
  ASSERT_TRUE(app::seedStandardDocumentTypes(*db));
  ASSERT_TRUE(app::seedStandardDocumentTypes(*db));
  EXPECT_EQ(app::readDocumentType(*db, QStringLiteral("DDTVEN"))->description.toString(), QStringLiteral("Bolla nostra"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT descrizione FROM numtipo WHERE tipo = 'FA'")).toString(),
            QStringLiteral("Fatture nostre"));
  // The installation's own series is there to be opened each year.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT descrizione FROM numtipo WHERE tipo = 'B1'")).toString(),
            QStringLiteral("Bolla nostra"));
  // The count equals the standard set because the installation's DDTVEN takes the place of the
  // standard row; a duplicate from either call would raise it.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM tipodoc")).toInt(), app::standardDocumentTypes().size());
}

}  // namespace
}  // namespace orva
