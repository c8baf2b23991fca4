#pragma once

#include <QList>
#include <cstdint>

#include "documents/DocumentTables.h"
#include "platform/forms/Form.h"

class QLabel;
class QPushButton;

namespace orva {

class Context;

namespace print {

// "Stampe", "Confermi Stampa Bolla": prints one customer order as a
// delivery note on the program's current printer ("OK"), then closes; the
// close button closes without printing. The order is the one its opener
// hands it (the order list's "Stampa Bolla": the chosen order); an order
// that is not there, has no lines or whose customer is gone is not printed
// and said.
class prt08 : public Form {
 public:
  explicit prt08(Context& ctx);

  // The order to print, read at the load.
  void openOn(const documents::DocumentKey& order) { handed_ = order; }

  QLabel* Label1;         // "Confermi Stampa Bolla"
  QPushButton* Command2;  // "OK"
  QPushButton* Command6;  // closes the form

  // "OK": the order to the printer; the numbers printed.
  QList<int32_t> stampa();
  // The order the form prints.
  const documents::DocumentKey& order() const { return key_; }

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  documents::DocumentKey handed_;
  documents::DocumentKey key_;
};

}  // namespace print
}  // namespace orva
