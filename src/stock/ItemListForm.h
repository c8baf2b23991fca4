#pragma once

#include <QList>
#include <utility>
#include <QString>

#include "documents/ListConditions.h"
#include "platform/forms/Form.h"
#include "stock/StockCheckMessages.h"

class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {
class Context;
class GridModel;
}  // namespace orva

namespace orva::stock {

// A search box above the grid of a list of items, under its caption.
struct ItemListSearch {
  const char* name;
  const char* caption;
  bool yellowWhenTyped;  // typing in it paints it yellow
};

// The stock counters' headings: the words the lists' totals go under.
inline const QList<std::pair<const char*, const char*>> kCounterCaptions{
    {"Q_Inv", "Inventario"}, {"Q_acq", "Acquisti"}, {"Q_res", "Resi"}, {"Q_ven", "Vendite"}, {"Q_gia", "Giacenze"}};

// What one list of items differs in from the others; its heading box, its
// totals and its buttons are its form's.
struct ItemListFrame {
  QString name;   // the form's
  QString title;  // the heading at the top left
  QList<ItemListSearch> searches;  // left to right
  bool downIntoGrid;               // Down in a search box goes into the grid
  int selectorWidth;               // the grid's fixed first column, in twips
  QList<int> widths;               // its data columns, in twips
  // The headings of the counter columns, in place of the query's names for
  // them (which the prints and totals go on reading).
  QList<std::pair<const char*, const char*>> captions = kCounterCaptions;
};

// `art09`: every chosen item with its counters and value.
inline const ItemListFrame kStockControlList{
    .name = QStringLiteral("art09"),
    .title = kTitleStockItems,
    .searches = {{"ricw", "Ricerca alfabetica", true}, {"forw", "Ricerca per Fornitore", true},
                 {"codw", "Per Codice", true}},
    .downIntoGrid = true,
    .selectorWidth = 250,
    .widths = {1000, 3000, 350, 350, 2000, 900, 900, 900, 900, 900, 300}};
// `art09a`: the items below their minimum stock, with the minimum.
inline const ItemListFrame kBelowMinimumList{
    .name = QStringLiteral("art09a"),
    .title = kTitleStockItems,
    .searches = kStockControlList.searches,
    .downIntoGrid = true,
    .selectorWidth = 250,
    .widths = {1500, 3000, 350, 2500, 700, 700, 700, 700, 700, 800, 300}};
// `art09b`: the handheld count against the stock; the code search keeps
// its colour.
inline const ItemListFrame kInventoryControlList{
    .name = QStringLiteral("art09b"),
    .title = QStringLiteral("Articoli selezionati"),
    .searches = {{"ricw", "Ricerca alfabetica", true}, {"gruw", "Ricerca per Gruppo Merc.", true},
                 {"forw", "Ricerca per Fornitore", true}, {"codw", "Per Codice", false}},
    .downIntoGrid = false,
    .selectorWidth = 300,
    .widths = {700, 3200, 400, 700, 800, 700, 700, 1000, 2500}};
// `art18`: the items to count with their stock.
inline const ItemListFrame kStockCheckGrid{
    .name = QStringLiteral("art18"),
    .title = kTitleStockItems,
    .searches = {{"ricw", "Ricerca alfabetica", true}, {"codw", "Per Codice", true},
                 {"forw", "Ricerca per Fornitore", true}},
    .downIntoGrid = false,
    .selectorWidth = 250,
    .widths = {1500, 3000, 350, 600, 3000, 1000, 800, 1000}};

// The frame of the lists of items the stock selections open: the title
// with the form's heading beside it, the search boxes in a row under their
// captions, the grid of the items and a row under it for the form's totals
// and buttons. Each text typed in a search box narrows the list (`search`)
// and reads the grid again; a click in a search box gives the others back
// their colour and paints it yellow. The form builds its own boxes between
// the frame's parts, in the order its window takes the focus.
class ItemListForm : public Form {
 public:
  QLineEdit *ricw = nullptr, *forw = nullptr, *codw = nullptr;  // by description, supplier, code
  QTableView* flex1 = nullptr;

  GridModel& rows() { return *data1_; }
  // The search boxes back to their rest colour.
  void chiaro() override;

 protected:
  ItemListForm(Context& ctx, const ItemListFrame& frame);
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The search boxes and the grid, made when the form asks for them.
  void addSearchesAndGrid();
  QLineEdit* searchBox(const char* name) const;
  // The row of the title, then what the form adds.
  QHBoxLayout* topRow() const { return top_; }
  // The row under the grid.
  QHBoxLayout* bottomRow() const { return bottom_; }
  // A box of the list's totals: read only, right-aligned.
  QLineEdit* totalBox(const char* name);
  // `box` in a frame with its caption, at the end of the bottom row.
  void addFramed(const QString& caption, QWidget* box);

  // Narrows the list by the text typed in `box`; false while the list has
  // not loaded yet.
  virtual bool search(QLineEdit* box, const QString& text) = 0;
  // The list's query as the grid shows it now.
  virtual documents::ListQuery shownQuery() const = 0;
  // The grid read again by shownQuery(), in the frame's widths.
  void reload();
  // "Barcode": the barcodes of the grid's current item, refused for a row
  // without supplier or description.
  void showRowBarcodes();

  Context& ctx_;
  GridModel* data1_ = nullptr;

 private:
  const ItemListFrame& frame_;
  QHBoxLayout* top_;
  QGridLayout* searches_;
  QHBoxLayout* bottom_;
  QList<QLineEdit*> boxes_;
};

}  // namespace orva::stock
