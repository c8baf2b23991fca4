#pragma once

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace orva::master {

// True when the grid's rows can no longer be read: the main menu's load
// closed the database the grid was filled from (or it was never filled).
// A list that stays open across such a reload fills itself again when the
// user comes back to it.
inline bool gridLostItsDatabase(const QSqlQueryModel& model) {
  const QSqlDriver* driver = model.query().driver();
  return !driver || !driver->isOpen();
}

}  // namespace orva::master
