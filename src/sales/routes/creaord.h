#pragma once

#include <QList>
#include <cstdint>
#include <optional>

#include "master/lookup/LookupCaller.h"
#include "platform/forms/Form.h"
#include "sales/routes/RouteTable.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;

namespace orva {

class Context;
class GridModel;

namespace sales {

class RouteGridModel;

// "Creazione Ordini  Clienti", the route form: a route (an agent, who
// drives the van) is chosen once per opening, its stops are built from the
// masters and shown in the grid, items are added to the stops with their
// quantities, sold quantities and prices, and from the row of buttons the
// route's documents are made, its totals and truck load computed, rows
// removed and the route sheet printed. Everything it writes goes to the
// route it showed, whatever another form leaves in the working state.
class creaord : public Form, public ChangeListener {
 public:
  explicit creaord(Context& ctx);

  QLabel* Label5;
  QGroupBox* Frame2;
  QRadioButton* Option2;  // "Singolo"
  QRadioButton* Option1;  // "Tutti"
  QGroupBox* Frame5;      // "Giro/Agente"
  QComboBox* DBCombo1;    // the routes: agents by name
  QLineEdit* codtraw;
  QGroupBox* Frame3;      // "Mese e Anno"
  QLineEdit* annow;
  QLineEdit* dataw;       // "Consegna del "
  QLineEdit* datafaw;     // "Data Fattura"
  QTableView* flex1;      // the route grid
  QLineEdit* timpw;       // "Fatturato"
  QLineEdit* tdiffw;      // "Venduto"
  QLineEdit* saldow;      // "Differenza"
  QLineEdit* totcliw;     // "Totale Clienti"
  QLineEdit* cntfw;       // "Fatture"
  QLineEdit* cntbw;       // "DDT"
  QGroupBox* Frame1;      // "Sequenza"
  QLineEdit* sgirow;
  QGroupBox* Frame4;      // "Inserire la quantita"
  QLineEdit* quanw;
  QGroupBox* Frame6;      // "Inserire il Prezzo "
  QLineEdit* prezzow;
  QGroupBox* Frame8;      // "Inserire Differenze"
  QLineEdit* diffw;
  QGroupBox* Frame7;      // "Inserimento Articolo"
  QLineEdit* codarw;
  QLineEdit* desartw;
  QLineEdit* prezzo2w;
  QPushButton* Command3;  // hides the item entry
  QPushButton* Command4;
  QGroupBox* F_vendite;   // "Fatture "
  QTableView* vendite;
  QPushButton* Command12; // "USCITA"
  QProgressBar* ProgressBar1;
  QPushButton* Command14; // "Interrompi": stops the document run
  QLabel* Label2;         // " Il file è stato preparato"
  QPushButton* Command1;  // "Crea Documenti"
  QPushButton* Command13; // "Elimina clienti doppi"
  QPushButton* Command5;  // "Cancella Articolo"
  QPushButton* Command7;  // "Elimina tutto il Cliente"
  QPushButton* Command9;  // "Conteggi"
  QPushButton* Command8;  // "Cambio Giro"
  QPushButton* Command6;  // "Elimina tutto il giro"
  QPushButton* Command11; // "Carico"
  QPushButton* Command10; // "Stampa"
  QPushButton* Command2;  // closes the form

  // What the form holds unwritten, but an amount typed for the chosen row,
  // which the closing writes.
  bool holdsUnsavedEdit() const override;

  // The route chosen; 0 before the choice.
  int32_t route() const { return route_; }
  // Chooses the route of the combo's row `row` (a click on the list).
  void chooseRoute(int row);

  // Builds the route's stops and shows them (the route choice, the
  // customer look-up after it added a stop, the Delete key).
  void crea_sgiro();
  // The route shown changed elsewhere (a customer added by the look-up,
  // moved to another route): built and shown again.
  void recordChanged(const RecordChange& change) override;

  // The route grid's column widths; the row id column hidden.
  void vedo();
  // The column widths of the grid of the stop's invoices.
  void vedo_ven();
  // The stop counts under the grid.
  void colore();
  // "Conteggi": the route's totals, VAT included.
  void caltot();

  // A click on the grid's cell (`column` by caption, as routeGridQuery
  // names it), or on the row's selector when `column` is empty.
  void clickCell(int row, const QString& column);
  // Enter in the entry boxes.
  void agg_qta();
  // Stores the typed sold quantity into the chosen row.
  void agg_dif();
  // Stores the typed price into the chosen row.
  void agg_pv();
  // Moves the chosen stop to the typed sequence, renumbering the route if asked.
  void riordina();
  // Shows the description of the item `artsel`.
  void deart();
  // Adds the typed item and price to the chosen stop.
  void carica();
  // The Delete key on the grid's current row.
  void deleteRow();

  // The commands.
  void creo_ddc();             // "Crea Documenti"
  void eliminaDoppi();         // "Elimina clienti doppi"
  void cancellaArticolo();     // "Cancella Articolo"
  void eliminaCliente();       // "Elimina tutto il Cliente"
  void cambioGiro();           // "Cambio Giro"
  void eliminaGiro();          // "Elimina tutto il giro"
  void calcolo_carico();       // "Carico", after its question
  // Makes the route's load after asking.
  void carico();
  void stampa();               // "Stampa"

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // An amount typed and not yet written is written by the close; refused,
  // the form stays open on it.
  bool queryClose() override;

 private:
  // The row the user last chose in the grid.
  struct Chosen {
    int gridRow = -1;
    int64_t rowId = 0;
    RouteRow row;
  };
  QWidget* buildTop();
  QWidget* buildEntryFrames();
  QWidget* buildTotals();
  QLayout* buildButtons();
  void showRoute();
  void reloadRoute();
  void scrollToSequence(int sequence);
  std::optional<Chosen> chosenAt(int gridRow) const;
  void choose(const Chosen& chosen);
  void hideEntryFrames();
  void openEntry(QGroupBox* frame, QLineEdit* box);
  void mirror(QLineEdit* box, const QString& column);
  // False when the text is no number (the box keeps it and the focus) or
  // the store refused it (the clerk was told).
  bool storeAmount(RouteAmount amount, QLineEdit* box, QGroupBox* frame, const QString& column);
  // The amount typed for the chosen row, written as its Enter writes it,
  // when there is one.
  bool writeTypedAmount();
  void showInvoices(int32_t customer);
  void openCustomerMove();
  void setRunning(bool running);
  QList<QPushButton*> commands() const;
  void enableCommands(bool enabled);

  Context& ctx_;
  RouteGridModel* grid_;
  GridModel* invoices_;
  int32_t route_ = 0;
  QString routeName_;
  int seqini_ = 0;
  std::optional<Chosen> chosen_;
  // The entry box the clerk typed an amount into that is not written yet.
  QLineEdit* typedAmount_ = nullptr;
};

}  // namespace sales
}  // namespace orva
