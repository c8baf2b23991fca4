#pragma once

#include "platform/forms/Form.h"
#include "sales/deliverynotes/NoteList.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {

class Context;
class GridModel;

namespace sales {

// "Gestione DDT", the list: the delivery notes the selection `bol05` chose
// through the working state, by number. Enter, a double click or
// "Gestione " opens the chosen note in the entry form `bol04`, which opens
// in front of the list; closing the list shows the selection again.
class bol10 : public Form {
 public:
  explicit bol10(Context& ctx);

  QTableView* flex1;
  QPushButton* Command4;  // "Gestione "
  QPushButton* Command1;  // "Stampa": the chosen note's print
  QPushButton* Command2;  // "Stampa Elenco": the list's printout
  QPushButton* Command5;  // "Calcola Totali"
  QPushButton* Command3;  // "Uscita"
  QLineEdit* timpw;       // "Totale Colli"
  QLineEdit* totaw;       // "Totale Bolle"
  QLineEdit* tivaw;       // " Iva", never shown
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;

  // Opens the note of the grid's row `row` in the entry form; the refusal
  // when the row holds no note or the year is 0.
  void openNote(int row);
  // "Gestione ": the current row.
  void gestione();
  // "Stampa": the note of the current row, proposed to the delivery-note
  // print form as a range of one.
  void stampa();
  // "Calcola Totali": the notes and packages of the list, shown.
  void caltot();
  // The column widths.
  void vedo();
  // Reads the list again (after the entry form deleted a note).
  void refresh();

  const NoteListFilter& filter() const { return filter_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool queryClose() override;
  void changeEvent(QEvent* event) override;

 private:
  Context& ctx_;
  GridModel* data1_;
  NoteListFilter filter_;
};

}  // namespace sales
}  // namespace orva
