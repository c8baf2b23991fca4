#pragma once

#include "documentforms/DocumentListForm.h"
#include "sales/deliverynotes/NoteList.h"

namespace orva {

class Context;

namespace sales {

// "Gestione DDT", the list: the delivery notes the selection `bol05` chose
// through the working state, by number. Enter, a double click or
// "Gestione " opens the chosen note in the entry form `bol04`, which opens
// in front of the list; closing the list shows the selection again.
class bol10 : public DocumentListForm {
 public:
  explicit bol10(Context& ctx);

  // Opens the note of the grid's row `row` in the entry form; the refusal
  // when the row holds no note or the year is 0.
  void openNote(int row);
  void openRow(int row) override { openNote(row); }
  // "Stampa": the note of the current row, proposed to the delivery-note
  // print form as a range of one.
  void stampa();
  // "Stampa Elenco": the list on the current printer, with its packages
  // and notes counted.
  void stampaElenco();
  // "Calcola Totali": the notes and packages of the list, shown.
  void caltot() override;
  // The column widths.
  void vedo() override;
  // Reads the list again (after the entry form deleted a note).
  void refresh() override;

  const NoteListFilter& filter() const { return filter_; }

 protected:
  void onLoad() override;

 private:
  NoteListFilter filter_;
};

}  // namespace sales
}  // namespace orva
