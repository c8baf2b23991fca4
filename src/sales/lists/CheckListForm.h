#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

#include "documentforms/DocumentListForm.h"
#include "sales/lists/WorkTableRuns.h"

namespace orva::print {
struct DocumentLayout;
}

namespace orva::sales {

// What a check list is opened on by the selection whose run it lists: the
// period the run checked (a bound not given is an invalid date) and the
// name of the route chosen (none: every route), for its title and printout.
struct CheckListOpening {
  QDate from;
  QDate to;
  QString route;
  bool operator==(const CheckListOpening&) const = default;
};

// The list of a document check ("Controllo Documenti"): every row the check
// left in `stati02`, by number, with the totals of taxable amount, VAT and
// total on request. A pick opens the document in the entry form of its own
// kind, year and series. Closing it shows the check's selection form again.
// `fil03a` and `fil03` are this list; `fil03` adds the batch reprint.
class CheckListForm : public DocumentGridForm {
 public:
  CheckListForm(Context& ctx, const QString& name, const QString& selectionForm, const print::DocumentLayout& listing);

  QPushButton* Command5;  // "Calcola Totali"
  QPushButton* Command2;  // "Stampa Elenco"
  QPushButton* Command3;  // "Uscita"
  QPushButton* Command4;  // "Gestione ": no action
  QLineEdit* timpw;       // " Imponibile"
  QLineEdit* tivaw;       // " Iva"
  QLineEdit* totaw;       // " Totale"
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;

  // "Calcola Totali": the sums of the list's amounts, shown.
  void caltot();
  void openOn(const CheckListOpening& opening) { opening_ = opening; }

  // "Stampa Elenco": the list in its printout on the current printer, with
  // the period and route of the run it lists and the sums.
  void stampaElenco();
  // The grid's column widths.
  void vedo();
  // Opens the document of the grid's row `row`.
  void openRow(int row) override;

 protected:
  void onLoad() override;
  // The row of buttons, for a list that adds its own.
  QLayout* buttonRow() const { return buttons_; }
  const CheckListOpening& opening() const { return opening_; }

 private:
  CheckListOpening opening_;
  const print::DocumentLayout& listing_;
  QLayout* buttons_ = nullptr;
};

// The figures of a check list's printout: the sums of its amounts
// (listSums) and the name of the route chosen (`giro`).
QVariantMap checkListSums(const CheckTotals& totals, const QString& route);

// The check list of the document check (`FIL05`).
class fil03a : public CheckListForm {
 public:
  explicit fil03a(Context& ctx);
};

}  // namespace orva::sales
