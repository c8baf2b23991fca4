#pragma once

#include "documentforms/DocumentListForm.h"
#include "platform/forms/RecordChange.h"
#include "sales/sheets/SheetList.h"

namespace orva {

class Context;

namespace sales {

// "Gestione Documenti di Consegna", the list: the sheets the selection
// `ddc03` hands it (opened by name alone, the selection's choices in the
// working state), by number. "Gestione " or a
// double click opens the chosen sheet in the company's sheet entry, in
// front of the list; closing the list shows the selection again. A sheet
// made, changed or deleted anywhere shows as it is at once.
class ddc01 : public DocumentListForm, public ChangeListener {
 public:
  explicit ddc01(Context& ctx);

  void openRow(int row) override;
  // "Calcola Totali": the sheets counted.
  void caltot() override;
  // "Stampa Elenco": the listed sheets on the current printer; an empty
  // list prints nothing and says so.
  void stampa();
  // The grid's column widths.
  void vedo();
  // Reads the list again, staying on the sheet that was current.
  void refresh() override;
  void recordChanged(const RecordChange& change) override;

  const SheetListFilter& filter() const { return filter_; }

  // The sheets to list, handed before the load; an open list is raised as
  // it stands. A list shown with none handed lists nothing.
  void openOn(const SheetListFilter& filter) {
    if (loaded_) return;
    filter_ = filter;
  }

 protected:
  void onLoad() override;

 private:
  SheetListFilter filter_;
  bool loaded_ = false;
};

}  // namespace sales
}  // namespace orva
