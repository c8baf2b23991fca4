#include "platform/db/RowCopy.h"

#include <QByteArray>

#include "platform/db/Values.h"

namespace orva::db {

QVariant RowCopy::value(int i) const {
  if (i < 0 || i >= size()) return {};
  const Cell& c = cells_[size_t(i)];
  switch (c.kind) {
    case Kind::Null: return {};
    case Kind::Held: return held_[c.at];
    case Kind::Real:
      // A decimal field needs no QVariant kept: it is made in place.
      if (!(c.typed && c.type == ColumnType::Text)) return QVariant(c.real);
      break;
    default: break;
  }
  if (madeYet_.empty()) {
    madeYet_.assign(cells_.size(), 0);
    made_.resize(cells_.size());
  }
  QVariant& v = made_[size_t(i)];
  if (madeYet_[size_t(i)]) return v;
  switch (c.kind) {
    case Kind::Whole: v = values::fromWhole(c.whole, c.type, c.typed); break;
    case Kind::Real: v = values::fromReal(c.real, c.type, c.typed); break;
    case Kind::Text: v = values::fromText(bytes_.data() + c.at, int(c.length), c.type, c.typed); break;
    case Kind::Blob: v = QVariant(QByteArray(bytes_.data() + c.at, qsizetype(c.length))); break;
    default: break;
  }
  madeYet_[size_t(i)] = 1;
  return v;
}

}  // namespace orva::db
