#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

namespace sales {

// "Gestione Vendite Clienti": the daily closing. "Calcola Totali" shows
// the day's lines of the company and year; "Confermi", after its question,
// moves the company's day sales into the closed ones and closes the form.
class ven10 : public Form {
 public:
  explicit ven10(Context& ctx);

  QGroupBox* ftot;        // "Totali"
  QLineEdit* contaw;      // "Totale importo"
  QLineEdit* timpw;       // "Totale Sconto"
  QLineEdit* totaw;       // "Totale Importo Scontato"
  QLineEdit* copiew;      // "Totale copie vendute"
  QPushButton* Command5;  // "Calcola Totali"
  QPushButton* Command4;  // "Confermi"
  QPushButton* Command3;  // "Uscita"
  QLabel* Label2;         // "Attendere prego...."

  // Shows the totals of the day's sales.
  void caltot();
  // True when the day was closed (the form then closes).
  bool chiusura();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
};

}  // namespace sales
}  // namespace orva
