#pragma once

#include <QString>
#include <optional>

#include "items/pickgrids/PickRun.h"
#include "items/pickgrids/PickedDocument.h"
#include "platform/forms/FormWidgets.h"

class QWidget;

namespace orva {
class Context;
class Form;
class MessageService;
class InPlaceGridView;
class InPlaceTableModel;
namespace db {
class Database;
}
}  // namespace orva

namespace orva::items {

// What the four pick grids share on screen.

// The grid `DBGrid1` editing `table` in place, light cyan, over the data
// database of the context; the model is made a child of the form.
InPlaceGridView* makePickGrid(Form& form, Context& ctx, const QString& table, InPlaceTableModel** model);

// Widens the columns shown that are narrower than their caption or than a
// short value of theirs (a barcode): the old widths were measured for
// smaller fonts.
void fitPickColumns(InPlaceGridView& grid);

// What a pick grid's caption says: its own words and the kind of document
// it adds lines to; the number and year are those of the document it was
// opened for ("Immissione Vendita  Ordine Cliente 1/2012").
struct PickCaption {
  QString title;     // "Immissione Vendita"
  QString document;  // "Ordine Cliente"
};
QString pickGridCaption(const PickCaption& caption, const PickedDocument& doc);
// The quantities typed in the grid of `model`, which holds them as its own.
QList<TypedPick> typedPicks(const InPlaceTableModel& model);
// Whether one of them is a quantity other than 0: what the grid would lose
// by closing.
bool holdsTypedQuantities(const InPlaceTableModel& model);

// A label with its established name.
QLabel* pickLabel(QWidget* parent, const char* name, const QString& text);
// The box `deslisw` that shows the working list's description.
QLineEdit* listDescriptionBox(Form& form);

// The controls of a pick grid in their places: the title and the list's
// description on top, the two search boxes under their captions, the grid,
// then the buttons (the first one, when there is one, on the left).
struct PickGridControls {
  QLabel* title;
  QLineEdit* deslisw;
  QLabel* firstCaption;
  QLineEdit* firstSearch;
  QLabel* secondCaption;
  QLineEdit* secondSearch;
  QWidget* grid;
  QPushButton* leftButton;   // may be null
  QPushButton* rightButton;
};
void layOutPickGrid(Form& form, const PickGridControls& controls);

// The description of price list `code` in `lists` (the sale lists'
// `listini`, or the supplier lists' `fistini`); none when the list is not
// there.
std::optional<QString> priceListDescription(db::Database* db, const QString& code,
                                            const QString& lists = QStringLiteral("listini"));

// Tells a run that wrote nothing because of the line limit, an amount past
// what an amount holds or a refusal of the database (as `form` reports a
// failed write to `db`); false for the other outcomes, which it leaves to
// the form.
bool tellPickFailure(const Form& form, db::Database* db, PickOutcome outcome);
// Tells what a run that wrote nothing met: the document's refusal in its
// own words, a failure as above, or that nothing had a quantity.
void tellPicksRun(const Form& form, db::Database* db, const PicksRun& run);

}  // namespace orva::items
