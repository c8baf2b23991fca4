/*
 * Holds the values a print reads and turns them into the text it shows. A StoredRow keeps a copied
 * database row under lower-case field names, with values set by the program laid over it, and
 * PrintScopes finds such rows by scope name. Layout texts go through placeholders and then fill,
 * which formats each value; layout conditions go through conditionTerms and then holds. Rows of
 * one query can share a table of names, and each thread remembers the places it last found there.
 */
#include "print/PrintValues.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>

#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Currency.h"

namespace orva::print {

namespace stored_row {

QString lowerName(const QString& name) { return name.isLower() ? name : name.toLower(); }

// The places last found by name in a shared table of names. Prints name
// fields with literals or long-lived strings, so a text's address stands
// for its name while the slot keeps a share of it (no other text can take
// the address meanwhile); the table is known by its owner, which the slot
// watches without keeping alive.
struct PlaceSlot {
  QString name;
  const void* table = nullptr;
  std::weak_ptr<const QHash<QString, int>> owner;
  int at = -1;
};

// The place of a field named in lower case, or -1 when the table has no
// such name.
int placeOf(const std::shared_ptr<const QHash<QString, int>>& columns, const QString& name) {
  // Room for the fields a run of documents names in each of its tables.
  constexpr int kSlotBits = 9;
  // There are 512 slots for each thread, so no lock is needed.
  thread_local PlaceSlot places[size_t(1) << kSlotBits];
  const quint64 key = quint64(reinterpret_cast<quintptr>(name.constData())) * 0x9E3779B97F4A7C15ull ^
                      quint64(reinterpret_cast<quintptr>(columns.get()));
  // The top 9 bits of the mixed addresses choose a slot from 0 to 511. Two names that fall on the
  // same slot only overwrite each other and cost a new lookup.
  PlaceSlot& slot = places[(key * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits)];
  // Equal addresses are not enough for the table, since a new one may take the address of one
  // already freed. The two owner_before tests hold only when both pointers share the same owner.
  if (slot.table == columns.get() && slot.name.constData() == name.constData() && slot.name.size() == name.size() &&
      !slot.owner.owner_before(columns) && !columns.owner_before(slot.owner))
    return slot.at;
  const int at = columns->value(name, -1);
  // A name that was not found is remembered too, with -1.
  slot = {name, columns.get(), columns, at};
  return at;
}

}  // namespace stored_row

StoredRow StoredRow::fromRecordset(const db::Recordset& rs) {
  const int count = rs.fieldCount();
  StoredRow row;
  // Rows of one query share the recordset's own table of names; a query
  // naming a field twice keeps the later one, as a print always read it.
  if (auto shared = rs.fieldPlacesByLowerName(); shared && shared->size() == count) {
    row.columns_ = std::move(shared);
  } else {
    // Reached when there is no shared table or when it has fewer names than the row has fields.
    // Inserting in field order lets the later of two equal names win.
    auto columns = std::make_shared<Columns>();
    columns->reserve(count);
    for (int i = 0; i < count; ++i) columns->insert(stored_row::lowerName(rs.fieldName(i)), i);
    row.columns_ = std::move(columns);
  }
  row.values_ = std::make_shared<const db::RowCopy>(rs.copyRow());
  return row;
}

StoredRow StoredRow::nextFromRecordset(const db::Recordset& rs, const StoredRow& before) {
  // Only the number of fields is compared, not their names, so `before` must come from the same
  // query. Values set on `before` are not carried over.
  if (!before.columns_ || !before.values_ || before.values_->size() != rs.fieldCount()) return fromRecordset(rs);
  StoredRow row;
  row.columns_ = before.columns_;
  row.values_ = std::make_shared<const db::RowCopy>(rs.copyRow());
  return row;
}

QVariant StoredRow::value(const QString& field) const {
  // A stored field named in lower case, as nearly every print names it, is
  // found as named, without a lower-case copy made first.
  if (set_.isEmpty() && columns_ && values_) {
    // The table holds lower-case names, so "Data" misses here and is found below through its
    // lower-case form. This way is closed once a value has been set, because set values come
    // first.
    if (const int at = stored_row::placeOf(columns_, field); at >= 0) return values_->value(at);
  }
  const QString name = stored_row::lowerName(field);
  if (const auto it = set_.constFind(name); it != set_.constEnd()) return *it;
  if (!columns_) return {};
  const int at = columns_->value(name, -1);
  return at >= 0 && values_ ? values_->value(at) : QVariant();
}

// Goes into the overlay only; the stored row and the table of names, which other rows may share,
// stay untouched.
void StoredRow::set(const QString& field, const QVariant& value) { set_.insert(stored_row::lowerName(field), value); }

QStringList StoredRow::names() const {
  QStringList out = set_.keys();
  if (columns_)
    for (auto it = columns_->cbegin(); it != columns_->cend(); ++it)
      if (!set_.contains(it.key())) out << it.key();
  return out;
}

std::optional<StoredRow> StoredRow::fromFound(const std::optional<db::Recordset>& row) {
  if (!row) return std::nullopt;
  return fromRecordset(*row);
}

QString StoredRow::str(const QString& field) const {
  const QVariant v = value(field);
  return v.isValid() ? v.toString() : QString();
}

double StoredRow::number(const QString& field) const {
  // Missing, null and non-numeric values all give 0; a caller that must tell them from a real 0
  // has to ask isNull first.
  const QVariant v = value(field);
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? d : 0;
}

namespace {

bool isWholeNumberType(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return true;
    default:
      return false;
  }
}

bool isNumberType(const QVariant& v) {
  return isWholeNumberType(v) || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

}  // namespace

QString printedText(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  if (value.typeId() == QMetaType::QDate) return formatDate(value.toDate());
  // Whole numbers do not pass through a double, which would lose digits beyond 2^53.
  if (isWholeNumberType(value)) return QString::number(value.toLongLong());
  if (isNumberType(value)) return plainNumber(value.toDouble());
  return value.toString();
}

QString plainNumberText(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  bool ok = false;
  const double d = value.toDouble(&ok);
  if (!ok) return value.toString();
  const QString digits = isWholeNumberType(value) ? QString::number(std::llabs(value.toLongLong()))
                                                  : plainNumber(std::fabs(d));
  // The sign has a place of its own and a blank follows the digits: 5 gives " 5 " and -5 gives "-5
  // ". Text that is not a number was returned as it stands.
  return (d < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + u' ';
}

QString fixedWidth(const QString& text, int width) {
  // Cuts as well as pads: with width 4, "abcdef" gives "abcd" and "ab" gives "ab" with two blanks.
  return text.left(width).leftJustified(width, u' ');
}

QVariant PrintScopes::value(const QString& key) const {
  // The first dot parts scope from field, so "line.prezzo" reads `prezzo` in the scope `line`. A
  // key without a dot or with an unknown scope has no value.
  const qsizetype dot = key.indexOf(u'.');
  const QString scope = dot < 0 ? key : key.left(dot);
  const StoredRow* row = scopes_.value(scope);
  if (!row || dot < 0) return {};
  return row->value(key.mid(dot + 1));
}

QList<Placeholder> placeholders(const QString& text) {
  QList<Placeholder> found;
  if (!text.contains(u'{')) return found;
  // A key needs at least one character, so "{}" is no placeholder and stays in the text, as does a
  // brace that is never closed.
  static const QRegularExpression kPlaceholder(QStringLiteral("\\{([^}:]+)(?::([^}]*))?\\}"));
  for (auto it = kPlaceholder.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    Placeholder p;
    p.key = m.captured(1);
    p.format = m.captured(2);
    p.start = m.capturedStart();
    p.end = m.capturedEnd();
    bool ok = false;
    if (p.format.isEmpty()) p.kind = Placeholder::Format::Plain;
    else if (p.format == u"n") p.kind = Placeholder::Format::Number;
    else if (p.format == u"a") p.kind = Placeholder::Format::Amount;
    else if (p.format == u"p") p.kind = Placeholder::Format::Price;
    else if (p.format.size() > 1 && p.format.count(u'0') == p.format.size()) {
      // Two or more zeros are tested before the conversion below, which would read "000" as a
      // width of 0.
      p.kind = Placeholder::Format::Digits;
      p.width = int(p.format.size());
    } else if (p.width = p.format.toInt(&ok); ok) p.kind = Placeholder::Format::Width;
    else p.kind = Placeholder::Format::Unknown;
    found << p;
  }
  return found;
}

QString PrintScopes::fill(const QString& text) const {
  if (!text.contains(u'{')) return text;
  QString out;
  qsizetype last = 0;
  for (const Placeholder& p : placeholders(text)) {
    out += text.mid(last, p.start - last);
    last = p.end;
    const QVariant v = value(p.key);
    switch (p.kind) {
      case Placeholder::Format::Plain:
      case Placeholder::Format::Unknown: out += printedText(v); break;
      case Placeholder::Format::Number: out += plainNumberText(v); break;
      case Placeholder::Format::Amount:
      case Placeholder::Format::Price:
        // Only an absent value is left out here; unlike printedText, a null one still goes on to
        // be formatted.
        if (v.isValid())
          out += formatNumber(Currency::fromVariant(v),
                              p.kind == Placeholder::Format::Amount ? kAmountPattern : kQuantityPattern);
        break;
      case Placeholder::Format::Width: out += fixedWidth(printedText(v), p.width); break;
      case Placeholder::Format::Digits:
        if (v.isValid()) {
          const qint64 n = Currency::fromVariant(v).roundToInt();
          // The minus stands outside the width and longer numbers are not cut: with "000", 7 gives
          // 007, -7 gives -007 and 12345 stays whole.
          out += (n < 0 ? QStringLiteral("-") : QString()) + QString::number(n < 0 ? -n : n).rightJustified(p.width, u'0');
        }
        break;
    }
  }
  out += text.mid(last);
  return out;
}

QList<ConditionTerm> conditionTerms(const QString& condition) {
  QList<ConditionTerm> terms;
  // Blanks part the terms, so a text to compare with cannot contain one.
  for (const QString& text : condition.split(u' ', Qt::SkipEmptyParts)) {
    ConditionTerm t;
    t.denied = text.startsWith(u'!');
    const QString body = t.denied ? text.mid(1) : text;
    if (body == u"reference") {
      t.kind = ConditionTerm::Kind::Reference;
    } else if (body == u"discount") {
      t.kind = ConditionTerm::Kind::Discount;
    } else if (!body.contains(u'.')) {
      t.kind = ConditionTerm::Kind::Scope;
      t.key = body;
    } else if (const qsizetype eq = body.indexOf(u'='); eq > 0) {
      t.kind = ConditionTerm::Kind::Equals;
      // Cut at the first "=", and tested before the "#" ending: "line.a=5#" compares with the text
      // "5#".
      t.key = body.left(eq);
      t.text = body.mid(eq + 1);
    } else if (body.endsWith(u'#')) {
      t.kind = ConditionTerm::Kind::NonZero;
      t.key = body.chopped(1);
    } else {
      t.kind = ConditionTerm::Kind::Filled;
      t.key = body;
    }
    terms << t;
  }
  return terms;
}

QStringList ConditionTerm::readKeys() const {
  const QString line = QStringLiteral("line.");
  switch (kind) {
    case Kind::Scope: return {};
    case Kind::Reference: return {line + QLatin1String(kReferenceField)};
    case Kind::Discount: {
      // term() goes through this same list for a discount, so the keys named here are the ones it
      // tests.
      QStringList keys;
      for (const char* field : kDiscountFields) keys << line + QLatin1String(field);
      return keys;
    }
    case Kind::Filled:
    case Kind::Equals:
    case Kind::NonZero: return {key};
  }
  return {};
}

bool PrintScopes::holds(const QString& condition) const {
  // A condition without terms holds.
  for (const ConditionTerm& t : conditionTerms(condition))
    if (!term(t)) return false;
  return true;
}

bool PrintScopes::term(const ConditionTerm& t) const {
  bool result = false;
  switch (t.kind) {
    case ConditionTerm::Kind::Reference: {
      const StoredRow* line = scopes_.value(QStringLiteral("line"));
      // Without a `line` scope this is false, so "!reference" then holds.
      result = line && isReferenceLine(*line);
      break;
    }
    case ConditionTerm::Kind::Discount:
      for (const QString& key : t.readKeys()) result = result || Currency::fromVariant(value(key)).raw() != 0;
      break;
    case ConditionTerm::Kind::Scope: result = has(t.key); break;
    // Compared as printed text: the number 5 equals "5", and a term with nothing after "=" holds
    // for a missing or blank field.
    case ConditionTerm::Kind::Equals: result = printedText(value(t.key)).trimmed() == t.text; break;
    case ConditionTerm::Kind::NonZero: result = Currency::fromVariant(value(t.key)).raw() != 0; break;
    // A whole number 0 counts as filled, since it prints as "0", but fails the NonZero test above.
    case ConditionTerm::Kind::Filled: result = !printedText(value(t.key)).trimmed().isEmpty(); break;
  }
  // Denial comes last, so a denied term on a missing field holds.
  return t.denied ? !result : result;
}

// The match is case-sensitive and starts at the first character, so a leading blank prevents it.
bool isReferenceLine(const StoredRow& line) { return line.str(QLatin1String(kReferenceField)).startsWith(u"Rif"); }

}  // namespace orva::print
