#pragma once


#include "app/forms/RangePrintOpening.h"
#include "platform/forms/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orva {

class Context;

namespace print {

// "Stampa Ordini Clienti": prints customer orders of a year as documents
// (letterhead, order header, boxed rows, totals from the VAT summary's sale
// slots), one job per order, on the program's current printer. Opened by
// the order list's "Stampa Ordine" on the chosen order of the list's
// company and year; the range, the year and the copies are the boxes'.
// Numbers of the range without an order are passed over and said.
class vindo04 : public Form, public app::RangePrintTarget {
 public:
  explicit vindo04(Context& ctx);

  // The company, range and year its opener proposes, read at the load.
  void openOn(const app::RangePrintOpening& opening) override { handed_ = opening; }

  QLabel* Label1;        // "Conferma Stampa"
  QLabel* Label4;        // the company's name
  QLineEdit* ninizw;     // "Dal Numero"
  QLineEdit* Nfiniw;     // "Al Numero"
  QLineEdit* annow;      // "Anno"
  QLineEdit* copiew;     // "Copie"
  QPushButton* Command2; // " Stampa"
  QPushButton* Command6; // closes the form

  // " Stampa": the orders of the range; the numbers printed.
  QList<int32_t> stampa();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  app::RangePrintOpening handed_;
};

}  // namespace print
}  // namespace orva
