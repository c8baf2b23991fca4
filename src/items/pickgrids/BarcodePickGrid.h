#pragma once

#include "items/pickgrids/PickGridParts.h"
#include "items/pickgrids/PickGridRows.h"
#include "items/pickgrids/PickedDocument.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

class InPlaceGridView;
class InPlaceTableModel;

namespace items {

// What the two pick grids over the barcodes (`codean`) share: the working
// list's description on top, a search by code and a description search,
// the grid of codes and one button. They open on the document, the list and
// the search text handed over, which they hold from then on, and name that
// document in their caption.
class BarcodePickGrid : public Form {
 public:
  QLabel* Label2;          // "  Listino  Articoli"
  QLineEdit* deslisw;      // description of the working list
  QLabel* Label4;          // caption of the code search
  QLineEdit* codfow;       // code search
  QLabel* Label3;          // "Ricerca  alfabetica"
  QLineEdit* ricw;         // description search
  InPlaceGridView* DBGrid1;
  QPushButton* Cmdesc;
  QLabel* Label1;          // a label of the old form that shows nothing of use

  // The grid's column layout.
  virtual void vedo() = 0;
  InPlaceTableModel* codes() const { return codes_; }

 protected:
  // `caption`: the grid's words and the kind of document it adds lines to.
  BarcodePickGrid(Context& ctx, const QString& name, const PickCaption& caption, const QString& codeCaption);
  void onLoad() override;
  // What the grid opens on: the document it adds lines to, the working
  // list and the first description search, as its opener handed them.
  using Opening = PickGridOpening;
  virtual Opening opening() const = 0;
  // The document the grid adds lines to, and the codes it opens on.
  virtual const documents::DocumentTables& documentTables() const = 0;
  virtual PickGridRows openingRows() const = 0;
  // The table of lists the working list's code names, whose description
  // heads the grid: the sale lists' `listini` unless the grid says so.
  virtual QString listsTable() const { return QStringLiteral("listini"); }
  // A search box changed: it turns yellow and the other white; a quantity
  // being typed is written before the codes are read again.
  void showSearch(QLineEdit* search, const PickGridRows& rows);
  // The document and the list the grid was opened on.
  const PickedDocument& document() const { return doc_; }
  const QString& list() const { return list_; }

  Context& ctx_;
  InPlaceTableModel* codes_;

 private:
  PickCaption caption_;
  PickedDocument doc_;
  QString list_;
};

}  // namespace items
}  // namespace orva
