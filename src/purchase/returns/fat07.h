#pragma once

#include <QString>

#include "documentforms/MadeHeader.h"
#include "documentforms/ReturnedGoodsEntry.h"
#include "items/pickgrids/PickedDocument.h"

class QGroupBox;
class QRadioButton;
class QTableView;

namespace orva::purchase {

// "Gestione Documenti": one return of goods to a supplier (`reste`/`resmo`),
// opened by the returns front `fat05` on the next number of the year typed
// there or by the return list `fat06` on the row chosen. Besides the frame's
// boxes: the type, the supplier and its price list; the header is stored
// with the date, the supplier and the site typed, and then keeps its
// number. The line row adds the discount; a line chosen in the grid comes
// back into the row with its state ("Vendita", "Omaggio", "S.Merce")
// chosen in `Frame1`, and Command11 confirms it. A barcode typed with no
// item code or quantity brings in its item, as the code typed would;
// otherwise Enter there confirms the line. "Note" makes the next
// line a text line. The totals shown are those of the lines.
//
// "Da Ean" (Alt+E) opens the barcode pick grid `art11` on the return, stored
// first when it is new: the piece it adds shows in the grid with the
// totals, and the focus comes back to the item code.
class fat07 : public ReturnedGoodsEntry, public items::PickedLinesReceiver {
 public:
  explicit fat07(Context& ctx);

  QLineEdit* tipdocw;  // "Tipo documento"
  QLineEdit* codforw;  // "Fornitore"
  QLineEdit* desforw;  // "Ragione Sociale"
  QLineEdit* indisew;  // the site's address, never filled
  QLineEdit* scow;     // "Scon."
  QTableView* flex1;
  QPushButton* Command11;
  QGroupBox* Frame1;
  QRadioButton* Option1;  // "Vendita"
  QRadioButton* Option2;  // "Omaggio"
  QRadioButton* Option3;  // "S.Merce"
  QPushButton* Command12;  // "Da Ean": the barcode pick grid on this return

  // The header written from the boxes; false after a refusal (shown).
  bool creot();
  // The transport dialog when the type asks for one, else the print form.
  void stampa() override;
  void uscita() override;
  // "Da Ean": the return's supplier's barcodes of its price list, one
  // chosen a piece returned.
  void daEan();
  // The pick grid wrote into the return: the focus back in the item code.
  void linesPicked(const items::PickedDocument& doc) override;

  const documents::DocumentKey& returnKey() const { return key_; }

 protected:
  void openDocument(const DocumentOpening& opening) override;
  // The return's supplier into the boxes, its agent and price list.
  void showParty() override;
  // A suspended supplier.
  bool refusesParty(int32_t code) override;
  void lookUpParty(bool byCode) override;
  bool headerTyped(QWidget*) override { return creot(); }
  // Enter in "Codice Ean" with no item code and no quantity: the barcode
  // names the item, and the line is filled as that item's code typed
  // fills it.
  bool enterPressed(QWidget* field) override;
  std::optional<ListedItem> readItem(db::Database& data) override;
  LineWritten writeLine(db::Database& data, const TypedLine& line) override;
  ShownTotals readTotals(db::Database& data, bool store) override;
  StoredChange deleteLine(db::Database& data, int lineNo) override;
  StoredChange deleteDocument(db::Database& data) override;
  PaidRegistration registerPaid(db::Database& data) override;
  void letGoOfDocument() override;
  void lineCleared() override;
  void lineTakenBackFrom(int row) override;
  void totalsShown() override;
  bool f12Pressed(QWidget* field) override;
  // However the return is left, a new one left without a line gives back
  // its header and number.
  bool queryClose() override;
  // The item look-up's choice; the price it hands is the sale list's, and
  // the return prices the item from its supplier's own list, as typed.
  void receive(const QString& field, const QString& value) override;

 private:
  void showState(const QString& state);

  QString state_ = QStringLiteral("V");  // `bflagatt`
  int32_t agent_ = 0;                    // the supplier's agent, stored with the header (`agesel`'s role)
  bool sendsNoteFirst_ = false;          // the type's print goes through the delivery-note dialog (`stafatt` "SI")
  MadeHeader made_;                      // the header this form made for a new return
};

}  // namespace orva::purchase
