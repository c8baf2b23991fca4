#include "master/agents/ute02a.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "master/agents/AgentMessages.h"
#include "master/agents/AgentRegistry.h"
#include "platform/forms/FormButtons.h"
#include "master/commissions/CommissionRowsForm.h"

namespace orva {

ute02a::ute02a(Context& ctx)
    : NewAgentForm(ctx, QStringLiteral("ute02a"),
                   {master::salesAgents(), QStringLiteral("Provincia"), QStringLiteral("ute02"),
                    master::kMsgAgentNotSaved}) {
  codicew = make<QLineEdit>(QStringLiteral("codicew"));
  codicew->setReadOnly(true);
  head()->addWidget(new QLabel(QStringLiteral("Codice"), this), 0, 0);
  head()->addWidget(codicew, 0, 1);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Provvigioni"));
  buttons()->insertWidget(0, Command1);
  connect(Command1, &QPushButton::clicked, this, [this] { provvigioni(); });
}

void ute02a::onLoad() {
  NewAgentForm::onLoad();
  codicew->setText(QString::number(proposedCode()));
}

void ute02a::provvigioni() {
  if (proposedCode() == 0) {
    messages().info(master::kMsgAgentCodeZero);
    return;
  }
  CommissionOpening opening;
  opening.agent = proposedCode();
  opening.agentName = desutw->text().left(master::kAgentShortNameWidth);
  openCommissions(*this, QStringLiteral("Ute03"), opening);
}

}  // namespace orva
