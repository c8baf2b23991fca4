#include "master/codes/pag02a.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/codes/ClickHighlight.h"
#include "master/codes/CodeLists.h"
#include "platform/forms/FormButtons.h"
#include "master/codes/PaymentModes.h"
#include "master/codes/PaymentTerms.h"

namespace orva {

pag02a::pag02a(Context& ctx) : Form(ctx, QStringLiteral("pag02a")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Inserimento  Modalità Pagamenti"));
  despaw = make<QLineEdit>(QStringLiteral("despaw"));
  despaw->setMaxLength(45);
  nratew = make<QLineEdit>(QStringLiteral("nratew"));
  nratew->setMaxLength(1);
  priw = make<QLineEdit>(QStringLiteral("priw"));
  priw->setMaxLength(master::kDayDigits);
  notew = make<QPlainTextEdit>(QStringLiteral("notew"));
  notew->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogSaveButton, QStringLiteral("Conferma"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

  auto* g = new QGridLayout;
  g->addWidget(new QLabel(QStringLiteral("Pagamento :"), this), 0, 0);
  g->addWidget(despaw, 0, 1, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Numeo rate:"), this), 1, 0);
  g->addWidget(nratew, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Giorni Rate:"), this), 1, 2);
  g->addWidget(priw, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Note :"), this), 2, 0, Qt::AlignTop);
  g->addWidget(notew, 2, 1, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Banca/Cassa"), this), 3, 0);
  g->addWidget(DBCombo2, 3, 1, 1, 3);
  g->setColumnStretch(3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command4);
  buttons->addStretch(1);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(g);
  layout->addLayout(buttons);
  resize(560, 320);

  highlight_ = new ClickHighlight(this, {despaw, nratew, priw, notew, DBCombo2});
  for (QWidget* box : {static_cast<QWidget*>(despaw), static_cast<QWidget*>(nratew), static_cast<QWidget*>(priw),
                       static_cast<QWidget*>(notew), static_cast<QWidget*>(DBCombo2)})
    highlight_->watch(box);
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this] {
    highlight_->highlight(DBCombo2);
    bankChosen();
  });
  connect(Command4, &QPushButton::clicked, this, [this] { salva(); });
  connect(Command6, &QPushButton::clicked, this, [this] { uscita(); });
}

void pag02a::onLoad() {
  db::Database* data = ctx_.dataDb();
  fillCodeList(DBCombo2, data, kBankListSql);
  code_ = data ? master::nextPaymentModeCode(*data) : 1;
  ctx_.ws().pagsel = code_;
  nratew->setText(QStringLiteral("1"));
  priw->setText(QStringLiteral("0"));
  bank_ = 0;
}

void pag02a::chiaro() { highlight_->chiaro(); }

void pag02a::bankChosen() { bank_ = static_cast<int32_t>(shownCode(DBCombo2)); }

void pag02a::refuse(const QString& message, QWidget* box) {
  messages().critical(message);
  highlight_->highlight(box);
}

bool pag02a::salva() {
  master::PaymentModeText mode;
  mode.description = despaw->text();
  mode.instalments = nratew->text();
  mode.days = priw->text();
  mode.note = notew->toPlainText();
  mode.bank = bank_;
  bool saved = false;
  switch (master::checkPaymentMode(mode)) {
    case master::PaymentModeRefusal::NoDescription: refuse(master::kMsgPaymentRequired, despaw); break;
    case master::PaymentModeRefusal::NoInstalments: refuse(master::kMsgInstalmentsZero, nratew); break;
    case master::PaymentModeRefusal::None: {
      db::Database* data = ctx_.dataDb();
      saved = data && master::addPaymentMode(*data, code_, mode);
      if (!saved) messages().critical(master::kMsgCodeNotSaved);
      break;
    }
  }
  // Saved or not, the management form comes to the front; after a refusal
  // this form waits behind it with its boxes as typed.
  if (saved) close();
  forms().show(QStringLiteral("pag02"));
  return saved;
}

void pag02a::uscita() {
  close();
  forms().show(QStringLiteral("pag02"));
}

}  // namespace orva
