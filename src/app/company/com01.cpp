/*
 * Lets the clerk pick an operator, edit his name and rights, change his password or delete him.
 * operatorChosen reads the record and sets code_, which the password, save and delete steps need
 * to be other than 0. A password change takes three steps: cambiaPassword shows the old-password
 * box, Enter there checks it against the stored hash and sets oldAccepted_, and salva passes on a
 * new password only with that flag set. reset takes all this state back to none chosen.
 */
#include "app/company/com01.h"

#include <QComboBox>
#include <QGroupBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "platform/db/Database.h"
#include "platform/forms/RecordChoice.h"
#include "platform/db/Recordset.h"
#include "app/SharedMessages.h"

namespace orva {

com01::com01(Context& ctx) : Form(ctx, QStringLiteral("com01")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Operatori"));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setEditable(true);
  // Typed text is a search or a new name for the chosen operator, so it must not become a row of
  // the list.
  DBCombo1->setInsertPolicy(QComboBox::NoInsert);
  DBCombo1->lineEdit()->setMaxLength(kOperatorNameWidth);
  rights = OperatorRightsBox::build(this);
  passw = make<QLineEdit>(QStringLiteral("passw"));
  passw->setEchoMode(QLineEdit::Password);
  npassw = make<QLineEdit>(QStringLiteral("npassw"));
  npassw->setEchoMode(QLineEdit::Password);
  npassw->setMaxLength(kOperatorPasswordWidth);
  passwLabel_ = new QLabel(QStringLiteral("Vecchia Password"), this);
  npasswLabel_ = new QLabel(QStringLiteral("Nuova Password"), this);
  pwdstato = make<QLabel>(QStringLiteral("pwdstato"));

  const auto button = [this](QPushButton*& b, const char* name, const char* text, const char* tip) {
    b = make<QPushButton>(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(text));
    b->setToolTip(QString::fromUtf8(tip));
  };
  button(Command2, "Command2", "Password", "Modifica Password");
  button(Command4, "Command4", "Aggiorna", "Aggiorna dati inseriti");
  button(Command3, "Command3", "Elimina", "Cancellazione Categoria");
  button(Command1, "Command1", "Inserisci", "Inserisci nuova categoria");
  button(Command6, "Command6", "Uscita", "Uscita programma");

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Operatore"), this), 0, 0);
  grid->addWidget(DBCombo1, 0, 1);
  grid->addWidget(pwdstato, 1, 1);
  grid->addWidget(passwLabel_, 2, 0);
  grid->addWidget(passw, 2, 1);
  grid->addWidget(npasswLabel_, 3, 0);
  grid->addWidget(npassw, 3, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command2, Command4, Command3, Command1, Command6}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(rights.frame);
  layout->addLayout(buttons);

  setEntryOrder({DBCombo1, passw, npassw});
  // The save writes the name in the list box, the rights and the new
  // password; the old password is only checked against the stored one.
  writesItsBoxes();
  notWritten({passw}, NotWritten::RunParameter);
  // A click on the combo's text or button reads the chosen operator again.
  DBCombo1->installEventFilter(this);
  // An editable combo shows its text in a child line edit that gets its own mouse events, so
  // filtering the combo alone would miss clicks on the text.
  DBCombo1->lineEdit()->installEventFilter(this);

  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { operatorChosen(); });
  connect(Command2, &QPushButton::clicked, this, [this] { cambiaPassword(); });
  connect(Command4, &QPushButton::clicked, this, [this] { salva(); });
  connect(Command3, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command1, &QPushButton::clicked, this, [this] { inserisci(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });

  loadList();
  reset();
  DBCombo1->setEditText(QString());
}

// Each item carries codcommesso as its data, and operatorChosen reads that back instead of the
// name, so two operators with the same name stay apart. Without a data archive the list stays
// empty.
void com01::loadList() {
  DBCombo1->clear();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  auto rs = db::Recordset::query(
      *data, QStringLiteral("SELECT codcommesso, dsccommesso FROM commessi ORDER BY dsccommesso, codcommesso"));
  for (; !rs.eof(); rs.moveNext()) {
    DBCombo1->addItem(rs.text(QStringLiteral("dsccommesso")),
                      static_cast<int>(rs.number(QStringLiteral("codcommesso"))));
  }
  // Qt makes the first item added to an empty combo the current one; this undoes it, as nobody has
  // been chosen yet.
  DBCombo1->setCurrentIndex(-1);
}

// Leaves the combo's text and row alone, so callers set those themselves. oldAccepted_ is dropped
// together with code_, otherwise a password accepted for one operator would allow a change on the
// next.
void com01::reset() {
  rights.clear();
  for (QLineEdit* w : {passw, npassw}) {
    w->clear();
    w->hide();
  }
  passwLabel_->hide();
  npasswLabel_->hide();
  code_ = 0;
  storedHash_.clear();
  oldAccepted_ = false;
  pwdstato->clear();
  chiaro();
}

void com01::chiaro() { Form::chiaro(); }

void com01::highlight(QWidget* w) { paintFieldBase(w, highlightColour()); }

void com01::operatorChosen() {
  // What was edited for the operator shown is asked about before he is
  // read again or another is shown (the list box's text is where the
  // clerk looks for him); kept, he stays as the boxes show him.
  if (code_ != 0 && !mayChooseAnother(*this, *DBCombo1, code_)) return;
  // Comes before the read, so that a missing archive or record leaves the form with none chosen
  // instead of the previous operator's code and hash.
  reset();
  highlight(DBCombo1);
  const int row = DBCombo1->currentIndex();
  const int code = row >= 0 ? DBCombo1->itemData(row).toInt() : 0;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const std::optional<OperatorRecord> op = readOperator(*data, code);
  if (!op) return;
  showRecord([&] {
    code_ = op->code;
    storedHash_ = op->passwordHash;
    DBCombo1->setEditText(op->name);
    rights.show(op->rights);
    // The stored hash stays inside the form; the user only learns whether
    // there is a password.
    pwdstato->setText(storedHash_.isEmpty() ? QStringLiteral("Password non impostata")
                                            : QStringLiteral("Password impostata"));
  });
}

// First step of the change: only the old-password box appears. The new one stays hidden until
// oldPasswordEntered accepts what is typed here.
void com01::cambiaPassword() {
  if (DBCombo1->currentText().isEmpty() || code_ == 0) {
    messages().critical(kMsgChooseOperatorFirst);
    return;
  }
  passwLabel_->show();
  passw->show();
  passw->setFocus();
  chiaro();
  highlight(passw);
}

// Second step, reached from enterPressed. A mismatch only reports and returns, so the clerk can
// type again; a match sets the flag that salva looks at and opens the new-password box.
void com01::oldPasswordEntered() {
  if (!operatorPasswordMatches(storedHash_, passw->text())) {
    messages().critical(kMsgWrongPassword);
    return;
  }
  oldAccepted_ = true;
  npasswLabel_->show();
  npassw->show();
  npassw->setFocus();
  chiaro();
  highlight(npassw);
}

// Checks the name, then the new password, then that an operator is chosen; each refusal returns
// before anything is written. After a good save the form is reloaded, which also ends the password
// change.
void com01::salva() {
  const QString name = DBCombo1->currentText();
  if (name.trimmed().isEmpty()) {
    messages().critical(kMsgOperatorNameMissing);
    chiaro();
    highlight(DBCombo1);
    return;
  }
  // Text in the old-password box means that a change was begun, so a missing new password stops
  // the save instead of being passed over. With both boxes empty the save goes on without a
  // password.
  if (!passw->text().isEmpty() && !passwordTyped(npassw->text())) {
    messages().critical(kMsgNewPasswordMissing);
    chiaro();
    highlight(npassw);
    return;
  }
  if (code_ == 0) {
    // A name typed by hand names no operator of the list.
    messages().critical(kMsgChooseOperatorFirst);
    return;
  }
  // Has no value unless the old password was accepted and a new one typed, so saveOperator can
  // tell a change of name or rights from a change of password.
  std::optional<QString> newPassword;
  if (oldAccepted_ && passwordTyped(npassw->text())) newPassword = npassw->text();
  db::Database* data = ctx_.dataDb();
  {
    // The inner block ends the door's life before the form is reloaded below.
    const WriteDoor door(*this);
    if (!data || !saveOperator(*data, code_, name, rights.rights(), newPassword)) {
      door.failed(WriteAction::Save, data, kMsgOperatorNotSaved);
      return;
    }
  }
  showRecord([this] { DBCombo1->setEditText(QString()); });
  // The form starts afresh, as on opening.
  forms().reload(QStringLiteral("com01"));
}

// Whatever the outcome, the form goes back to none chosen, so a further delete needs a new choice.
void com01::elimina() {
  if (code_ == 0) {
    messages().critical(kMsgChooseOperatorFirst);
    return;
  }
  if (!messages().ask(kMsgConfirmOperatorDeletion, {}, MsgIcon::None, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  // The form shows the list without the operator itself.
  const WriteDoor door(*this, {});
  const OperatorDeletion outcome = data ? deleteOperator(*data, code_) : OperatorDeletion::Failed;
  if (outcome == OperatorDeletion::InUse) messages().critical(kMsgOperatorNotDeletable);
  if (outcome == OperatorDeletion::Failed) door.failed(WriteAction::Delete, data, kMsgOperatorNotSaved);
  showRecord([&] {
    reset();
    // Deleted and Missing both mean that the stored row is gone, so the list is read again. After
    // InUse or Failed the operator is still listed.
    if (outcome == OperatorDeletion::Deleted || outcome == OperatorDeletion::Missing) loadList();
    DBCombo1->setEditText(QString());
  });
}

void com01::inserisci() {
  // Kept by the clerk with what he edited, the form opens nothing else.
  leaveFor(QStringLiteral("com01a"));
}

// Enter in the old-password box runs the check, which moves the focus to the new box itself on a
// match. The other fields keep the form's usual handling.
bool com01::enterPressed(QWidget* field) {
  if (field == passw) {
    oldPasswordEntered();
    return false;
  }
  return Form::enterPressed(field);
}

// The press is handed on to Form after the reading. Picking another operator from the list
// therefore runs operatorChosen twice: at the press for the row still current, then through the
// activated signal for the row picked.
bool com01::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == DBCombo1 || watched == DBCombo1->lineEdit()) && event->type() == QEvent::MouseButtonPress) {
    operatorChosen();
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
