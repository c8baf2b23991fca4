#pragma once

#include "master/pricelists/PriceListOpening.h"
#include "platform/forms/Form.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace orva {
class Context;
}

namespace orva::print {

// The supplier price-list print ("Listini Fornitori"): the rows of the list
// it is opened on (the one chosen in the supplier price lists), by code,
// description or merchandise group, all or only the van-sale ones. Printing
// closes it. Shown by name alone it is on no list, and prints the rows of
// every list.
class prt12b : public Form, public PriceListTarget {
 public:
  explicit prt12b(Context& ctx);

  void openOn(const PriceListOpening& opening) override { opening_ = opening; }
  const PriceListOpening& opening() const { return opening_; }

  QLabel* Label1;
  QLabel* Label2;         // the list that will print
  QRadioButton* Option1;  // "Per codice"
  QRadioButton* Option2;  // "Per descrizione"
  QRadioButton* gru;      // "Per gruppo merc."
  QRadioButton* gimp;     // "Per importanza": leaves the order as it was
  QRadioButton* sel1;     // "Tutti"
  QRadioButton* sel2;     // "Solo tentata vendita"
  QRadioButton* cli;      // "Clienti"
  QRadioButton* usoi;     // "Uso interno"
  QPushButton* Command2;  // print, then close
  QPushButton* Command6;  // close

  // Prints the list; true when a job was sent.
  bool stampa2();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  PriceListOpening opening_;
  bool byDescription_ = false;  // the order the last "Per codice" or "Per descrizione" left
};

}  // namespace orva::print
