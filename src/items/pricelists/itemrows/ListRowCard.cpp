#include "items/pricelists/itemrows/ListRowCard.h"

#include "items/pricelists/SalePrice.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"

namespace orva::items {

// Named, not anonymous: the library is built in unity batches.
namespace list_row_card_detail {

const QString kPricePattern = QStringLiteral("###,###,##0.00");
const QString kFirstRow =
    QStringLiteral("SELECT * FROM listi01 WHERE codart = ? AND codlis = ? ORDER BY rowid LIMIT 1");

double boxNumber(const QString& text) { return parseTypedNumber(text.trimmed()).value_or(0); }

// A required amount that is missing: an empty box or the number 0. A text
// that is no number is left to the save, which refuses it as such.
bool readsAsZero(const QString& text) {
  return text.trimmed().isEmpty() || parseTypedNumber(text.trimmed()) == 0.0;
}

// A box's value for its field: none when empty; false when it does not read.
bool numberValue(const QString& text, QVariant* out) {
  if (text.trimmed().isEmpty()) {
    *out = QVariant();
    return true;
  }
  const std::optional<double> n = parseTypedNumber(text.trimmed());
  if (!n) return false;
  *out = *n;
  return true;
}

bool wholeValue(const QString& text, QVariant* out) {
  if (text.trimmed().isEmpty()) {
    *out = QVariant();
    return true;
  }
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  if (!ok) return false;
  *out = n;
  return true;
}

bool dateValue(const QString& text, int workingYear, QVariant* out) {
  if (text.trimmed().isEmpty()) {
    *out = QVariant();
    return true;
  }
  const std::optional<QDate> d = parseTypedDate(text, workingYear);
  if (!d) return false;
  *out = *d;
  return true;
}

}  // namespace list_row_card_detail

QString marginOnCost(const QString& price, const QString& cost) {
  using list_row_card_detail::boxNumber;
  const double c = boxNumber(cost);
  if (c == 0) return {};
  return formatNumber((boxNumber(price) - c) / c * 100, QString::fromLatin1(kPercentPattern));
}

CardPriceBoxes recomputeCard(CardPriceBoxes b, const Currency& itemCost) {
  using namespace list_row_card_detail;
  const QString percent = QString::fromLatin1(kPercentPattern);
  const Currency cost = Currency::fromDouble(boxNumber(b.cost));
  const Currency price = markedUp(cost, boxNumber(b.markup));
  b.price = formatNumber(price, kPricePattern);
  // Further on, the price as shown: rounded to the cent.
  const Currency shown = Currency::fromDouble(boxNumber(b.price));
  if (!itemCost.isZero() && !shown.isZero()) {
    const double p = shown.toDouble();
    b.margin = formatNumber(Currency::fromDouble((p - cost.toDouble()) / p * 100), percent);
  }
  const double discount = boxNumber(b.discount);
  Currency promo;
  if (discount != 0) {
    promo = shown - Currency::fromDouble(shown.toDouble() * discount / 100);
    b.promoPrice = formatNumber(promo, kPricePattern);
  }
  if (!itemCost.isZero() && !promo.isZero()) {
    const double c = itemCost.toDouble();
    b.promoMargin = formatNumber(Currency::fromDouble((promo.toDouble() - c) / c * 100), percent);
  }
  return b;
}

bool isNullItemCode(const QString& code) {
  for (QChar c : code.trimmed())
    if (c != u'0') return false;
  return true;
}

CardRefusal checkCard(const QString& code, const QString& cost, const CardRowEdit& edit) {
  using list_row_card_detail::readsAsZero;
  if (edit.description.isEmpty()) return CardRefusal::Description;
  if (isNullItemCode(code)) return CardRefusal::Code;
  if (edit.vatCode.trimmed().isEmpty()) return CardRefusal::VatCode;
  if (readsAsZero(cost)) return CardRefusal::Cost;
  if (readsAsZero(edit.price)) return CardRefusal::Price;
  if (edit.unit.trimmed().isEmpty()) return CardRefusal::Unit;
  return CardRefusal::None;
}

CardSave saveListRow(db::Database& data, const QString& list, const QString& item, const CardRowEdit& edit,
                     int workingYear) {
  using namespace list_row_card_detail;
  QVariant markup, price, packaging, validFrom, discount, promoPrice, promoFrom, promoTo;
  if (!numberValue(edit.markup, &markup) || !numberValue(edit.price, &price) ||
      !wholeValue(edit.packaging, &packaging) || !dateValue(edit.validFrom, workingYear, &validFrom) ||
      !numberValue(edit.discount, &discount) || !numberValue(edit.promoPrice, &promoPrice) ||
      !dateValue(edit.promoFrom, workingYear, &promoFrom) || !dateValue(edit.promoTo, workingYear, &promoTo))
    return CardSave::BadValue;

  db::Transaction tx(data);
  auto row = db::Recordset::query(data, kFirstRow, {item, list});
  if (row.eof()) return CardSave::Failed;
  row.edit();
  row.setField(QStringLiteral("desart"), edit.description);
  row.setField(QStringLiteral("umart"), edit.unit.trimmed());
  row.setField(QStringLiteral("ricart"), markup);
  row.setField(QStringLiteral("przart"), price);
  row.setField(QStringLiteral("imbart"), packaging);
  row.setField(QStringLiteral("ivart"), edit.vatCode.trimmed());
  row.setField(QStringLiteral("fl2art"), edit.flag.trimmed());
  row.setField(QStringLiteral("datval"), validFrom);
  row.setField(QStringLiteral("scopro"), discount);
  row.setField(QStringLiteral("przpro"), promoPrice);
  row.setField(QStringLiteral("datpri"), promoFrom);
  row.setField(QStringLiteral("datprf"), promoTo);
  if (!row.update()) return CardSave::BadValue;
  return tx.commit() ? CardSave::Saved : CardSave::Failed;
}

CardDeletion deleteListRow(db::Database& data, const QString& list, const QString& item) {
  {
    auto moved = db::Recordset::query(data, QStringLiteral("SELECT qgia, qven, qacq FROM articoli WHERE codart = ?"),
                                      {item.trimmed()});
    for (; !moved.eof(); moved.moveNext()) {
      for (const char* counter : {"qgia", "qven", "qacq"})
        if (!moved.money(QString::fromLatin1(counter)).isZero()) return CardDeletion::Moved;
    }
  }
  db::Transaction tx(data);
  auto row = db::Recordset::query(data, list_row_card_detail::kFirstRow, {item, list});
  if (row.eof() || !row.remove()) return CardDeletion::Failed;
  return tx.commit() ? CardDeletion::Deleted : CardDeletion::Failed;
}

}  // namespace orva::items
