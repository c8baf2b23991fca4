#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/types/Currency.h"

namespace orva {

class Context;

// What the card of a list row is opened on: the item, the list and the
// table of rows the opener shows, and the item's finished cost, on which the
// card's promotion margin is taken. The card knows the sale lists' rows
// only; an empty table is taken as theirs.
struct ListRowCardOpening {
  QString item;
  QString list;
  QString table;
  Currency cost;
  bool operator==(const ListRowCardOpening&) const = default;
};

// "Gestione Listini": the card of one item's row in one sale list: the item
// data copied into the row, cost, markup, sale price and margin, the
// promotion and its margin. Saves the row, deletes it, opens the item's
// barcodes. Whoever opens it hands it the item and the list; a list
// without the item shows a message and the card closes. The unit, VAT code,
// flag and supplier it saves or hands on are its row's, or what its combos
// chose, whatever other windows leave in the working state.
class art13 : public Form {
 public:
  explicit art13(Context& ctx);

  void openOn(const ListRowCardOpening& opening) { opening_ = opening; }

  QLineEdit* codarw;      // "Codice"
  QLineEdit* desarw;      // "Descrizione Articolo"
  QLineEdit* codlisw;     // "Listino"
  QLineEdit* deslisw;     // " Descrizione"
  QComboBox* DBCombo1;    // "U.M.Acquisto"
  QComboBox* DBCombo5;    // "U.M.Vendita"
  QComboBox* DBCombo2;    // "Gruppo Merceologico"
  QLineEdit* imbarw;      // "Imballo"
  QLineEdit* Annocw;      // "Anno"
  QComboBox* DBCombo3;    // "Fornitore"
  QComboBox* DBCombo4;    // "Aliquota Iva"
  QGroupBox* Frame1;      // "Prezzo di Vendita"
  QLineEdit* cosfinw;     // "Costo fin."
  QLineEdit* ricw;        // "Ricar."
  QLineEdit* prezzow;     // "Prezzo Ven."
  QLineEdit* datvalw;     // "Data Validità"
  QLineEdit* margw;       // "Marg."
  QGroupBox* Frame2;      // "Promozione"
  QLineEdit* scoprow;     // "Sconto"
  QLineEdit* preprow;     // "Prezzo Prom."
  QLineEdit* margpw;      // "Marg."
  QLineEdit* datpriw;     // "Valido dal"
  QLineEdit* datprfw;     // " Al"
  QPushButton* Command2;  // save
  QPushButton* Command1;  // "Codici a barre"
  QPushButton* Command5;  // "Ricalcola Prezzi/Costi"
  QPushButton* Command6;  // "Elimina"
  QPushButton* Cmdann;    // close

  // The sale price, margin, promotion price and promotion margin again.
  void calcola();
  // The editable boxes and combos back to white.
  void chiaro() override;
  // Empties the description and the combos' texts; no item kind chosen.
  void azzera();
  // Save: true when the row was written (the card has closed).
  bool salva();
  // Delete, after asking.
  void elimina();
  // The item's barcodes.
  void barcode();

  // The choices of the combos, as a click on one of their rows makes them.
  void unitChosen(int row);
  void groupChosen(int row);
  void supplierChosen(int row);
  void vatChosen(int row);

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool load();
  void makeBoxes();
  void arrangeBoxes();
  void connectKeys();
  // The boxes and combos that are grey until the first click, white after.
  QList<QWidget*> paintedBoxes() const;

  Context& ctx_;
  ListRowCardOpening opening_;
  QString list_;
  QString item_;
  QString unit_;
  QString vat_;
  QString flag_;
  QString supplier_;
  QString supplierCode_;
};

}  // namespace orva
