#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/forms/FormWidgets.h"

class QGridLayout;
class QLayout;
class QWidget;

namespace orva {
class Context;
class Form;
class GridModel;
namespace db {
class Database;
}
}  // namespace orva

namespace orva::stats {

// Pieces the statistics' selection and result forms share.

// A frame with its caption around `inside`.
QGroupBox* statsFrame(QWidget* parent, const QString& caption, QLayout* inside);

// The year and the period's two days ("Anno", "Dal", "Al"), one under
// the other.
QGridLayout* statsPeriodGrid(QWidget* parent, QComboBox* year, QLineEdit* first, QLineEdit* last);

// The year combo over the years of `anni`, showing `year` (listed even
// when the table lacks it).
void fillStatsYears(QComboBox& combo, db::Database* client, int year);
// The period of a year chosen in the combo: 1 January to 31 December.
void fillStatsPeriod(QLineEdit& first, QLineEdit& last, int year);

// The result grid read-only, bound to `rows`, numbers in the plain form.
GridModel* statsResultGrid(Form& form, QTableView& grid);

// The print button's question, `question` holding %1 for the current
// printer's name: Yes prints (on that printer, which becomes the one in use
// when none was); No opens the printer choice and prints nothing. True to
// print.
bool statsPrinterConfirmed(Form& form, Context& ctx, const QString& question);

}  // namespace orva::stats
