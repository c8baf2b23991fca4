/*
 * Collects the data of a new bank and adds it under a code taken once, when the form loads. That
 * code is kept in code_, shown in codicew and used unchanged by the save. conferma checks the
 * bank's fields, then the tax numbers, and then writes; success leaves for ban01, and a refusal
 * stays here with the typed text.
 */
#include "master/codes/ban01a.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "master/codes/Banks.h"
#include "master/codes/ClickHighlight.h"
#include "platform/forms/FormButtons.h"
#include "platform/PlatformMessages.h"
#include "app/SharedMessages.h"

namespace orva {

ban01a::ban01a(Context& ctx)
    : BankForm(ctx, QStringLiteral("ban01a"), QStringLiteral("Inserimento  Banche")) {
  desclw = make<QLineEdit>(QStringLiteral("desclw"));
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogSaveButton, QStringLiteral("Conferma dati inseriti"),
                           QStringLiteral("Conferma"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"),
                           QStringLiteral("Uscita"));
  layOut(desclw, QStringLiteral("Descrizione"), {Command4, Command6});
  highlight_->watch(desclw);
  connect(Command4, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

void ban01a::onLoad() {
  db::Database* data = ctx_.dataDb();
  // With no database the code falls back to the cash code, but conferma then refuses to write, so
  // that number is not saved.
  code_ = data ? master::nextBankCode(*data) : master::kCashCode;
  saldow->setText(QStringLiteral("0"));
  codicew->setText(QString::number(code_));
}

bool ban01a::conferma() {
  const master::BankText bank = typedBank(desclw->text());
  switch (master::checkBank(bank)) {
    case master::BankRefusal::NoName:
      pointAt(desclw);
      messages().critical(kMsgBankNameRequired);
      return false;
    case master::BankRefusal::BadDate:
      pointAt(datasaw);
      messages().info(kMsgBadDate);
      return false;
    case master::BankRefusal::BadBalance:
      pointAt(saldow);
      messages().critical(kMsgNotNumeric);
      return false;
    case master::BankRefusal::None: break;
  }
  if (!taxNumbersAccepted(*this, taxNumberBoxes())) return false;
  db::Database* data = ctx_.dataDb();
  {
    // The inner block ends the life of the door before leaveFor moves on to the other form.
    // Testing data first also keeps addBank from dereferencing a null pointer.
    const WriteDoor door(*this);
    if (!data || !master::addBank(*data, code_, bank)) {
      door.failed(WriteAction::Save, data, kMsgDataNotSaved);
      return false;
    }
  }
  leaveFor(QStringLiteral("ban01"));
  return true;
}

}  // namespace orva
