/*
 * Runs the category and model forms from one implementation: a manager that renames and deletes
 * entries, and an insert form that adds them. A NamedCodeForms record supplies the table, form
 * names, captions and messages, and the concrete classes pick their record. In the manager,
 * `held_` carries the code from entryChosen() to conferma() and elimina(), so neither touches the
 * table until an entry has been picked. The insert form takes its code in onLoad() and stores the
 * new row under it in conferma().
 */
#include "master/codes/NamedCodeForms.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/codes/ClickHighlight.h"
#include "master/codes/CodeLists.h"
#include "master/codes/CodeMessages.h"
#include "platform/forms/FormButtons.h"
#include "master/codes/NamedCodes.h"
#include "app/SharedMessages.h"

namespace orva {

// Built on the first call and shared from then on. The values are matched to the fields by
// position, so their order matters. The 45 is the declared width of `dsccategoria`; the two have
// to change together.
const NamedCodeForms& categoryForms() {
  static const NamedCodeForms f{
      master::categoryTable(),
      "cat01",
      "cat01a",
      QStringLiteral("Gestione Categorie"),
      QStringLiteral("Inserimento  Categorie"),
      QStringLiteral("Categoria"),
      45,
      kMsgCategoryRequired,
      kMsgCategoryRequired,
      kAskDeleteCategory,
      kMsgCategoryInUse,
      QStringLiteral("Nuova"),
  };
  return f;
}

// Here the name length of 25 follows the width of `dsccolore`. The two empty-name messages differ
// between manager and insert form, and the empty last text leaves the new-entry button with its
// icon alone.
const NamedCodeForms& modelForms() {
  static const NamedCodeForms f{
      master::modelTable(),
      "col01",
      "col01a",
      QStringLiteral("Gestione Modelli"),
      QStringLiteral("Inserimento modelli"),
      QStringLiteral("Modello"),
      25,
      kMsgModelColourRequired,
      kMsgModelDescriptionRequired,
      kAskDeleteModel,
      kMsgModelInUse,
      QString(),
  };
  return f;
}

// --- management form -------------------------------------------------------

NamedCodeManager::NamedCodeManager(Context& ctx, const NamedCodeForms& f)
    : Form(ctx, QString::fromLatin1(f.manager)), ctx_(ctx), f_(f) {
  setWindowTitle(f.managerCaption);
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  // A name typed over the list is held to what the insert form takes.
  makeTypable(DBCombo1, f.nameLength);
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileIcon, QStringLiteral("Inserisci nuova categoria"),
                           f.newCaption);
  Command3 = pictureButton(*this, "Command3", QStyle::SP_TrashIcon, QStringLiteral("Cancellazione Categoria"),
                           QStringLiteral("Elimina"));
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogSaveButton, QStringLiteral("Aggiorna dati inseriti"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(f.label, this));
  row->addWidget(DBCombo1, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command1, Command3, Command4, Command6}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);
  resize(460, 120);

  // chiaro() paints through `highlight_`, so it has to exist before anything asks the form to
  // repaint its boxes.
  highlight_ = new ClickHighlight(this, {DBCombo1});
  // A click in the box runs entryChosen() as well, so the stored name of the row shown is read
  // again and replaces the text in the box.
  highlight_->watch(DBCombo1, [this] { entryChosen(); });
  // The save renames the entry chosen to the list box's text.
  writesItsBoxes();
  // `activated` comes only from a choice by the user, so refilling the list or setting its text
  // from code does not run entryChosen().
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this] {
    highlight_->highlight(DBCombo1);
    entryChosen();
  });
  connect(Command1, &QPushButton::clicked, this, [this] { nuova(); });
  connect(Command3, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command4, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
  Command1->setEnabled(forms().has(QString::fromLatin1(f.insert)));
}

void NamedCodeManager::onLoad() { fillList(); }

void NamedCodeManager::fillList() {
  // The names come from the table's declaration, never from input.
  const master::NamedCodeTable& t = f_.table;
  // The aliases `code` and `shown` are the column names fillCodeList() reads. With no data
  // database the list is simply empty.
  fillCodeList(DBCombo1, ctx_.dataDb(),
               QStringLiteral("SELECT %1 AS code, %2 AS shown FROM %3 ORDER BY %2").arg(t.key, t.name, t.table));
}

void NamedCodeManager::chiaro() { highlight_->chiaro(); }

void NamedCodeManager::entryChosen() {
  // Set before the name is looked up, so it drops to 0 when no row is shown and a later save or
  // deletion leaves the table alone.
  held_ = static_cast<int32_t>(shownCode(DBCombo1));
  db::Database* data = ctx_.dataDb();
  // Read from the table rather than from the list row, so a name changed since the list was filled
  // shows up to date. If the row is gone, the text stays and chosen() is not called.
  const auto name = data && held_ != 0 ? master::readCodeName(*data, f_.table, held_) : std::nullopt;
  if (!name) return;
  showRecord([&] { DBCombo1->setEditText(*name); });
  chosen(held_, *name);
}

