#include "exchange/maintenance/EanRebuild.h"

#include <QSet>
#include <QVariantList>
#include <vector>

#include "items/barcodes/BarcodeRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowInserter.h"

namespace orva::exchange {

namespace {

const char* const kBarcodeFields[] = {"codare", "colare", "tagliare", "codlis", "desart", "desfor", "neti",
                                      "codafo", "einv",   "eres",     "even",   "egia",   "eacq",   "qtaord",
                                      "flagean", "stato"};

struct MovedBarcode {
  QString oldCode;
  QString code;
  QVariantList fields;  // kBarcodeFields, in order
  bool setAside = false;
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

EanRebuildResult rebuildEanCodes(db::Database& data, const RunProgress& progress) {
  EanRebuildResult result;
  using Outcome = EanRebuildResult::Outcome;
  db::Transaction transaction(data);
  std::vector<MovedBarcode> moved;
  QSet<QString> held;
  {
    auto rows = db::Recordset::query(
        data, QStringLiteral("SELECT * FROM codean WHERE TRIM(COALESCE(eanare, '')) <> '' ORDER BY rowid"));
    for (; !rows.eof(); rows.moveNext()) {
      MovedBarcode b;
      b.oldCode = rows.text(QStringLiteral("eanare"));
      for (const char* field : kBarcodeFields) b.fields << rows.field(QString::fromLatin1(field));
      if (eanCodeHolds(b.oldCode)) {
        b.code = b.oldCode.trimmed();
        held.insert(b.code);
      }
      moved.push_back(std::move(b));
    }
  }
  // Failed codes take the next internal code no kept barcode has.
  int sequence = 0;
  QSet<QString> given;
  const int total = int(moved.size());
  for (MovedBarcode& b : moved) {
    if (b.code.isEmpty()) {
      do b.code = internalEanCode(++sequence);
      while (held.contains(b.code));
      ++result.renumbered;
    } else {
      ++result.kept;
    }
    if (given.contains(b.code)) {
      b.setAside = true;
      result.setAside << QStringLiteral("%1 (%2)").arg(b.code, b.fields.first().toString().trimmed());
      if (b.code == b.oldCode.trimmed()) --result.kept;
      else --result.renumbered;
    }
    given.insert(b.code);
  }

  bool done = data.exec(QStringLiteral("DELETE FROM codeana")) &&
              data.exec(QStringLiteral("DELETE FROM codean WHERE TRIM(COALESCE(eanare, '')) <> ''"));
  // Rows go in through one prepared statement each: thousands of barcodes.
  QStringList fields;
  for (const char* field : kBarcodeFields) fields << QString::fromLatin1(field);
  db::RowInserter work(data, QStringLiteral("codeana"), QStringList{QStringLiteral("eanare"), QStringLiteral("eanvec")} + fields);
  db::RowInserter codes(data, QStringLiteral("codean"), QStringList{QStringLiteral("eanare")} + fields);
  const int neti = int(fields.indexOf(QStringLiteral("neti")));
  const int flagean = int(fields.indexOf(QStringLiteral("flagean")));
  done = done && work.valid() && codes.valid();
  for (int i = 0; done && i < total; ++i) {
    const MovedBarcode& b = moved[size_t(i)];
    done = work.insert(QVariantList{b.code, b.oldCode} + b.fields);
    if (done && !b.setAside) {
      QVariantList row = b.fields;
      row[neti] = 1;
      row[flagean] = QStringLiteral("S");
      done = codes.insert(QVariantList{b.code} + row);
    }
    if (done && progress && !progress(i + 1, total)) {
      result = {};
      result.outcome = Outcome::Stopped;
      return result;
    }
  }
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
