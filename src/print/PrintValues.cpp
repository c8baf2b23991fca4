#include "print/PrintValues.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>

#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Currency.h"

namespace orva::print {

StoredRow StoredRow::fromRecordset(const db::Recordset& rs) {
  StoredRow row;
  for (int i = 0; i < rs.fieldCount(); ++i) {
    const QString name = rs.fieldName(i);
    row.set(name, rs.field(name));
  }
  return row;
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
  return (d < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + u' ';
}

QString fixedWidth(const QString& text, int width) {
  return text.left(width).leftJustified(width, u' ');
}

QVariant PrintScopes::value(const QString& key) const {
  const qsizetype dot = key.indexOf(u'.');
  const QString scope = dot < 0 ? key : key.left(dot);
  const StoredRow* row = scopes_.value(scope);
  if (!row || dot < 0) return {};
  return row->value(key.mid(dot + 1));
}

QString PrintScopes::fill(const QString& text) const {
  if (!text.contains(u'{')) return text;
  static const QRegularExpression kPlaceholder(QStringLiteral("\\{([^}:]+)(?::([^}]*))?\\}"));
  QString out;
  qsizetype last = 0;
  for (auto it = kPlaceholder.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += text.mid(last, m.capturedStart() - last);
    last = m.capturedEnd();
    const QVariant v = value(m.captured(1));
    const QString format = m.captured(2);
    if (format.isEmpty()) {
      out += printedText(v);
    } else if (format == u"n") {
      out += plainNumberText(v);
    } else if (format == u"a" || format == u"p") {
      if (v.isValid()) out += formatNumber(Currency::fromVariant(v), format == u"a" ? kAmountPattern : kQuantityPattern);
    } else {
      bool ok = false;
      const int width = format.toInt(&ok);
      out += ok ? fixedWidth(printedText(v), width) : printedText(v);
    }
  }
  out += text.mid(last);
  return out;
}

bool PrintScopes::holds(const QString& condition) const {
  for (const QString& t : condition.split(u' ', Qt::SkipEmptyParts))
    if (!term(t)) return false;
  return true;
}

bool PrintScopes::term(const QString& text) const {
  const bool denied = text.startsWith(u'!');
  const QString t = denied ? text.mid(1) : text;
  bool result = false;
  if (t == u"reference") {
    const StoredRow* line = scopes_.value(QStringLiteral("line"));
    result = line && isReferenceLine(*line);
  } else if (t == u"discount") {
    result = Currency::fromVariant(value(QStringLiteral("line.sconto"))).raw() != 0 ||
             Currency::fromVariant(value(QStringLiteral("line.sconto2"))).raw() != 0;
  } else if (!t.contains(u'.')) {
    result = has(t);
  } else if (const qsizetype eq = t.indexOf(u'='); eq > 0) {
    result = printedText(value(t.left(eq))).trimmed() == t.mid(eq + 1);
  } else if (t.endsWith(u'#')) {
    result = Currency::fromVariant(value(t.chopped(1))).raw() != 0;
  } else {
    result = !printedText(value(t)).trimmed().isEmpty();
  }
  return denied ? !result : result;
}

bool isReferenceLine(const StoredRow& line) { return line.str(QStringLiteral("descrizione")).startsWith(u"Rif"); }

}  // namespace orva::print
