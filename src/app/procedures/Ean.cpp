#include "app/procedures/Ean.h"

#include <algorithm>

namespace orva {

QString ean13CheckDigit(const QString& body12) {
  int sum = 0;
  for (int i = 0; i < 12 && i < body12.size(); ++i) {
    const QChar c = body12[i];
    const int digit = (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
    sum += digit * (i % 2 == 0 ? 1 : 3);
  }
  return QString::number((10 - sum % 10) % 10);
}

namespace ean_detail {

// The characters of the item code that go into the body.
QString bodyPart(const QString& itemCode) {
  constexpr int kWidth = 13;
  const QString code = itemCode.left(kWidth).leftJustified(kWidth, u' ');
  int length = code.indexOf(u' ');
  if (length < 0) length = 0;  // 13 characters and no blank: the code is not used
  return code.left(length);
}

}  // namespace ean_detail

QString caleanCode(const QString& itemCode) {
  const QString part = ean_detail::bodyPart(itemCode);
  const QString body = QStringLiteral("9000000000000").left(12 - int(part.size())) + part;
  return body + ean13CheckDigit(body);
}

bool caleanTakesItemCode(const QString& itemCode) {
  const QString part = ean_detail::bodyPart(itemCode);
  return std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace orva
