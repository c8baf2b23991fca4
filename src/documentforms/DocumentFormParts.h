#pragma once

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include "documents/LineWrite.h"
#include "documents/TypedAmounts.h"
#include "platform/forms/Form.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QGroupBox;
class QLineEdit;
class QTableView;
class QWidget;

namespace orva {

class GridModel;
namespace db {
class Database;
}
namespace documents {
struct VatSummary;
}
class Form;
class MadeHeader;
class MirroredGridModel;
struct WorkingState;

// The blocks every document entry form lays out the same way (delivery
// notes, invoices, credit notes ...): boxes the user only reads, a total in
// its titled frame, a header row of labelled boxes and the row of boxes a
// line is typed in, each label above its box.

// A box the user reads but does not type into.
void showOnly(QLineEdit* box);

// A total in its titled frame.
QGroupBox* totalFrame(QWidget* parent, const QString& title, QLineEdit* box);

// The grid a document header's rows go in, and a label inside a row.
QGridLayout* headerGrid();
QLabel* headerLabel(QWidget* parent, const char* text);

// One row of a document header: its caption in the first column, then the
// widgets with their stretch; a label inside the row keeps its distance
// from the box before it.
using HeaderItem = std::pair<QWidget*, int>;
void addHeaderRow(QGridLayout* head, QWidget* parent, int row, const QString& caption,
                  const QList<HeaderItem>& items);

// The row a line is typed in: each caption above its box, boxes of a fixed
// width (0: the box stretches).
struct LineBox {
  QString caption;
  QLineEdit* box;
  int width;
};
QGridLayout* lineEntryRow(QWidget* parent, const QList<LineBox>& boxes);

// A box of a document line under its established name (`codarw`,
// `Eanw`, `descrw`, `umw`, `Lottow`, `ivaw`, `Statow`, ...), with the
// length and the tip it has in every document form; a number box is
// right-aligned. A name the table does not know gives a plain box.
QLineEdit* makeLineBox(Form& form, const char* name);

// Header boxes of a fixed width, each with its own.
void fixWidths(std::initializer_list<std::pair<QLineEdit*, int>> boxes);

// Totals the user reads: shown only, right-aligned.
void showTotalBoxes(std::initializer_list<QLineEdit*> boxes);

// Enter in a box that only moves on: the focus goes to the box `moves`
// pairs it with; false when `field` is none of them.
bool moveOnEnter(QWidget* field, const QList<QPair<QWidget*, QWidget*>>& moves);

// The grid of a document's lines under its established name (`flex1`,
// `DBGrid1`) with its model `Data1` (`lines`, owned by the form): amounts
// with four decimals, the `dateColumns` shown as dates.
QTableView* makeLinesGrid(Form& form, const char* name, GridModel*& lines, const QSet<QString>& dateColumns = {});
// The same grid whose `editable` columns the user types into (each a
// column of the grid's query); Enter that ends a cell's typing runs `enter`,
// which recomputes the line from the cells (MirroredGridModel::cellText).
QTableView* makeEditedLinesGrid(Form& form, const char* name, MirroredGridModel*& lines, const QSet<int>& editable,
                                std::function<void()> enter);

// The VAT summary of an invoice or a credit note: five rows the user
// reads, the code (`iva1w` ..), the taxable amount (`impo1w` ..) and the
// tax (`imps1w` ..), right-aligned, and where the form has it the code's
// description (`divaw1` ..), made row by row.
using VatColumn = std::array<QLineEdit*, 5>;
void makeVatSummary(Form& form, VatColumn& code, VatColumn& taxable, VatColumn& tax,
                    VatColumn* description = nullptr);
// The summary laid out under its `captions`, one a column; `tight` puts 4
// pixels between columns and 2 between rows.
QGridLayout* vatSummaryGrid(QWidget* parent, const QList<const char*>& captions, const VatColumn& code,
                            const VatColumn& taxable, const VatColumn& tax, const VatColumn* description,
                            bool tight);
// The first five VAT slots of `summary` that carry an amount in the rows
// of boxes, the others emptied.
void showVatRows(const VatColumn& code, const VatColumn& taxable, const VatColumn& tax,
                 const documents::VatSummary& summary);

// The column widths of a document's line grid, in twips after the row
// selector, each widened to what it holds: today's fonts are wider than the
// old grid's and a code or a description is never cut.
void layLineGrid(QTableView& grid, int selectorTwips, const QList<int>& columnTwips);

// A grid cell as an entry box takes it back: amounts with the decimal
// comma and four decimals, texts as stored, Null as empty.
QString lineCellText(const GridModel& lines, int row, const QString& column);

// A line of the grid taken back into the entry boxes: each box gets the
// text of its column (lineCellText), trimmed when `trimmed`.
struct LineCell {
  QLineEdit* box;
  const char* column;
};
void takeBackCells(const GridModel& lines, int row, const QList<LineCell>& cells, bool trimmed = false);

// The kind of the grid's line `row` as the entry row types it: "NO" for a
// note line (`tipmov` "NO"), "AR" for an item.
QString takenLineKind(const GridModel& lines, int row);

// A line's numbers refused (documents/TypedAmounts.h): the sentence naming
// the box, critical, and the focus on `box`, the form's own box of that
// number. False when there is nothing to refuse.
bool refuseAmount(Form& form, const std::optional<documents::AmountRefusal>& refusal, QLineEdit* box);

// F4 in an item code of a sales document: the item's card `art20` on the
// item `code`, opened for a sale (`modart` "V"), when it is part of the
// program.
// A write of the document the store refused, said to the user: when the
// archive failed it (another program's lock, read-only, damaged, full) that
// is what is said and logged (Form::reportFailedWrite), whatever the
// refusal made of it, so a number the save could not take for the lock is
// never called zero; otherwise the refusal's own sentence, a notice as
// information. The focus goes to the box it names, a child of `form`.
void sayRefusal(Form& form, db::Database* data, const documents::LineRefusal& refusal,
                WriteAction action = WriteAction::Save);

void openSoldItemCard(Form& form, const QString& code);

// A write refused because another user deleted the document the window
// holds (documents::kMsgDocumentGone): the sentence said, and the window
// lets go of the document as after its own deletion of it: what it shows
// is no edit to keep, and it closes once the action that wrote is over. A
// header the window made (`made`) is
// forgotten first, never given back as it closes: its number may be
// another document's by now.
void letGoOfGoneDocument(Form& form, MadeHeader* made = nullptr);

}  // namespace orva
