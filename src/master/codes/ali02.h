#pragma once

#include <optional>

#include "master/lookup/LookupCaller.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class GridModel;

class Context;

// The VAT-code look-up "Aliquote Iva": lists the codes by description from
// the typed text on; Enter in the grid hands the chosen code to the
// VAT box of the caller that opened it (VatHandOff) and closes.
class ali02 : public Form, public LookupTarget {
 public:
  explicit ali02(Context& ctx);
  void openOn(const LookupOpening& opening) override { opening_ = opening; }

  QTabWidget* SSTab1;
  QLineEdit* codcw;   // "Codice ": no search of its own
  QLineEdit* ricw;    // "Descrizione ": search as you type
  QTableView* flex2;

  void searchChanged();
  // Chooses the code of a grid row and closes; a row that is not there
  // hands nothing over and closes all the same.
  void chooseRow(int row);
  // The column widths of the second grid.
  void vedo2();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<LookupOpening> opening_;
  void search(const QString& where, const QVariantList& params);
  Context& ctx_;
  GridModel* Data1;
};

}  // namespace orva
