#pragma once

#include <QString>
#include <cstdint>

#include "purchase/orders/SupplierOrderForm.h"

namespace orva::purchase {

// "Gestione Ordini a Fornitori" of the companies of layouts "4" and "5":
// a supplier order bought for one of the firm's customers. Beside the
// supplier its header names the customer, one of the customer's delivery
// sites and a short note; under it the lines and the ordered and confirmed
// quantities. A new order is numbered and created the first time a header
// field is confirmed with a supplier known, and rewritten at every later
// confirmation.
class vindo03 : public SupplierOrderForm {
 public:
  explicit vindo03(Context& ctx);

  QLineEdit* notecw;   // the note
  QLineEdit* codcliw;  // "Cliente": code (F3 or a double click the look-up)
  QLineEdit* descliw;  // its name
  QLineEdit* codsedw;  // "Sede": code (F3 the customer's sites)
  QLineEdit* desedew;  // its name, shown

  bool creot() override;
  bool anagr();  // supplier, customer and site into their boxes; false for a suspended supplier
  void caltot() override;
  void confermiTutto() { confermaQuantita(); }  // "Confermi Tutto"

  void receive(const QString& field, const QString& value) override;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool queryClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void registerLookups() override;
  void showHeader(const db::Recordset& header) override;
  bool showSupplier() override { return anagr(); }
  void enableOrderButtons(bool enabled) override;

 private:
  void buildBoxes();
  void layOut();
  // The supplier held, shown and saved; false when it is suspended.
  bool supplierConfirmed(QWidget* next);
  void openCustomerLookup();
};

}  // namespace orva::purchase
