#pragma once

#include <QString>
#include <optional>

#include "items/pricelists/SaleLists.h"
#include "master/pricelists/PriceListOpening.h"
#include "platform/forms/Form.h"
#include "items/pricelists/SaleListMessages.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

// "Listini": the card of one sale price list, the list its opener hands it
// (opened by name alone: the working list `lisatt`; a new list when there is
// no header with that code). It saves the header and
// fills the list with rows: from the items of a range of goods groups, each
// at its group's markup, or from another list at this list's markup.
class lis07 : public Form, public PriceListTarget {
 public:
  explicit lis07(Context& ctx);

  // The list the card opens on.
  void openOn(const PriceListOpening& opening) override { opening_ = opening; }

  QLabel* Label9;          // "Gestione  Listini"
  QLineEdit* codlisw;      // "Codice"
  QLineEdit* deslisw;      // "Descrizione"
  QLineEdit* percew;       // "Percentuale"
  QLineEdit* datvalw;      // "Data Inizio Validità"
  QPlainTextEdit* notew;   // "N o t e"
  QCheckBox* agcos;        // "Aggiorna costi su listino"
  QCheckBox* lisref;       // "Listino riferimento"
  QCheckBox* manu;         // "Imm.man. PV"
  QRadioButton* Option1;   // "Per Gruppo merceologico"
  QRadioButton* Option2;   // "Da un listino esistente"
  QRadioButton* Option3;   // "Manuale"
  QGroupBox* FrameGruppi;  // "Selezione Gruppi"
  QGroupBox* FrameListino; // "Selezione Listino"
  QComboBox* DBCombo2;     // "Dal gruppo"
  QComboBox* DBCombo1;     // "Al gruppo"
  QComboBox* DBCombo3;     // "Dal Listino"
  QComboBox* nrdecw;       // decimals of the sale price
  QComboBox* nrcentw;      // cents step of the public price
  QLabel* Label10;         // status of a run
  QProgressBar* ProgressBar1;
  QPushButton* Command2;   // "Aggiorna"
  QPushButton* Command1;   // "Crea/Aggiorna  Listino"
  QPushButton* Command6;   // "Uscita"

  // Checks the boxes and writes the header; true when it was written.
  bool a_lis();
  // "Crea/Aggiorna  Listino": saves the header and fills the list, then
  // closes and shows the catalogue again. A refused header stops it.
  void crea();
  // Closes the form.
  void uscita();
  // The choices of the three combos, as a click makes them.
  void firstGroupChosen();
  void lastGroupChosen();
  void sourceListChosen();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  // However the card is closed, the catalogue comes back.
  bool queryClose() override;

 private:
  void buildLayout();
  void makeBoxes();
  void arrangeBoxes();
  void fillChoices();
  void optionChanged();
  // The header as the boxes hold it; nothing, with the refusal shown, when
  // a box is refused.
  std::optional<items::SaleListHeader> checkedHeader();
  // Writes it over the list the card was opened for; false with the
  // refusal shown.
  bool writeHeader(const items::SaleListHeader& header);
  // A header written for good: its list is the working list from now on.
  void becomeWorkingList(const items::SaleListHeader& header);
  bool runGeneration(const items::SaleListHeader& header);
  Context& ctx_;
  std::optional<PriceListOpening> opening_;
  QString opened_;  // the code of the header this card writes
  std::optional<QString> firstGroup_, lastGroup_;
  QString sourceList_;
};

}  // namespace orva
