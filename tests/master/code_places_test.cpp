#include <gtest/gtest.h>

#include <QSet>
#include <iterator>
#include <vector>

#include "data/Schemas.h"

// A code in use keeps its code: every column of the data schema named like
// a code table's key, or like a column its references already name it by,
// is one of the table's declared places, or stands below with the reason it
// is none. The aliases come from the declarations, so a place declared for
// one table teaches the test where to look in all the others.

namespace orva {
namespace {

// Tables whose rows are no record of the business: a run empties and fills
// them anew (the searches, checks, statistics, exports and rebuilds), so
// they hold no code of their own and keep none.
const char* const kWorkTables[] = {"stati01", "stati02",  "stati03", "stati03a", "stati04", "stafo01",
                                   "stafo02", "ctrbolle", "variati", "ctrcli",   "codeana", "trxsost"};

// Tables keyed by one column that are no code table, each with why.
struct NotACodeTable {
  const char* table;
  const char* why;
};
const NotACodeTable kNotCodeTables[] = {
    {"anni", "the calendar's years: a year is its own number, whatever row carries it"},
    {"mesi", "the calendar's month names: a month is its own number"},
    {"parametri", "the settings rows, each named by the program itself"},
    {"composi", "an item's label texts, keyed by the item's code"},
    {"prefean", "a company's pallet prefix, keyed by the company"},
    {"ean128", "the logistic items, which no document or master record names"},
    {"listini", "a sale price list goes with its rows whoever names its code, as the lists form deletes it; "
                "no grid types its code over"},
    {"fistini", "a supplier price list goes with its rows as the supplier lists form deletes it; no grid types "
                "its code over"},
};

// Columns named like a code that are not its places. `codeTables` and
// `tables` empty: any; `column` null: any column named like the key (the
// whole key, for a key of several parts).
struct NotAPlace {
  std::vector<const char*> codeTables;
  const char* column;
  std::vector<const char*> tables;
  const char* why;
};
const NotAPlace kNotPlaces[] = {
    {{"utenti"}, "codutente", {},
     "the company a row belongs to: its rows are its own, and a company stays while it has invoices"},
    {{"commessi"}, "commesso", {},
     "the clerk who wrote a document or a line, a record of who did it that nothing reads back; an operator "
     "stays while due dates name it"},
    {{"articoli"}, "articoli", {"commessi"}, "an operator's right to the item forms, \"Si\" or \"No\""},
    {{"articoli"}, "codart", {"listi01"}, "the item's rows of the sale lists, deleted with it"},
    {{"articoli"}, "codart", {"provviart", "provviartf"}, "an agent's commission on the item: a term of the agent"},
    {{"articoli"}, "codart", {"listi02"}, "a row of a supplier's price list: the supplier's catalogue as it came"},
    {{"articoli"}, "codart", {"ean128"}, "a logistic item's own code, numbered apart from the items"},
    {{}, nullptr, {"ultprezzo"},
     "the last price a customer paid for an item, proposed to the next sale: a memory of sales, not a use"},
    {{"codean"}, "eanrig", {},
     "the barcode a line was scanned under: the line names its item, and a barcode that moved is kept by its "
     "own counters"},
    {{"codean"}, "eanare", {"ordean"},
     "a supplier-order line split over the item's barcodes: the order moves no counter until the goods come in"},
    {{"agenti", "agentif"}, "codage", {"provvigioni", "provviart", "provvigionif", "provviartf"},
     "the commissions of an agent of the same kind, deleted with it; the two kinds are numbered apart"},
    {{"clienti"}, "codcliente", {"sedi"}, "the customer's own sites, deleted with it"},
    {{"clienti", "fornitori"}, "cliente", {"parametri"}, "the last customer typed in the deferred invoicing's selection"},
    {{"clienti", "fornitori", "sedi"}, nullptr, {"invte"}, "an inventory's kind: 0 single items, 2 the whole stock"},
    {{"sedi"}, nullptr, {"reste"}, "a return's party is a supplier, which has no sites"},
    {{"clienti", "fornitori"}, "codclifor", {"pnota"},
     "the bank or the cash a first-note row moved (the banks' place): a party's payments are its due dates"},
    {{"banche"}, "codclifor", {"scadenze"}, "the customer or supplier of a due date (their places)"},
    {{"ddctes"}, nullptr, {"bolte", "fatte"}, "a delivery note's or an invoice's own number in its series"},
    {{"numtipo"}, "tipo", {"numeri"},
     "a year's counter of the series, made for every series by the year's run: the documents numbered in the "
     "series keep it"},
    {{"numtipo"}, "tipo", {"scadenze", "pnota", "pconti"}, "a one-letter kind of row"},
    {{"numtipo"}, "tipo", {"parametri"}, "the name of a settings row"},
    {{"numtipo"}, "codtipdoc", {"bolmo", "fatmo"}, "a line's part of its document's number: the header names the series"},
};

template <class List>
bool listed(const List& names, const QString& name) {
  if (std::empty(names)) return true;
  for (const char* n : names)
    if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// A text code is never held by a number column, nor a number by a text one.
bool holdsText(db::ColumnType type) { return type == db::ColumnType::Text || type == db::ColumnType::Date; }

// A table whose rows other rows name, its key and where they do.
struct CodeTable {
  QString table;
  QStringList key;
  QList<db::Reference> places;
  QList<QSet<QString>> aliases;  // per part of the key, lowercase
  QList<bool> optional;          // per part: a place may leave it out
};

QList<CodeTable> codeTables(const db::Schema& schema) {
  QList<CodeTable> out;
  for (const auto& [table, refs] : schema.allReferences()) out.append({table, refs.key, refs.places, {}, {}});
  for (const db::TableDef& t : schema.tables()) {
    if (schema.references(t.name) || listed(kWorkTables, t.name)) continue;
    bool excluded = false;
    for (const NotACodeTable& n : kNotCodeTables) excluded = excluded || t.name == QLatin1String(n.table);
    if (excluded) continue;
    for (const db::Index& i : t.indexes) {
      if (!i.unique || i.columns.size() != 1) continue;
      const db::Column* c = t.column(i.columns.first());
      if (c && c->type != db::ColumnType::Date) out.append({t.name, i.columns, {}, {}, {}});
    }
  }
  for (CodeTable& c : out) {
    for (int part = 0; part < c.key.size(); ++part) {
      QSet<QString> names{c.key.at(part).toLower()};
      bool optional = false;
      for (const db::Reference& p : c.places) {
        if (p.columns.value(part).isEmpty()) optional = true;
        else names.insert(p.columns.at(part).toLower());
      }
      c.aliases.append(names);
      c.optional.append(optional);
    }
  }
  return out;
}

bool declaredIn(const QList<db::Reference>& places, const QString& table, const QString& column, bool anyCondition) {
  for (const db::Reference& p : places)
    if (p.table.compare(table, Qt::CaseInsensitive) == 0 && p.columns.size() == 1 &&
        p.columns.first().compare(column, Qt::CaseInsensitive) == 0 && (anyCondition || p.condition.isEmpty()))
      return true;
  return false;
}

class CodePlaces {
 public:
  explicit CodePlaces(const db::Schema& schema) : schema_(schema), codes_(codeTables(schema)) {}

  // Every column or set of columns named like a code that is neither a
  // place nor listed, as "code table: table.column".
  QStringList unaccounted() {
    QStringList out;
    for (const CodeTable& code : codes_) {
      const db::TableDef* own = schema_.table(code.table);
      for (const db::TableDef& t : schema_.tables()) {
        if (listed(kWorkTables, t.name)) continue;
        if (code.key.size() == 1) {
          for (const db::Column& c : t.columns) {
            if (!namesPart(code, own, 0, t.name, c)) continue;
            if (!singlePlace(code, t.name, c.name)) out << QStringLiteral("%1: %2.%3").arg(code.table, t.name, c.name);
          }
        } else if (namesWholeKey(code, own, t) && !wholeKeyPlace(code, t.name)) {
          out << QStringLiteral("%1: %2 (%3)").arg(code.table, t.name, code.key.join(u','));
        }
      }
    }
    return out;
  }

  QList<const NotAPlace*> unusedReasons() const {
    QList<const NotAPlace*> out;
    for (const NotAPlace& n : kNotPlaces)
      if (!used_.contains(&n)) out << &n;
    return out;
  }

  const QList<CodeTable>& codes() const { return codes_; }

 private:
  // `c` of `table` is named like part `part` of the key and can hold it.
  bool namesPart(const CodeTable& code, const db::TableDef* own, int part, const QString& table,
                 const db::Column& c) const {
    if (!code.aliases.at(part).contains(c.name.toLower())) return false;
    const db::Column* key = own ? own->column(code.key.at(part)) : nullptr;
    if (key && holdsText(key->type) != holdsText(c.type)) return false;
    // The table's own key.
    return !(table == code.table && c.name.compare(code.key.at(part), Qt::CaseInsensitive) == 0);
  }

  bool namesWholeKey(const CodeTable& code, const db::TableDef* own, const db::TableDef& t) const {
    if (t.name == code.table) return false;
    for (int part = 0; part < code.key.size(); ++part) {
      bool named = false;
      for (const db::Column& c : t.columns) named = named || namesPart(code, own, part, t.name, c);
      if (!named && !code.optional.at(part)) return false;
    }
    return true;
  }

  bool singlePlace(const CodeTable& code, const QString& table, const QString& column) {
    if (declaredIn(code.places, table, column, true)) return true;
    for (const CodeTable& other : codes_) {
      if (other.table == code.table) continue;
      // Another code table's own key, or a place it declares for every row.
      if (table == other.table && other.key.size() == 1 && other.key.first().compare(column, Qt::CaseInsensitive) == 0)
        return true;
      if (declaredIn(other.places, table, column, false)) return true;
    }
    return listedAsNoPlace(code, table, column);
  }

  bool wholeKeyPlace(const CodeTable& code, const QString& table) {
    for (const db::Reference& p : code.places)
      if (p.table == table) return true;
    return listedAsNoPlace(code, table, QString());
  }

  bool listedAsNoPlace(const CodeTable& code, const QString& table, const QString& column) {
    for (const NotAPlace& n : kNotPlaces) {
      if (!listed(n.codeTables, code.table) || !listed(n.tables, table)) continue;
      if (n.column && column.compare(QLatin1String(n.column), Qt::CaseInsensitive) != 0) continue;
      used_.insert(&n);
      return true;
    }
    return false;
  }

  const db::Schema& schema_;
  QList<CodeTable> codes_;
  QSet<const NotAPlace*> used_;
};

TEST(CodePlacesTest, EveryColumnNamedLikeACodeIsAPlaceOrSaysWhyNot) {
  CodePlaces places(data::dataSchema());
  for (const QString& missing : places.unaccounted())
    ADD_FAILURE() << missing.toStdString() << ": declare the place beside the code table, or list why it is none";
  for (const NotAPlace* stale : places.unusedReasons())
    ADD_FAILURE() << "nothing is listed as \"" << stale->why << "\" any more";
}

// The document types are named by every document kind that keeps a type:
// delivery sheets, returns and inventories as much as notes and invoices.
TEST(CodePlacesTest, TheDocumentTypesAreNamedByEveryDocumentThatKeepsOne) {
  const db::Schema& schema = data::dataSchema();
  const db::References* refs = schema.references(QStringLiteral("tipodoc"));
  ASSERT_NE(refs, nullptr);
  int headers = 0;
  for (const db::TableDef& t : schema.tables()) {
    if (listed(kWorkTables, t.name) || !t.column(QStringLiteral("tipodoc"))) continue;
    ++headers;
    EXPECT_TRUE(declaredIn(refs->places, t.name, QStringLiteral("tipodoc"), false)) << t.name.toStdString();
  }
  EXPECT_GE(headers, 7) << "notes, invoices, supplier orders, counter-invoices, sheets, returns, inventories";
}

// A declared place the schema does not have would name nothing for ever:
// a misspelt column is caught here rather than by a code that goes.
TEST(CodePlacesTest, EveryDeclaredPlaceIsAColumnOfTheSchema) {
  const db::Schema& schema = data::dataSchema();
  for (const auto& [table, refs] : schema.allReferences()) {
    ASSERT_NE(schema.table(table), nullptr) << table.toStdString();
    for (const QString& part : refs.key) EXPECT_NE(schema.table(table)->column(part), nullptr) << table.toStdString();
    for (const db::Reference& p : refs.places) {
      const db::TableDef* t = schema.table(p.table);
      ASSERT_NE(t, nullptr) << table.toStdString() << " <- " << p.table.toStdString();
      EXPECT_EQ(p.columns.size(), refs.key.size()) << table.toStdString() << " <- " << p.table.toStdString();
      for (const QString& c : p.columns)
        EXPECT_TRUE(c.isEmpty() || t->column(c)) << table.toStdString() << " <- " << p.table.toStdString() << "."
                                                 << c.toStdString();
    }
  }
}

// The lists above name tables the schema has: a table renamed or gone
// leaves no entry behind that hides nothing.
TEST(CodePlacesTest, TheListsNameTablesOfTheSchema) {
  const db::Schema& schema = data::dataSchema();
  for (const char* t : kWorkTables) EXPECT_NE(schema.table(QLatin1String(t)), nullptr) << t;
  for (const NotACodeTable& n : kNotCodeTables) {
    const db::TableDef* t = schema.table(QLatin1String(n.table));
    ASSERT_NE(t, nullptr) << n.table;
    EXPECT_EQ(schema.references(t->name), nullptr) << n.table << " has references: it is a code table";
  }
  for (const NotAPlace& n : kNotPlaces)
    for (const char* t : n.tables) EXPECT_NE(schema.table(QLatin1String(t)), nullptr) << t;
}

// A fixture schema shows the test's rule at work: a column named like a
// declared place elsewhere is found, one of another kind of value is not.
TEST(CodePlacesTest, AColumnNamedLikeADeclaredPlaceIsFound) {
  db::Schema s;
  s.add({QStringLiteral("tipodoc"), {db::textCol("coddoc", 13)}, {{QStringLiteral("primary"), {QStringLiteral("coddoc")}, true}}});
  s.add({QStringLiteral("bolte"), {db::textCol("tipodoc", 13)}, {}});
  s.add({QStringLiteral("ddctes"), {db::textCol("tipodoc", 13)}, {}});
  s.add({QStringLiteral("stati09"), {db::integerCol("tipodoc")}, {}});
  s.addReferences(QStringLiteral("tipodoc"), {{QStringLiteral("coddoc")}, {{"bolte", {"tipodoc"}}}});
  CodePlaces places(s);
  EXPECT_EQ(places.unaccounted(), QStringList{QStringLiteral("tipodoc: ddctes.tipodoc")});
}

}  // namespace
}  // namespace orva
