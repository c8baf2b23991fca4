#pragma once

#include <optional>

#include "documentforms/DocumentListForm.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RecordChange.h"
#include "print/CounterSaleDocument.h"
#include "sales/counter/CounterSale.h"
#include "sales/counter/CounterSaleLists.h"

namespace orva {

class Context;
class FormRegistry;

namespace sales {

// The list's rows as its printout takes them, in the list's order: each
// row's fields, and its amounts as the list's totals count them (by line:
// price and discounted price times the quantity; by sale: the net total,
// gross the net plus the discount).
QList<print::ListedCounterRow> listedCounterRows(db::Database& data, const CounterListFilter& filter, bool byLine,
                                                 bool byDescription);

// The counter-sale lists on the document-list frame: the bounds their
// selection handed them, "Gestione " (and a double click) opening the
// chosen sale in `ven07`, the totals by payment kind with the discount and
// the total, the list's print; closing shows `ven08` again. A sale of the
// tables it lists written anywhere is listed afresh at once.
class CounterListForm : public DocumentListForm, public ChangeListener {
 public:
  // The sales to list, handed by the selection; the list reads them at its
  // load (an open list keeps what it lists). A list built without them
  // lists nothing: whoever shows it hands it its sales (showCounterList).
  void openOn(const CounterListFilter& filter) { opening_ = filter; }

  QGroupBox* ftot;   // "Totali"
  QLineEdit* contaw; // "Contanti"
  QLineEdit* assew;  // "Assegni"
  QLineEdit* bancow; // "Bancomat"
  QLineEdit* cartaw; // "C.Credito"

  void openRow(int row) override;
  // Shows the list's totals by kind of payment.
  void caltot() override;
  void refresh() override;
  void recordChanged(const RecordChange& change) override;
  // "Stampa Elenco": the listed rows on the current printer, with their
  // gross, discount and net amounts and the sums of them.
  void stampaElenco();

  const CounterListFilter& filter() const { return filter_; }

 protected:
  CounterListForm(Context& ctx, const QString& name, bool byLine);
  void onLoad() override;
  // The grid's column holding the sale number.
  QString numberColumn() const { return QStringLiteral("Numero"); }

  CounterListFilter filter_;
  // The list by line sorts by description (`ven01a`'s heading click).
  bool byDescription_ = false;

 private:
  bool byLine_;
  std::optional<CounterListFilter> opening_;
};

// "Gestione Vendite Clienti": one row per sale.
class ven01 : public CounterListForm {
 public:
  explicit ven01(Context& ctx);
  // The grid's column widths.
  void vedo() override;
};

// The same per sold line; a click on the description heading sorts by it.
class ven01a : public CounterListForm {
 public:
  explicit ven01a(Context& ctx);
  // The grid's column widths.
  void vedo() override;
  // Lists the sales again sorted by description.
  void sort4();
};

// Every sale of the tables and year of `sale`, of its company.
CounterListFilter counterListOfSale(const CounterSale& sale);
// Shows the counter-sale list `name`: an open one as it stands, a closed one
// built on `sales`.
void showCounterList(FormRegistry& registry, const QString& name, const CounterListFilter& sales);

}  // namespace sales
}  // namespace orva
