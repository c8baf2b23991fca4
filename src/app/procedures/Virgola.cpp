#include "app/procedures/Virgola.h"

#include "app/Context.h"
#include "platform/format/ItalianNumber.h"

namespace orva {

QString commaDecimalText(const QString& typed) {
  QString text = typed.left(15);
  text.replace(u'.', u',');
  text.remove(u' ');
  return text;
}

QString typedNumberText(const QString& typed) {
  return parseNumber(typed) ? typed : commaDecimalText(typed);
}

void virgola(Context& ctx) {
  WorkingState& ws = ctx.ws();
  ws.numtxt = commaDecimalText(ws.numtxt);
}

}  // namespace orva
