/*
 * Browses drives and folders for an ".mdb" file and hands its full path to the open arc01 form.
 * Each move, whether to another drive, into a sub-folder or up through "..", ends in showFolder,
 * which sets the current folder and refills both lists. Clicking a file only notes its path;
 * conferma delivers it, while "Uscita" closes without handing anything over.
 */
#include "app/forms/arc01b.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/forms/arc01.h"

namespace orva {

arc01b::arc01b(Context& ctx) : Form(ctx, QStringLiteral("arc01b")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Selezione Archivio"));
  Drive1 = new QComboBox(this);
  Drive1->setObjectName(QStringLiteral("Drive1"));
  Dir1 = new QListWidget(this);
  Dir1->setObjectName(QStringLiteral("Dir1"));
  File1 = new QListWidget(this);
  File1->setObjectName(QStringLiteral("File1"));
  Command1 = new QPushButton(QStringLiteral("Conferma"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("Uscita"), this);
  Command2->setObjectName(QStringLiteral("Command2"));

  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(QStringLiteral("Selezionare il percorso "), this));
  left->addWidget(Drive1);
  left->addWidget(Dir1);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel(QStringLiteral("Selezionare l'archivio desiderato"), this));
  right->addWidget(File1);
  auto* lists = new QHBoxLayout;
  lists->addLayout(left);
  lists->addLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addLayout(buttons);

  for (const QString& letter : ctx_.drives().drives()) Drive1->addItem(letter.toUpper() + QStringLiteral(":"));
  // Browsing starts on C: whatever the current drive is. Setting the index does not emit
  // `activated`, so the folder is shown by the explicit call that follows.
  Drive1->setCurrentIndex(Drive1->findText(QStringLiteral("C:")));
  showFolder(QStringLiteral("C:\\"));

  connect(Drive1, QOverload<int>::of(&QComboBox::activated), this,
          [this](int row) { driveChosen(Drive1->itemText(row).left(1)); });
  connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { enterFolder(item->text()); });
  connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { fileChosen(item->text()); });
  connect(Command1, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void arc01b::showFolder(const QString& oldFolder) {
  folder_ = oldFolder;
  Dir1->clear();
  File1->clear();
  // The folder is kept in its drive-letter form, and only this reading of the disk uses the local
  // path.
  const QDir dir(ctx_.drives().toLocal(oldFolder));
  // A drive's root such as "C:\" is the only folder written with a closing backslash, and it has
  // no parent to offer. Elsewhere ".." is added by hand, because the listing below leaves it out.
  if (!oldFolder.endsWith(u'\\')) Dir1->addItem(QStringLiteral(".."));
  for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    Dir1->addItem(sub);
  // "*.mdb" whatever the case of the extension, as on the old file system.
  for (const QString& file : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
    if (file.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive)) File1->addItem(file);
}

void arc01b::driveChosen(const QString& letter) {
  if (!letter.isEmpty()) showFolder(letter.toUpper() + QStringLiteral(":\\"));
}

void arc01b::enterFolder(const QString& name) {
  if (name == u"..") {
    // From "C:\DATI\2020" this gives "C:\DATI". From "C:\DATI" it gives "C:", which has no
    // backslash left, so one is added to make the root "C:\".
    QString parent = folder_.left(folder_.lastIndexOf(u'\\'));
    if (!parent.contains(u'\\')) parent += u'\\';
    showFolder(parent);
    return;
  }
  // The root already ends in a backslash: "C:\" and "DATI" give "C:\DATI", and "C:\DATI" and
  // "2020" give "C:\DATI\2020".
  showFolder(folder_.endsWith(u'\\') ? folder_ + name : folder_ + u'\\' + name);
}

void arc01b::fileChosen(const QString& name) {
  // The path is built at the click, from the folder shown at that moment.
  chosen_ = folder_.endsWith(u'\\') ? folder_ + name : folder_ + u'\\' + name;
}

void arc01b::conferma() {
  // With no arc01 form found or no file clicked, nothing is handed over and the path box there
  // keeps its text; the browser closes either way.
  if (auto* selection = forms().findAs<arc01>(QStringLiteral("arc01")); selection && !chosen_.isEmpty())
    selection->takeBrowsedPath(chosen_);
  close();
}

}  // namespace orva
