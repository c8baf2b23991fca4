/*
 * Shows a month of due dates as a grid of read-only boxes and turns a click on a red day into a
 * date range in the working state. Loading the form and choosing from either list both lead to
 * contro, which reads the month into shown_, writes the day numbers and repaints the cells. A
 * click goes through the event filter to cellClicked and then vado, which looks the cell up in
 * shown_, so shown_ and the grid must always change together.
 */
#include "exchange/agenda/DueDateAgendaForm.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <functional>

#include "app/Context.h"
#include "platform/db/Recordset.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/format/ItalianDate.h"

namespace orva::exchange {

namespace {

// A click on a day cell, told to the agenda (the cells are read-only boxes
// that take no focus).
class AgendaCellClicks : public QObject {
 public:
  AgendaCellClicks(QObject* parent, std::function<void(int)> clicked) : QObject(parent), clicked_(std::move(clicked)) {}
  void watch(QLineEdit* cell, int k) {
    // The index travels on the widget itself, which lets one filter object serve all the day
    // cells.
    cell->setProperty("agendaCell", k);
    cell->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      clicked_(watched->property("agendaCell").toInt());
      // Consumes the left press, so the line edit never handles it; other events pass through.
      return true;
    }
    return false;
  }

 private:
  std::function<void(int)> clicked_;
};

const QColor kAgendaBackground(255, 255, 192);
const QColor kAgendaWeekdayBack(128, 128, 255);
const QColor kAgendaMarked(255, 0, 0);

}  // namespace

DueDateAgendaForm::DueDateAgendaForm(Context& ctx, const QString& name, DueDateParty party)
    : Form(ctx, name), ctx_(ctx), party_(party) {
  setWindowTitle(party == DueDateParty::Supplier ? QStringLiteral("Agenda Scadenza Fornitori")
                                                 : QStringLiteral("Agenda Scadenza Clienti"));
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  setAutoFillBackground(true);
  QPalette back = palette();
  back.setColor(QPalette::Window, kAgendaBackground);
  setPalette(back);

  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  DBCombo1->setMinimumWidth(105);
  DBCombo2->setMinimumWidth(57);

  QGridLayout* grid = buildMonthGrid();

  auto* lists = new QHBoxLayout;
  lists->addStretch(1);
  lists->addWidget(DBCombo1);
  lists->addWidget(DBCombo2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addLayout(grid);

  // activated fires only on a choice by the user, so the setCurrentIndex calls in contro do not
  // come back here and load the month again.
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) {
    const int m = DBCombo1->itemData(row).toInt();
    if (m >= 1 && m <= 12 && shown_.year != 0) contro(m, shown_.year);
  });
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) {
    const int y = DBCombo2->itemData(row).toInt();
    if (y > 0 && shown_.month != 0) contro(shown_.month, y);
  });
}

// The weekday headings over the 42 places of a month: the day cells
// g01..g37, that a click chooses, then the spare boxes.
QGridLayout* DueDateAgendaForm::buildMonthGrid() {
  auto* grid = new QGridLayout;
  grid->setSpacing(1);
  static const char16_t* const kWeekdays[] = {u"Lunedì", u"Martedì", u"Mercoledì", u"Giovedì",
                                              u"Venerdì", u"Sabato", u"Domenica"};
  for (int c = 0; c < 7; ++c) {
    QLabel* l = make<QLabel>(QStringLiteral("Label%1").arg(c + 1));
    l->setText(QString::fromUtf16(kWeekdays[c]));
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, kAgendaWeekdayBack);
    l->setPalette(p);
    l->setMinimumSize(57, 25);
    weekdays[c] = l;
    grid->addWidget(l, 0, c);
  }
  auto* clicks = new AgendaCellClicks(this, [this](int k) { cellClicked(k); });
  // Place 8 goes to row 2, column 0, below the headings in row 0. Place 38 is the first spare: it
  // is named Text3 and lands in row 6, column 2.
  for (int place = 1; place <= 42; ++place) {
    const QString cellName =
        place <= kAgendaCells ? QStringLiteral("g%1").arg(place, 2, 10, QLatin1Char('0')) : QStringLiteral("Text%1").arg(place - 35);
    auto* cell = make<QLineEdit>(cellName);
    cell->setReadOnly(true);
    cell->setFocusPolicy(Qt::NoFocus);
    cell->setAlignment(Qt::AlignCenter);
    cell->setMinimumSize(57, 41);
    grid->addWidget(cell, 1 + (place - 1) / 7, (place - 1) % 7);
    if (place <= kAgendaCells) {
      cells[place] = cell;
      clicks->watch(cell, place);
    } else {
      spare.append(cell);
    }
  }
  return grid;
}

