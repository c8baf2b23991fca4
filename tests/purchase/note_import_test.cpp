/*
 * Runs the import of a supplier's delivery notes into counter-invoice 20 and reads the tables back
 * to see what it wrote. A test records notes with `addNote`, passes `request()` to
 * `importSupplierNotes`, then checks the outcome, the invoice's lines and the flags on the notes'
 * orders. Whether a note is taken depends on its mark, its supplier and its `fl2ts`, so the tests
 * vary these one at a time. The runs that must not import compare `fileState()` snapshots taken
 * before and after.
 */
#include "purchase/counter_invoice_fixture.h"
#include "purchase/counterinvoices/NoteImport.h"

namespace orva::purchase {
namespace {

// Delivery notes of supplier 7 recorded on orders, imported into
// counter-invoice 20.
class NoteImportTest : public test::CounterInvoiceFixture {
 protected:
  void SetUp() override {
    CounterInvoiceFixture::SetUp();
    addInvoice(20);
  }
  // A recorded note on order `order`, marked or not, dated or not, of supplier `supplier`.
  void addNote(int32_t order, const QString& mark, const QVariant& noteDate, int supplier = 7,
               const QString& fl2ts = QStringLiteral("B")) {
    // With `fl2ts` "B" the note is still listed for import; a test passes "F" for one that is not.
    addOrder(order, "E", fl2ts, "DDTACQ");
    // The note's own number is text, "B-45" for order 45, so a test can tell it from the order's
    // number. A failed ASSERT here leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(data.exec("UPDATE testao SET selezione = ?, datbol = ?, numbol = ?, codfor = ? WHERE numero = ?",
                          {mark, noteDate, QStringLiteral("B-%1").arg(order), supplier, order}));
    // Two lines per note, one of goods and one of text with zero quantities, so an import must
    // carry both kinds.
    addLine(order, 1, "A", 4, 4, 2);
    addLine(order, 2, " NOTA", 0, 0, 0);
  }
  // The date becomes the `datafa` of the notes taken; supplier 0 stands for no supplier chosen.
  NoteImportRequest request(int32_t supplier = 7) { return {invoiceKey(20), supplier, QDate(2012, 4, 28)}; }
  QStringList lines() {
    QStringList out;
    for (auto rs = db::Recordset::query(data, "SELECT bns, tipmov, articoli, descrizione, numbol, annobo FROM ordinif "
                                              "WHERE bnumer = 20 ORDER BY bns");
         !rs.eof(); rs.moveNext())
      out << QStringLiteral("%1 %2 %3 %4/%5")
                 .arg(rs.number("bns"))
                 .arg(rs.text("tipmov"), rs.text("tipmov") == u"NO" ? rs.text("descrizione").trimmed()
                                                                    : rs.text("articoli").trimmed())
                 .arg(rs.number("numbol"))
                 .arg(rs.number("annobo"));
    return out;
  }
};

TEST_F(NoteImportTest, TheMarkedListedNotesAreTakenWithAReferenceLineEachAndMarkedInvoiced) {
  addNote(45, "X", QDate(2012, 4, 10));
  addNote(46, "X", QVariant());                     // no date: named by its order
  addNote(47, " ", QDate(2012, 4, 11));             // not marked
  addNote(48, "X", QDate(2012, 4, 12), 8);          // another supplier
  addNote(49, "X", QDate(2012, 4, 13), 7, "F");     // no longer listed
  addInvoiceLine(20, 1, "C", 1, 1, 1, 1, "22");     // a line typed before
  // Taken after the notes are recorded, so only a movement made by the import itself could change
  // it.
  const QString stock = itemState("A");
  const NoteImportResult r = importSupplierNotes(data, request());
  ASSERT_EQ(r.outcome, NoteImportOutcome::Imported);
  EXPECT_EQ(r.notes, 2);
  // The typed line keeps number 1 and the import goes on from 2. Each note gives three lines: its
  // reference, the goods and the text line, whose description is empty. The last column holds the
  // order's number, 45, even where the reference names the note B-45.
  EXPECT_EQ(lines(), (QStringList{
                         "1 AR C 0/0",
                         // Undated notes sort first.
                         "2 NO Rif.Ordine nr. 46 Del 02/04/2012 46/2012",
                         "3 AR A 46/2012",
                         "4 NO  46/2012",
                         "5 NO Rif.Bolla nr. B-45 Del 10/04/2012 45/2012",
                         "6 AR A 45/2012",
                         "7 NO  45/2012",
                     }));
  // The mark is cleared to a single space, not to null.
  for (int32_t taken : {45, 46}) {
    EXPECT_EQ(orderField(taken, "fl2ts").toString(), "F") << taken;
    EXPECT_EQ(orderField(taken, "fl3ts").toString(), "F") << taken;
    EXPECT_EQ(orderField(taken, "selezione").toString(), " ") << taken;
    EXPECT_EQ(orderField(taken, "numfa").toInt(), 20) << taken;
    EXPECT_EQ(orderField(taken, "datafa").toDate(), QDate(2012, 4, 28)) << taken;
  }
  // Checked on `fl3ts` because note 49 already had "F" in `fl2ts` before the import.
  for (int32_t left : {47, 48, 49}) EXPECT_EQ(orderField(left, "fl3ts").toString(), "N") << left;
  EXPECT_EQ(itemState("A"), stock) << "the notes brought the goods in";
}

