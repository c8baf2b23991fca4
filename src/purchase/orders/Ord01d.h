#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

#include "documents/DocumentTables.h"
#include "items/linesearch/LineEditorCallers.h"
#include "platform/forms/Form.h"
#include "purchase/orders/SupplierLineCost.h"
#include "purchase/orders/SupplierLineItem.h"
#include "purchase/orders/SupplierLineWrite.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace orva {
class Context;
class GridModel;
}  // namespace orva

namespace orva::purchase {

struct LineItemBoxes;
struct SupplierLineBoxes;

// What a supplier-order line editor is opened on: the document its opener
// holds (the counter-invoice's with its series; an order's series is the
// orders' own), its supplier's name and price list, its date, the line
// chosen (0: a new one) and the item handed with it, read together from the
// row clicked; and whether an item confirmed sends the focus to the received
// quantity rather than the ordered one (a line clicked in the order, a
// counter-invoice opened from its list).
struct SupplierLineOpening {
  documents::DocumentKey document;
  QString supplierName;
  QString supplierList;
  QDate date;
  int line = 0;
  QString item;
  bool receivedFirst = false;
  bool operator==(const SupplierLineOpening&) const = default;
};

// "Inserimento Articolo": one line of a supplier order at a time, opened by
// the order entry `ord02` for a new line or on a line of its grid. The
// item (by code, barcode, the supplier's code or the item search `art07o`),
// the ordered and received quantities, the lot, the cost built from the base
// cost, three discounts, the goods discount and the levy, the VAT code and
// the sale prices the line may carry into the sale price lists; three views
// show the item's sale-list rows, supplier-list rows and earlier receipts.
// The editor holds the order, its supplier and date, and the line it
// loaded from when it loads; a written line leaves it ready for the next
// one. Each write and deletion is announced to the open forms, the order's
// entry among them. It reads its boxes, calls the line's logic (SupplierLineCost.h,
// SupplierLineItem.h, SupplierLineWrite.h) and shows what it answers.
class Ord01d : public Form, public items::LineItemLoader {
 public:
  explicit Ord01d(Context& ctx);

  QLineEdit* codarw;   // " Codice Articolo": an item code, or a barcode (F3 the item search)
  QLineEdit* Eanw;     // "Codice Ean", shown
  QLineEdit* codfow;   // "   Cod.Forn.": Enter loads the item of that supplier code
  QLineEdit* desarw;   // "    Descrizione Articolo" (F3 the item search by description)
  QLineEdit* ivaw;     // "Iva"
  QLineEdit* umw;      // "UM", shown
  QLineEdit* costobw;  // "Costo Base"
  QLineEdit* sco1w;    // "1° Sc."
  QLineEdit* sco2w;    // "2° Sc."
  QLineEdit* sco3w;    // "3° Sc."
  QLineEdit* smw;      // "Sc. M.": "SM", "OM" or "XX+Y"
  QLineEdit* conaiw;   // "Conai"
  QLineEdit* costofw;  // "Costo Finito"
  QLineEdit* colliw;   // "Q.Ordinata"
  QLineEdit* quanciw;  // "Q.Consegnata"
  QLineEdit* Lottow;   // "Lotto"
  QLineEdit* percew;   // "% Ricarica"
  QLineEdit* pvw;      // "P.Vendita"
  QLineEdit* pviw;     // "P.V. + Iva"
  QRadioButton* lisr;  // "Listino Riferimento"
  QRadioButton* list;  // "Tutti  i listini"
  QRadioButton* lisn;  // "No listini"
  QLabel* lisrefw;     // the reference list, when it is the one chosen
  QTableView* carichi; // "Carichi": the item's earlier receipts
  QTableView* listi;   // "Listini Fornitori": the item's supplier-list rows
  QTableView* listiv;  // "Listini Vendita": the item's sale-list rows
  QPushButton* Command3;  // confirm the line
  QPushButton* Command4;  // "Nuovo articolo"
  QPushButton* Command5;  // "Codici Ean": the split of a stored line over its item's barcodes
  QPushButton* Command2;  // delete the line
  QPushButton* Command1;  // close

  // The form's procedures, public so the item search and tests drive the
  // same paths as the controls.
  void artico() override;
  void vedo_car() override;
  void vedo_lisf() override;
  void vedo_lisv() override;
  // The cost and sale prices from the boxes; false after a refusal (shown,
  // the focus on the box).
  virtual bool calcos();
  void tqt();
  // Checks and writes the line; false after a refusal (shown).
  virtual bool carica();
  void conferma();       // the confirm button: calcos, then carica
  virtual void elimina();  // the delete button
  void nuovoArticolo();  // "Nuovo articolo"
  // "Codici Ean" (Alt+E): the split `ean02` of the stored line shown, its
  // rows made from the item's barcodes the first time.
  void codiciEan();
  // The document, line and item the editor works on, handed before its
  // load (or, to an editor left open, before startNewLine). The item search
  // that shows the editor anew hands it what it was handed, on the line it
  // was on and the item chosen. Handed nothing, it opens on no document.
  void openOn(const SupplierLineOpening& opening) { handed_ = opening; }
  // The opener's new-line button on an editor left open: the order it now
  // hands over, a new line, the boxes as they stand.
  virtual void startNewLine();

