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
  auto work = db::Recordset::table(data, QStringLiteral("codeana"), QString());
  auto codes = db::Recordset::table(data, QStringLiteral("codean"), QString());
  for (int i = 0; done && i < total; ++i) {
    const MovedBarcode& b = moved[size_t(i)];
    work.addNew();
    for (size_t k = 0; k < std::size(kBarcodeFields); ++k)
      work.setField(QString::fromLatin1(kBarcodeFields[k]), b.fields[qsizetype(k)]);
    work.setField(QStringLiteral("eanare"), b.code);
    work.setField(QStringLiteral("eanvec"), b.oldCode);
    done = work.update();
    if (done && !b.setAside) {
      codes.addNew();
      for (size_t k = 0; k < std::size(kBarcodeFields); ++k)
        codes.setField(QString::fromLatin1(kBarcodeFields[k]), b.fields[qsizetype(k)]);
      codes.setField(QStringLiteral("eanare"), b.code);
      codes.setField(QStringLiteral("neti"), 1);
      codes.setField(QStringLiteral("flagean"), QStringLiteral("S"));
      done = codes.update();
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
