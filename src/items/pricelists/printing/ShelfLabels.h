#pragma once

#include <QString>
#include <array>
#include <optional>

#include "platform/types/Currency.h"
#include "app/SharedMessages.h"
#include "items/pricelists/printing/PrintingMessages.h"

namespace orva {
class Context;
class PrintSurface;
}  // namespace orva

namespace orva::items {

// One shelf label: the barcode-font string of its barcode (empty: no bars),
// the item description cut or blank-filled to 30 characters and the public
// price with VAT (none: no price line).
struct ShelfLabel {
  QString barcode;
  QString description;
  std::optional<Currency> price;
};

// The label sheet: A4, a logical page of 450 x 800, labels four across and
// ten down, filled left to right and row after row. Each label has its
// barcode at the top of its row, in the barcode font "code ean13" at 30
// points (drawn as bars), the description 38 units lower (times new roman,
// 6 points) and " €  " and the price 50 units lower (14 points bold).
class ShelfLabelSheet {
 public:
  static constexpr int kAcross = 4;
  static constexpr int kDown = 10;

  // Sets the surface up for the sheet: paper, scale and the barcode font.
  explicit ShelfLabelSheet(PrintSurface& surface);

  // Puts `label` in the next position; a full row is printed at once.
  void add(const ShelfLabel& label);
  // Prints the partly filled last row, when there is one.
  void finish();
  // Prints the filled positions as the next row of the sheet and empties
  // them. A sheet whose ten rows are printed goes on on a new page when the
  // next row comes, so a run never ends on an empty sheet.
  void etiche();

  int filled() const { return filled_; }
  int rowsOnPage() const { return rows_; }

 private:
  PrintSurface& surface_;
  std::array<ShelfLabel, kAcross> positions_;
  int filled_ = 0;
  int rows_ = 0;
  bool sheetFull_ = false;
};

// The order of the rows editor's grid, which the labels follow.
enum class ShelfLabelOrder { Code, Description, SupplierCode, Supplier };

// What a label run did.
struct ShelfLabelRun {
  int markedRows = 0;         // list rows marked "X", in every list
  int labels = 0;             // labels printed
  bool printed = false;       // the sheets went to the printer
  QString error;              // the printer's complaint when they did not
  bool marksCleared = false;  // the user let the marks go: the editor closes
};

// The shelf labels of the rows editor `art12` (its button "Stampa sel su
// A4"): one group of labels for each barcode in `codean` of every list row
// marked "X" in any price list, as many labels per barcode as its `neti`
// says (0 or none: one; below 0: none), in the editor's grid order. EAN-13
// codes print from their first 12 digits and 8-digit codes as EAN-8, the
// check digit computed again; other codes print without bars. `artsel`
// is left with the last marked row's item.
//
// Without marked rows it says so and prints nothing. After the sheets it
// asks whether to take the marks off; on Yes every mark goes, in one
// transaction, and `marksCleared` tells the editor to close itself.
ShelfLabelRun printShelfLabels(Context& ctx, PrintSurface& surface, ShelfLabelOrder order = ShelfLabelOrder::Code);
// The same on the program's printer in use.
ShelfLabelRun printShelfLabels(Context& ctx, ShelfLabelOrder order = ShelfLabelOrder::Code);

}  // namespace orva::items
