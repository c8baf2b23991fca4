#pragma once

#include "exchange/agenda/AgendaMonth.h"
#include "exchange/charts/ChartLayouts.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/OpenedOn.h"

namespace orva {
class Context;
class PageView;
}  // namespace orva

namespace orva::exchange {

// The chart a selection of `party`'s due dates opens: the pie `gra02` when
// asked and offered, else the party's bars.
QString dueDateChart(DueDateParty party, bool pie);

// A period of due dates and a kind of chart: `gra01` the suppliers' (the
// pie `gra02` or the bars `gra03`), `gra04` the customers' (the bars
// `gra05`; no pie is offered). "Visualizzazione" closes the form and opens
// the chart on the period typed and the kind chosen (a ChartSelection); it
// leaves the period in `datini`/`datfin` too.
class ChartSelectionForm : public Form {
 public:
  ChartSelectionForm(Context& ctx, const QString& name, DueDateParty party);

  QLabel* Label1;         // the caption
  QLabel* Label4;         // "per Categoria"
  QLineEdit* data1w;      // first due date; empty: no lower bound
  QLineEdit* data2w;      // last due date; empty: no upper bound
  QRadioButton* Option1;  // "A Torta"
  QRadioButton* Option2;  // "A Barre"
  QPushButton* Command2;  // shows the chart
  QPushButton* Command6;  // closes

  // The chart of the typed period; false (said) when a box holds no date.
  bool mostra();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  DueDateParty party_;
};

class gra01 : public ChartSelectionForm {
 public:
  explicit gra01(Context& ctx);
};
class gra04 : public ChartSelectionForm {
 public:
  explicit gra04(Context& ctx);
};

// The due dates of the period its selection hands it, summed per category
// as horizontal bars in percent of the period's total; the print draws the
// same chart on the current printer. Printing and leaving both show the
// selection again. `gra03` the suppliers', `gra05` the customers'. Shown
// with nothing handed it sums nothing.
class BarChartForm : public Form, public OpenedOn<ChartSelection> {
 public:
  BarChartForm(Context& ctx, const QString& name, DueDateParty party);

  // The due dates to sum (their party is the chart's own), read at the load.
  void openOn(const ChartSelection& selection) override {
    selection_ = selection;
    selection_.party = party_;
  }

  QLabel* Label2;         // the title
  QLabel* Label1;         // "Totale Valore del periodo"
  QLineEdit* totw;        // the period's total
  QLabel* Label3;         // "Valori espressi in %"
  PageView* Grafico;      // the chart
  QPushButton* Command1;  // prints, then back to the selection
  QPushButton* Command2;  // back to the selection

  const BarChartPage& chart() const { return page_; }
  // Prints the chart on the current printer; true when it was sent.
  bool stampa();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  DueDateParty party_;
  ChartSelection selection_;
  BarChartPage page_;
};

class gra03 : public BarChartForm {
 public:
  explicit gra03(Context& ctx);
};
class gra05 : public BarChartForm {
 public:
  explicit gra05(Context& ctx);
};

// The suppliers' due dates its selection hands it, per category as a pie,
// drawn once when it opens; the window is left by closing it.
class gra02 : public Form, public OpenedOn<ChartSelection> {
 public:
  explicit gra02(Context& ctx);

  // The due dates to sum, read at the load: always the suppliers'.
  void openOn(const ChartSelection& selection) override {
    selection_ = selection;
    selection_.party = DueDateParty::Supplier;
  }

  PageView* Grafico;
  const QList<ChartSlot>& categories() const { return categories_; }

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  ChartSelection selection_;
  QList<ChartSlot> categories_;
};

}  // namespace orva::exchange
