#include "items/pricelists/itemrows/ListRowCard.h"

#include "documents/TypedVatCode.h"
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

Decimal boxNumber(const QString& text) { return parseDecimal(text.trimmed()).value_or(Decimal()); }

// A required amount that is missing: an empty box or the number 0. A text
// that is no number is left to the save, which refuses it as such.
bool readsAsZero(const QString& text) {
  return text.trimmed().isEmpty() || parseDecimal(text.trimmed()) == Decimal();
}

// A box's value for its field: none when empty; false when it does not read.
bool numberValue(const QString& text, std::optional<Decimal>* out) {
  out->reset();
  if (text.trimmed().isEmpty()) return true;
  *out = parseDecimal(text.trimmed());
  return out->has_value();
}

void setNumber(db::Recordset& row, const QString& field, const std::optional<Decimal>& value) {
  if (value) row.setField(field, *value);
  else row.setField(field, QVariant());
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
  const Decimal c = boxNumber(cost);
  if (c.isZero()) return {};
  // Shown to 2 decimals: the exact quotient rounded as the display rounds.
  const Decimal margin = Decimal::quotient((boxNumber(price) - c) * 100, c, 2, Rounding::HalfAwayFromZero);
  return formatNumber(margin, QString::fromLatin1(kPercentPattern));
}

CardPriceBoxes recomputeCard(CardPriceBoxes b, const Currency& itemCost) {
  using namespace list_row_card_detail;
  const QString percent = QString::fromLatin1(kPercentPattern);
  const Currency cost = boxNumber(b.cost).toCurrency();
  const Currency price = markedUpByWholePercent(cost, boxNumber(b.markup));
  b.price = formatNumber(price, kPricePattern);
  // Further on, the price as shown: rounded to the cent.
  const Currency shown = boxNumber(b.price).toCurrency();
  // The margins are fixed-point amounts of the exact quotients.
  if (!itemCost.isZero() && !shown.isZero())
    b.margin = formatNumber(Decimal::quotient(Decimal(shown - cost) * 100, shown, 4), percent);
  const Decimal discount = boxNumber(b.discount);
  Currency promo;
  if (!discount.isZero()) {
    promo = shown - Decimal(shown).percent(discount).toCurrency();
    b.promoPrice = formatNumber(promo, kPricePattern);
  }
  if (!itemCost.isZero() && !promo.isZero())
    b.promoMargin = formatNumber(Decimal::quotient(Decimal(promo - itemCost) * 100, itemCost, 4), percent);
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
  std::optional<Decimal> markup, price, discount, promoPrice;
  QVariant packaging, validFrom, promoFrom, promoTo;
  if (!numberValue(edit.markup, &markup) || !numberValue(edit.price, &price) ||
      !wholeValue(edit.packaging, &packaging) || !dateValue(edit.validFrom, workingYear, &validFrom) ||
      !numberValue(edit.discount, &discount) || !numberValue(edit.promoPrice, &promoPrice) ||
      !dateValue(edit.promoFrom, workingYear, &promoFrom) || !dateValue(edit.promoTo, workingYear, &promoTo))
    return CardSave::BadValue;

  db::Transaction tx(data);
  // Checked where it is written: a rate deleted meanwhile is not taken.
  const std::optional<QString> vat = documents::typedVatCode(data, edit.vatCode);
  if (!vat) return CardSave::UnknownVat;
  auto row = db::Recordset::query(data, kFirstRow, {item, list});
  if (row.eof()) return CardSave::Failed;
  row.edit();
  row.setField(QStringLiteral("desart"), edit.description);
  row.setField(QStringLiteral("umart"), edit.unit.trimmed());
  setNumber(row, QStringLiteral("ricart"), markup);
  setNumber(row, QStringLiteral("przart"), price);
  row.setField(QStringLiteral("imbart"), packaging);
  row.setField(QStringLiteral("ivart"), *vat);
  row.setField(QStringLiteral("fl2art"), edit.flag.trimmed());
  row.setField(QStringLiteral("datval"), validFrom);
  setNumber(row, QStringLiteral("scopro"), discount);
  setNumber(row, QStringLiteral("przpro"), promoPrice);
  row.setField(QStringLiteral("datpri"), promoFrom);
  row.setField(QStringLiteral("datprf"), promoTo);
  // A value the row cannot take is the card's data error; an archive that
  // did not take the row is a failed save.
  if (!row.update()) return data.writeFailure().kind == db::WriteFailure::Kind::Refused ? CardSave::BadValue : CardSave::Failed;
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
