#include "app/company/num02.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/forms/InPlaceGrid.h"
#include "app/company/SeriesGrid.h"
#include "app/company/CalendarYears.h"
#include "app/company/YearCounters.h"
#include "platform/db/Database.h"

namespace orva {

num02::num02(Context& ctx) : GridForm(ctx, QStringLiteral("num02"), QStringLiteral(" Crea Numeratori")) {
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  Label3->setText(QStringLiteral("I numeratori per il nuovo anno sono stati creati..."));
  Label3->setAlignment(Qt::AlignCenter);
  Label3->hide();
  layout_->insertWidget(layout_->indexOf(DBGrid1) + 1, Label3, 1);

  // Command1 runs the creation here instead of closing.
  disconnect(Command1, &QPushButton::clicked, this, nullptr);
  Command1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  Command1->setToolTip(QStringLiteral("Crea i numeratori dell'anno di lavoro"));
  connect(Command1, &QPushButton::clicked, this, [this] { creaNumeratori(); });
}

void num02::onLoad() {
  Data2 = bindGrid(QStringLiteral("numtipo"));
  if (!Data2) return;
  Data2->setObjectName(QStringLiteral("Data2"));
  app::showSeries(*Data2);
  vedo();
}

void num02::vedo() { app::layOutSeries(*DBGrid1); }

void num02::creaNumeratori() {
  if (!Data2) return;
  // A series just typed is written first, so it gets its counter too.
  if (!DBGrid1->finishEditing()) return;
  db::Database* data = ctx_.dataDb();
  if (!data) {
    messages().critical(kMsgCountersNotCreated);
    return;
  }
  WorkingState& ws = ctx_.ws();
  if (ws.annolav == 0) ws.annolav = ctx_.clock().today().year();
  if (data->scalar(QStringLiteral("SELECT COUNT(*) FROM numtipo WHERE tipo <> ''")).toInt() == 0) {
    messages().info(kMsgNoSeries);
    return;
  }
  // Opening the year also gives the archive the year's calendar, which the
  // due-date agendas read; both or neither. The door outlives the
  // transaction, so it sees its commit.
  const WriteDoor door(*this, {});
  db::Transaction tx(*data);
  if (!app::createYearCounters(*data, ws.codsoc, ws.annolav) || !app::fillCalendarYears(*data, {ws.annolav}) ||
      !tx.commit()) {
    door.failed(WriteAction::Save, data, kMsgCountersNotCreated);
    return;
  }
  DBGrid1->hide();
  Label3->show();
}

}  // namespace orva
