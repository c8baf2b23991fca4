#pragma once

#include <QString>
#include <cstdint>

#include "items/pickgrids/PickedDocument.h"
#include "purchase/orders/SupplierOrderForm.h"

namespace orva::purchase {

// "Gestione Ordini a Fornitori": one supplier order, its header (the
// supplier, its reference, the delivery date expected), its lines, the
// quantity and amount totals and the commands. A new order is numbered and
// created the first time its supplier is confirmed; from then on every
// header field confirmed with Enter saves the header again. The form reads
// its boxes, calls the order's logic (SupplierOrderHeader.h,
// SupplierOrderCommands.h, the core's supplierOrderTotals) and shows what
// it answers. F3 in the lines starts a received line through the item
// search (the received-line editor `Ord01`); "Da Listino" opens the
// inventory pick grid `art07i` on the order and its supplier's list, whose
// quantities come back as lines of the order.
class ord02 : public SupplierOrderForm, public items::PickedLinesReceiver {
 public:
  explicit ord02(Context& ctx);

  QLineEdit* Text1;  // "Tel.": a free box

  // Totals ("TOTALI") besides the quantities.
  QLineEdit* imponw;  // "Imponibile"
  QLineEdit* imposw;  // "Imposta"
  QLineEdit* totalw;  // "Totale"

  QPushButton* Command9;   // "Creazione Lotti"
  QPushButton* Command10;  // "Da Listino" (Alt+L): the lines from the list's rows

  void caltot() override;
  bool creot() override;
  // Loads the supplier typed or chosen; false when it is suspended.
  bool anagr(int32_t supplier);
  void creaLotti();  // "Creazione Lotti"
  // "Da Listino": the pick grid on the order, its rows written through the
  // order's line check and writer.
  void daListino();
  // The pick grid wrote lines into the order: they show, with the totals.
  void linesPicked(const items::PickedDocument& doc) override;

  void receive(const QString& field, const QString& value) override;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  void registerLookups() override;
  bool showSupplier() override { return anagr(supplier_); }
  void enableOrderButtons(bool enabled) override;

 private:
  void buildBoxes();
  void layOut();
  void supplierConfirmed(int32_t supplier, QWidget* next);

  bool suspended_ = false;
  bool supplierRefused_ = false;  // the last save named a supplier that is not on file
};

}  // namespace orva::purchase
