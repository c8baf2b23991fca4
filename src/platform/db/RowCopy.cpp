#include "platform/db/RowCopy.h"

#include <QByteArray>

#include "platform/db/Values.h"

namespace orva::db {

QVariant RowCopy::value(int i) const {
  if (i < 0 || i >= size()) return {};
  const Cell& c = cells_[size_t(i)];
  switch (c.kind) {
    case Kind::Null: return {};
    case Kind::Held: return held_[c.span.at];
    case Kind::Real:
      // A decimal field needs no QVariant kept: it is made in place.
      if (!(c.typed && c.type == ColumnType::Text)) return QVariant(c.real);
      break;
    default: break;
  }
  if (c.made) return made_[c.made - 1];
  QVariant v;
  switch (c.kind) {
    case Kind::Whole: v = values::fromWhole(c.whole, c.type, c.typed); break;
    case Kind::Real: v = values::fromReal(c.real, c.type, c.typed); break;
    case Kind::Text: v = values::fromText(bytes_.data() + c.span.at, int(c.span.length), c.type, c.typed); break;
    case Kind::Blob: v = QVariant(QByteArray(bytes_.data() + c.span.at, qsizetype(c.span.length))); break;
    default: break;
  }
  // A print reads a few fields of a row: room for them at once.
  if (made_.empty()) made_.reserve(8);
  made_.push_back(v);
  c.made = quint32(made_.size());
  return v;
}

}  // namespace orva::db
