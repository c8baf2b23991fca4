#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

class QListWidget;

namespace orva {

class Context;

// Database browser of the archive selection: a drive, a folder and the
// ".mdb" files in it; the chosen path goes back to the archive selection.
class arc01b : public Form {
 public:
  explicit arc01b(Context& ctx);

  QComboBox* Drive1;
  QListWidget* Dir1;     // ".." and the sub-folders of the folder shown
  QListWidget* File1;    // the ".mdb" files of the folder shown
  QPushButton* Command1; // hand the path back
  QPushButton* Command2; // close

  // The folder shown, as the old program writes it ("C:\DATI").
  const QString& folder() const { return folder_; }
  const QString& chosenPath() const { return chosen_; }

  void driveChosen(const QString& letter);
  void enterFolder(const QString& name);
  void fileChosen(const QString& name);
  // Hands the browsed path to the archive form and closes.
  void conferma();

 private:
  void showFolder(const QString& oldFolder);
  Context& ctx_;
  QString folder_;
  QString chosen_;
};

}  // namespace orva
