#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

// Archive selection: the data-database path and the texts folder kept in the
// start-up file of the chosen drive.
class arc01 : public Form {
 public:
  explicit arc01(Context& ctx);

  QComboBox* Drive1;
  QLineEdit* lineaw;     // data database
  QPushButton* Command7; // browse for the data database
  QLineEdit* dispew;     // texts folder
  QPushButton* Command3; // browse for the texts folder
  QPushButton* Command1; // confirm
  QPushButton* Command2; // close

  void driveChosen(const QString& letter);
  // Writes the typed archive and texts folders into the start-up file, then reloads the menu.
  void conferma();
  // The browser's hand-back: the box whose browse button opened it takes the path.
  void takeBrowsedPath(const QString& path);

 private:
  void browse(QLineEdit* box);
  Context& ctx_;
  QLineEdit* browsedBox_ = nullptr;  // none until a browse button is pressed
};

}  // namespace orva
