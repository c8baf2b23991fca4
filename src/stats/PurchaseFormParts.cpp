/*
 * Lays out the boxes of the purchase forms, wires their list searches and opens the item card of a
 * row. The layout functions create only captions and frames around line edits the caller has made,
 * and a returned grid still has to be placed in the form. A search replaces the caller's query
 * first and reloads second, because the reload reads that query.
 */
#include "stats/PurchaseFormParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QLayout>

#include "app/Context.h"
#include "documents/ListConditions.h"
#include "items/card/art20.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/QueryGrid.h"
#include "stats/StatsFormParts.h"

namespace orva::stats {

void searchAsTyped(QLineEdit* description, QLineEdit* code, documents::ListQuery& query,
                   documents::ListQuery (*byDescription)(const QString&),
                   documents::ListQuery (*byCode)(const QString&), const std::function<void()>& reload) {
  // The boxes belong to the list, so their searches end with it.
  const auto search = [&query, reload](QLineEdit* box, documents::ListQuery (*by)(const QString&)) {
    // `query` is held by reference and must outlive both boxes, while `reload` is copied.
    // textEdited fires for the user's typing only, so setText on a box starts no search.
    QObject::connect(box, &QLineEdit::textEdited, box, [&query, reload, by](const QString& text) {
      // The whole query is replaced, so the two searches never combine: typing a code drops the
      // description search.
      query = by(searchFromText(text));
      reload();
    });
  };
  search(description, byDescription);
  search(code, byCode);
}

QGridLayout* itemRangeLayout(QWidget* parent, QLineEdit* first, QLineEdit* firstName, QLineEdit* last,
                             QLineEdit* lastName) {
  auto* items = new QGridLayout;
  items->addWidget(new QLabel(QStringLiteral("Dall'Articolo"), parent), 0, 0);
  items->addWidget(new QLabel(QStringLiteral("Descrizione"), parent), 0, 1);
  items->addWidget(first, 1, 0);
  items->addWidget(firstName, 1, 1);
  items->addWidget(new QLabel(QStringLiteral("All'Articolo"), parent), 2, 0);
  items->addWidget(new QLabel(QStringLiteral("Descrizione"), parent), 2, 1);
  items->addWidget(last, 3, 0);
  items->addWidget(lastName, 3, 1);
  return items;
}

QGridLayout* captionedBoxes(QWidget* parent, const QList<std::pair<QString, QLineEdit*>>& boxes) {
  auto* grid = new QGridLayout;
  // Captions go in row 0 and boxes in row 1, so the third pair stands in column 2.
  for (int k = 0; k < boxes.size(); ++k) {
    grid->addWidget(new QLabel(boxes.at(k).first, parent), 0, k);
    grid->addWidget(boxes.at(k).second, 1, k);
  }
  return grid;
}

void addTotalFrames(QWidget* parent, QHBoxLayout* row, const QList<std::pair<QString, QLineEdit*>>& boxes) {
  for (const auto& [caption, box] : boxes) {
    box->setAlignment(Qt::AlignRight);
    auto* inside = new QHBoxLayout;
    inside->addWidget(box);
    row->addWidget(statsFrame(parent, caption, inside));
  }
}

void openItemOfRow(Context& ctx, const GridModel& rows, int row) {
  const QString code = rows.value(row, 0).toString();
  // Trimming serves this test only; the card receives the code as the row holds it.
  if (code.trimmed().isEmpty()) return;
  if (ctx.forms().has(QStringLiteral("art20"))) ctx.forms().show<art20>(QStringLiteral("art20"), ItemCardOpening{code});
}

}  // namespace orva::stats
