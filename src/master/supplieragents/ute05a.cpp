#include "master/supplieragents/ute05a.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/codes/ClickHighlight.h"
#include "platform/db/Database.h"

namespace orva {

const QString ute05a::kMsgNoName = QStringLiteral("ATTENZIONE ! ! ! .Il campo Utente deve essere inserito !!!");
const QString ute05a::kMsgNotSaved = QStringLiteral("ATTENZIONE !!!. Registrazione dell'Agente non riuscita ...");

ute05a::ute05a(Context& ctx) : Form(ctx, QStringLiteral("ute05a")), boxes(*this), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Inserimento Agente"));
  desutw = make<QLineEdit>(QStringLiteral("desutw"));
  desutw->setMaxLength(45);
  Command4 = make<QPushButton>(QStringLiteral("Command4"));
  Command4->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Command4->setToolTip(QStringLiteral("Registra Utente"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Command6->setToolTip(QStringLiteral("Uscita programma"));

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Agente"), this), 0, 0);
  grid->addWidget(desutw, 0, 1, 1, 3);
  boxes.layOut(*grid, 1, *this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command4);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  resize(620, 460);

  QList<QWidget*> restored = boxes.all();
  restored.append(desutw);
  highlight_ = new ClickHighlight(this, restored);
  // A click paints these; moving with Tab changes no colour.
  const QList<QWidget*> clickable = {desutw,        boxes.codfiw, boxes.indirw, boxes.pivaw,
                                     boxes.cittaw, boxes.capw,   boxes.Provw};
  for (QWidget* box : clickable) highlight_->watch(box);

  connect(Command4, &QPushButton::clicked, this, [this] { salva(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

void ute05a::onLoad() {
  // The proposed code is not shown; the save takes the next free code again
  // in its own transaction.
  if (db::Database* db = ctx_.dataDb()) ctx_.ws().ageatt = nextSupplierAgentCode(*db);
  boxes.clear();
  desutw->setFocus();
}

void ute05a::chiaro() { highlight_->chiaro(); }

void ute05a::salva() {
  FormRegistry& registry = forms();
  if (desutw->text().trimmed().isEmpty()) {
    messages().critical(kMsgNoName);
    highlight_->highlight(desutw);
    // The agents form comes up in front; this form keeps what was typed.
    registry.show(QStringLiteral("ute05"));
    return;
  }
  SupplierAgentRecord agent = boxes.read();
  agent.dscagente = desutw->text();
  db::Database* db = ctx_.dataDb();
  const int32_t code = db ? addSupplierAgent(*db, agent) : 0;
  if (code == 0) {
    messages().critical(kMsgNotSaved);
    return;
  }
  ctx_.ws().ageatt = code;
  close();
  registry.show(QStringLiteral("ute05"));
}

}  // namespace orva
