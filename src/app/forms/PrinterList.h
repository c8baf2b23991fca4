#pragma once

#include "platform/forms/FormWidgets.h"

class QString;

namespace orva {

class Context;
class Form;

// The printer list of the print forms: `stampanti` refilled from the
// system's printers (refreshPrinterList), listed by device name, each bound
// to its `codice` (its place in the system's list), the printer `shown`
// shown when the list has it. The refill is `form`'s own write, through its
// door: it writes none of the form's boxes.
void fillPrinterList(Form& form, QComboBox* list, Context& ctx, const QString& shown);

}  // namespace orva