TEST_F(NoteImportTest, AnImportedLineCarriesEveryCopiedFieldOfTheNotesLineUnchanged) {
  addNote(45, "X", QDate(2012, 4, 10));
  // A distinct value in every field the copy takes: a field taken from
  // another's place, or changed on the way, shows.
  ASSERT_TRUE(data.exec(
      "UPDATE ordini SET unitam = 'KG', imballo = 12, costob = 1.23456, sc1ord = 10.5, sc2ord = 2.25, sc3ord = 1.125, "
      "conai = 0.0125, bflag2 = '10+1', costof = 1.08097, quantita = 7.5, quanci = 6.25, "
      "descrizione = 'Caffè tostato perché fresco', iva = '10', codafo = 'F-77', bflag1 = 'V', bflag3 = '1', "
      "desgru = 'GRUPPO ALIMENTARI', totrig = 6.7561, collic = 3, colli = 4, eanrig = '8001234567890', "
      "dscfornitore = 'FORNITURE ALIMENTARI', lotto = 'L9' WHERE bnumer = 45 AND bns = 1"));
  ASSERT_EQ(importSupplierNotes(data, request()).outcome, NoteImportOutcome::Imported);
  const char* const copied[] = {"articoli", "unitam", "imballo", "costob", "sc1ord", "sc2ord", "sc3ord", "conai",
                                "bflag2", "costof", "quantita", "quanci", "descrizione", "iva", "codafo", "bflag1",
                                "bflag3", "desgru", "totrig", "collic", "colli", "eanrig", "dscfornitore", "tipmov"};
  // Compares storage type as well as value, so a number turned into text or a null turned into an
  // empty string shows: null reads "null:NULL", an empty string "text:''". Table and field names
  // cannot be bound as parameters, hence the two `arg` values.
  const auto stored = [&](const char* table, const char* field, int32_t number, int bns) {
    return value(QStringLiteral("SELECT typeof(%1) || ':' || quote(%1) FROM %2 WHERE bnumer = ? AND bns = ?")
                     .arg(QLatin1String(field), QLatin1String(table)),
                 {number, bns})
        .toString();
  };
  for (const char* field : copied) {
    // The note's item line is the invoice's second, after the reference.
    EXPECT_EQ(stored("ordinif", field, 20, 2), stored("ordini", field, 45, 1)) << field;
    // The text line was left out of the UPDATE, so it checks the copy of a line with its plain
    // recorded values.
    EXPECT_EQ(stored("ordinif", field, 20, 3), stored("ordini", field, 45, 2)) << field;
  }
  // The comparisons above would also pass if both sides were wrong alike; these literals pin two
  // of the values.
  EXPECT_EQ(stored("ordinif", "descrizione", 20, 2), QStringLiteral("text:'Caffè tostato perché fresco'"));
  EXPECT_EQ(stored("ordinif", "costob", 20, 2), QStringLiteral("real:1.23456"));
}

TEST_F(NoteImportTest, AClickMarksAListedNoteAndASecondUnmarksIt) {
  addNote(45, " ", QDate(2012, 4, 10));
  addNote(49, " ", QDate(2012, 4, 13), 7, "F");
  EXPECT_TRUE(toggleNoteMark(data, kCompany, 7, kYear, 45));
  EXPECT_EQ(orderField(45, "selezione").toString(), "X");
  EXPECT_TRUE(toggleNoteMark(data, kCompany, 7, kYear, 45));
  EXPECT_EQ(orderField(45, "selezione").toString(), " ");
  EXPECT_FALSE(toggleNoteMark(data, kCompany, 7, kYear, 49)) << "a note no longer listed";
  EXPECT_FALSE(toggleNoteMark(data, kCompany, 8, kYear, 45)) << "another supplier's list";
}

TEST_F(NoteImportTest, AStoppedFailedOrRefusedImportChangesNothing) {
  addNote(45, "X", QDate(2012, 4, 10));
  addNote(46, "X", QDate(2012, 4, 11));
  const QString before = fileState();
  int asked = 0;
  // The callback's false stops the import. The first call lets it go on and the second, with
  // `done` at 2 of 2, stops it, so even a stop at the last note must leave nothing behind.
  EXPECT_EQ(importSupplierNotes(data, request(), [&](int done, int total, const QString&) {
              ++asked;
              EXPECT_EQ(total, 2);
              return done < 2;
            }).outcome,
            NoteImportOutcome::Stopped);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(fileState(), before);
  EXPECT_EQ(importSupplierNotes(data, request(0)).outcome, NoteImportOutcome::NoSupplier);
  EXPECT_EQ(fileState(), before);
  // The notes are still marked, since the earlier runs changed nothing, so each later refusal has
  // its own cause.
  ASSERT_TRUE(data.exec("UPDATE testaof SET fl1ts = 'T' WHERE numero = 20"));
  EXPECT_EQ(importSupplierNotes(data, request()).outcome, NoteImportOutcome::Locked);
  ASSERT_TRUE(data.exec("UPDATE testaof SET fl1ts = NULL WHERE numero = 20"));
  // A new snapshot, because `fl1ts` is now null whatever it held when `before` was taken.
  const QString unlocked = fileState();
  refuseWrites("ordinif");
  EXPECT_EQ(importSupplierNotes(data, request()).outcome, NoteImportOutcome::Failed);
  EXPECT_EQ(fileState(), unlocked);
}

}  // namespace
}  // namespace orva::purchase
