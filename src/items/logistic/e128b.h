#pragma once

#include <QList>

#include "items/barcodes/Gs1.h"
#include "platform/forms/Form.h"
#include "items/logistic/LogisticMessages.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

namespace db {
class Database;
}

namespace items {

struct PalletLabel;
struct SsccTake;

// What the logistic items list opens the card on: the code of a logistic
// item, blank for a new one (what the menu's plain opening means too).
struct LogisticCardOpening {
  QString item;
  bool operator==(const LogisticCardOpening&) const = default;
};

// The logistic item card "Gestione Articoli": the pallet data of an item
// (`ean128`), the next pallet's SSCC and the GS1 element strings of its
// content, and the pallet label. Opened from the logistic items list on the
// item it hands (LogisticCardOpening); the item look-up hands it its choice
// while `ape128` is "S". The unit and VAT code it saves are its own: the
// row's, the look-up's choice or the combos', whatever other windows leave
// in the working state.
class e128b : public Form {
 public:
  explicit e128b(Context& ctx);
  ~e128b() override;

  void openOn(const LogisticCardOpening& opening) { opening_ = opening; }

  QLineEdit* codarw;       // item code
  QLineEdit* desarw;       // description
  QComboBox* DBCombo1;     // units of measure (`unitam`)
  QComboBox* DBCombo4;     // VAT codes (`aliquote`)
  QLineEdit* imbarw;       // pieces per case
  QLineEdit* ncollixpw;    // cases on the pallet: GS1 (37)
  QLineEdit* stratiw;      // layers
  QLineEdit* Pezziw;       // total pieces
  QLineEdit* zerow;        // indicator digit of the content GTIN
  QLineEdit* ean13w;       // the trade item's EAN-13
  QLineEdit* datscaw;      // best before
  QLineEdit* Lottow;       // batch
  QLineEdit* estew;        // SSCC extension digit
  QLineEdit* numerow;      // SSCC serial: the next one, or the one printed last
  QLineEdit* prefixw;      // the company's GS1 prefix
  QLineEdit* ssccw;        // "00" and the 18-digit SSCC
  QLineEdit* ssccww;       // "(00)" and the SSCC, not shown
  QLineEdit* ean128w;      // the content's element strings
  QLineEdit* ean128ww;     // the same with the identifiers in parentheses, not shown
  QLabel* picBarCode;      // the content symbol, as printed
  QLabel* picbarcode2;     // the SSCC symbol
  QPushButton* Command2;   // save
  QPushButton* Command5;   // "Stampa"
  QPushButton* Command6;   // "Elimina"
  QPushButton* Cmdann;     // leave

  // Checks and saves the card; true when saved (the card then closes and
  // the logistic items list is shown).
  bool creo();
  // The unit and VAT code of the item the look-up handed: the card's from
  // now on, shown in the combos.
  void takeItemCodes(const QString& unit, const QString& vat);
  // Shows the descriptions of the card's unit and VAT code.
  void ivaUM();
  // The unit and VAT code the card holds (empty: none chosen).
  const QString& unit() const { return unit_; }
  const QString& vat() const { return vat_; }
  // Blanks the description and the item lists' filter `tipsel`.
  void azzera();
  // Prints the pallet label: asks whether the print is definitive; on Yes
  // takes a new serial and prints. True when a label was printed.
  bool stampa();
  // Deletes the logistic item the card was opened on, after asking.
  void elimina();
  // Leaves the card (asking first for a new item).
  void esci();

  // The content's element strings as the card holds them now.
  const QList<Gs1Element>& contentElements() const { return elements_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  SsccTake takeSerial(db::Database& db, const QString& prefix);
  PalletLabel labelFromBoxes(db::Database& db, const Sscc& sscc);
  void loadCombos();
  void makeBoxes();
  void makeButtons();
  void arrangeBoxes();
  void connectKeys();
  void showNextSerial();
  void rebuildSscc();
  void rebuildContent();
  void computePieces();
  void openItemLookUp();
  Context& ctx_;
  LogisticCardOpening opening_;
  QString series_;
  QString unit_;
  QString vat_;
  QList<Gs1Element> elements_;
};

}  // namespace items
}  // namespace orva
