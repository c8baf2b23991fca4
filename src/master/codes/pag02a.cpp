/*
 * Adds a payment mode under a code fixed at load time, using the boxes and checks of
 * PaymentModeForm. salva takes the checked mode, writes it under code_ and then shows pag02
 * whatever the outcome. The form itself closes after a successful write, or when uscita leaves for
 * pag02.
 */
#include "master/codes/pag02a.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/Context.h"
#include "master/codes/ClickHighlight.h"
#include "master/codes/PaymentModes.h"
#include "master/codes/PaymentTerms.h"
#include "app/SharedMessages.h"

namespace orva {

pag02a::pag02a(Context& ctx)
    : PaymentModeForm(ctx, QStringLiteral("pag02a"), QStringLiteral("Inserimento  Modalità Pagamenti"),
                      {QStringLiteral("Pagamento :"), QStringLiteral("Numeo rate:"), QStringLiteral("Note :")},
                      QStringLiteral("Conferma")) {
  despaw = make<QLineEdit>(QStringLiteral("despaw"));
  despaw->setMaxLength(45);
  placeName(despaw, {despaw, nratew, priw, notew, DBCombo2});
  highlight_->watch(despaw);
  highlight_->watch(DBCombo2);
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this] {
    highlight_->highlight(DBCombo2);
    bankChosen();
  });
  connect(Command4, &QPushButton::clicked, this, [this] { salva(); });
  connect(Command6, &QPushButton::clicked, this, [this] { uscita(); });
}

void pag02a::onLoad() {
  PaymentModeForm::onLoad();
  fillBanks();
  db::Database* data = ctx_.dataDb();
  // Taken once here and reused by each attempt to save; without a database it is 1, and salva then
  // writes nothing.
  code_ = data ? master::nextPaymentModeCode(*data) : 1;
  nratew->setText(QStringLiteral("1"));
  priw->setText(QStringLiteral("0"));
  // No bank is held until the user picks one in DBCombo2, which calls bankChosen.
  bank_ = 0;
}

bool pag02a::salva() {
  bool saved = false;
  // A refused check skips this block, so saved stays false and the database is not touched.
  if (const auto mode = checkedMode(despaw->text(), despaw)) {
    db::Database* data = ctx_.dataDb();
    // The door ends with this block, before the form is closed and pag02 is shown.
    const WriteDoor door(*this);
    saved = data && master::addPaymentMode(*data, code_, *mode);
    if (!saved) door.failed(WriteAction::Save, data, kMsgDataNotSaved);
  }
  // Saved or not, the management form comes to the front; after a refusal
  // this form waits behind it with its boxes as typed.
  if (saved) close();
  forms().show(QStringLiteral("pag02"));
  return saved;
}

void pag02a::uscita() { leaveFor(QStringLiteral("pag02")); }

}  // namespace orva
