#pragma once

#include "platform/forms/FormWidgets.h"

class QString;

namespace orva {

class Context;

// The printer list of the print forms: `stampanti` refilled from the
// system's printers (refreshPrinterList), listed by device name, each bound
// to its `codice` (its place in the system's list), the printer `shown`
// shown when the list has it.
void fillPrinterList(QComboBox* list, Context& ctx, const QString& shown);

// Why a print cannot go to the printer `deviceName` the system does not
// give: none was chosen (an empty name), or the one chosen is no longer
// installed.
const QString& printerRefusal(const QString& deviceName);

}  // namespace orva
