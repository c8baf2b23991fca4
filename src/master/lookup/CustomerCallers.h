#pragma once

#include <QList>
#include <QString>

namespace orva {

// The forms served by the customer look-up and by the delivery-site look-up,
// with the fields each one receives: the contract between the look-ups and
// the document, selection and print forms of the rest of the program. A form
// built later plugs in by having these fields (text boxes of these names, or
// a LookupCaller) and by registering its entry when it loads; nothing here
// changes.

// What a caller's field takes from the chosen customer.
enum class CustomerValue {
  Code,       // the customer code, as digits
  Name,       // the whole name
  PriceList,  // the customer's price-list code
  Address,
  PostCode,
  Town,
  Province,
};

struct CallerField {
  CustomerValue value;
  QString field;
};

struct CustomerLookupCaller {
  int entry = 0;              // its `chiama` entry, or kOrderLineFlag for `chiamaord`
  QString form;
  QList<CallerField> fields;  // filled in this order
  bool site = false;          // after a site choice: `desedew` the site name, `codsedw` its number
  bool listName = false;      // `deslisw`: the description of the customer's price list
};

// In the order the hand-off serves them: every caller whose mark holds is
// served, one after the other.
const QList<CustomerLookupCaller>& customerLookupCallers();

struct SiteLookupCaller {
  int entry = 0;              // its `chiama` entry, or kOrderLineFlag
  QString form;
  bool address = false;       // `indsedw`: the site's address
  bool listName = false;      // `deslisw`: the description of the customer's price list
};

// The delivery-site look-up's callers: each receives `desedew` (site name),
// `codsedw` (site number) and what its flags add.
const QList<SiteLookupCaller>& siteLookupCallers();

}  // namespace orva