void DueDateAgendaForm::onLoad() {
  // Emptied first, so that loading again does not list the months and years twice.
  DBCombo1->clear();
  DBCombo2->clear();
  if (db::Database* data = ctx_.dataDb()) {
    for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT mese, desmese FROM mesi ORDER BY mese"));
         !rs.eof(); rs.moveNext())
      DBCombo1->addItem(rs.text(QStringLiteral("desmese")).trimmed(), int(rs.number(QStringLiteral("mese"))));
    for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT anno FROM anni ORDER BY anno")); !rs.eof();
         rs.moveNext()) {
      const int y = int(rs.number(QStringLiteral("anno")));
      DBCombo2->addItem(QString::number(y), y);
    }
  }
  const WorkingState& ws = ctx_.ws();
  QDate show = ctx_.clock().today();
  // A day chosen earlier reopens the agenda on the month held in datcal; otherwise it opens on
  // today's month.
  if (ws.calsel == "1" && ws.datcal != 0) show = dateOfDayNumber(ws.datcal);
  contro(show.month(), show.year());
}

void DueDateAgendaForm::contro(int m, int y) {
  // findData gives -1 for a month or year missing from the lists: the box then shows no selection,
  // but the month is still loaded.
  DBCombo1->setCurrentIndex(DBCombo1->findData(m));
  DBCombo2->setCurrentIndex(DBCombo2->findData(y));
  // Set before the database is asked for, so without one the grid goes blank while month and year
  // stay known to the list handlers.
  shown_ = AgendaMonth::without(m, y);
  WorkingState& ws = ctx_.ws();
  if (db::Database* data = ctx_.dataDb()) {
    shown_ = agendaMonth(*data, y, m);
    markUnpaidDueDates(*data, ws.codsoc, party_, shown_);
  }
  for (int k = 1; k <= kAgendaCells; ++k)
    cells[k]->setText(shown_.day[k] != 0 ? QString::number(shown_.day[k]) : QString());
  // Showing a month makes its first and last day the working range; vado later replaces it with a
  // single day.
  ws.datini = dayNumber(shown_.first);
  ws.datfin = dayNumber(shown_.last);
  // Clears the red left by the previous month, so it has to come before the new marks are painted.
  chiaro();
  for (int k = 1; k <= kAgendaCells; ++k)
    if (shown_.marked[k].isValid()) paintBox(cells[k], kAgendaMarked);
}

void DueDateAgendaForm::chiaro() {
  // A default-constructed palette is the application's, so the colours set on this form play no
  // part.
  const QColor window = QPalette().color(QPalette::Base);
  for (int k = 1; k <= kAgendaCells; ++k) paintBox(cells[k], window);
}

void DueDateAgendaForm::cellClicked(int k) {
  ncel = k;
  vado();
}

void DueDateAgendaForm::vado() {
  if (ncel < 1 || ncel > kAgendaCells) return;
  WorkingState& ws = ctx_.ws();
  const int32_t chosen = dayNumber(shown_.marked[ncel]);
  ws.datini = chosen;
  ws.datfin = chosen;
  const int first = shown_.firstMarkedCell();
  // Keeps the first marked day, not the chosen one, since it only has to lead back to this month.
  // With the 10th and 20th marked and the 20th clicked, the range is the 20th and datcal the 10th.
  ws.datcal = first != 0 ? dayNumber(shown_.marked[first]) : 0;
  // With no due date in the cell the agenda stays open and calsel keeps its value.
  if (chosen == 0) return;
  ws.calsel = "1";
  close();
}

calend::calend(Context& ctx) : DueDateAgendaForm(ctx, QStringLiteral("calend"), DueDateParty::Supplier) {}
calendc::calendc(Context& ctx) : DueDateAgendaForm(ctx, QStringLiteral("calendc"), DueDateParty::Customer) {}

}  // namespace orva::exchange
