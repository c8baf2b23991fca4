#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "master/lookup/LookupCaller.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class GridModel;

class Context;

// What the site look-up is opened on: the customer whose sites it lists,
// and the name it shows for it.
struct SiteLookupOpening {
  int32_t customer = 0;
  QString customerName;
  CallerMarks callers{};  // filled by openLookupFor: the window the choice goes to
  bool operator==(const SiteLookupOpening&) const = default;
};

// The delivery-site look-up "Ricerca Sedi di Consegna": the sites of the
// customer it is handed (shown with nothing, of `clisel`), narrowed by
// number or by name; Enter in the grid hands the chosen site, with that
// customer as `clisel`, to the registered caller (handOverSite) and closes.
class sed03 : public Form {
 public:
  explicit sed03(Context& ctx);
  void openOn(const SiteLookupOpening& opening) { opening_ = opening; }

  QLineEdit* codcw;      // the customer, display only
  QLineEdit* descli2w;
  QLineEdit* ricsedw;    // search by site number
  QLineEdit* ricdesw;    // search by site name; Enter: contains search
  QTableView* flex2;
  QPushButton* Command6; // close

  void numberChanged();
  void nameChanged();
  void containsSearch();
  // Enter in the grid: the site of the current row (when there is one) is
  // handed over, and the look-up closes.
  void choose();

  // The column widths of the second grid.
  void vedo2();
  // Only the search boxes and the grid go back to white.
  void chiaro() override;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void load(const QString& filterAndOrder, const QVariantList& params, bool widths);
  Context& ctx_;
  GridModel* sites_;
  std::optional<SiteLookupOpening> opening_;
  int32_t customer_ = 0;  // the customer whose sites are listed
};

}  // namespace orva
