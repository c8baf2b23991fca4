#pragma once

#include <optional>

#include "documentforms/DocumentListForm.h"
#include "platform/forms/RecordChange.h"
#include "sales/deliverynotes/NoteList.h"

namespace orva {

class Context;

namespace sales {

// "Gestione DDT", the list: the delivery notes the selection `bol05` chose
// and handed it, by number. Enter, a double click or
// "Gestione " opens the chosen note in the entry form `bol04`, which opens
// in front of the list; closing the list shows the selection again.
class bol10 : public DocumentListForm, public ChangeListener {
 public:
  explicit bol10(Context& ctx);

  // The notes to list, handed by the selection; the list reads them at its
  // load (an open list keeps what it lists). A list built without them
  // (shown again after its selection closed) lists the working year's notes
  // of the delivery-note type's series still to invoice, as the selection
  // opens on.
  void openOn(const NoteListFilter& filter) { opening_ = filter; }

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
  // Reads the list again.
  void refresh() override;
  // A delivery note written or deleted elsewhere (the entry, the finishing,
  // the deferred invoicing): the list reads its notes again, where it
  // stands behind the other windows, on the note it stood on.
  void recordChanged(const RecordChange& change) override;

  const NoteListFilter& filter() const { return filter_; }

 protected:
  void onLoad() override;

 private:
  // The row of the note `number` of `series` among the rows read; -1 when
  // none.
  int rowOfNote(const QVariant& number, const QVariant& series) const;

  std::optional<NoteListFilter> opening_;
  NoteListFilter filter_;
};

}  // namespace sales
}  // namespace orva
