/*
 * Brings items, price-list rows, barcodes, suppliers and customers from rows of Access tables into
 * the archive, and rewrites the item codes of barcodes it already holds. Each conversion checks
 * the source's fields, opens a transaction, works row by row and commits last; a refusal, a stop
 * or a failed write returns before the commit. The helpers for items return a run only to end the
 * work, and nothing to go on. Text codes are matched through conversionKey, so sets and lookups
 * must build their keys alike.
 */
#include "exchange/maintenance/MasterConversions.h"

#include <QSet>
#include <algorithm>
#include <optional>
#include <vector>
#include <QVariantList>

#include "platform/db/AccessFile.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowInserter.h"

namespace orva::exchange {

namespace {

using ConversionOutcome = MaintenanceRun::Outcome;

// A code as the archive compares it: letter case and trailing blanks do
// not count.
QString conversionKey(const QVariant& code) {
  // A Null becomes an empty text, so Null and blanks share one key. Leading blanks count: "AB1  "
  // and "ab1" match, " AB1" does not.
  QString text = code.toString();
  while (text.endsWith(u' ')) text.chop(1);
  return text.toCaseFolded();
}

QSet<QString> conversionKeys(db::Database& data, const QString& sql) {
  QSet<QString> keys;
  auto rows = db::Recordset::query(data, sql);
  for (; !rows.eof(); rows.moveNext()) {
    QString key;
    // The separator closes each field, the last one too. Without it, list "1" with item "23" and
    // list "12" with item "3" would both give "123". Lookups must end with the same character,
    // even for a single field.
    for (int i = 0; i < rows.fieldCount(); ++i) key += conversionKey(rows.field(i)) + u'\x1f';
    keys.insert(key);
  }
  return keys;
}

// The first `n` characters of a source text; a Null stays Null.
QVariant firstChars(const QVariant& value, int n) {
  // A variant holding an empty text is still valid, so without this test a Null would go on as
  // text.
  if (!value.isValid()) return {};
  return value.toString().left(n);
}

// Names the first field of `wanted` that `source` lacks.
std::optional<MaintenanceRun> missingField(const db::AccessRows& source, const QString& table,
                                           const QStringList& wanted) {
  for (const QString& field : wanted)
    if (source.field(field) < 0)
      return MaintenanceRun::failed(ConversionOutcome::Refused,
                                    QStringLiteral("nella tabella %1 manca il campo %2").arg(table, field));
  return std::nullopt;
}

// Indexes count from 0 and the text from 1: index 4 of listi01 reads "tabella listi01, riga 5".
MaintenanceRun rowRefused(const QString& table, size_t row, const QString& why) {
  return MaintenanceRun::failed(ConversionOutcome::Refused,
                                QStringLiteral("tabella %1, riga %2: %3").arg(table).arg(row + 1).arg(why));
}

// A row the archive did not take: why is the database's (Database::writeFailure),
// said by the form in the program's words.
MaintenanceRun rowNotSaved(const QString& table, size_t row) {
  return MaintenanceRun::failed(ConversionOutcome::NotSaved,
                                QStringLiteral("la riga %1 della tabella %2").arg(row + 1).arg(table));
}

// Covers both passes over the price rows: przart, przpub and ricart go only to listi01, cobart and
// sc1art only to articoli. A field added to either copy list belongs here too, or its absence goes
// unchecked. `codlis` is left out because a source without it is accepted.
const QStringList kItemSourceFields = {"codart", "umart",  "imbart", "ivart", "cobart", "sc1art",
                                       "cofart", "desart", "desfor", "desgru", "codafo", "valgia",
                                       "qacq",   "qven",   "qgia",   "przart", "przpub", "ricart"};
// Serves also as the list of columns written to `codean`, so a name added here must exist on both
// sides.
const QStringList kBarcodeSourceFields = {"codare", "eanare", "desart", "desfor", "colare",
                                          "tagliare", "even", "egia", "eacq"};
const QStringList kSupplierSourceFields = {"denom", "cf", "piva", "ind", "cap", "loc", "prov"};
const QStringList kCustomerSourceFields = {"id tabella", "nominativo", "indirizzo", "cap", "citta",
                                           "pr", "codfis", "piva"};

// The items of the price rows not yet in articoli, one an item code (its
// other lists' rows add no item); a refusal, or nothing.
std::optional<MaintenanceRun> addConvertedItems(db::Database& data, const db::AccessRows& priceRows,
                                                MaintenanceRun& run, RunSteps& steps) {
  // Two kinds of key share this set: the plain one says the item exists, the one with "+" in front
  // says this run has already met it in the source.
  QSet<QString> items = conversionKeys(data, QStringLiteral("SELECT codart FROM articoli"));
  const QStringList itemCopied = {"codart", "umart",  "imbart", "ivart",  "cobart", "sc1art", "cofart", "desart",
                                  "desfor", "desgru", "codafo", "valgia", "qacq",   "qven",   "qgia"};
  db::RowInserter newItems(data, QStringLiteral("articoli"),
                           itemCopied + QStringList{"umvrt", "tipart", "fl2art", "tipges", "codartcli", "codartcl2"});
  for (size_t r = 0; r < priceRows.rows.size(); ++r) {
    const QVariant code = priceRows.value(r, QStringLiteral("codart"));
    // A Null or blank code ends the whole run, not just this row: the rows inserted before it are
    // never committed.
    if (conversionKey(code).isEmpty()) return rowRefused(QStringLiteral("listi01"), r, QStringLiteral("codice articolo vuoto"));
    const QString key = conversionKey(code) + u'\x1f';
    // Take an item the archive holds, found in source lists 01 and 02. Its first row has no "+"
    // mark yet and is named in `kept`; its second finds the mark and is not named again.
    if (items.contains(key)) {
      // Another list's row of an item already added here is no item kept.
      if (!items.contains(u'+' + key)) run.kept << QStringLiteral("articolo %1").arg(code.toString().trimmed());
    } else {
      QVariantList row;
      for (const QString& field : itemCopied) row << priceRows.value(r, field);
      // Values are matched to columns by position: these six fill the six names added after
      // `itemCopied`, with `umvrt` repeating the source's `umart`.
      row << priceRows.value(r, QStringLiteral("umart")) << QStringLiteral("1") << QStringLiteral("A")
          << QStringLiteral("M") << QStringLiteral(".") << QStringLiteral(".");
      if (!newItems.insert(row)) return rowNotSaved(QStringLiteral("listi01"), r);
      ++run.written;
    }
    items.insert(key);
    items.insert(u'+' + key);
    if (!steps.next()) return MaintenanceRun::failed(ConversionOutcome::Stopped);
  }
  return std::nullopt;
}

// The price rows not yet in listi01, each in its own list (01 when the
// source has none); a refusal, or nothing.
std::optional<MaintenanceRun> addConvertedListRows(db::Database& data, const db::AccessRows& priceRows,
                                                   MaintenanceRun& run, RunSteps& steps) {
  QSet<QString> listRows = conversionKeys(data, QStringLiteral("SELECT codlis, codart FROM listi01"));
  const bool sourceLists = priceRows.field(QStringLiteral("codlis")) >= 0;
  const QStringList listCopied = {"codart", "umart",  "imbart", "przart", "przpub", "ricart",
                                  "ivart",  "cofart", "desart", "desfor", "desgru", "codafo"};
  db::RowInserter newRows(data, QStringLiteral("listi01"), listCopied + QStringList{"codlis"});
  for (size_t r = 0; r < priceRows.rows.size(); ++r) {
    // A row keeps its own list: two lists of one item stay two rows.
    QString list = sourceLists ? priceRows.value(r, QStringLiteral("codlis")).toString().trimmed() : QString();
    // A missing field, a Null and a blank all arrive here as empty text. A row without a list and
    // a row of list "01" for the same item therefore meet on one key, and only the first is added.
    if (list.isEmpty()) list = QStringLiteral("01");
    const QVariant code = priceRows.value(r, QStringLiteral("codart"));
    const QString key = conversionKey(list) + u'\x1f' + conversionKey(code) + u'\x1f';
    if (listRows.contains(key)) {
      run.kept << QStringLiteral("listino %1 articolo %2").arg(list, code.toString().trimmed());
    } else {
      QVariantList row;
      for (const QString& field : listCopied) row << priceRows.value(r, field);
      row << list;
      if (!newRows.insert(row)) return rowNotSaved(QStringLiteral("listi01"), r);
      // From here on, a second source row with this list and item counts as already held and is
      // named in `kept`, even if the archive had neither before the run.
      listRows.insert(key);
      ++run.written;
    }
    if (!steps.next()) return MaintenanceRun::failed(ConversionOutcome::Stopped);
  }
  return std::nullopt;
}

// The barcodes not yet in codean, in list 01; a refusal, or nothing.
std::optional<MaintenanceRun> addConvertedBarcodes(db::Database& data, const db::AccessRows& barcodes,
                                                   MaintenanceRun& run, RunSteps& steps) {
  // The EAN alone decides: a code held for another item or in another list still keeps the source
  // row out.
  QSet<QString> eans = conversionKeys(data, QStringLiteral("SELECT eanare FROM codean"));
  db::RowInserter newCodes(data, QStringLiteral("codean"), kBarcodeSourceFields + QStringList{"codlis"});
  for (size_t r = 0; r < barcodes.rows.size(); ++r) {
    const QVariant ean = barcodes.value(r, QStringLiteral("eanare"));
    const QString key = conversionKey(ean) + u'\x1f';
    if (eans.contains(key)) {
      run.kept << QStringLiteral("codice EAN %1").arg(ean.toString().trimmed());
    } else {
      QVariantList row;
      for (const QString& field : kBarcodeSourceFields) row << barcodes.value(r, field);
      row << QStringLiteral("01");
      if (!newCodes.insert(row)) return rowNotSaved(QStringLiteral("codean"), r);
      eans.insert(key);
      ++run.written;
    }
    if (!steps.next()) return MaintenanceRun::failed(ConversionOutcome::Stopped);
  }
  return std::nullopt;
}

}  // namespace

MaintenanceRun convertItems(db::Database& data, const db::AccessRows& priceRows, const db::AccessRows& barcodes,
                            const RunStepReport& progress) {
  // Both tables are checked before the transaction opens, so a source that lacks a field ends the
  // run with no write tried.
  if (auto refused = missingField(priceRows, QStringLiteral("listi01"), kItemSourceFields)) return *refused;
  if (auto refused = missingField(barcodes, QStringLiteral("codean"), kBarcodeSourceFields)) return *refused;
  MaintenanceRun run;
  db::Transaction transaction(data);
  // Price rows count twice because two passes go through them: 100 price rows and 40 barcodes make
  // 240 steps. Each pass must therefore call next() for kept rows as well as added ones.
  RunSteps steps(progress, int(priceRows.rows.size() * 2 + barcodes.rows.size()));
  // The passes share `run`, so `written` adds up items, list rows and barcodes. A failure replaces
  // `run` with a new one, and its counts and kept names are dropped.
  if (auto refused = addConvertedItems(data, priceRows, run, steps)) return *refused;
  if (auto refused = addConvertedListRows(data, priceRows, run, steps)) return *refused;
  if (auto refused = addConvertedBarcodes(data, barcodes, run, steps)) return *refused;
  if (!transaction.commit()) return MaintenanceRun::failed(ConversionOutcome::NotSaved);
  return run;
}

MaintenanceRun convertSuppliers(db::Database& data, const db::AccessRows& suppliers, const RunStepReport& progress) {
  if (auto refused = missingField(suppliers, QStringLiteral("fornito"), kSupplierSourceFields)) return *refused;
  MaintenanceRun run;
  db::Transaction transaction(data);
  // New suppliers go after the highest code: a code already given is never
  // taken twice.
  qlonglong code = data.scalar(QStringLiteral("SELECT MAX(codfornitore) FROM fornitori")).toLongLong();
  // Columns that get "." for every supplier. They follow the ten fixed columns, and the loop below
  // adds one value for each name, so this list can change without touching the row.
  const QStringList dotted = {"nazione", "telefono1", "telefono2", "fax", "banca", "abi", "cab", "cc", "note"};
  db::RowInserter added(data, QStringLiteral("fornitori"),
                        QStringList{"codfornitore", "dscfornitore", "codfis", "piva", "indirizzo", "cap", "citta",
                                    "provincia", "codpagamento", "stato"} + dotted);
  RunSteps steps(progress, int(suppliers.rows.size()));
  for (size_t r = 0; r < suppliers.rows.size(); ++r) {
    const auto source = [&](const char* field) { return suppliers.value(r, QString::fromLatin1(field)); };
    // `code` rises before use: with 41 as the highest held, the first row gets 42. An empty table
    // has a Null maximum, which reads as 0, so numbering starts at 1.
    QVariantList row{++code,
                     firstChars(source("denom"), 45),
                     firstChars(source("cf"), 16),
                     firstChars(source("piva"), 11),
                     source("ind"),
                     firstChars(source("cap"), 5),
                     firstChars(source("loc"), 20),
                     firstChars(source("prov"), 2),
                     1,
                     QStringLiteral("A")};
    for (qsizetype i = 0; i < dotted.size(); ++i) row << QStringLiteral(".");
    if (!added.insert(row)) return rowNotSaved(QStringLiteral("fornito"), r);
    ++run.written;
    if (!steps.next()) return MaintenanceRun::failed(ConversionOutcome::Stopped);
  }
  if (!transaction.commit()) return MaintenanceRun::failed(ConversionOutcome::NotSaved);
  return run;
}

MaintenanceRun convertCustomers(db::Database& data, const db::AccessRows& customers, const QDate& today,
                                const RunStepReport& progress) {
  if (auto refused = missingField(customers, QStringLiteral("clienti"), kCustomerSourceFields)) return *refused;
  MaintenanceRun run;
  db::Transaction transaction(data);
  QSet<qlonglong> taken;
  {
    auto rows = db::Recordset::query(data, QStringLiteral("SELECT codcliente FROM clienti"));
    for (; !rows.eof(); rows.moveNext()) taken.insert(rows.number(QStringLiteral("codcliente")));
  }
  db::RowInserter added(data, QStringLiteral("clienti"),
                        {"codcliente", "dsccliente", "indirizzo", "cap", "citta", "provincia", "codfis", "piva",
                         "codpagamento", "codpagamento2", "agente", "codlis", "bofa", "dtatti", "stato", "codfat",
                         "disk"});
  RunSteps steps(progress, int(customers.rows.size()));
  for (size_t r = 0; r < customers.rows.size(); ++r) {
    const auto source = [&](const char* field) { return customers.value(r, QString::fromLatin1(field)); };
    bool whole = false;
    // The whole trimmed text must be an integer: " 15 " gives 15, while an empty field, "12.5" or
    // "A7" leaves `whole` false and refuses the run.
    const qlonglong code = source("id tabella").toString().trimmed().toLongLong(&whole);
    if (!whole) return rowRefused(QStringLiteral("clienti"), r, QStringLiteral("id tabella non è un numero"));
    // A number repeated inside the source lands here too, since each one joins `taken` once
    // inserted: the first row wins.
    if (taken.contains(code)) {
      run.kept << QStringLiteral("cliente %1 %2").arg(code).arg(source("nominativo").toString().trimmed());
    } else {
      // Seventeen values for seventeen columns, matched by position. The first eight come from the
      // source row; the rest are the same for every customer of the run.
      const QVariantList row{code,
                             firstChars(source("nominativo"), 45),
                             firstChars(source("indirizzo"), 45),
                             firstChars(source("cap"), 5),
                             firstChars(source("citta"), 20),
                             firstChars(source("pr"), 2),
                             source("codfis"),
                             firstChars(source("piva"), 11),
                             1, 0, 0,
                             QStringLiteral("01"), QStringLiteral("F"), today, QStringLiteral("A"), 0,
                             QStringLiteral(" ")};
      if (!added.insert(row)) return rowNotSaved(QStringLiteral("clienti"), r);
      taken.insert(code);
      ++run.written;
    }
    if (!steps.next()) return MaintenanceRun::failed(ConversionOutcome::Stopped);
  }
  if (!transaction.commit()) return MaintenanceRun::failed(ConversionOutcome::NotSaved);
  return run;
}

QString zeroFilledItemCode(const QString& code) {
  const QString trimmed = code.trimmed();
  // The test for empty text is needed because all_of is true over an empty range, and a blank code
  // would pass as digits.
  const bool digits = !trimmed.isEmpty() && std::all_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) {
    return c >= u'0' && c <= u'9';
  });
  // Starts from the untrimmed text, so leading blanks stay. "AB1" gains twelve blanks, and a text
  // longer than 15 is cut.
  if (!digits) return code.leftJustified(15, u' ', true);
  // Digits, not a machine number: a code of any length keeps every digit.
  qsizetype first = 0;
  while (first < trimmed.size() - 1 && trimmed.at(first) == u'0') ++first;
  // The loop above spares the last character, so "0000" leaves "0" and gives "00000". "0042" loses
  // two zeros, gains three and gives "00042". Ten blanks then fill either one up to 15.
  return trimmed.mid(first).rightJustified(5, u'0').leftJustified(15, u' ', true);
}

