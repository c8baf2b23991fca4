#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "sales/lists/ResultLists.h"

namespace orva {

class Context;
class GridModel;
struct PickedDocument;

namespace sales {

// A list of what a search left in `stati01` for the clerk (`comatt`), by
// date, year, number and line, with its total; a pick (Enter or double
// click) opens the row's document. Closing it shows the search form again.
class ResultListForm : public Form {
 public:
  QTableView* flex1;
  QPushButton* Command2;  // close
  QLineEdit* totalBox;    // the list's total (`quansw`, `imporw`, `quanw`)

  // The grid's column widths.
  void vedo();
  // Opens the document of the grid's row `row`.
  virtual void openRow(int row) = 0;
  GridModel& rows() const { return *data1_; }

 protected:
  ResultListForm(Context& ctx, const QString& name, ResultList list, const QString& searchForm,
                 const char* totalName, const QString& totalLabel, const QString& totalPattern);
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool queryClose() override;
  // The column widths of the list, in twips, selector first.
  virtual QList<int> widths() const = 0;
  virtual int selectorWidth() const = 0;
  // Where a list puts its selection boxes (above the grid).
  QLayout* head() const { return head_; }
  // Fills the boxes above the grid (the selection the search used).
  virtual void showSelection() {}

  // The selection boxes of the line lists (`bol06`, `bol06a`) above the
  // grid: the party's name (under `caption`) and code, the search's dates.
  struct SelectionBoxes {
    QLineEdit* data1w;
    QLineEdit* data2w;
    QLineEdit* code;
    QLineEdit* name;
  };
  SelectionBoxes partyAndDates(const char* nameBox, const char* codeBox, const QString& caption);
  // The window's title and the selection: the dates (the last one
  // "31/12/2050" when open), the party named (" T U T T I " when none).
  void showPartyAndDates(const SelectionBoxes& boxes, int32_t code, const QString& name);
  // The sales document of the grid's row `row`: its number, year, type,
  // series and date, which the entry form that opens is handed.
  PickedDocument pickSalesDocument(int row) const;

  Context& ctx_;

 private:
  GridModel* data1_;
  ResultList list_;
  QString search_;
  QString pattern_;
  QLayout* head_;
};

// "Selezione Movimenti": the item lines the sales search found.
class bol06 : public ResultListForm {
 public:
  explicit bol06(Context& ctx);
  QLineEdit* descliw;
  QLineEdit* codcliw;
  QLineEdit* data1w;
  QLineEdit* data2w;
  QLineEdit* quansw;  // "Totale Quantità movimentate"
  void openRow(int row) override;

 protected:
  QList<int> widths() const override { return {650, 1000, 1000, 2000, 1500, 2000, 1100, 1100, 1100, 400, 400}; }
  int selectorWidth() const override { return 100; }
  void showSelection() override;
};

// "Selezione Dati Movimenti ": the documents the sales search found.
class bol09 : public ResultListForm {
 public:
  explicit bol09(Context& ctx);
  QLineEdit* imporw;   // "Totali Importo"
  QLineEdit* desutew;  // "Società "
  void openRow(int row) override;

 protected:
  QList<int> widths() const override { return {750, 1000, 1000, 700, 3000, 3500}; }
  int selectorWidth() const override { return 200; }
  void showSelection() override;
};

// The lines the purchase search found: supplier delivery-note lines open the
// supplier delivery-note form `ord02b`, counter-invoice lines the
// counter-invoice management `ord11`, when those are part of the program.
class bol06a : public ResultListForm {
 public:
  explicit bol06a(Context& ctx);
  QLineEdit* data1w;
  QLineEdit* data2w;
  QLineEdit* codforw;
  QLineEdit* desforw;
  QLineEdit* quanw;  // "Totali Quantità Movimentate"
  void openRow(int row) override;

 protected:
  QList<int> widths() const override { return {650, 1000, 1300, 2000, 1500, 2000, 1100, 1100, 1100, 400, 400, 400}; }
  int selectorWidth() const override { return 100; }
  void showSelection() override;
};

}  // namespace sales
}  // namespace orva
