#pragma once

namespace orva {

// A list of customers that the customer card keeps current: after the card
// saves a customer, the open list shows the change.
class CustomerListView {
 public:
  virtual ~CustomerListView() = default;
  virtual void refreshCustomers() = 0;
};

}  // namespace orva
