/*
 * Lets the user choose a drive, shows the two paths held in that drive's start-up file and writes
 * them back on confirmation. The start-up record in the working state sits between the file and
 * the boxes: driveChosen fills the boxes from it, and conferma fills it from the boxes. Browsing
 * is a round trip: browse notes the box and opens arc01b, which later calls takeBrowsedPath with
 * the path picked.
 */
#include "app/forms/arc01.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/ShellMessages.h"
#include "app/StartupFile.h"

namespace orva {

arc01::arc01(Context& ctx) : Form(ctx, QStringLiteral("arc01")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Selezione Archivi"));
  Drive1 = new QComboBox(this);
  Drive1->setObjectName(QStringLiteral("Drive1"));
  lineaw = new QLineEdit(this);
  lineaw->setObjectName(QStringLiteral("lineaw"));
  lineaw->setMaxLength(128);
  Command7 = new QPushButton(QStringLiteral("Ricerca archivio"), this);
  Command7->setObjectName(QStringLiteral("Command7"));
  dispew = new QLineEdit(this);
  dispew->setObjectName(QStringLiteral("dispew"));
  dispew->setMaxLength(128);
  Command3 = new QPushButton(QStringLiteral("Ricerca archivio"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command1 = new QPushButton(QStringLiteral("Conferma"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("Uscita"), this);
  Command2->setObjectName(QStringLiteral("Command2"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Procedura di impostazione archivi"), this));
  layout->addWidget(new QLabel(QStringLiteral("Selezionare disco locale"), this));
  layout->addWidget(Drive1);
  // Both archive frames share this shape: the box and its browse button side by side, the example
  // paths below. Each call adds its frame to the main layout, so the order of the calls is the
  // order on screen.
  auto frame = [this, layout](const QString& title, QLineEdit* box, QPushButton* button, const QString& example) {
    auto* group = new QGroupBox(title, this);
    auto* v = new QVBoxLayout(group);
    auto* h = new QHBoxLayout;
    h->addWidget(box);
    h->addWidget(button);
    v->addLayout(h);
    v->addWidget(new QLabel(example, group));
    layout->addWidget(group);
  };
  frame(QStringLiteral("Archivio DataBase"), lineaw, Command7,
        QStringLiteral(" Es: C:\\programmi\\vardel\\dati.mdb\n Es: \\\\server\\programmi\\vardel\\dati.mdb"));
  frame(QStringLiteral("Archivio Testi"), dispew, Command3,
        QStringLiteral(" Es: C:\\programmi\\dispense\n Es: \\\\server\\programmi\\dispense"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  layout->addLayout(buttons);
  setEntryOrder({lineaw, dispew});

  for (const QString& letter : ctx_.drives().drives()) Drive1->addItem(letter.toUpper() + QStringLiteral(":"));
  Drive1->setCurrentIndex(Drive1->findText(QString(ctx_.drives().currentDrive()).toUpper() + QStringLiteral(":")));
  // Setting the index from code does not emit `activated`, so the first load is called by hand.
  // Both path boxes must already exist at this point, since driveChosen writes into them.
  driveChosen(QString(ctx_.drives().currentDrive()));

  connect(Drive1, QOverload<int>::of(&QComboBox::activated), this,
          [this](int row) { driveChosen(Drive1->itemText(row).left(1)); });
  connect(Command7, &QPushButton::clicked, this, [this] { browse(lineaw); });
  connect(Command3, &QPushButton::clicked, this, [this] { browse(dispew); });
  connect(Command1, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void arc01::driveChosen(const QString& letter) {
  // An empty letter has no first character to take, so the drive and the boxes stay as they are.
  if (letter.isEmpty()) return;
  WorkingState& ws = ctx_.ws();
  // The program's current drive follows the drive chosen here.
  ctx_.drives().setCurrentDrive(letter.at(0).toUpper());
  ws.drvcor = letter.toUpper();
  // Choosing "d" makes the path "D:\ovdati.txt", which conferma also names when the file cannot be
  // written.
  ws.pathavv = ws.drvcor.str() + QStringLiteral(":\\ovdati.txt");
  readStartupFile(ctx_);
  // Choosing a drive replaces whatever was typed in both boxes and not yet confirmed.
  lineaw->setText(ws.recavvio.avarch.trimmed());
  dispew->setText(ws.recavvio.avtesti.trimmed());
}

void arc01::conferma() {
  WorkingState& ws = ctx_.ws();
  // The record takes the typed text before the write, so it holds the new paths even when the
  // write fails.
  ws.recavvio.avarch = lineaw->text();
  ws.recavvio.avtesti = dispew->text();
  // On failure the form stays open with the typed paths, so the user can try again or choose
  // another drive.
  if (!writeStartupFile(ctx_)) {
    messages().critical(kMsgStartupFileUnwritable + ws.pathavv);
    return;
  }
  close();
  forms().reload(QStringLiteral("main"));
}

void arc01::browse(QLineEdit* box) {
  // One browser serves both boxes and hands back only a path, so the target box must be remembered
  // here.
  browsedBox_ = box;
  forms().show(QStringLiteral("arc01b"));
}

void arc01::takeBrowsedPath(const QString& path) {
  // The cut matches the 128 characters the boxes accept: a path of 130 loses its last two. A path
  // arriving before any browse button was pressed is dropped.
  if (browsedBox_) browsedBox_->setText(path.left(128));
}

}  // namespace orva