void NamedCodeManager::conferma() {
  const QString name = DBCombo1->currentText();
  if (name.isEmpty()) {
    messages().critical(f_.msgEmptyInManager);
    highlight_->highlight(DBCombo1);
    return;
  }
  // With nothing chosen there is nothing to rename.
  if (held_ != 0) {
    db::Database* data = ctx_.dataDb();
    const WriteDoor door(*this);
    // Only Failed, which includes having no data database, keeps the form as it is with the typed
    // name. Missing, when the row has been deleted meanwhile, goes on to the reload just as
    // Written does.
    if ((data ? master::renameCode(*data, f_.table, held_, name) : master::CodeWrite::Failed) ==
        master::CodeWrite::Failed) {
      door.failed(WriteAction::Save, data, kMsgDataNotSaved);
      return;
    }
  }
  // Emptied, the form opens afresh on no entry.
  showRecord([this] { DBCombo1->setEditText(QString()); });
  forms().reload(formName());
}

void NamedCodeManager::elimina() {
  // The question comes before the test for a chosen entry, so a yes with nothing chosen merely
  // refills the list and empties the text.
  if (messages().show({f_.askDelete, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) != MsgAnswer::Yes) return;
  if (held_ != 0) {
    db::Database* data = ctx_.dataDb();
    // The form shows the list without the entry itself.
    const WriteDoor door(*this, {});
    const master::CodeDeletion done =
        data ? master::deleteNamedCode(*data, f_.table, held_) : master::CodeDeletion::Failed;
    if (done == master::CodeDeletion::InUse || done == master::CodeDeletion::Failed) {
      door.failed(WriteAction::Delete, data, f_.msgInUse);
      // The entry still exists after a refusal, so the list is not read again and only the text is
      // emptied.
      showRecord([this] { DBCombo1->setEditText(QString()); });
      return;
    }
  }
  // Reached after a deletion, when the row was already missing, and when nothing was chosen.
  // Reading the list again drops an entry that is gone.
  showRecord([this] {
    fillList();
    DBCombo1->setEditText(QString());
  });
}

void NamedCodeManager::nuova() { leaveFor(QString::fromLatin1(f_.insert)); }

// --- insert form -----------------------------------------------------------

NamedCodeInsert::NamedCodeInsert(Context& ctx, const NamedCodeForms& f)
    : Form(ctx, QString::fromLatin1(f.insert)), ctx_(ctx), f_(f) {
  setWindowTitle(f.insertCaption);
  descaw = make<QLineEdit>(QStringLiteral("descaw"));
  descaw->setMaxLength(f.nameLength);
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogSaveButton, QStringLiteral("Conferma categoria"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(f.label, this));
  row->addWidget(descaw, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command4);
  buttons->addStretch(1);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);
  resize(460, 120);

  // The description is the one box of this form, so the highlight has a single box to restore; a
  // click on it needs no further action.
  highlight_ = new ClickHighlight(this, {descaw});
  highlight_->watch(descaw);
  writesItsBoxes();
  connect(Command4, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command6, &QPushButton::clicked, this, [this] { uscita(); });
}

void NamedCodeInsert::onLoad() {
  db::Database* data = ctx_.dataDb();
  // The code is fixed when the form loads and conferma() uses it unchanged. Without a data
  // database it is 1, but conferma() then refuses to save.
  code_ = data ? master::nextNamedCode(*data, f_.table) : 1;
}

void NamedCodeInsert::chiaro() { highlight_->chiaro(); }

// True only once the row is stored and the form has been left for the manager. An empty name or a
// failed write gives false and keeps the typed text.
bool NamedCodeInsert::conferma() {
  const QString manager = QString::fromLatin1(f_.manager);
  const QString name = descaw->text();
  if (name.isEmpty()) {
    messages().critical(f_.msgEmptyInInsert);
    highlight_->highlight(descaw);
    // The management form comes up as well; this one stays with its text.
    forms().show(manager);
    return false;
  }
  db::Database* data = ctx_.dataDb();
  {
    // The enclosing braces end the door's life before leaveFor() moves on to the manager.
    const WriteDoor door(*this);
    if (!data || !master::addNamedCode(*data, f_.table, code_, name)) {
      door.failed(WriteAction::Save, data, kMsgDataNotSaved);
      return false;
    }
    // Called only after the row is stored, so an override never receives a code whose write
    // failed.
    created(code_);
  }
  leaveFor(manager);
  return true;
}

void NamedCodeInsert::uscita() { leaveFor(QString::fromLatin1(f_.manager)); }

// --- the two pairs ---------------------------------------------------------

cat01::cat01(Context& ctx) : NamedCodeManager(ctx, categoryForms()) {}

cat01a::cat01a(Context& ctx) : NamedCodeInsert(ctx, categoryForms()) {}

col01::col01(Context& ctx) : NamedCodeManager(ctx, modelForms()) {}

// Picking a model here and adding one in col01a both leave its code in the same `colatt`, so the
// latest of the two actions decides its value.
void col01::chosen(int32_t code, const QString&) { ctx_.ws().colatt = code; }

col01a::col01a(Context& ctx) : NamedCodeInsert(ctx, modelForms()) {}

void col01a::created(int32_t code) { ctx_.ws().colatt = code; }

}  // namespace orva
