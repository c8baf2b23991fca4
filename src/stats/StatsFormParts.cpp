/*
 * Supplies the statistics forms with their frames, period boxes, year list, result grid and
 * printer question. The widgets come from the caller, and these functions arrange or fill them.
 * The year combo is filled first; a year chosen there is then turned into the two dates of the
 * period, which the user can still edit in their boxes if the form allows it.
 */
#include "stats/StatsFormParts.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "app/Context.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "print/CurrentPrinter.h"

namespace orva::stats {

QGroupBox* statsFrame(QWidget* parent, const QString& caption, QLayout* inside) {
  auto* frame = new QGroupBox(caption, parent);
  // The frame takes ownership of `inside` and becomes the parent of its widgets, so the layout
  // must not already belong to another widget.
  frame->setLayout(inside);
  return frame;
}

QGridLayout* statsPeriodGrid(QWidget* parent, QComboBox* year, QLineEdit* first, QLineEdit* last) {
  auto* period = new QGridLayout;
  period->addWidget(new QLabel(QStringLiteral("Anno"), parent), 0, 0);
  period->addWidget(year, 0, 1);
  period->addWidget(new QLabel(QStringLiteral("Dal"), parent), 1, 0);
  period->addWidget(first, 1, 1);
  period->addWidget(new QLabel(QStringLiteral("Al"), parent), 2, 0);
  period->addWidget(last, 2, 1);
  return period;
}

void fillStatsYears(QComboBox& combo, db::Database* client, int year) {
  combo.clear();
  // With no database the list holds just `year`.
  if (client) {
    for (auto rs = db::Recordset::query(*client, QStringLiteral("SELECT anno FROM anni ORDER BY anno")); !rs.eof();
         rs.moveNext())
      combo.addItem(QString::number(rs.number(QStringLiteral("anno"))));
  }
  // A year the table lacks goes at the end, out of order: 2022 and 2023 with 2021 asked for give
  // 2022, 2023, 2021.
  if (combo.findText(QString::number(year)) < 0) combo.addItem(QString::number(year));
  combo.setCurrentIndex(combo.findText(QString::number(year)));
}

void fillStatsPeriod(QLineEdit& first, QLineEdit& last, int year) {
  // A year of 0 or less leaves both boxes as they are.
  if (year <= 0) return;
  first.setText(formatDate(QDate(year, 1, 1)));
  last.setText(formatDate(QDate(year, 12, 31)));
}

GridModel* statsResultGrid(Form& form, QTableView& grid) {
  // The form owns the model, because a view does not take ownership of the one it is given.
  auto* rows = new GridModel(&form);
  grid.setModel(rows);
  setUpGrid(grid);
  rows->setNumberText(plainNumber);
  return rows;
}

bool statsPrinterConfirmed(Form& form, Context& ctx, const QString& question) {
  // Read once, so the printer named in the question is the one selected after Yes. The selection
  // is made only if none is in use and the name is in the list.
  const QString proposed = print::currentPrinterName(ctx);
  if (form.messages().ask(question.arg(proposed), {}, MsgIcon::None, MsgAnswer::Yes)) {
    // Confirming the printer the question names chooses it: the print goes
    // there without asking again.
    if (const int position = ctx.printers().printers().indexOf(proposed);
        position >= 0 && ctx.printers().current().isEmpty())
      ctx.printers().select(position);
    return true;
  }
  // The choice opens but this call does not wait for its result; false tells the caller to print
  // nothing now.
  form.forms().show(QStringLiteral("prtscr"));
  return false;
}

}  // namespace orva::stats