  // The line the editor works on: 0 for a new one.
  int lineNumber() const { return lineNo_; }
  // The document the editor writes into: the one it was opened on.
  const documents::DocumentKey& document() const { return key_; }
  // The rest colours: the base cost's own, the received quantity and the
  // markup keep the highlight once they had it.
  void chiaro() override;

 protected:
  // A line editor of another document under `name`.
  Ord01d(Context& ctx, const QString& name);
  // Where an item's costs come from (`artico`): the supplier's list.
  virtual LineItemRule itemRule() const { return LineItemRule::ListCosts; }

  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  // The window of the document the editor works on (the order's or the
  // counter-invoice's entry), when it was opened for one.
  Form* documentWindow() const;
  // The caption: "Inserimento Articolo" and the document it writes into.
  void nameDocument(const QString& kind);
  // The open forms told that the document's lines changed: the document's
  // own form shows its lines and totals as they now stand.
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The document the opener hands over; the tables its lines are in; the
  // caller entry it registers for the item look-up.
  virtual void takeOrder(const SupplierLineOpening& opening);
  // What the editor was handed; handed nothing, no document of the
  // company.
  SupplierLineOpening opening() const;
  // The item search's opening from `start`.
  items::LineItemSearchOpening searchOpening(const ItemLookupOpening& start) const;
  virtual const documents::DocumentTables& lineTables() const;
  virtual int callerEntryOf() const;
  // May the document's lines no longer change?
  virtual bool documentLocked();

  void buildBoxes();
  void buildRest();
  void layOut();
  void readReferenceList();
  void loadLine(const QString& handedItem);
  void showListPrices(const QString& item);
  void itemConfirmed();
  // The box an item confirmed sends the focus to.
  virtual QLineEdit* boxAfterItem() const;
  void supplierCodeConfirmed();
  // Enter in the received quantity: the item kept, then the cost run.
  bool receivedConfirmed() { return itemKept() && receivedCosted(); }
  // A line loaded with an item keeps it (another item is a new line): said when not.
  bool itemKept();
  // The received quantity as typed, the cost run on it; false after a refusal (said).
  bool receivedCosted();
  void normalise(QLineEdit* box);
  SupplierLineBoxes costBoxes() const;
  // The line as the boxes hold it, for the write of the document held.
  SupplierLineRequest lineRequest() const;
  void showCostBoxes(const SupplierLineBoxes& boxes);
  // A cost run of the boxes by `compute`, shown; false after a refusal
  // (said). Sale prices the editor derived at one VAT code, still shown as
  // derived, are derived again at another: a price with VAT belongs to its
  // code.
  bool runCost(const std::function<LineCostRefusal(SupplierLineBoxes&)>& compute);
  QLineEdit* boxOf(LineField box) const;
  // A refusal of the box `refused` names: said, naming the box, the focus
  // put on that box.
  void sayCostRefusal(const LineCostRefusal& refused);
  LineItemBoxes itemBoxes() const;
  // After the line's write, inside its door: the boxes wait for the next line.
  void clearForNextLine();
  // "Codici Ean" offered for a supplier-order line that is stored and whose
  // item has two or more barcodes.
  void showSplitButton();
  void openItemSearch();
  void showView(QTableView* grid, GridModel* model, const QString& sql, const QVariantList& params,
                const QList<int>& widths);

  Context& ctx_;
  GridModel* receipts_;
  GridModel* supplierRows_;
  GridModel* saleRows_;
  documents::DocumentKey key_;
  int lineNo_ = 0;        // the stored line loaded; 0 for a new line
  // The number the editor was opened on: a line not in the
  // store is written under it when no line has it; 0 after the last.
  int openedOn_ = 0;
  QString loadedItem_;    // the item of the line as it was loaded; blank for a new line
  QString item_;          // the line's item, the one its views and prices go by (`artsel`'s role)
  QString supplierName_;  // the order's supplier
  QString supplierList_;  // its price list
  QDate date_;            // the order's date
  QString referenceList_, referenceListName_;
  // The reference list row's prices as the boxes showed them when the line
  // loaded, and the item they are of (none when it has no row there): a box
  // still showing its text, on the same item, is a price the clerk left
  // alone.
  struct ShownListPrices {
    QString item, price, priceWithVat, markup;
  };
  std::optional<ShownListPrices> shownListPrices_;
  // The sale prices the last cost run derived (the sale price was 0) and
  // the VAT code it derived them at, as the boxes showed them.
  struct DerivedPrices {
    QString vat, price, priceWithVat;
  };
  std::optional<DerivedPrices> derivedPrices_;
  std::optional<SupplierLineOpening> handed_;
};

}  // namespace orva::purchase
