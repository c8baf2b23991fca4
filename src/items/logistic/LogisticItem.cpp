/*
 * Reads, saves and deletes rows of `ean128` by item code, and turns the card's typed text into
 * numbers and GS1 elements. Saving and deleting open their transaction first and make their checks
 * inside it, so an early return leaves before commit(). Reading keeps a Null number apart from 0,
 * but saving writes both as 0, so the distinction is lost once a row is saved. The elements are
 * built by logisticContentElements() and judged separately by gs1Problems().
 */
#include "items/logistic/LogisticItem.h"

#include <QStringList>
#include <cmath>

#include "documents/TypedVatCode.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Val.h"

namespace orva::items {

namespace logistic_item_detail {

const QString kTable = QStringLiteral("ean128");
const QString kKey = QStringLiteral("primary");

// Null is tested first so that a missing number is not taken for a stored 0.
std::optional<int64_t> optionalNumber(const db::Recordset& rs, const QString& field) {
  if (rs.isNull(field)) return std::nullopt;
  return rs.number(field);
}

}  // namespace logistic_item_detail

std::optional<LogisticItem> readLogisticItem(db::Database& db, const QString& code) {
  using logistic_item_detail::optionalNumber;
  auto rs = db::Recordset::table(db, logistic_item_detail::kTable, logistic_item_detail::kKey);
  if (!rs.seek(code)) return std::nullopt;
  LogisticItem item;
  // Taken from the row, not from the argument: seek() disregards letter case and trailing blanks,
  // so the two may be spelled differently.
  item.code = rs.text(QStringLiteral("codart"));
  item.description = rs.text(QStringLiteral("desart"));
  item.unit = rs.text(QStringLiteral("umart"));
  item.vat = rs.text(QStringLiteral("ivart"));
  item.perCase = optionalNumber(rs, QStringLiteral("imbart"));
  item.bestBefore = rs.date(QStringLiteral("datsca"));
  item.batch = rs.text(QStringLiteral("lotto"));
  item.ean13 = rs.text(QStringLiteral("ean13"));
  item.count = optionalNumber(rs, QStringLiteral("ncollixp"));
  item.layers = optionalNumber(rs, QStringLiteral("strati"));
  item.pieces = optionalNumber(rs, QStringLiteral("pezzi"));
  return item;
}

LogisticSave saveLogisticItem(db::Database& db, const LogisticItem& item) {
  // int64_t is long on some platforms and long long on others; naming qlonglong gives the QVariant
  // one fixed type.
  const auto number = [](const std::optional<int64_t>& n) { return QVariant::fromValue<qlonglong>(n.value_or(0)); };
  db::Transaction tx(db);
  // Checked where it is written: a rate deleted meanwhile is not taken.
  const std::optional<QString> vat = documents::typedVatCode(db, item.vat);
  if (!vat) return LogisticSave::UnknownVat;
  auto rs = db::Recordset::table(db, logistic_item_detail::kTable, logistic_item_detail::kKey);
  if (rs.seek(item.code)) {
    rs.edit();
  } else {
    rs.addNew();
    // Set only on a new row: an edited row keeps the spelling of the code it already has.
    rs.setField(QStringLiteral("codart"), item.code);
  }
  // Only the card's fields are written; the counters qgia, qven and qacq, which decide whether the
  // row may be deleted, are not among them.
  rs.setField(QStringLiteral("desart"), item.description);
  rs.setField(QStringLiteral("umart"), item.unit);
  rs.setField(QStringLiteral("imbart"), number(item.perCase));
  // Stores the code that typedVatCode() returned, not the text in item.vat.
  rs.setField(QStringLiteral("ivart"), *vat);
  rs.setField(QStringLiteral("datsca"), item.bestBefore.isValid() ? QVariant(item.bestBefore) : QVariant());
  rs.setField(QStringLiteral("lotto"), item.batch);
  rs.setField(QStringLiteral("ean13"), item.ean13);
  rs.setField(QStringLiteral("ncollixp"), number(item.count));
  rs.setField(QStringLiteral("strati"), number(item.layers));
  rs.setField(QStringLiteral("pezzi"), number(item.pieces));
  // commit() is tried only after update() succeeds.
  return rs.update() && tx.commit() ? LogisticSave::Saved : LogisticSave::Failed;
}

LogisticDeletion deleteLogisticItem(db::Database& db, const QString& code) {
  db::Transaction tx(db);
  auto rs = db::Recordset::table(db, logistic_item_detail::kTable, logistic_item_detail::kKey);
  if (!rs.seek(code)) return LogisticDeletion::NotFound;
  // Each counter is tested by itself, not their balance: 10 in qacq and 10 in qven still count as
  // movements.
  for (const char* counter : {"qgia", "qven", "qacq"}) {
    if (!rs.money(QString::fromLatin1(counter)).isZero()) return LogisticDeletion::Moved;
  }
  if (!rs.remove() || !tx.commit()) return LogisticDeletion::Failed;
  return LogisticDeletion::Deleted;
}

int64_t typedWholeNumber(const QString& text) {
  if (text.trimmed().isEmpty()) return 0;
  const std::optional<double> typed = parseNumber(text.trimmed());
  const double value = typed ? *typed : val(text);
  // llround() has no defined result beyond the range of int64_t. Up to 2^53, about 9.007e15, a
  // double holds every whole number exactly, and this limit lies just below; anything larger
  // counts as 0, like empty text.
  if (!std::isfinite(value) || std::fabs(value) > 9e15) return 0;
  // Halves go away from zero: 12.5 becomes 13 and -12.5 becomes -13.
  return std::llround(value);
}

QList<Gs1Element> logisticContentElements(const QString& indicator, const QString& ean13, const QString& bestBefore,
                                          const QString& batch, const QString& count) {
  const std::optional<QDate> date = parseDate(bestBefore);
  return palletContentElements(contentGtin14(indicator, ean13), date.value_or(QDate()), batch,
                               typedWholeNumber(count));
}

// Goes through all the elements rather than stopping at the first bad one, so the problems come
// back together, in element order.
QStringList gs1Problems(const QList<Gs1Element>& elements) {
  QStringList problems;
  for (const Gs1Element& e : elements) {
    const QString problem = gs1ElementProblem(e);
    if (!problem.isEmpty()) problems << problem;
  }
  return problems;
}

}  // namespace orva::items
