#pragma once

#include <optional>
#include <utility>

#include <QPointer>
#include <QString>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/types/FixedText.h"

class QGridLayout;
class QHBoxLayout;

namespace orva {

class Context;

namespace db {
class Database;
}

namespace documents {
struct CounterKey;
}

namespace items {
struct ItemEntry;
struct ItemRecord;
}  // namespace items

// What the item card is opened on: the item's code. No code, or a code no
// item has, makes it the card of a new item with a proposed code.
struct ItemCardOpening {
  FixedText<15> code;
  // What follows the card's save, when the opener says: "V" opened for a
  // sale (nothing follows); blank, the mode the card is already in.
  FixedText<1> mode = FixedText<1>();
  // The kind a new item starts as: "1" in the price lists ("Listino"), "2"
  // outside them ("No Listino"); blank, the card's own default, "Listino".
  // An item the card finds keeps its own kind.
  FixedText<1> kind = FixedText<1>();
  bool operator==(const ItemCardOpening&) const = default;
};

// The item card "Gestione Articoli": shows the item it is opened on (a code
// no item has makes it the card of a new item with a proposed code), recomputes the finished cost while the costs are typed,
// and saves the item with the copies of its data in its barcodes and sale
// price-list rows. The opening mode in `modart` decides what follows a
// save: the item list refreshed ("L"), the stock check refreshed ("G"), the
// next new item ("N"). The codes behind the list boxes and options are the
// card's own, and its save stores them; it also leaves the item's rate,
// group name, supplier and kind in the working state (`ivasel`, `dgrusel`,
// `forsel`, `dforsel`, `tipsel`) for the forms that follow it.
class art20 : public Form {
 public:
  explicit art20(Context& ctx);

  // The item, handed before the card's load. A card opened without one
  // (the items menu's "Nuovo", a look-up by name) takes the code left in
  // `artsel`.
  void openOn(const ItemCardOpening& opening);
  const ItemCardOpening& opening() const { return opening_; }

  // Frame "Articolo"
  QLineEdit* codarw;
  QLineEdit* desarw;
  QTabWidget* SSTab1;
  // Page "Dati Generali"
  QComboBox* DBCombo2;     // "Gruppo Merceologico"
  QLineEdit* imbarw;       // "Imballo"
  QLineEdit* Annocw;       // "Anno"
  QComboBox* DBCombo1;     // "U.M. Acquisto"
  QComboBox* DBCombo5;     // "U.M.Vendita"
  QComboBox* DBCombo3;     // "Fornitore"
  QComboBox* DBCombo4;     // "Aliquota Iva"
  QLineEdit* slottw;       // "Posizione"
  QRadioButton* Option1;   // "Listino"
  QRadioButton* Option2;   // "No Listino"
  QRadioButton* Option4;   // "Mag."
  QRadioButton* Option3;   // "Dir."
  QRadioButton* Option5;   // "Ent."
  QRadioButton* dep;       // "Dep"
  QRadioButton* nodep;     // "No Dep"
  QCheckBox* autoBox;      // objectName "auto": "Non aggiorna dati Listini"
  QLineEdit* dtregw;       // "Data regis.", locked
  QLineEdit* artfow;       // "Cod. Articolo Forn."
  QLineEdit* codartcliw;   // "C.Art.Clie.D."
  QLineEdit* codartcl2w;   // "Lotto/cod.C"
  QCheckBox* tv;           // "Tentata V."
  // Page "Quantità movimentate"
  QLineEdit* scominw;      // "Scorta Minima"
  QLineEdit* qtariow;      // "Q.tà Riordino"
  QLineEdit *qinvw, *datainvw, *dqinvw;     // "Inventariate"
  QLineEdit *qacqw, *dataacqw, *dqacqw;     // "Acquistate"
  QLineEdit *qresw, *dataresw, *dqresw;     // "Rese"
  QLineEdit *qvenw, *datavenw, *Text4;      // "Vendute"
  QLineEdit *qtraw, *datatraw, *Text5;      // "Trasferite"
  QLineEdit *qordw, *dataordw, *Text6;      // "In ordine a For."
  QLineEdit* qgiaw;        // "Giacenza"
  QLineEdit* cosmpw;       // "Costo M.P.", locked
  QLineEdit* valgiaw;      // "Valore Giac."
  // Page "Costi"
  QLineEdit* cosbaw;       // "Costo Base"
  QLineEdit* sco1w;        // "1° Sconto"
  QLineEdit* sco2w;        // "2° Sconto"
  QLineEdit* sco3w;        // "3° Sconto"
  QLineEdit* smw;          // "Sconto M."
  QLineEdit* conaiw;       // "Conai"
  QLineEdit* cosfiw;       // "Costo Finito"
  // Buttons
  QPushButton* Command2;   // save
  QPushButton* Command1;   // "Codici a barre"
  QPushButton* Command5;   // "Ricalcola Prezzi/Costi"
  QPushButton* Command6;   // "Elimina"
  QPushButton* Cmdann;     // exit

