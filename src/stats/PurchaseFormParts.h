#pragma once

#include <QList>
#include <QString>
#include <utility>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/forms/FormWidgets.h"
#include "stats/PurchaseStatsRun.h"

class QGridLayout;
class QHBoxLayout;
class QLayout;
class QWidget;

namespace orva {
class Context;
class GridModel;
namespace documents {
struct ListQuery;
}
}  // namespace orva

namespace orva::stats {

// What the purchase statistics forms share.

// The item range: "Dall'Articolo" and "All'Articolo", each with its
// description beside it.
QGridLayout* itemRangeLayout(QWidget* parent, QLineEdit* first, QLineEdit* firstName, QLineEdit* last,
                             QLineEdit* lastName);
// The boxes of a list's searches, each under its caption.
QGridLayout* captionedBoxes(QWidget* parent, const QList<std::pair<QString, QLineEdit*>>& boxes);
// The totals under a list, each box in a frame of its caption.
void addTotalFrames(QWidget* parent, QHBoxLayout* row, const QList<std::pair<QString, QLineEdit*>>& boxes);

// The two searches of a result list as typed: the text of `description`
// (by `byDescription`) or of `code` (by `byCode`), read as a search, makes
// `query`; then `reload` shows it.
void searchAsTyped(QLineEdit* description, QLineEdit* code, documents::ListQuery& query,
                   documents::ListQuery (*byDescription)(const QString&),
                   documents::ListQuery (*byCode)(const QString&), const std::function<void()>& reload);

// The item card of a grid row: `artsel` := "0", then the code of the row's
// first column, and the card shown when the row has one.
void openItemOfRow(Context& ctx, const GridModel& rows, int row);

}  // namespace orva::stats
