#pragma once

#include <QString>
#include <array>

#include "platform/forms/Form.h"
#include "stock/StockCheckMessages.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace orva {
class Context;
class FormRegistry;
}

namespace orva::stock {

// One option of a selection: its button's name and caption, and the value a
// click on it chooses.
struct SelectionOption {
  const char* name;
  const char* caption;
  const char* value;
};
// A frame of three options, from the top; `atLoad` is the one chosen when
// the form loads.
struct SelectionOptions {
  QString caption;
  std::array<SelectionOption, 3> options;
  int atLoad;
};

// What one selection of items differs in from the others; its own boxes
// (the supplier, the item range, "only differences") are its form's.
struct ItemSelectionFrame {
  QString name;     // the form's
  QString caption;  // its window's title
  QString title;    // the heading (`Label2`)
  // The left frame: the position in the price list, the count type or the
  // print order.
  SelectionOptions kind;
  // The right frame, the stock choice: "4" every item, "5" with stock, "6"
  // without.
  SelectionOptions stock;
  bool stockShown;  // the below-minimum selection takes every item
  QString list;     // the list the selection opens
};

// The stock choice, "Tutti" first.
inline const SelectionOptions kStockChoiceAllFirst{
    .caption = QStringLiteral("Selezione"),
    .options = {{{"Option4", "Tutti", "4"}, {"Option5", "Con Giacenza", "5"}, {"Option6", "Senza Giacenza", "6"}}},
    .atLoad = 0};
// The stock control's own order, "Tutti" last.
inline const SelectionOptions kStockChoiceAllLast{
    .caption = QStringLiteral("Selezione"),
    .options = {{{"Option5", "Con Giacenza", "5"}, {"Option6", "Senza Giacenza", "6"}, {"Option4", "Tutti", "4"}}},
    .atLoad = 2};
// The position in the price list, every item at load.
inline const SelectionOptions kPositionChoice{
    .caption = QStringLiteral("Posizione "),
    .options = {{{"Option1", "Listino", "1"}, {"Option2", "Fuori Listino", "2"}, {"Option3", "Tutti", " "}}},
    .atLoad = 2};

// `lis02`: every item by position and stock, a supplier and a code range.
inline const ItemSelectionFrame kStockControlSelection{.name = QStringLiteral("lis02"),
                                                       .caption = kCaptionItems,
                                                       .title = kCaptionStockControl,
                                                       .kind = kPositionChoice,
                                                       .stock = kStockChoiceAllLast,
                                                       .stockShown = true,
                                                       .list = QStringLiteral("art09")};
// `lis02a`: the items below their minimum stock, whatever stock they hold.
inline const ItemSelectionFrame kBelowMinimumSelection{.name = QStringLiteral("lis02a"),
                                                       .caption = kCaptionItems,
                                                       .title = kTitleBelowMinimum,
                                                       .kind = kPositionChoice,
                                                       .stock = kStockChoiceAllLast,
                                                       .stockShown = false,
                                                       .list = QStringLiteral("art09a")};
// `lis02b`: the items of the handheld count, counted ones at load.
inline const ItemSelectionFrame kInventoryControlSelection{
    .name = QStringLiteral("lis02b"),
    .caption = kCaptionInventoryControl,
    .title = kCaptionInventoryControl,
    .kind = {.caption = QStringLiteral("Tipo"),
             .options = {{{"Option1", "Inventariate", "1"},
                          {"Option2", "Non inventariate", "2"},
                          {"Option3", "Tutti", " "}}},
             .atLoad = 0},
    .stock = kStockChoiceAllFirst,
    .stockShown = true,
    .list = QStringLiteral("art09b")};
// `art17`: the items to count, in the order of the count sheet, by
// supplier at load.
inline const ItemSelectionFrame kStockCheckSelection{
    .name = QStringLiteral("art17"),
    .caption = kCaptionItems,
    .title = kTitleCountList,
    .kind = {.caption = QStringLiteral("Ordine di Stampa"),
             .options = {{{"Option1", "Per codice", "1"},
                          {"Option2", "Alfabetica", "2"},
                          {"Option3", "Per fornitore", "3"}}},
             .atLoad = 2},
    .stock = kStockChoiceAllFirst,
    .stockShown = true,
    .list = QStringLiteral("art18")};

// The frame of the selections that open a list of items on what was
// chosen: the heading, the two frames of options side by side (each click
// chooses its value), room above and below them for the form's own boxes,
// "Visualizza Listino" (`Command1`) and the exit (`Command2`). Loading
// chooses each frame's option of the load. The form builds its own boxes
// between the frame's parts, in the order its window takes the focus, and
// hands its list the selection.
class ItemSelectionForm : public Form {
 public:
  QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;  // the left frame's
  QRadioButton *Option4 = nullptr, *Option5 = nullptr, *Option6 = nullptr;  // the stock choice
  QPushButton *Command1 = nullptr, *Command2 = nullptr;

  // "Visualizza Listino": the item card in its list mode ("G"), the
  // selection closed and the list opened on it.
  void conferma();

 protected:
  ItemSelectionForm(Context& ctx, const ItemSelectionFrame& frame);
  void onLoad() override;

  // The two frames of options, then the buttons, each made when the form
  // asks for it.
  void addOptions();
  void addButtons();
  QVBoxLayout* aboveOptions() const { return above_; }
  QVBoxLayout* belowOptions() const { return below_; }
  // The suppliers by name in a combo, each with its code; none chosen.
  void fillSupplierNames(QComboBox& combo);
  // The values of the two frames' options chosen now.
  const QString& chosenKind() const { return kind_; }
  const QString& chosenStock() const { return stock_; }
  // Opens the list named `list` on what was chosen; the selection has
  // closed by then.
  virtual void openList(FormRegistry& forms, const QString& list) = 0;

  Context& ctx_;

 private:
  QGroupBox* optionFrame(const SelectionOptions& frame, QString* value);

  const ItemSelectionFrame& frame_;
  QString kind_, stock_;
  QVBoxLayout* layout_;
  QVBoxLayout* above_;
  QHBoxLayout* options_;
  QVBoxLayout* below_;
};

}  // namespace orva::stock
