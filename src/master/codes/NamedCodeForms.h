#pragma once

#include <cstdint>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;
class ClickHighlight;

namespace master {
struct NamedCodeTable;
}

// The texts and names that tell the category forms from the model forms.
struct NamedCodeForms {
  const master::NamedCodeTable& table;
  const char* manager;        // form names
  const char* insert;
  QString managerCaption;
  QString insertCaption;
  QString label;              // beside the list and the name box
  int nameLength;             // characters the name box takes
  QString msgEmptyInManager;
  QString msgEmptyInInsert;
  QString askDelete;
  QString msgInUse;
  QString newCaption;         // caption of "new" in the management form; empty: picture only
};

const NamedCodeForms& categoryForms();
const NamedCodeForms& modelForms();

// A management form: picks a name from its list, renames it (the form then
// starts afresh) or deletes it; "new" hands over to the insert form.
class NamedCodeManager : public Form {
 public:
  QComboBox* DBCombo1;
  QPushButton* Command1;  // new
  QPushButton* Command3;  // "Elimina"
  QPushButton* Command4;  // Conferma
  QPushButton* Command6;  // Uscita

  int32_t heldCode() const { return held_; }

  // A click on the list: the entry it shows becomes the held one.
  void entryChosen();
  // Renames the chosen code to the typed name, then reloads the form.
  void conferma();
  // Deletes the chosen code after asking (not one in use), then lists again.
  void elimina();
  // Closes the form and opens the insert form of a new code.
  void nuova();
  // Nothing to clear here.
  void azzera() {}
  void chiaro() override;
  // A name typed over the entry chosen; with none chosen the text is only
  // a search, which nothing writes.
  bool holdsUnsavedEdit() const override { return held_ != 0 && Form::holdsUnsavedEdit(); }

 protected:
  NamedCodeManager(Context& ctx, const NamedCodeForms& f);
  void onLoad() override;
  // What choosing an entry leaves in the working state.
  virtual void chosen(int32_t, const QString&) {}

  Context& ctx_;

 private:
  void fillList();
  const NamedCodeForms& f_;
  ClickHighlight* highlight_;
  int32_t held_ = 0;  // the entry chosen; 0 = none
};

// An insert form: adds one name under the highest code + 1, fixed when the
// form opens; saving or leaving shows the management form again.
class NamedCodeInsert : public Form {
 public:
  QLineEdit* descaw;
  QPushButton* Command4;  // Conferma
  QPushButton* Command6;  // Uscita

  int32_t code() const { return code_; }
  // Checks the name and adds the code; true when written (the manager shown again).
  bool conferma();
  // Closes the form and shows the manager again.
  void uscita();
  void chiaro() override;

 protected:
  NamedCodeInsert(Context& ctx, const NamedCodeForms& f);
  void onLoad() override;
  // What adding the name leaves in the working state.
  virtual void created(int32_t) {}

  Context& ctx_;

 private:
  const NamedCodeForms& f_;
  ClickHighlight* highlight_;
  int32_t code_ = 0;
};

// "Gestione Categorie" and "Inserimento  Categorie": the due-date
// categories.
class cat01 : public NamedCodeManager {
 public:
  explicit cat01(Context& ctx);
};

class cat01a : public NamedCodeInsert {
 public:
  explicit cat01a(Context& ctx);
};

// "Gestione Modelli" and "Inserimento modelli": the item models. The model
// chosen or added last is left in `colatt`, which the item card takes.
class col01 : public NamedCodeManager {
 public:
  explicit col01(Context& ctx);

 protected:
  void chosen(int32_t code, const QString& name) override;
};

class col01a : public NamedCodeInsert {
 public:
  explicit col01a(Context& ctx);

 protected:
  void created(int32_t code) override;
};

}  // namespace orva
