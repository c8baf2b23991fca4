#pragma once

#include "platform/forms/Form.h"

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace orva {

class Context;

namespace sales {

// "Sblocca Documenti": makes the invoices of a selection editable again
// (`fl1ts` "F") after they were locked as sent to general accounting. The
// selection is the sales-document selection's: type, year, dates, numbers,
// customer; "Elabora" asks and runs with a progress bar.
class uti03 : public Form {
 public:
  explicit uti03(Context& ctx);

  QComboBox* DBCombo1;
  QLineEdit* Annow;
  QLineEdit* data1w;
  QLineEdit* data2w;
  QLineEdit* numer1w;
  QLineEdit* numer2w;
  QLineEdit* codcliw;
  QLineEdit* descliw;
  QLineEdit* indirw;
  QLineEdit* capw;
  QLineEdit* localiw;
  QPushButton* Command1;  // "Elabora"
  QPushButton* Command3;  // "Uscita"
  QProgressBar* ProgressBar1;

  void typeChosen(int row);
  void anagr();
  // "Elabora": the hand-over, the question, the run; the invoices changed
  // (-1 when nothing ran).
  int elabora();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

 private:
  void dateTyped(QLineEdit* box, QWidget* next);
  Context& ctx_;
};

}  // namespace sales
}  // namespace orva