  // Saves the item (the save button, or Enter on it). True when the item
  // and its copies were written (the card is then closed).
  bool creo();
  // Recomputes the finished cost and reformats the cost boxes.
  void calcola();
  // Prepares a new item: the proposed code in `artsel`, the last group and
  // supplier shown, "No Dep".
  void nuovo();
  // The rest colour of the entry fields, then the registration-date check.
  void chiaro() override;
  // Warns when the typed registration date is no date.
  void contro();
  // Clears the fields a save or a deletion leaves behind.
  void azzera();

  // The choices of the list boxes (a click on a row).
  void groupChosen(int row);
  void unitChosen(int row);
  void saleUnitChosen(int row);
  void supplierChosen(int row);
  void vatChosen(int row);
  // A click into a box (the description, the base cost, a discount, the
  // goods discount).
  void boxClicked(QLineEdit* box);
  // Enter in the base cost: the typed number normalised, then recomputed.
  void baseCostConfirmed();

  void barcodes();   // Command1
  void elimina();    // Command6
  void esci();       // Cmdann

  // The item the card may rewrite: the one it loaded, or saved since.
  const QString& ownCode() const { return ownCode_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  void fieldEntered(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct CardNumbers;
  bool requiredBoxesFilled();
  void fillEmptyBoxes();
  std::optional<CardNumbers> readNumbers() const;
  // The first box that does not read as its number, with its caption.
  std::optional<std::pair<QLineEdit*, QString>> unreadableBox() const;
  // A box that does not read as its number: named by `caption`, the focus
  // and the highlight on it.
  void refuseUnreadable(QLineEdit* box, const QString& caption);
  items::ItemEntry entryFromBoxes(const CardNumbers& numbers) const;
  // Writes the item and follows a complete save (the card closed, a new
  // item's next card); false when it is not complete.
  bool saveEntry(db::Database& data, const items::ItemEntry& entry);
  // The write itself: false when refused, failed (said through `door`) or
  // written without a barcode yet.
  bool writeEntry(db::Database& data, const items::ItemEntry& entry, const WriteDoor& door);
  void buildLayout();
  QGroupBox* buildItemFrame();
  QWidget* buildGeneralPage();
  void addOptionFrames(QWidget* general, QGridLayout* g);
  QGroupBox* buildGeneralControlFrame(QWidget* general);
  QWidget* buildMovedPage();
  QGroupBox* buildMovedQuantities(QWidget* moved);
  void addStockBoxes(QWidget* moved, QGridLayout* g);
  QWidget* buildCostsPage();
  QHBoxLayout* buildButtons();
  void fillLists();
  void showItem(const items::ItemRecord& item);
  void newItemDefaults();
  void showUnits();
  void showVat();
  void followWorkingOptions();
  void moveFocusTo(QWidget* field);
  void paintField(QWidget* field, const QColor& colour);
  void refuse(const QString& message);
  void afterSave(const QString& code, const QString& description);

  // What the card's lists and options hold for the item it shows: filled at
  // its load and by the user's choices, and read by its save. The working
  // registers it also writes are for the forms that follow it; another
  // window may write them meanwhile.
  struct Choices {
    FixedText<2> unit, saleUnit, vat;
    FixedText<1> kind, management, flag;
    FixedText<45> supplierName, groupName;
    int32_t supplier = 0;
    int group = 0;
    int32_t colour = 0;
  };
  // The counter a new item is numbered on: the company's, of the working year.
  documents::CounterKey newItemCounter(db::Database& data);

  Context& ctx_;
  ItemCardOpening opening_;
  bool handed_ = false;
  Choices own_;
  // The card's mode ("N" a new item) as its load left it.
  FixedText<1> mode_;
  // The code the card shows at its load: the item's, or the one proposed.
  QString shownCode_;
  QString ownCode_;
  // The item code the save put into the empty supplier's code box; a code
  // refused takes it back out, so the code typed next fills it instead.
  QString filledSupplierCode_;
  bool loadedExisting_ = false;
  // The entry field entered last.
  QPointer<QWidget> lastEntered_;
};

}  // namespace orva