MaintenanceRun repairItemCodes(db::Database& data, QString* lastCode, const RunStepReport& progress) {
  MaintenanceRun run;
  db::Transaction transaction(data);
  const QSet<QString> items = conversionKeys(data, QStringLiteral("SELECT codart FROM articoli"));
  struct Barcode {
    QVariant row, ean, item;
  };
  std::vector<Barcode> barcodes;
  {
    // Rows are read into memory first: their count is the progress total, and the updates then run
    // with no read of `codean` still open.
    auto rows = db::Recordset::query(data, QStringLiteral("SELECT rowid AS r, codare, eanare FROM codean ORDER BY rowid"));
    for (; !rows.eof(); rows.moveNext())
      barcodes.push_back({rows.field(QStringLiteral("r")), rows.field(QStringLiteral("eanare")),
                          rows.field(QStringLiteral("codare"))});
  }
  RunSteps steps(progress, int(barcodes.size()));
  QString last;
  for (const Barcode& b : barcodes) {
    if (b.item.isValid()) {
      const QString code = zeroFilledItemCode(b.item.toString());
      // True when only the padding changes. Such a row needs no item lookup, so "AB1" is padded
      // even if no item AB1 is held.
      const bool sameItem = conversionKey(code) == conversionKey(b.item);
      // A barcode of item "7" would become 00007. If the archive holds item 00007 the row is
      // rewritten; if not, it stays "7" and is named in `kept`.
      if (!sameItem && !items.contains(conversionKey(code) + u'\x1f')) {
        run.kept << QStringLiteral("%1: %2 (l'articolo %3 non esiste)")
                        .arg(b.ean.toString().trimmed(), b.item.toString().trimmed(), code.trimmed());
      } else if (code != b.item.toString()) {
        // Reached only when the text differs, so a code already in its final form is neither
        // written nor counted.
        if (!data.exec(QStringLiteral("UPDATE codean SET codare = ? WHERE rowid = ?"), {code, b.row}))
          return MaintenanceRun::failed(ConversionOutcome::NotSaved);
        last = code;
        ++run.written;
      }
    }
    if (!steps.next()) return MaintenanceRun::failed(ConversionOutcome::Stopped);
  }
  if (!transaction.commit()) return MaintenanceRun::failed(ConversionOutcome::NotSaved);
  // Set only after the commit, and only if a row was written: otherwise the caller's text keeps
  // its value. The code is the padded one, from the last row rewritten in rowid order.
  if (lastCode && !last.isEmpty()) *lastCode = last;
  return run;
}

}  // namespace orva::exchange
