#pragma once

#include "items/barcodes/BarcodeRecord.h"
#include "items/labels/BarcodeLabels.h"
#include "platform/forms/Form.h"
#include "items/barcodes/BarcodeMessages.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RecordChange.h"
#include "platform/types/FixedText.h"

namespace orva {

class Context;

class InPlaceGridView;
class InPlaceTableModel;

namespace items {

// What the barcode form is opened on: the item, its description and the
// supplier name the new codes take, and the supplier's own code of the item.
struct BarcodeOpening {
  FixedText<15> item;
  FixedText<35> description;
  FixedText<45> supplier;
  FixedText<10> supplierItem;
  bool operator==(const BarcodeOpening&) const = default;
};

// The barcode form "Gestione Barcode": the EAN codes of the item it is opened on
// with their counters; adds a typed code after the EAN-13 check (which
// proposes the corrected code), proposes a code built from the item code,
// deletes a code that never moved, blocks a code, keeps the item's label
// composition and prints the barcode labels.
class ean01 : public Form, public ChangeListener {
 public:
  explicit ean01(Context& ctx);

  // The item, handed before the form's load. A form opened without one
  // (a price list's row by name) takes the item left in `artsel`,
  // `dartlis`, `dforsel` and `afosel`.
  void openOn(const BarcodeOpening& opening) {
    opening_ = opening;
    handed_ = true;
  }
  const BarcodeOpening& opening() const { return opening_; }

  QLineEdit* codarw;       // item code, locked
  QLineEdit* desarw;       // item description, locked
  QLineEdit* Eanw;         // the code to add, block or propose
  QComboBox* DBCombo2;     // suppliers
  QLineEdit* desforw;      // supplier name to write
  QComboBox* DBCombo1;     // colours and models
  QLineEdit* tagliaw;      // variant
  QLineEdit* pesow;        // weight for the traceability label
  InPlaceGridView* DBGrid1;
  QGroupBox* Frame1;       // "Dati Etichetta"
  QLineEdit* riga1w;
  QLineEdit* riga2w;
  QLineEdit* riga3w;
  QLineEdit* riga4w;
  QLineEdit* riga5w;
  QLineEdit* Riga6w;
  QLineEdit* Lottow;
  QLineEdit* datacow;      // packing date, locked: today
  QLineEdit* datascaw;     // expiry date
  QLineEdit* naggw;        // days from today to the expiry date
  QPushButton* Command1;   // close
  QPushButton* Command2;   // add the code
  QPushButton* Command3;   // "Elimina"
  QPushButton* Command4;   // "Etichette Grandi"
  QPushButton* Command5;   // "Crea Ean"
  QPushButton* Command6;   // "Blocca/Sblocca"
  QPushButton* Command7;   // "Etich.piccole"
  QPushButton* Command8;   // save the label composition
  QPushButton* Command9;   // hide it
  QPushButton* Command10;  // "Dati etichetta"

  // The EAN-13 check of `Eanw`; the code with the right check digit stays
  // in hand (`eansel`) for the forms that follow.
  EanCheck ctrean();
  // The grid's columns.
  void vedo();
  // The labels of the barcode `code`, `count` of them: large, traceability
  // (from the typed lines, lot and dates) and small.
  LabelPrintOutcome stampa(const QString& code, int count);
  LabelPrintOutcome stampa_TN(const QString& code, int count);
  LabelPrintOutcome sta_picc(const QString& code, int count);

  void aggiungi();           // Command2
  void elimina();            // Command3
  void creaEan();            // Command5
  void blocca();             // Command6
  void salvaComposizione();  // Command8
  void etichetteGrandi();    // Command4
  void etichettePiccole();   // Command7
  // A row of the grid became the current one.
  void rowChosen(int row);
  // The counters a line moved on the item, or barcodes written by another
  // window or a run: the grid reads the item's codes again.
  void recordChanged(const RecordChange& change) override;
  InPlaceTableModel* codes() const { return codes_; }

  static const QString kTipEan;

 protected:
  void onLoad() override;
  bool queryClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class LabelKind { Large, Small };
  void makeBoxes();
  void makeButtons();
  void arrangeBoxes();
  void connectKeys();
  void labelRun(LabelKind kind);
  void reloadCodes();
  void clearEntry();
  // The boxes "Aggiungi" writes, and those of the label "Salva" writes.
  QList<QWidget*> entryBoxes() const;
  QList<QWidget*> labelBoxes() const;
  void loadLists();
  QString selectedSupplier() const;
  Context& ctx_;
  InPlaceTableModel* codes_;
  BarcodeOpening opening_;
  bool handed_ = false;
  // The price list the barcodes added are filed under: the working list
  // as the form opened.
  QString list_;
  // The barcode of the grid's row chosen last, which "Elimina" deletes.
  QString chosen_;
};

}  // namespace items
}  // namespace orva
