/*
 * Rewrites typed numbers with decimal commas.
 */
#include "app/procedures/Virgola.h"

#include "app/Context.h"

namespace orva {

QString commaDecimalText(const QString& typed) {
  QString text = typed;
  // Thousands points turn too: "1.234,50" gives "1,234,50".
  text.replace(u'.', u',');
  text.remove(u' ');
  return text;
}

void virgola(Context& ctx) {
  WorkingState& ws = ctx.ws();
  ws.numtxt = commaDecimalText(ws.numtxt);
}

}  // namespace orva
