#include "master/agents/Ute03.h"

#include <QLabel>

#include "platform/forms/InPlaceGrid.h"
#include "master/commissions/ListCommissions.h"

namespace orva {

Ute03::Ute03(Context& ctx)
    : ListCommissionForm(ctx, QStringLiteral("Ute03"),
                         {master::saleListCommissions(), QStringLiteral("Provvigioni Agente"), QStringLiteral("Uscita"),
                          QStringLiteral("lis09"), QStringLiteral("Ute04"), QStringLiteral("ute02"),
                          kMsgGridRowNotSaved, kMsgGridRowNotDeleted}) {
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
}

}  // namespace orva
