#pragma once

#include <QList>

#include "platform/forms/FormWidgets.h"
#include "platform/forms/ListParts.h"

namespace orva {

class Form;

// The four search boxes of the lists of customers, suppliers, carriers and
// companies: from a name (ricw), a VAT number (pivaw), an address (indw) or
// a code (codw) on. A list derives from the block, so the boxes are its own
// members.
struct RecordSearchBoxes {
  QLineEdit* ricw = nullptr;
  QLineEdit* pivaw = nullptr;
  QLineEdit* indw = nullptr;
  QLineEdit* codw = nullptr;
};

// Makes the boxes of `list` and gives each with its caption, for
// searchBoxRow.
QList<SearchBox> makeRecordSearchBoxes(Form& list, RecordSearchBoxes& boxes);
// The boxes in the order the list shows them and Enter walks them.
QList<QLineEdit*> recordSearchOrder(const RecordSearchBoxes& boxes);

}  // namespace orva
