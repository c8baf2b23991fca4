#pragma once

#include <optional>

#include "master/carriers/CarrierRows.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

// The carrier look-up "Selezione Trasportatori" of the document forms: opens
// on the carrier code its opener hands (from that code on) or, with 0, on
// the name; Enter in the grid hands the carrier's code and name to the
// registered callers (CarrierCallers) and closes.
class tra04 : public Form, public PartyLookupTarget {
 public:
  explicit tra04(Context& ctx);

  // Where the search starts; the carrier the look-up then stands on
  // (`trasel`/`dtrasel`). Shown without one, it starts from the carrier of
  // the working state.
  void openOn(const PartyLookupOpening& opening) override { opening_ = opening; }

  QTabWidget* SSTab1;
  QLineEdit* codcliw;   // search by code
  QLineEdit* descliw;   // search by name
  QTableView* flex1;

  void codeChanged();
  void nameChanged();
  // A click on a row: it becomes the working carrier, nothing is handed over.
  void rowClicked(int row);
  // Enter in the grid: the row's carrier goes to the callers and the
  // look-up closes. A row that is not there does nothing.
  void choose(int row);
  // The grid's column widths.
  void vedo();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void run(master::CarrierSearchBy by, const QVariant& from);
  Context& ctx_;
  std::optional<PartyLookupOpening> opening_;
  QStandardItemModel* rows_;
  master::CarrierColumns columns_ = master::CarrierColumns::LookUpWide;
};

}  // namespace orva
