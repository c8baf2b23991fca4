#include "master/agents/ute02a.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/agents/AgentMessages.h"
#include "master/agents/AgentStore.h"
#include "master/codes/ClickHighlight.h"
#include "master/agents/ute02.h"
#include "platform/db/Database.h"

namespace orva {

ute02a::ute02a(Context& ctx) : Form(ctx, QStringLiteral("ute02a")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Inserimento Agente"));
  codicew = make<QLineEdit>(QStringLiteral("codicew"));
  codicew->setReadOnly(true);
  desutw = make<QLineEdit>(QStringLiteral("desutw"));
  desutw->setMaxLength(master::kAgentNameWidth);
  QWidget* boxes = buildAgentBoxes(*this);

  Command1 = make<QPushButton>(QStringLiteral("Command1"));
  Command1->setText(QStringLiteral("Provvigioni"));
  Command4 = make<QPushButton>(QStringLiteral("Command4"));
  Command4->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Command4->setToolTip(QStringLiteral("Registra Utente"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Command6->setToolTip(QStringLiteral("Uscita programma"));

  auto* head = new QGridLayout;
  head->addWidget(new QLabel(QStringLiteral("Codice"), this), 0, 0);
  head->addWidget(codicew, 0, 1);
  head->addWidget(new QLabel(QStringLiteral("Agente"), this), 1, 0);
  head->addWidget(desutw, 1, 1, 1, 3);
  head->setColumnStretch(3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addStretch(1);
  buttons->addWidget(Command4);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(boxes);
  layout->addLayout(buttons);
  resize(640, 440);

  QList<QWidget*> all = agentBoxes();
  all.prepend(desutw);
  highlight_ = new ClickHighlight(this, all);
  for (QWidget* box : std::initializer_list<QWidget*>{desutw, codfiw, indirw, pivaw, cittaw, capw, Provw}) highlight_->watch(box);

  connect(Command1, &QPushButton::clicked, this, [this] { provvigioni(); });
  connect(Command4, &QPushButton::clicked, this, [this] { salva(); });
  connect(Command6, &QPushButton::clicked, this, [this] { uscita(); });
}

void ute02a::onLoad() {
  db::Database* data = ctx_.dataDb();
  const std::optional<int32_t> next = data ? master::nextAgentCode(*data) : std::nullopt;
  // Without a readable table the save finds the free code itself.
  proposed_ = next.value_or(1);
  ctx_.ws().ageatt = proposed_;
  azzera();
  codicew->setText(QString::number(proposed_));
  chiaro();
  desutw->setFocus();
}

void ute02a::azzera() {
  AgentBoxes::azzera();
  desutw->clear();
}

void ute02a::chiaro() { highlight_->chiaro(); }

void ute02a::salva() {
  FormRegistry& registry = forms();
  if (desutw->text().trimmed().isEmpty()) {
    messages().critical(master::kMsgAgentNameRequired);
    highlight_->highlight(desutw);
    // The agents form comes up in front; this one keeps what was typed.
    registry.show(QStringLiteral("ute02"));
    return;
  }
  master::AgentRecord agent;
  agent.codage = proposed_;
  agent.dscagente = desutw->text();
  readAgentBoxes(agent);
  db::Database* data = ctx_.dataDb();
  const std::optional<int32_t> code = data ? master::addAgent(*data, agent) : std::nullopt;
  if (!code) {
    messages().critical(master::kMsgAgentNotSaved);
    return;
  }
  ctx_.ws().ageatt = *code;
  close();
  // An agents form already open lists the new agent too.
  if (auto* list = registry.findAs<ute02>(QStringLiteral("ute02"))) list->fillList();
  registry.show(QStringLiteral("ute02"));
}

void ute02a::provvigioni() {
  if (proposed_ == 0) {
    messages().info(master::kMsgAgentCodeZero);
    return;
  }
  WorkingState& ws = ctx_.ws();
  ws.ageatt = proposed_;
  ws.dageatt = desutw->text().left(master::kAgentShortNameWidth);
  leaveFor(QStringLiteral("Ute03"));
}

void ute02a::uscita() { close(); }

}  // namespace orva
