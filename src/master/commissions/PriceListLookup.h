#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class GridModel;

class Context;

// What tells the two price-list look-ups of the commission forms apart.
struct PriceListLookupSetup {
  QString caption;
  QString tab;           // the caption of its one tab
  QString listHeaders;   // the price lists it offers (a table name, never typed)
  QString callerForm;    // the per-list commission form it hands the list to
  // Enter on an empty grid closes the look-up (otherwise it stays open).
  bool closeWhenNothingChosen = false;
};

// Where the opener starts the price-list look-up: the list code typed in its
// box (blank, as the menu's plain opening: every list).
struct PriceListLookupOpening {
  QString from;
  bool operator==(const PriceListLookupOpening&) const = default;
};

// Picks a price list by its code, from the code it was opened on, and
// hands it to its one per-list commission form, never to another: the sale
// lists to the sales agents' form (`lis09`), the supplier lists to the
// supplier agents' (`lis09f`). The choice becomes the working list
// (`lisatt`, `dlisatt`); Escape hands nothing back.
class PriceListLookup : public Form {
 public:
  QLineEdit* codlisw;  // search from this code on
  QLineEdit* deslisw;  // takes no part in the search
  QTableView* flex1;

  void openOn(const PriceListLookupOpening& opening) { opening_ = opening; }

  void search();
  // Chooses the header of a grid row; a row that is not there chooses
  // nothing.
  void choose(int row);
  // The grid's column widths.
  void vedo();

 protected:
  PriceListLookup(Context& ctx, const QString& name, const PriceListLookupSetup& setup);
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Context& ctx_;
  const PriceListLookupSetup setup_;
  PriceListLookupOpening opening_;
  GridModel* headers_;
};

// The sale lists, for `Ute03`.
class lis09 : public PriceListLookup {
 public:
  explicit lis09(Context& ctx);
};

// The supplier lists, for `Ute03a`.
class lis09f : public PriceListLookup {
 public:
  explicit lis09f(Context& ctx);
};

}  // namespace orva
