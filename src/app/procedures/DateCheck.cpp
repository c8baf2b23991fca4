#include "app/procedures/DateCheck.h"

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "platform/format/ItalianDate.h"

namespace orva {

CompletedDate completeTypedDate(const QString& typed, int workingYear) {
  constexpr int kWidth = 10;
  const QString text = typed.left(kWidth).leftJustified(kWidth, u' ');

  const int firstSlash = text.indexOf(u'/');
  const int laterSlash = text.indexOf(u'/', 3);
  if (firstSlash >= 0 && laterSlash >= 0 && firstSlash != laterSlash)
    return {CompletedDate::Outcome::AsTyped, text};

  QString rebuilt = text.left(2) + u'/' + text.mid(2, 2) + u'/' + text.mid(4, 4);
  if (rebuilt[6] == u' ') rebuilt = rebuilt.left(6) + QString::number(workingYear);
  rebuilt = rebuilt.left(kWidth).leftJustified(kWidth, u' ');

  const bool valid = parseDate(rebuilt).has_value();
  return {valid ? CompletedDate::Outcome::Valid : CompletedDate::Outcome::Invalid, rebuilt};
}

void ctrdata(Context& ctx) {
  WorkingState& ws = ctx.ws();
  const CompletedDate date = completeTypedDate(ws.datain.str(), ws.annolav);
  switch (date.outcome) {
    case CompletedDate::Outcome::AsTyped:
      ws.dataout = ws.datain;
      break;
    case CompletedDate::Outcome::Valid:
      ws.dataout = date.text;
      ws.datain = "";
      break;
    case CompletedDate::Outcome::Invalid:
      ws.datain = date.text;
      ws.dataout = "";
      ctx.messages().info(kMsgBadDate);
      break;
  }
}

}  // namespace orva
