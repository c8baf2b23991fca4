#include "app/forms/com02.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/FailedWrites.h"
#include "app/Context.h"
#include "app/Login.h"
#include "app/ShellMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/Val.h"

namespace orva {

namespace {

const QColor kFormColour(0, 249, 255);

void paintBackground(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

com02::com02(Context& ctx) : Form(ctx, QStringLiteral("com02")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Operatori"));
  DBCombo1 = new QComboBox(this);
  DBCombo1->setObjectName(QStringLiteral("DBCombo1"));
  DBCombo1->setEditable(true);
  DBCombo2 = new QComboBox(this);
  DBCombo2->setObjectName(QStringLiteral("DBCombo2"));
  DBCombo2->setEditable(true);
  // Typing searches the lists; a text that names no operator or company is
  // never taken for a new one (Return would have added it as a row of code
  // 0 and logged into it).
  DBCombo1->setInsertPolicy(QComboBox::NoInsert);
  DBCombo2->setInsertPolicy(QComboBox::NoInsert);
  DBCombo3 = new QComboBox(this);
  DBCombo3->setObjectName(QStringLiteral("DBCombo3"));
  DBCombo3->setEditable(true);
  passw = new QLineEdit(this);
  passw->setObjectName(QStringLiteral("passw"));
  passw->setEchoMode(QLineEdit::Password);
  percorso = new QLabel(this);
  percorso->setObjectName(QStringLiteral("percorso"));
  Command4 = new QPushButton(QStringLiteral("Accedi"), this);
  Command4->setObjectName(QStringLiteral("Command4"));
  Command1 = new QPushButton(QStringLiteral("Uscita"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  arrangeBoxes();
  paintBackground(this, QPalette::Window, kFormColour);
  paintBackground(Command4, QPalette::Button, kFormColour);
  paintBackground(Command1, QPalette::Button, kFormColour);
  setTabOrder(passw, Command4);
  setTabOrder(Command4, Command1);
  setTabOrder(Command1, DBCombo3);
  setTabOrder(DBCombo3, DBCombo1);
  setTabOrder(DBCombo1, DBCombo2);
  setEntryOrder({passw});
  // Load: the current drive, the lists of client.mdb, the current year.
  ctx_.ws().drvcor = QString(ctx_.drives().currentDrive());
  loadLists();
  percorso->setText(ctx_.ws().pathdati.trimmed());
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { operatorChosen(row); });
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { companyChosen(row); });
  connect(Command4, &QPushButton::clicked, this, [this] { accedi(); });
  connect(Command1, &QPushButton::clicked, this, [this] { close(); });
  adjustSize();
  if (QScreen* screen = this->screen()) {
    const QRect g = screen->availableGeometry();
    move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
  }
  passw->setFocus();
}

void com02::arrangeBoxes() {
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Operatore"), this), 0, 0);
  grid->addWidget(DBCombo1, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Società"), this), 1, 0);
  grid->addWidget(DBCombo2, 1, 1);
  auto* yearFrame = new QGroupBox(QStringLiteral("Anno Contabile"), this);
  auto* yearLayout = new QHBoxLayout(yearFrame);
  yearLayout->addWidget(DBCombo3);
  grid->addWidget(yearFrame, 2, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Password"), this), 3, 0);
  grid->addWidget(passw, 3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command4);
  buttons->addWidget(Command1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(percorso);
  layout->addLayout(buttons);
}

void com02::loadLists() {
  db::Database* client = ctx_.clientDb();
  if (!client) {
    if (ctx_.clientDbProblem().problem == db::FileProblem::Missing)
      messages().critical(kMsgOperatorArchiveNotFound + ctx_.clientDbPath());
    else
      reportUnusableArchive(messages(), ctx_.log(), formName(), ctx_.clientDbProblem(), ctx_.clientDbPath());
    return;
  }
  auto ops = db::Recordset::query(*client, QStringLiteral("SELECT codope, desope FROM operatori ORDER BY desope"));
  for (; !ops.eof(); ops.moveNext())
    DBCombo1->addItem(ops.text(QStringLiteral("desope")), QVariant::fromValue(ops.number(QStringLiteral("codope"))));
  auto socs = db::Recordset::query(*client, QStringLiteral("SELECT codute, desute FROM \"società\" ORDER BY desute"));
  for (; !socs.eof(); socs.moveNext())
    DBCombo2->addItem(socs.text(QStringLiteral("desute")), QVariant::fromValue(socs.number(QStringLiteral("codute"))));
  auto years = db::Recordset::query(*client, QStringLiteral("SELECT anno FROM anni ORDER BY anno"));
  for (; !years.eof(); years.moveNext()) DBCombo3->addItem(QString::number(years.number(QStringLiteral("anno"))));
  DBCombo1->setCurrentIndex(-1);
  DBCombo1->setEditText(QString());
  DBCombo2->setCurrentIndex(-1);
  DBCombo2->setEditText(QString());
  // The current year is shown as the list's own row when it has one, so that
  // Up and Down step from it to the years beside it.
  const QString year = QString::number(ctx_.clock().today().year());
  DBCombo3->setCurrentIndex(DBCombo3->findText(year, Qt::MatchExactly));
  if (DBCombo3->currentIndex() < 0) DBCombo3->setEditText(year);
}

void com02::chiaro() {
  Form::chiaro();
  // The operator list leaves the yellow that pointed at a missing operator.
  QPalette p = DBCombo1->palette();
  p.setColor(QPalette::Base, Qt::white);
  DBCombo1->setPalette(p);
}

void com02::operatorChosen(int row) {
  if (row < 0 || row >= DBCombo1->count()) return;
  chiaro();
  WorkingState& ws = ctx_.ws();
  ws.desoper = DBCombo1->itemText(row);
  ws.codoper = DBCombo1->itemData(row).toInt();
  const OperatorChoice op = findOperator(ctx_, ws.codoper);
  if (!op.found) return;
  DBCombo1->setEditText(op.name);
  storedHash_ = op.passwordHash;
  passw->setFocus();
}

void com02::companyChosen(int row) {
  if (row < 0 || row >= DBCombo2->count()) return;
  chiaro();
  WorkingState& ws = ctx_.ws();
  ws.dessoc = DBCombo2->itemText(row);
  ws.codsoc = DBCombo2->itemData(row).toInt();
  const CompanyChoice company = findCompany(ctx_, ws.codsoc);
  if (company.found) {
    DBCombo2->setEditText(company.name);
    ws.pathdati = company.dataPath;
  }
  percorso->setText(ws.pathdati.trimmed());
}

bool com02::operatorMissing() {
  if (!DBCombo1->currentText().isEmpty()) return false;
  messages().critical(kMsgChooseOperator);
  chiaro();
  QPalette p = DBCombo1->palette();
  p.setColor(QPalette::Base, Form::yellow());
  DBCombo1->setPalette(p);
  return true;
}

void com02::forgetPassword() {
  passw->clear();
  passw->setFocus();
}

bool com02::passwordAccepted() {
  switch (checkPassword(storedHash_, passw->text())) {
    case PasswordCheck::Ok:
      return true;
    case PasswordCheck::Wrong:
      messages().critical(kMsgWrongPassword);
      return false;
    case PasswordCheck::Empty:
      messages().critical(kMsgEmptyPassword);
      chiaro();
      return false;
  }
  return false;
}

void com02::accedi() {
  if (operatorMissing()) return;
  if (!passwordAccepted()) return;
  // The operator who logged in is the one the administrative checks know.
  ctx_.ws().dcomatt = ctx_.ws().desoper;
  {
    // The log-in of the day is the log-in window's own write; its boxes
    // stay as chosen.
    const WriteDoor door(*this, {});
    recordLogin(ctx_, static_cast<int>(val(DBCombo3->currentText())));
  }
  forms().show(QStringLiteral("main"));
}

bool com02::enterPressed(QWidget* field) {
  // Enter in the password box logs in as "Accedi" does.
  if (field == passw) {
    accedi();
    return false;
  }
  return true;
}

bool com02::queryClose() {
  // Leaving the log-in ends the run: the main menu goes with it, then every
  // form still open. The windows holding unsaved work are asked about once,
  // all together, before any goes: kept, they keep the log-in and the menu
  // as they are, so the run does not go on with no way back to the menu.
  if (!forms().letGoOfEdits(this)) return false;
  forms().close(QStringLiteral("main"));
  return forms().closeAll(this);
}

}  // namespace orva
