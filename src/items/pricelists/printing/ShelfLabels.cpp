/*
 * Prints shelf labels for the items marked with an X, then offers to clear the marks. The marked
 * rows are read in the chosen order, each barcode of an item becomes one or more copies of its
 * label, and ShelfLabelSheet gathers the copies into rows of four, ten rows to a sheet. finish()
 * has to run before the print job ends, because it alone draws a last row that is not full. The
 * question about the marks comes only after the job has ended without an error.
 */
#include "items/pricelists/printing/ShelfLabels.h"

#include <QPageLayout>
#include <QPageSize>

#include "app/Context.h"
#include "items/pricelists/printing/EanBarFont.h"
#include "items/pricelists/printing/EanFontText.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/MessageService.h"
#include "platform/print/PrintSurface.h"
#include "platform/print/PrintDestinations.h"
#include "app/SharedMessages.h"

namespace orva::items {

namespace {

// Tops of the ten rows, and left edges of the four positions (barcode;
// description and price), in units of the 450 x 800 page.
constexpr std::array<int, ShelfLabelSheet::kDown> kShelfRowTop = {0, 77, 160, 245, 327, 410, 490, 570, 650, 730};
constexpr std::array<int, ShelfLabelSheet::kAcross> kShelfBarcodeLeft = {5, 120, 240, 350};
constexpr std::array<int, ShelfLabelSheet::kAcross> kShelfTextLeft = {15, 130, 245, 360};
constexpr int kShelfDescriptionDown = 38;
constexpr int kShelfPriceDown = 50;
constexpr int kShelfDescriptionWidth = 30;

// The name goes into the statement as text, since a placeholder cannot stand for a column; it
// comes from these literals alone.
QString shelfOrderColumn(ShelfLabelOrder order) {
  switch (order) {
    case ShelfLabelOrder::Code: return QStringLiteral("codart");
    case ShelfLabelOrder::Description: return QStringLiteral("desart");
    case ShelfLabelOrder::SupplierCode: return QStringLiteral("codafo");
    case ShelfLabelOrder::Supplier: return QStringLiteral("desfor");
  }
  return QStringLiteral("codart");
}

// Labels of one barcode row: `neti` of them, 0 or none counting as one.
int shelfLabelCount(const db::Recordset& barcode) {
  const int64_t n = barcode.number(QStringLiteral("neti"));
  if (n == 0) return 1;
  // A negative count prints nothing: 3 gives three labels, 0 gives one, -2 gives none.
  return n < 0 ? 0 : int(n);
}

bool clearShelfMarks(db::Database& data) {
  db::Transaction tx(data);
  // Both early exits, here and on a failed commit, report false, and the caller then leaves
  // marksCleared unset.
  if (!data.exec(QStringLiteral("UPDATE listi01 SET sel = ? WHERE sel = ?"), {QStringLiteral(" "), QStringLiteral("X")}))
    return false;
  return tx.commit();
}

}  // namespace

// --- the sheet -------------------------------------------------------------

ShelfLabelSheet::ShelfLabelSheet(PrintSurface& surface) : surface_(surface) {
  surface_.setPaperSize(QPageSize::A4);
  surface_.setOrientation(QPageLayout::Portrait);
  surface_.setDocumentName(QStringLiteral("Etichette"));
  surface_.scale(450, 800);
  // Has to precede the first label, or the barcode strings would not be drawn as bars.
  useEanBarFont(surface_);
}

void ShelfLabelSheet::add(const ShelfLabel& label) {
  // The index stays within 0 to 3, because a fourth label triggers etiche(), which sets the count
  // back to 0.
  positions_[filled_++] = label;
  if (filled_ == kAcross) etiche();
}

void ShelfLabelSheet::finish() {
  // Six labels, for example, make one full row in add() and a row of two here. With none waiting,
  // nothing is drawn.
  if (filled_ > 0) etiche();
}

void ShelfLabelSheet::etiche() {
  // The page change waits until another row exists, so 40 labels fill one sheet with no blank one
  // after it, and the 41st starts the second.
  if (sheetFull_) {
    surface_.newPage();
    rows_ = 0;
    sheetFull_ = false;
  }
  // Runs from 0 to 9: after the tenth row sheetFull_ is set, and the block above resets the index
  // before it is used again.
  const int top = kShelfRowTop[rows_++];

  surface_.setFontName(kEanBarFontName);
  surface_.setFontSize(30);
  surface_.setFontBold(false);
  // The row is drawn in three passes, barcodes, descriptions and prices, so that each font is set
  // once per row. Only the filled positions are visited.
  for (int i = 0; i < filled_; ++i) {
    surface_.moveTo(kShelfBarcodeLeft[i], top);
    surface_.printInline(positions_[i].barcode);
  }
  surface_.setFontName(QStringLiteral("times new roman"));
  surface_.setFontSize(6);
  for (int i = 0; i < filled_; ++i) {
    surface_.moveTo(kShelfTextLeft[i], top + kShelfDescriptionDown);
    surface_.print(positions_[i].description.left(kShelfDescriptionWidth).leftJustified(kShelfDescriptionWidth));
  }
  surface_.setFontSize(14);
  surface_.setFontBold(true);
  for (int i = 0; i < filled_; ++i) {
    // An item without a price keeps its barcode and description and leaves the price area empty.
    if (!positions_[i].price) continue;
    surface_.moveTo(kShelfTextLeft[i], top + kShelfPriceDown);
    surface_.print(QStringLiteral(" € ") + u' ' + formatNumber(*positions_[i].price, QStringLiteral("#,##0.00")));
  }
  surface_.setFontBold(false);

  // Emptied so that a later, shorter row starts without labels from this one.
  positions_ = {};
  filled_ = 0;
  if (rows_ == kDown) sheetFull_ = true;
}

// --- the run ---------------------------------------------------------------

namespace {

// Puts the labels of every marked row on the sheet, counting rows and labels.
void sheetMarkedRows(Context& ctx, db::Recordset& marked, ShelfLabelSheet& sheet, ShelfLabelRun& run) {
  // The caller gets here only with a query that has run, so the database pointer is not null.
  db::Database& data = *ctx.dataDb();
  for (; !marked.eof(); marked.moveNext()) {
    ++run.markedRows;
    const QString item = marked.text(QStringLiteral("codart"));
    // The row's item stays in hand for the forms that follow.
    ctx.ws().artsel = item;
    // A new label for each item, so a price cannot carry over to an item that has none.
    ShelfLabel label;
    label.description = marked.text(QStringLiteral("desart"));
    if (!marked.isNull(QStringLiteral("przpub"))) label.price = marked.money(QStringLiteral("przpub"));
    auto barcodes = db::Recordset::query(data, QStringLiteral("SELECT eanare, neti FROM codean WHERE codare = ?"),
                                         {FixedText<15>(item).str()});
    for (; !barcodes.eof(); barcodes.moveNext()) {
      // Only the barcode changes between an item's labels. A code that cannot be encoded gives an
      // empty string, and its labels are still printed and counted, without bars. An item with no
      // barcode row adds to markedRows but not to labels.
      label.barcode = shelfLabelBarcodeText(barcodes.text(QStringLiteral("eanare")));
      for (int k = shelfLabelCount(barcodes); k > 0; --k) {
        sheet.add(label);
        ++run.labels;
      }
    }
  }
  sheet.finish();
}

}  // namespace

ShelfLabelRun printShelfLabels(Context& ctx, PrintSurface& surface, ShelfLabelOrder order) {
  ShelfLabelRun run;
  db::Database* data = ctx.dataDb();
  {
    // The enclosing block destroys the query's recordset before the marks are updated in the same
    // table. It is optional because there may be no database.
    std::optional<db::Recordset> marked;
    if (data)
      marked.emplace(db::Recordset::query(
          *data,
          QStringLiteral("SELECT codart, desart, przpub FROM listi01 WHERE sel = ? ORDER BY %1")
              .arg(shelfOrderColumn(order)),
          {QStringLiteral("X")}));
    // A missing database and an empty selection end alike, before the sheet is created and the
    // surface is touched.
    if (!marked || marked->eof()) {
      ctx.messages().info(kMsgNoMarkedRows);
      return run;
    }
    ShelfLabelSheet sheet(surface);
    sheetMarkedRows(ctx, *marked, sheet, run);
  }
  // A run whose rows had no barcode drew nothing: there is nothing to send.
  if (!surface.endDoc()) {
    // Leaving here keeps the marks, so the same selection can be printed again.
    run.error = surface.errorString();
    ctx.messages().critical(kMsgPrintFailed.arg(run.error));
    return run;
  }
  run.printed = run.labels > 0;

  // Any answer but yes ends the run with the marks kept; the print itself still counts.
  if (ctx.messages().show({kAskClearMarks, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) != MsgAnswer::Yes)
    return run;
  // The pointer is not null here, because the test on the query has already returned in that case.
  if (!clearShelfMarks(*data)) {
    // The rows editor prints the shelf labels.
    ctx.reportFailedWrite(QStringLiteral("art12"), WriteAction::Save, data, kMsgMarksNotCleared);
    return run;
  }
  run.marksCleared = true;
  return run;
}

ShelfLabelRun printShelfLabels(Context& ctx, ShelfLabelOrder order) {
  const QString printer = ctx.printerForPrint();
  // Held in this function, so the surface lives until the run is over. A null pointer means no
  // printer was obtained, and the run returns with the error and nothing printed.
  const std::shared_ptr<PrintSurface> surface = ctx.destinations().printer(printer);
  if (!surface) {
    ShelfLabelRun run;
    run.error = printerRefusal(printer);
    ctx.messages().critical(run.error);
    return run;
  }
  return printShelfLabels(ctx, *surface, order);
}

}  // namespace orva::items
