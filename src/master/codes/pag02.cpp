#include "master/codes/pag02.h"

#include <QComboBox>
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
#include "master/codes/CodeLists.h"
#include "platform/forms/FormButtons.h"
#include "master/codes/PaymentModes.h"
#include "master/codes/PaymentTerms.h"

namespace orva {

const QString pag02::kAskDelete = QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Pagamento...");

namespace payment_mode_forms {

const QString kModes = QStringLiteral(
    "SELECT codpagamento AS code, dscpagamento AS shown FROM pagamenti ORDER BY dscpagamento");

}  // namespace payment_mode_forms

pag02::pag02(Context& ctx) : Form(ctx, QStringLiteral("pag02")), ctx_(ctx) {
  using namespace payment_mode_forms;
  setWindowTitle(QStringLiteral("Gestione Modalità Pagamenti"));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  makeTypable(DBCombo1, 45);
  nratew = make<QLineEdit>(QStringLiteral("nratew"));
  nratew->setMaxLength(1);
  priw = make<QLineEdit>(QStringLiteral("priw"));
  priw->setMaxLength(master::kDayDigits);
  notew = make<QPlainTextEdit>(QStringLiteral("notew"));
  notew->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogSaveButton, QStringLiteral("Aggiorna dati inseriti"));
  Command3 = pictureButton(*this, "Command3", QStyle::SP_TrashIcon, QStringLiteral("Cancella modalità pagamento"),
                           QStringLiteral("Elimina"));
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileIcon, QStringLiteral("Inserimento nuova modalità pagamento"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

  auto* g = new QGridLayout;
  g->addWidget(new QLabel(QStringLiteral("Pagamento"), this), 0, 0);
  g->addWidget(DBCombo1, 0, 1, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Numero Rate:"), this), 1, 0);
  g->addWidget(nratew, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Giorni Rate:"), this), 1, 2);
  g->addWidget(priw, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Note"), this), 2, 0, Qt::AlignTop);
  g->addWidget(notew, 2, 1, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Banca/Cassa"), this), 3, 0);
  g->addWidget(DBCombo2, 3, 1, 1, 3);
  g->setColumnStretch(3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command4);
  buttons->addWidget(Command3);
  buttons->addWidget(Command1);
  buttons->addStretch(1);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(g);
  layout->addLayout(buttons);
  resize(560, 320);

  highlight_ = new ClickHighlight(this, {DBCombo1, nratew, priw, notew});
  highlight_->watch(DBCombo1, [this] { modeChosen(); });
  highlight_->watch(nratew);
  highlight_->watch(priw);
  highlight_->watch(notew);
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this] {
    highlight_->highlight(DBCombo1);
    modeChosen();
  });
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this] { bankChosen(); });
  connect(Command4, &QPushButton::clicked, this, [this] { aggiorna(); });
  connect(Command3, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command1, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
  Command1->setEnabled(forms().has(QStringLiteral("pag02a")));
}

void pag02::onLoad() { fillLists(); }

void pag02::fillLists() {
  db::Database* data = ctx_.dataDb();
  fillCodeList(DBCombo1, data, payment_mode_forms::kModes);
  fillCodeList(DBCombo2, data, kBankListSql);
}

void pag02::azzera() {
  nratew->clear();
  priw->clear();
  notew->clear();
}

void pag02::chiaro() { highlight_->chiaro(); }

void pag02::modeChosen() {
  azzera();
  code_ = static_cast<int32_t>(shownCode(DBCombo1));
  ctx_.ws().pagsel = code_;
  bank_ = 0;
  db::Database* data = ctx_.dataDb();
  const auto mode = data && code_ != 0 ? master::readPaymentMode(*data, code_) : std::nullopt;
  if (!mode) return;
  DBCombo1->setEditText(mode->description);
  nratew->setText(mode->instalments);
  priw->setText(mode->days);
  notew->setPlainText(mode->note);
  bank_ = mode->bank;
  // A bank that is no longer there shows nothing.
  DBCombo2->setCurrentIndex(bank_ != 0 ? rowOfCode(DBCombo2, bank_) : -1);
}

void pag02::bankChosen() { bank_ = static_cast<int32_t>(shownCode(DBCombo2)); }

void pag02::refuse(const QString& message, QWidget* box) {
  messages().critical(message);
  highlight_->highlight(box);
}

void pag02::aggiorna() {
  master::PaymentModeText mode;
  mode.description = DBCombo1->currentText();
  mode.instalments = nratew->text();
  mode.days = priw->text();
  mode.note = notew->toPlainText();
  mode.bank = bank_;
  switch (master::checkPaymentMode(mode)) {
    case master::PaymentModeRefusal::NoDescription: refuse(master::kMsgPaymentRequired, DBCombo1); return;
    case master::PaymentModeRefusal::NoInstalments: refuse(master::kMsgInstalmentsZero, nratew); return;
    case master::PaymentModeRefusal::None: break;
  }
  db::Database* data = ctx_.dataDb();
  // With no mode chosen there is nothing to rewrite.
  if (code_ != 0) {
    const master::CodeWrite written =
        data ? master::updatePaymentMode(*data, code_, mode) : master::CodeWrite::Failed;
    if (written == master::CodeWrite::Failed) {
      messages().critical(master::kMsgCodeNotSaved);
      return;
    }
  }
  forms().reload(formName());
}

void pag02::elimina() {
  if (messages().show({kAskDelete, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) != MsgAnswer::Yes) return;
  db::Database* data = ctx_.dataDb();
  if (code_ != 0) {
    const master::CodeDeletion done = data ? master::deletePaymentMode(*data, code_) : master::CodeDeletion::Failed;
    if (done == master::CodeDeletion::InUse || done == master::CodeDeletion::Failed)
      messages().critical(master::kMsgPaymentInUse);
  }
  // The bank box keeps its text.
  fillCodeList(DBCombo1, data, payment_mode_forms::kModes);
  azzera();
  DBCombo1->setEditText(QString());
}

void pag02::nuovo() {
  close();
  forms().show(QStringLiteral("pag02a"));
}

}  // namespace orva
