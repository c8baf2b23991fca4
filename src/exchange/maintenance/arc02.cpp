/*
 * Lets the user walk through folders, pick an "*.mdb" archive and copy it under a typed name.
 * `showFolder` sets `folder_` and fills both lists with bare names, so anything that needs a path
 * joins the name to `folder_` again. `copia` takes the source from the current row of `File1` and
 * the target from `nuovow`, and closes the form only after a successful copy.
 */
#include "exchange/maintenance/arc02.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/FailedWrites.h"
#include "exchange/maintenance/ArchiveCopy.h"
#include "exchange/maintenance/MaintenanceMessages.h"
#include "platform/forms/FormButtons.h"

namespace orva::exchange {

arc02::arc02(Context& ctx) : Form(ctx, QStringLiteral("arc02")), ctx_(ctx) {
  setWindowTitle(kCaptionArchiveCopy);
  Dir1 = make<QListWidget>(QStringLiteral("Dir1"));
  File1 = make<QListWidget>(QStringLiteral("File1"));
  copiaw = displayBox(*this, "copiaw");
  nuovow = make<QLineEdit>(QStringLiteral("nuovow"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Copia"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Uscita"), QStringLiteral("Uscita"));

  auto* lists = new QHBoxLayout;
  auto* folders = new QVBoxLayout;
  folders->addWidget(new QLabel(QStringLiteral("Selezionare il persocorso desiderato"), this));
  folders->addWidget(Dir1);
  auto* files = new QVBoxLayout;
  files->addWidget(new QLabel(QStringLiteral("Selezionare l'archivio da cui copiare"), this));
  files->addWidget(File1);
  lists->addLayout(folders);
  lists->addLayout(files);
  auto* boxes = new QFormLayout;
  boxes->addRow(QStringLiteral("File selezionato"), copiaw);
  boxes->addRow(QStringLiteral("Digitare percorso/nome file"), nuovow);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addLayout(boxes);
  layout->addLayout(buttonRow({Command1}, Command2));

  connect(Dir1, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { showFolder(QDir(folder_).absoluteFilePath(item->text())); });
  // The box shows at most the first 30 characters of the path. An empty name, as when no row is
  // current, leaves its text as it was.
  connect(File1, &QListWidget::currentTextChanged, this, [this](const QString& name) {
    if (!name.isEmpty()) copiaw->setText(QDir(folder_).filePath(name).left(30));
  });
  connect(Command1, &QPushButton::clicked, this, &arc02::copia);
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
  showFolder(ctx_.drives().root());
}

void arc02::showFolder(const QString& folder) {
  // Resolves the ".." row: activating it in "/data/a" passes "/data/a/..", which becomes "/data".
  // Without this the path would grow with each step up.
  folder_ = QDir(folder).canonicalPath();
  Dir1->clear();
  Dir1->addItem(QStringLiteral(".."));
  Dir1->addItems(QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
  File1->clear();
  QDir files(folder_);
  files.setNameFilters({QStringLiteral("*.mdb")});
  File1->addItems(files.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void arc02::copia() {
  const QString typed = nuovow->text();
  if (typed.isEmpty()) {
    messages().critical(kMsgArchiveCopyNoName);
    return;
  }
  if (!File1->currentItem()) {
    messages().critical(kMsgArchiveCopyNoSource);
    return;
  }
  // Built from the list and not from `copiaw`, whose text may have been cut to 30 characters.
  const QString source = QDir(folder_).filePath(File1->currentItem()->text());
  copiaw->setText(source);
  // The local form of the target is for the file system; the messages name the target as
  // `archiveCopyTarget` gives it.
  const QString target = ctx_.drives().toLocal(archiveCopyTarget(typed));
  if (QFileInfo::exists(target) &&
      !messages().ask(kAskArchiveCopyOverwrite.arg(archiveCopyTarget(typed)), windowTitle(), MsgIcon::Question,
                      MsgAnswer::No))
    return;
  ArchiveCopyFailure why;
  // On failure the form stays open with its entries, so another name can be tried.
  if (!copyArchive(source, target, &why)) {
    messages().critical(archiveCopyMessage(why, source, archiveCopyTarget(typed)));
    logWriteFailure(ctx_.log(), formName(), QStringLiteral("copia"), why.failure);
    return;
  }
  close();
}

}  // namespace orva::exchange
