#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <initializer_list>

#include "platform/format/ItalianNumber.h"

#include "platform/forms/FormWidgets.h"
#include "platform/types/Currency.h"

class QWidget;

namespace orva {
class Currency;
class GridModel;
class Form;

struct PickedDocument;
enum class PickResult;

// Pieces the document lists, searches and checks share.

// The "Documenti" frame of the sales search and the document checks: the
// number bounds, the date bounds and the document type, in two columns.
QGroupBox* documentRangeFrame(QWidget* parent, QLineEdit* numdaw, QLineEdit* numaaw, QLineEdit* data1w,
                              QLineEdit* data2w, QComboBox* type);

// The party frame of a search ("Cliente", "Fornitore"): code and name on
// the first row, the address on the second, postcode, town and province on
// the third.
struct PartyBoxes {
  QLineEdit *code, *name, *address, *postCode, *town, *province;
};
QGroupBox* partyFrame(QWidget* parent, const QString& title, const PartyBoxes& boxes);
// The "Articoli" frame of a search: the first and the last item code, each
// with its description.
QGroupBox* itemRangeFrame(QWidget* parent, QLineEdit* codar1w, QLineEdit* desar1w, QLineEdit* codar2w,
                          QLineEdit* desar2w);

// The whole number a box begins with (leading blanks skipped); 0 when it
// begins with none or holds more than a document number can.
int32_t leadingNumber(const QLineEdit* box);

void setShown(std::initializer_list<QWidget*> widgets, bool shown);

// Widens the given columns to show their contents whole (never narrows).
void fitColumns(QTableView& grid, std::initializer_list<int> columns);

// The current row of a grid; -1 when it has none.
int currentRow(const QTableView& grid);

// A date cell (ISO text) as a date; a null date when empty.
QDate gridDate(const GridModel& model, int row, const QString& column);

// The document a row of a list names: number, year, type and series read
// from the named columns (a column name left empty is not read).
struct RowColumns {
  const char* number;
  const char* year;
  const char* type;
  const char* series;
  const char* date;
};
PickedDocument pickedRow(const GridModel& model, int row, const RowColumns& columns);

// What a list says when a pick opens nothing: `notChosen` for a row without
// a number (or no year), the missing-document refusal for a document that
// is gone; nothing for a type that has no entry form.
void tellPick(Form& form, PickResult result, const QString& notChosen);

}  // namespace orva
