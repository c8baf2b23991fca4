#pragma once

#include <optional>

#include "master/lookup/LookupCaller.h"
#include "master/suppliers/SupplierRows.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class GridModel;

class Context;

// The supplier look-up "Gestione Fornitori": opens on the supplier code its
// opener hands (from that code on) or, with 0, on the name;
// searches by code, name or address; Enter in the grid hands the supplier
// to the registered caller (SupplierCallers) and closes. A suspended
// supplier is refused.
class for04 : public Form, public PartyLookupTarget {
 public:
  explicit for04(Context& ctx);

  // Where the search starts; the supplier the look-up then stands on
  // (`forsel`/`dforsel`, read by its hand-off and its card). Shown without
  // one, it starts from the supplier of the working state.
  void openOn(const PartyLookupOpening& opening) override { opening_ = opening; }

  QTabWidget* SSTab1;
  QLineEdit* codforw;    // "Per Codice"
  QLineEdit* desforw;    // "Per Descrizione "
  QLineEdit* indirw;     // "Per Indirizzo "
  QTableView* flex1;
  QPushButton* Command3; // "Nuovo"
  QPushButton* Command2; // exit

  void codeChanged();
  void nameChanged();
  void addressChanged();
  // A click on a row: it becomes the working supplier, nothing is handed over.
  void rowClicked(int row);
  // Enter in the grid: the row's supplier is handed over (or refused when
  // suspended) and the look-up closes. A row that is not there does nothing.
  void choose(int row);
  // Hands the supplier in `forsel` to the registered caller.
  void anagr();
  // Opens the card on a new supplier.
  void nuovo();
  // The grid's column widths.
  void vedo();

  const master::SupplierSearch& search() const { return search_; }
  GridModel& rows() const { return *rows_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void run(const master::SupplierSearch& search);
  Context& ctx_;
  std::optional<PartyLookupOpening> opening_;
  GridModel* rows_;
  master::SupplierSearch search_;
};

}  // namespace orva
