#pragma once

#include <QString>

#include "documentforms/ReturnedGoodsEntry.h"

class QTableView;

namespace orva::sales {

// "Gestione Note Credito": one customer credit note of the working year,
// under the series of its type (`numsel`, "NC"): returned goods come back
// into stock, the VAT breakdown is the credit note's own, and the
// collection is registered as money paid back. Opened on a DocumentOpening
// by the invoice entry ("Note Credito", the next number of the series) and
// by the lists' picks. Its customer, site, list, discount and payment terms
// are the form's own, read when the customer is confirmed (or from the
// stored header); every write is announced to the open forms.
// Besides the frame's boxes: "Numero", "Data" (as typed), "Cliente",
// "Sede ", "Lis."; the totals "Totale Quantità" and "Totale Sconto"; the
// line buttons and "Ricalcola Totali" under the line row, "Note" / "Art."
// switching between item and text lines. A line's quantity, description,
// price, promotion price and discount are typed in the lines grid, and
// Enter there recomputes the line. The totals shown are those the header
// holds, what the credit note was issued with.
class fat04 : public ReturnedGoodsEntry {
 public:
  explicit fat04(Context& ctx);

  QTableView* DBGrid1;

  // Enter in the lines grid: the current line rewritten from its cells,
  // then the lines and totals shown again.
  void calcola();
  // Prints the credit note through its print form as a range of one.
  void stampa() override;
  // Closes the form and shows the invoice list or the open invoice.
  void uscita() override;

  const documents::DocumentKey& noteKey() const { return key_; }

 protected:
  void openDocument(const DocumentOpening& opening) override;
  // Shows the customer `clisel`, its site and price list, and takes its terms.
  void showParty() override;
  void lookUpParty(bool byCode) override;
  // The date checked, and a number another credit note has reported (the
  // line write refuses it).
  bool headerTyped(QWidget* box) override;
  std::optional<ListedItem> readItem(db::Database& data) override;
  LineWritten writeLine(db::Database& data, const TypedLine& line) override;
  ShownTotals readTotals(db::Database& data, bool store) override;
  StoredChange deleteLine(db::Database& data, int lineNo) override;
  StoredChange deleteDocument(db::Database& data) override;
  PaidRegistration registerPaid(db::Database& data) override;
  void gridLineTyped() override { calcola(); }

 private:

  // What the customer's card gave, besides its name: the discount that
  // comes off every item line (`scocli`) and the terms the collection is
  // registered on.
  struct HeldCustomer {
    int discount = 0;
    int32_t payment = 0;
  };
  HeldCustomer customer_;
};

}  // namespace orva::sales
