#include "exchange/maintenance/EanRebuild.h"

#include <QSet>
#include <QVariantList>
#include <vector>

#include "items/barcodes/BarcodeRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::exchange {

namespace {

const char* const kBarcodeFields[] = {"codare", "colare", "tagliare", "codlis", "desart", "desfor", "neti",
                                      "codafo", "einv",   "eres",     "even",   "egia",   "eacq",   "qtaord",
                                      "flagean", "stato"};

struct MovedBarcode {
  QVariant row;  // its rowid in `codean`
  QString oldCode;
  QString code;
  QString item;
};

}  // namespace

bool eanCodeHolds(const QString& code) {
  if (code.isEmpty() || code.startsWith(u' ')) return false;
  const QString trimmed = code.trimmed();
  if (trimmed.count(u'0') == trimmed.size()) return false;
  const items::EanCheck check = items::checkTypedEan(trimmed);
  return !check.wrong && !check.notDigits;
}

QString internalEanCode(int sequence) {
  const QString number = QString::number(sequence);
  const QString body = QStringLiteral("2") + QString(11 - number.size(), u'0') + number;
  return items::checkTypedEan(body + u'0').completed;
}

namespace {

// The barcodes the rebuild moves, in the table's order; a code that holds
// keeps it (and goes into `held`). Only the code and the item are read
// here: the other fields go from table to table inside the database.
std::vector<MovedBarcode> readMovedBarcodes(db::Database& data, QSet<QString>& held) {
  std::vector<MovedBarcode> moved;
  auto rows = db::Recordset::query(
      data, QStringLiteral("SELECT rowid AS r, eanare, codare FROM codean WHERE TRIM(COALESCE(eanare, '')) <> '' "
                           "ORDER BY rowid"));
  for (; !rows.eof(); rows.moveNext()) {
    MovedBarcode b;
    b.row = rows.field(0);
    b.oldCode = rows.field(1).toString();
    b.item = rows.field(2).toString();
    if (eanCodeHolds(b.oldCode)) {
      b.code = b.oldCode.trimmed();
      held.insert(b.code);
    }
    moved.push_back(std::move(b));
  }
  return moved;
}

// Failed codes take the next internal code no kept barcode has; a code
// given twice is set aside, counted neither kept nor renumbered.
void giveBarcodes(std::vector<MovedBarcode>& moved, const QSet<QString>& held, EanRebuildResult& result) {
  int sequence = 0;
  QSet<QString> given;
  for (MovedBarcode& b : moved) {
    if (b.code.isEmpty()) {
      do b.code = internalEanCode(++sequence);
      while (held.contains(b.code));
      ++result.renumbered;
    } else {
      ++result.kept;
    }
    if (given.contains(b.code)) {
      result.setAside << QStringLiteral("%1 (%2)").arg(b.code, b.item.trimmed());
      if (b.code == b.oldCode.trimmed()) --result.kept;
      else --result.renumbered;
    }
    given.insert(b.code);
  }
}

}  // namespace

EanRebuildResult rebuildEanCodes(db::Database& data, const RunStepReport& progress) {
  EanRebuildResult result;
  using Outcome = EanRebuildResult::Outcome;
  db::Transaction transaction(data);
  QSet<QString> held;
  std::vector<MovedBarcode> moved = readMovedBarcodes(data, held);
  giveBarcodes(moved, held, result);
  const int total = int(moved.size());

  // The fields as they go back: one label to print, and the mark of a
  // code that went through the rebuild.
  QStringList fieldList, backList;
  for (const char* f : kBarcodeFields) {
    const QString name = QString::fromLatin1(f);
    fieldList << name;
    backList << (name == u"neti" ? QStringLiteral("1") : name == u"flagean" ? QStringLiteral("'S'") : name);
  }
  const QString fields = fieldList.join(QStringLiteral(", "));
  // Every moved row goes into the work table with its old code, in the
  // table's order, so the first row of each code is the one given back.
  const QString toWork = QStringLiteral("INSERT INTO codeana (eanare, eanvec, %1) SELECT ?, eanare, %1 FROM codean "
                                        "WHERE rowid = ?").arg(fields);
  bool done = data.exec(QStringLiteral("DELETE FROM codeana"));
  for (int i = 0; done && i < total; ++i) {
    const MovedBarcode& b = moved[size_t(i)];
    done = data.exec(toWork, {b.code, b.row});
    if (done && progress && !progress(i + 1, total, {})) {
      result = {};
      result.outcome = Outcome::Stopped;
      return result;
    }
  }
  // The barcodes go back in one statement: the word index of `codean` is
  // brought up to date once, not once a row.
  done = done && data.exec(QStringLiteral("DELETE FROM codean WHERE TRIM(COALESCE(eanare, '')) <> ''")) &&
         data.exec(QStringLiteral("INSERT INTO codean (eanare, %1) SELECT eanare, %2 FROM codeana a "
                                  "WHERE a.rowid = (SELECT MIN(rowid) FROM codeana b WHERE b.eanare = a.eanare) "
                                  "ORDER BY a.rowid")
                       .arg(fields, backList.join(QStringLiteral(", "))));
  if (!done || !transaction.commit()) {
    result = {};
    result.outcome = Outcome::NotSaved;
  }
  return result;
}

bool unblockEanCodes(db::Database& data) {
  db::Transaction transaction(data);
  return data.exec(QStringLiteral("UPDATE codean SET stato = 'B'")) && transaction.commit();
}

}  // namespace orva::exchange
