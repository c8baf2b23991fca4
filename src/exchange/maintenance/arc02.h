#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

class QListWidget;

namespace orva {
class Context;
}

namespace orva::exchange {

// "Creazione Nuovo archivio": a copy of a chosen "*.mdb" archive under a
// typed path and name, which the archive selection can then choose.
class arc02 : public Form {
 public:
  explicit arc02(Context& ctx);

  QListWidget* Dir1;    // "Selezionare il persocorso desiderato": folders
  QListWidget* File1;   // "Selezionare l'archivio da cui copiare": the folder's "*.mdb" files
  QLineEdit* copiaw;    // "File selezionato"
  QLineEdit* nuovow;    // "Digitare percorso/nome file"
  QPushButton* Command1;  // makes the copy
  QPushButton* Command2;  // closes the form

  // The folder the lists show (a local path).
  const QString& folder() const { return folder_; }
  void showFolder(const QString& folder);
  void copia();

 private:
  Context& ctx_;
  QString folder_;
};

}  // namespace orva::exchange
