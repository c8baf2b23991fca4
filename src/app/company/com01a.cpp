/*
 * Takes a name, a password and a set of rights and stores them as a new operator. The code is
 * fixed in onLoad, conferma checks the boxes and writes under that code, and closing goes through
 * queryClose, which shows com01 again.
 */
#include "app/company/com01a.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "platform/db/Database.h"

namespace orva {

com01a::com01a(Context& ctx) : Form(ctx, QStringLiteral("com01a")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Inserimento  Operatori"));
  descaw = make<QLineEdit>(QStringLiteral("descaw"));
  descaw->setMaxLength(kOperatorNameWidth);
  passw = make<QLineEdit>(QStringLiteral("passw"));
  passw->setEchoMode(QLineEdit::Password);
  passw->setMaxLength(kOperatorPasswordWidth);
  rights = OperatorRightsBox::build(this);
  Command4 = make<QPushButton>(QStringLiteral("Command4"));
  Command4->setText(QStringLiteral("Conferma"));
  Command4->setToolTip(QStringLiteral("Conferma categoria"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setText(QStringLiteral("Uscita"));
  Command6->setToolTip(QStringLiteral("Uscita programma"));

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Operatore"), descaw);
  fields->addRow(QStringLiteral("PassWord"), passw);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command4);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(rights.frame);
  layout->addLayout(buttons);

  setEntryOrder({descaw, passw});
  // The save writes the name, the password and the rights.
  writesItsBoxes();
  connect(Command4, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

// The code is worked out once, here, and not again at the save. Without a data archive it keeps
// its starting value of 1, and conferma then takes the failure path.
void com01a::onLoad() {
  if (db::Database* data = ctx_.dataDb()) code_ = nextOperatorCode(*data);
  rights.clear();
}

void com01a::highlight(QWidget* w) {
  chiaro();
  paintFieldBase(w, highlightColour());
}

// An unfilled box and a failed write both run on to the end, where com01 is shown and false
// returned with this form still open. Only a successful store closes it.
bool com01a::conferma() {
  QString refusal;
  QWidget* field = nullptr;
  if (descaw->text().trimmed().isEmpty()) {
    refusal = kMsgNewOperatorNameMissing;
    field = descaw;
  } else if (!passwordTyped(passw->text())) {
    // A password of blanks is no password: such an operator could never
    // prove who he is.
    refusal = kMsgPasswordMissing;
    field = passw;
  } else {
    db::Database* data = ctx_.dataDb();
    bool added = false;
    {
      // The door's block ends before close is called.
      const WriteDoor door(*this);
      added = data && addOperator(*data, code_, descaw->text(), passw->text(), rights.rights());
      if (!added) door.failed(WriteAction::Save, data, kMsgOperatorNotSaved);
    }
    if (added) {
      close();
      return true;
    }
  }
  // Both are still empty after a failed write, which has passed its own message to the door.
  if (!refusal.isEmpty()) messages().critical(refusal);
  if (field) highlight(field);
  forms().show(QStringLiteral("com01"));
  return false;
}

// Shows the operators form for a store and for the exit button alike, so conferma need not do it
// when it closes. Closing is never refused here.
bool com01a::queryClose() {
  forms().show(QStringLiteral("com01"));
  return true;
}

}  // namespace orva
