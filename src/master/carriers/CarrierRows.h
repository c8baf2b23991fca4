#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

#include "platform/forms/FormWidgets.h"

namespace orva::db {
class Database;
}

namespace orva::master {

// What a carrier grid shows: the list's eight columns, the look-up's five
// (at opening) or three (once a code is typed).
enum class CarrierColumns { List, LookUpWide, LookUpNarrow };

// One search condition at a time, each with its own order; `All` lists
// every carrier by name.
enum class CarrierSearchBy { All, Name, VatNumber, Address, Code };

struct CarrierSearch {
  CarrierColumns columns = CarrierColumns::List;
  CarrierSearchBy by = CarrierSearchBy::All;
  QVariant from;  // the typed text, or the code, from which the rows start
};

// Fills `model` with the carriers found, headed by the columns' names. The
// rows are copied, so a grid left open keeps them while the main menu
// reopens the databases. With no database the grid is empty.
void loadCarrierRows(QStandardItemModel& model, db::Database* data, const CarrierSearch& search);

// "Codice" and "Descrizione" of a grid row; nothing when there is no such
// row.
struct CarrierKey {
  int32_t code = 0;
  QString name;
};
std::optional<CarrierKey> carrierRowKey(const QStandardItemModel& model, int row);

}  // namespace orva::master
