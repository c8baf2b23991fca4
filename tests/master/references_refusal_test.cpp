/*
 * Checks that a master record cannot be deleted while another table names it, and that it can be
 * once nothing does. A Holder describes one record, the form that deletes it and the sentence of
 * refusal; the schema's declarations supply the places to try. For each place the parameterized
 * test adds a naming row, runs the deletion through the form, expects the refusal and undoes the
 * row, then deletes the record for real. Two further tests check that the referenced tables are
 * covered, and that a supplier's sub-account outlives the supplier while something names it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTableView>
#include <QTest>
#include <functional>

#include "app/company/CompanyList.h"
#include "app/company/GridForm.h"
#include "app/company/Operators.h"
#include "app/company/com01.h"
#include "app/company/ute08.h"
#include "data/Schemas.h"
#include "items/card/ItemMessages.h"
#include "items/card/art20.h"
#include "items/barcodes/BarcodeMessages.h"
#include "items/barcodes/ean01.h"
#include "lookup_fixture.h"
#include "master/agents/AgentMessages.h"
#include "master/agents/ute02.h"
#include "master/blocks/PartySubAccount.h"
#include "master/carriers/tra01.h"
#include "master/codes/Banks.h"
#include "master/codes/NamedCodeForms.h"
#include "master/codes/PaymentTerms.h"
#include "master/codes/ban01.h"
#include "master/codes/pag02.h"
#include "master/codes/pag03.h"
#include "master/customers/cli03.h"
#include "master/sites/sed02.h"
#include "master/supplieragents/ute05.h"
#include "master/suppliers/SupplierStore.h"
#include "master/suppliers/for01.h"
#include "platform/forms/InPlaceGrid.h"
#include "sales/sheets/SheetMessages.h"
#include "sales/sheets/ddc02.h"

namespace orva::test::references_refusal {

// Every place the schema declares as naming a master record keeps that
// record: its form refuses the deletion with its own sentence and the record
// stays. The places come from the declarations themselves, so a place added
// later is tried here too.

class ReferenceRefusalTest;

// A master record and the form that deletes it.
struct Holder {
  // Serves as the key into the schema's declarations, as the table of the SQL built here and as
  // the suffix of the test's name.
  const char* table;
  // Values in the order of the key columns the schema declares; recordThere and addNamingRow pair
  // them by position.
  QVariantList key;
  QStringList rows;   // the record, and what its form needs to show it
  std::function<QString()> refusal;  // the sentence its form shows
  // Opens the form on the record and deletes it, Yes answered; closes it.
  std::function<void(ReferenceRefusalTest&)> remove;
  // A form that says what holds the record: its sentence for the rows of a place.
  std::function<QString(const db::Reference&)> refusalFor = {};
};

// GoogleTest finds this by argument lookup and prints the table name for a failing parameter
// instead of the raw bytes of the struct.
void PrintTo(const Holder& h, std::ostream* os) { *os << h.table; }

// What a naming row needs beyond the key to count: the condition of its
// place, and rows elsewhere the condition reads.
struct PlaceExtra {
  // An extra applies only when both names match: target is the table of the record under test,
  // table is the one that names it.
  const char* target;
  const char* table;
  QStringList columns;
  QVariantList values;
  QStringList setUp;
};

// The values must agree with the records set up in holders(). A row of scadenze counts for a
// customer with tipmov C and for a supplier with F; BANCA A is the name of bank 2, the bank under
// test; the reference line carries the sheet's number 7. Customer 151 keeps the naming row
// distinct from customer 150, who must stay.
const PlaceExtra kExtras[] = {
    {"clienti", "scadenze", {"tipmov"}, {"C"}, {}},
    {"fornitori", "scadenze", {"tipmov"}, {"F"}, {}},
    // Another customer invoiced to this one.
    {"clienti", "clienti", {"codcliente"}, {151}, {}},
    {"banche", "pnota", {"dscbanca"}, {"BANCA A"}, {}},
    // An invoice's reference line naming a delivery sheet.
    {"ddctes", "fatmo", {"tipmov", "descrizione"}, {"NO", "Rif. DdC N° 7  Del  01/03/2012"}, {}},
    {"fornitori", "fatte", {"tipodoc"}, {"FATFOR"},
     {"INSERT INTO tipodoc (coddoc, dscdoc, archi) VALUES ('FATFOR', 'Fattura fornitore', 'F')"}},
};

// Tables with no deleting form in this build: their places are declared for
// the day one comes. The chart's sub-accounts have a test of their own.
const char* const kNoForm[] = {"unitam", "pconti"};

// The helpers are public because the deletion steps in holders() are lambdas outside the class
// that receive the test as an argument.
class ReferenceRefusalTest : public LookupTest, public ::testing::WithParamInterface<Holder> {
 public:
  template <class F>
  F* show(const char* name) {
    // Gives null when the form is not shown or has another type, which the callers check before
    // using it.
    return dynamic_cast<F*>(fx.ctx().forms().show(QString::fromLatin1(name)));
  }
  // Shown as its opener shows it, on `opening`.
  template <class F, class Opening>
  F* show(const char* name, const Opening& opening) {
    return fx.ctx().forms().show<F>(QString::fromLatin1(name), opening);
  }
  void close(const char* name) { fx.ctx().forms().close(QString::fromLatin1(name)); }
  // Queues the answer in advance: the question comes up inside the form's deletion call, so this
  // has to run before it.
  void yes() { fx.msgs().answer(MsgAnswer::Yes); }
  WorkingState& ws() { return fx.ws(); }

  // Picks the entry of that text in a form's list, as a click does.
  static int entry(QComboBox* list, const QString& text) {
    // Setting the index from code does not emit the signal Qt keeps for a user's choice, so
    // callers go on to call the form's own handler, such as bankChosen, or pass the returned row
    // to choose.
    const int row = list->findText(text);
    EXPECT_GE(row, 0) << text.toStdString();
    list->setCurrentIndex(row);
    return row;
  }

  // The Delete key on the grid row whose `field` holds `code`.
  void deleteGridRow(const char* form, const char* field, const QString& code) {
    Form* f = fx.ctx().forms().show(QString::fromLatin1(form));
    ASSERT_TRUE(f) << form;
    auto* grid = f->findChild<InPlaceGridView*>(QStringLiteral("DBGrid1"));
    ASSERT_TRUE(grid && grid->gridModel()) << form;
    InPlaceTableModel* m = grid->gridModel();
    int row = -1;
    // Codes are compared without their padding. If several rows matched, the last one would be
    // taken.
    for (int r = 0; r < m->storedRows(); ++r)
      if (m->text(r, QString::fromLatin1(field)).trimmed() == code) row = r;
    ASSERT_GE(row, 0) << form << " " << code.toStdString();
    grid->selectRow(row);
    QTest::keyClick(grid, Qt::Key_Delete);
    // Checked only after a refusal, since once a deletion succeeds this index may belong to
    // another row or to none. The test clears the messages before each attempt, so the text read
    // here is from this one.
    if (fx.msgs().lastText() == kMsgGridRowInUse)
      EXPECT_EQ(m->text(row, QString::fromLatin1(field)).trimmed(), code) << "the grid keeps the row";
    close(form);
  }

  // The row in `view` whose first column shows `code`.
  static void highlight(QTableView* view, const QString& code) {
    for (int r = 0; r < view->model()->rowCount(); ++r) {
      if (view->model()->index(r, 0).data().toString().trimmed() == code) {
        view->setCurrentIndex(view->model()->index(r, 0));
        return;
      }
    }
    // Reported as a failure because the deletion that follows would otherwise act on whichever row
    // happened to be current.
    ADD_FAILURE() << "no row " << code.toStdString();
  }

 protected:
  void SetUp() override {
    LookupTest::SetUp();
    // Run in the order given, which matters where one record rests on another: the site's customer
    // is inserted before the site.
    for (const QString& sql : GetParam().rows) ASSERT_TRUE(data->exec(sql)) << sql.toStdString();
  }

  // Builds one condition for each key column, so the site's key {150, 2} gives two comparisons
  // joined by AND. The result is true for exactly one matching row. The declarations are used
  // without a null check, so the test asserts them before its first call.
  bool recordThere() {
    const Holder& h = GetParam();
    const db::References* refs = data->schema().references(QString::fromLatin1(h.table));
    QStringList where;
    for (const QString& c : refs->key) where << c + QStringLiteral(" = ?");
    return data->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                            .arg(QString::fromLatin1(h.table), where.join(QStringLiteral(" AND "))),
                        h.key)
               .toInt() == 1;
  }

  // A row of the place's table that names the record; undone by `undo`. A
  // text code goes in blank-padded, as document lines hold item codes.
  void addNamingRow(const db::Reference& place, QStringList* undo) {
    const Holder& h = GetParam();
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < place.columns.size(); ++i) {
      // An empty column name marks a part of the key that this place does not hold. The index
      // still moves on, so later columns keep meeting their own key value.
      if (place.columns.at(i).isEmpty()) continue;
      columns << place.columns.at(i);
      const QVariant v = h.key.at(i);
      // Padding to 15 turns A1 into A1 followed by thirteen blanks, so a form that compared codes
      // without allowing for padding would miss the row and delete the item. Numbers go in
      // unchanged.
      values << (v.typeId() == QMetaType::QString ? QVariant(v.toString().leftJustified(15)) : v);
    }
    for (const PlaceExtra& e : kExtras) {
      if (QLatin1String(e.target) != QLatin1String(h.table) || place.table != QLatin1String(e.table)) continue;
      columns += e.columns;
      values += e.values;
      for (const QString& sql : e.setUp) {
        // The undo statement is written for the FATFOR row, the one record a setUp adds at
        // present; an extra that sets up something else needs its own undo here.
        ASSERT_TRUE(data->exec(sql)) << sql.toStdString();
        *undo << QStringLiteral("DELETE FROM tipodoc WHERE coddoc = 'FATFOR'");
      }
    }
    // A part of the program not built yet keeps the place's table: made
    // here as it would make it.
    if (!data->schema().table(place.table)) {
      // SQLite accepts columns without a type, so the names alone are enough. Dropping the table
      // later removes the naming row with it, which is why no separate delete is queued for such a
      // table.
      ASSERT_TRUE(data->exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(place.table, columns.join(u','))));
      *undo << QStringLiteral("DROP TABLE %1").arg(place.table);
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    ASSERT_TRUE(data->exec(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(place.table, columns.join(u','), marks.join(u',')),
        values))
        << data->lastError().toStdString();
    // Has to be read straight after the insert, before another insert on the connection replaces
    // the value.
    const qlonglong rowid = data->scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    // Put in front so the naming row goes before what it relies on: for fatte, the document line
    // is deleted first and the FATFOR type after it.
    if (data->schema().table(place.table))
      undo->prepend(QStringLiteral("DELETE FROM %1 WHERE rowid = %2").arg(place.table).arg(rowid));
  }
};

TEST_P(ReferenceRefusalTest, EveryPlaceThatNamesTheRecordKeepsIt) {
  const Holder& h = GetParam();
  const db::References* refs = data->schema().references(QString::fromLatin1(h.table));
  ASSERT_TRUE(refs) << h.table;
  // The helpers walk the key values and the declared columns by the same index, so a difference in
  // length would pair them wrongly.
  ASSERT_EQ(refs->key.size(), h.key.size());
  ASSERT_TRUE(recordThere());
  for (const db::Reference& place : refs->places) {
    const std::string what = place.table.toStdString() + "." + place.columns.join(u',').toStdString();
    QStringList undo;
    addNamingRow(place, &undo);
    // Clears what earlier places left, so the sentence and icon checked below belong to this
    // attempt.
    fx.msgs().clear();
    h.remove(*this);
    EXPECT_EQ(fx.msgs().lastText(), h.refusalFor ? h.refusalFor(place) : h.refusal()) << what;
    // An empty list has no last message to read; None stands in for it and makes the comparison
    // fail cleanly.
    EXPECT_EQ(fx.msgs().shown().isEmpty() ? MsgIcon::None : fx.msgs().shown().last().icon, MsgIcon::Critical) << what;
    EXPECT_TRUE(recordThere()) << what;
    // Each place must be tried alone. A naming row left behind would cause the next refusal and
    // hide a place the form does not check.
    for (const QString& sql : undo) ASSERT_TRUE(data->exec(sql)) << sql.toStdString();
  }
  // With nothing naming it the same steps delete it.
  fx.msgs().clear();
  // Shows that the steps really delete. Without this, steps that never reached the record would
  // look the same as a form that protects it.
  h.remove(*this);
  EXPECT_FALSE(recordThere()) << fx.msgs().lastText().toStdString();
}

// Made when asked: the forms' sentences are constants of other files.
const std::vector<Holder>& holders() {
  static const std::vector<Holder> all{
    {"aliquote", {"22"}, {"INSERT INTO aliquote (codali, dscaliquo, perce) VALUES ('22', 'IVA 22%', 22)"},
     [] { return kMsgGridRowInUse; }, [](ReferenceRefusalTest& t) { t.deleteGridRow("ali01", "codali", "22"); }},
    {"gruppi", {2}, {"INSERT INTO gruppi (codgru, dscgruppo) VALUES (2, 'PASTA')"}, [] { return kMsgGridRowInUse; },
     [](ReferenceRefusalTest& t) { t.deleteGridRow("ali03", "codgru", "2"); }},
    {"tipodoc", {"DDTVEN"}, {"INSERT INTO tipodoc (coddoc, dscdoc) VALUES ('DDTVEN', 'DDT di vendita')"},
     [] { return kMsgGridRowInUse; }, [](ReferenceRefusalTest& t) { t.deleteGridRow("ali04", "coddoc", "DDTVEN"); }},
    {"numtipo", {"B2"}, {"INSERT INTO numtipo (tipo, descrizione) VALUES ('B2', 'BOLLE')"}, [] { return kMsgGridRowInUse; },
     [](ReferenceRefusalTest& t) { t.deleteGridRow("num03", "tipo", "B2"); }},
    {"clienti", {150}, {"INSERT INTO clienti (codcliente, dsccliente, stato) VALUES (150, 'BAR SPORT', 'A')"},
     [] { return master::kMsgCustomerNotDeleted; },
     [](ReferenceRefusalTest& t) {
       // Values in the working state are set before show, as the form opens on them; the same
       // holds for clisel, trasel, forsel and artsel further down.
       t.ws().tiposel = " ";
       auto* list = t.show<cli03>("cli03");
       ASSERT_TRUE(list);
       ReferenceRefusalTest::highlight(list->flex1, "150");
       t.yes();
       list->elimina();
       t.close("cli03");
     },
     [](const db::Reference& place) { return master::customerHeldMessage(place.table); }},
    {"sedi", {150, 2},
     {"INSERT INTO clienti (codcliente, dsccliente, stato) VALUES (150, 'BAR SPORT', 'A')",
      "INSERT INTO sedi (codcliente, codsed, desede) VALUES (150, 2, 'NEGOZIO')"},
     [] { return kMsgSiteNotDeleted; },
     [](ReferenceRefusalTest& t) {
       // The site form opens on this customer, whose one site is number 2, so the deletion follows
       // without picking a row.
       t.ws().clisel = 150;
       auto* list = t.show<sed02>("sed02");
       ASSERT_TRUE(list);
       t.yes();
       list->elimina();
       t.close("sed02");
     }},
    {"agenti", {2}, {"INSERT INTO agenti (codage, dscagente) VALUES (2, 'FERRARI LUCA')"},
     [] { return master::kMsgAgentNotDeleted; },
     [](ReferenceRefusalTest& t) {
       auto* form = t.show<ute02>("ute02");
       ASSERT_TRUE(form);
       // entry returns the position of the name in the list, and choose loads that agent before
       // the deletion.
       form->choose(ReferenceRefusalTest::entry(form->DBCombo1, "FERRARI LUCA"));
       t.yes();
       form->cancella();
       t.close("ute02");
     }},
    {"agentif", {1}, {"INSERT INTO agentif (codage, dscagente) VALUES (1, 'COLOMBO ANDREA')"},
     [] { return kMsgNamedBySupplier; },
     [](ReferenceRefusalTest& t) {
       auto* form = t.show<ute05>("ute05");
       ASSERT_TRUE(form);
       form->choose(ReferenceRefusalTest::entry(form->DBCombo1, "COLOMBO ANDREA"));
       t.yes();
       form->cancella();
       t.close("ute05");
     }},
    {"tabsca", {2}, {"INSERT INTO tabsca (tcod, tdsc) VALUES (2, 'RB 30')"}, [] { return master::kMsgPaymentInUse; },
     [](ReferenceRefusalTest& t) {
       auto* list = t.show<pag03>("pag03");
       ASSERT_TRUE(list);
       list->rowClicked(0);
       t.yes();
       list->elimina();
       t.close("pag03");
     }},
    {"pagamenti", {2}, {"INSERT INTO pagamenti (codpagamento, dscpagamento) VALUES (2, 'RIBA')"},
     [] { return master::kMsgPaymentInUse; },
     [](ReferenceRefusalTest& t) {
       auto* form = t.show<pag02>("pag02");
       ASSERT_TRUE(form);
       ReferenceRefusalTest::entry(form->DBCombo1, "RIBA");
       form->modeChosen();
       t.yes();
       form->elimina();
       t.close("pag02");
     }},
    {"banche", {2},
     {"INSERT INTO banche (codbanca, dscbanca) VALUES (1, 'CASSA')",
      "INSERT INTO banche (codbanca, dscbanca) VALUES (2, 'BANCA A')"},
     [] { return master::kMsgBankInUse; },
     [](ReferenceRefusalTest& t) {
       auto* form = t.show<ban01>("ban01");
       ASSERT_TRUE(form);
       ReferenceRefusalTest::entry(form->DBCombo1, "BANCA A");
       // Loads the bank just selected in the list, so that elimina acts on it.
       form->bankChosen();
       t.yes();
       form->elimina();
       t.close("ban01");
     }},
    {"categorie", {2}, {"INSERT INTO categorie (codcategoria, dsccategoria) VALUES (2, 'AFFITTI')"},
     [] { return categoryForms().msgInUse; },
     [](ReferenceRefusalTest& t) {
       // Categories and models share one form class; the registered name, cat01 here and col01
       // below, decides which table it edits, and each has its own sentence.
       auto* form = t.show<NamedCodeManager>("cat01");
       ASSERT_TRUE(form);
       ReferenceRefusalTest::entry(form->DBCombo1, "AFFITTI");
       form->entryChosen();
       t.yes();
       form->elimina();
       t.close("cat01");
     }},
    {"colori", {2}, {"INSERT INTO colori (codcol, dsccolore) VALUES (2, 'ROSSO')"}, [] { return modelForms().msgInUse; },
     [](ReferenceRefusalTest& t) {
       auto* form = t.show<NamedCodeManager>("col01");
       ASSERT_TRUE(form);
       ReferenceRefusalTest::entry(form->DBCombo1, "ROSSO");
       form->entryChosen();
       t.yes();
       form->elimina();
       t.close("col01");
     }},
    {"trasportatori", {3}, {"INSERT INTO trasportatori (codtra, dsctraspo) VALUES (3, 'BIANCHI')"},
     [] { return kMsgCarrierNotDeleted; },
     [](ReferenceRefusalTest& t) {
       t.ws().trasel = 3;
       auto* card = t.show<tra01>("tra01");
       ASSERT_TRUE(card);
       t.yes();
       card->elimina();
       t.close("tra01");
     }},
    {"fornitori", {5}, {"INSERT INTO fornitori (codfornitore, dscfornitore, stato) VALUES (5, 'DISTILLERIA', 'A')"},
     [] { return kMsgSupplierNotDeleted; },
     [](ReferenceRefusalTest& t) {
       t.ws().forsel = 5;
       auto* card = t.show<for01>("for01");
       ASSERT_TRUE(card);
       t.yes();
       card->elimina();
       t.close("for01");
     }},
    {"articoli", {"A1"}, {"INSERT INTO articoli (codart, desart) VALUES ('A1', 'CAFFE')"}, [] { return items::kMsgItemMoved; },
     [](ReferenceRefusalTest& t) {
       t.ws().artsel = "A1";
       t.ws().modart = "V";
       auto* card = t.show<art20>("art20");
       ASSERT_TRUE(card);
       t.yes();
       card->elimina();
       t.close("art20");
       t.close("art06");
     }},
    {"codean", {"8000000000017"},
     {"INSERT INTO articoli (codart, desart) VALUES ('A1', 'CAFFE')",
      "INSERT INTO codean (eanare, codare) VALUES ('8000000000017', 'A1')"},
     [] { return items::kMsgMoved; },
     [](ReferenceRefusalTest& t) {
       // The barcode form opens on an item, so the item is inserted first and selected here; the
       // record to delete is its barcode.
       t.ws().artsel = "A1";
       auto* form = t.show<items::ean01>("ean01");
       ASSERT_TRUE(form);
       // The code chosen in the form's grid, its only row.
       ASSERT_EQ(form->codes()->storedRows(), 1);
       form->rowChosen(0);
       form->elimina();
       t.close("ean01");
     }},
    {"utenti", {5}, {"INSERT INTO utenti (codutente, dscutente) VALUES (5, 'ALFA SNC')"}, [] { return kMsgCompanyNotDeletable; },
     [](ReferenceRefusalTest& t) {
       auto* list = t.show<ute08>("ute08");
       ASSERT_TRUE(list);
       // The company is found by its code, not by its position, so other companies in the list do
       // not matter.
       for (int r = 0; r < list->flex1->model()->rowCount(); ++r)
         if (list->rowCode(r) == 5) list->flex1->setCurrentIndex(list->flex1->model()->index(r, 0));
       t.yes();
       list->elimina();
       t.close("ute08");
     }},
    {"ddctes", {1, 2012, 7, "DC"},
     {"INSERT INTO ddctes (codutente, anno, numero, codtipdoc, flagfa, cliente) VALUES (1, 2012, 7, 'DC', 'F', 0)"},
     [] { return sales::kMsgSheetInvoicedStays; },
     [](ReferenceRefusalTest& t) {
       // Company and year match the first two parts of the sheet's key, and the opening below
       // repeats the full key: 1, 2012, 7, DC.
       t.ws().codsoc = 1;
       t.ws().annolav = 2012;
       // The sheet as the list opens it.
       sales::SheetOpening sheet;
       sheet.company = 1;
       sheet.year = 2012;
       sheet.number = 7;
       sheet.series = QStringLiteral("DC");
       auto* form = t.show<sales::ddc02>("ddc02", sheet);
       ASSERT_TRUE(form);
       t.yes();
       form->elimina();
       t.close("ddc02");
     }},
    {"commessi", {2}, {"INSERT INTO commessi (codcommesso, dsccommesso, password) VALUES (2, 'BRUNO', '')"},
     [] { return kMsgOperatorNotDeletable; },
     [](ReferenceRefusalTest& t) {
       auto* form = t.show<com01>("com01");
       ASSERT_TRUE(form);
       ReferenceRefusalTest::entry(form->DBCombo1, "BRUNO");
       form->operatorChosen();
       t.yes();
       form->elimina();
       t.close("com01");
     }},
  };
  return all;
}

// The table name becomes the end of the test's name, as in .../clienti, so one table can be run by
// itself. GoogleTest requires these names to be unique, hence one Holder for each table.
INSTANTIATE_TEST_SUITE_P(MasterRecords, ReferenceRefusalTest, ::testing::ValuesIn(holders()),
                         [](const ::testing::TestParamInfo<Holder>& info) { return std::string(info.param.table); });

// Guards the list above: a table newly declared as referenced fails here until it gets a Holder or
// is entered in kNoForm.
TEST(ReferenceRefusalCases, EveryReferencedTableHasItsCase) {
  for (const auto& [table, refs] : data::dataSchema().allReferences()) {
    bool covered = false;
    for (const Holder& h : holders()) covered = covered || table == QLatin1String(h.table);
    for (const char* t : kNoForm) covered = covered || table == QLatin1String(t);
    EXPECT_TRUE(covered) << "no refusal case for " << table.toStdString();
  }
}

// A supplier's own sub-account that something still names stays when the
// supplier goes; one that nothing names goes with it.
class SubAccountReferenceTest : public LookupTest {};

TEST_F(SubAccountReferenceTest, EveryPlaceThatNamesASubAccountKeepsIt) {
  // The group and account rows the suppliers' sub-accounts hang under, matching the {1, 50, 1}
  // passed to saveSupplier.
  ASSERT_TRUE(data->exec("INSERT INTO pconti (codutente, gruppo, conto, sottoco, stato, descrizione) VALUES "
                         "(1, 50, 0, 0, 'G', 'FORNITORI'), (1, 50, 1, 0, 'C', 'FORNITORI ITALIA')"));
  const db::References* refs = data->schema().references(QStringLiteral("pconti"));
  ASSERT_TRUE(refs);
  const QVariantList key{1, 50, 1, 8.0};
  // Grows by one with each place. A kept sub-account stays in pconti, so reusing a code would mix
  // the leftovers of one place with the check of the next.
  int code = 8;
  for (const db::Reference& place : refs->places) {
    const std::string what = place.table.toStdString() + "." + place.columns.join(u',').toStdString();
    master::SupplierRecord s;
    s.codfornitore = code;
    s.dscfornitore = QStringLiteral("MOLINO");
    ASSERT_TRUE(master::saveSupplier(*data, s, {1, 50, 1}, QStringLiteral("MOLINO")).saved) << what;
    // The naming row names this supplier's sub-account.
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < place.columns.size(); ++i) {
      if (place.columns.at(i).isEmpty()) continue;
      columns << place.columns.at(i);
      // The fourth part of the key is the sub-account number, which equals the supplier's code, so
      // it comes from code and not from the fixed key. It is passed as a double, as in the counts
      // below.
      values << (i == 3 ? QVariant(double(code)) : key.at(i));
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    ASSERT_TRUE(data->exec(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(place.table, columns.join(u','), marks.join(u',')), values))
        << what;
    // The supplier itself is deleted even though its sub-account is named; the naming row holds
    // back only the row in pconti.
    ASSERT_EQ(master::deleteSupplier(*data, code), master::SupplierDeletion::Deleted) << what;
    EXPECT_EQ(data->scalar("SELECT COUNT(*) FROM pconti WHERE codutente = 1 AND gruppo = 50 AND conto = 1 "
                           "AND sottoco = ? AND stato = 'S'",
                           {double(code)})
                  .toInt(),
              1)
        << what;
    // The naming row is taken to be the newest in its table, the one with the highest rowid, and
    // is removed before the next place is tried.
    const qlonglong rowid = data->scalar("SELECT MAX(rowid) FROM " + place.table).toLongLong();
    ASSERT_TRUE(data->exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(place.table), {rowid})) << what;
    ++code;
  }
  // Nothing names the next one.
  master::SupplierRecord s;
  s.codfornitore = code;
  s.dscfornitore = QStringLiteral("MOLINO");
  ASSERT_TRUE(master::saveSupplier(*data, s, {1, 50, 1}, QStringLiteral("MOLINO")).saved);
  ASSERT_EQ(master::deleteSupplier(*data, code), master::SupplierDeletion::Deleted);
  // Expects no row at all, the opposite of the loop: the sub-account went with its supplier. The
  // code is new, so no kept sub-account from the loop can be counted.
  EXPECT_EQ(data->scalar("SELECT COUNT(*) FROM pconti WHERE sottoco = ? AND stato = 'S'", {double(code)}).toInt(), 0);
}

}  // namespace orva::test::references_refusal
