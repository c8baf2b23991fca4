#pragma once

#include <QList>

#include "app/company/CompanySettings.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

class QGridLayout;
class QWidget;

namespace orva {

class Context;

// The company settings: edits the `utenti` row of the company in `codsoc`,
// which the company list set before opening it. "Conferma" saves and
// records the company in the start-up file; the exit button reloads the
// main menu so the whole working state follows the stored settings.
class ute07 : public Form {
 public:
  explicit ute07(Context& ctx);

  QTabWidget* SSTab1;
  QPushButton* Command2;  // "Conferma"
  QPushButton* Command6;  // exit

  // "Dati Generali"
  QLineEdit *desutew, *attivw, *codfiw, *pivaw, *indirw, *capw, *cittaw, *provw;
  QLineEdit *tel1w, *tel2w, *faxw, *bancaw, *abiw, *cabw, *cinw, *ibanw, *emailw, *sitow, *ccw;
  QLineEdit* ccbancaw;  // the bank account number ("C/C:"), beside the bank's codes
  // What the printed delivery sheets say of the firm: its brand, its egg
  // traceability codes, the plates of its delivery vans.
  QLineEdit *marchiow, *tracciabw, *targhew;

  // "Dati Contabilità": group, account, sub-account and description per row
  QLineEdit *grbanw, *cobanw, *sobanw, *desbanw;
  QLineEdit *grcasw, *cocasw, *socasw, *descasw;
  QLineEdit *grarrw, *coarrw, *soarrw, *desarrw;
  QLineEdit *grarfw, *coarfw, *soarfw, *desarfw;
  QLineEdit *grricw, *coricw, *soricw, *Text1;
  QLineEdit *gracqw, *coacqw, *soacqw, *Text2;
  QLineEdit *grbolw, *cobolw, *sobolw, *desbolw;
  QLineEdit *grtraw, *cotraw, *sotraw, *destraw;
  QLineEdit *cauincw, *dcauinw, *caupagw, *Text4;
  QLineEdit* notew;

  // "Altri Dati"
  QList<QRadioButton*> layouts;  // p1 .. p9, pa
  QComboBox* DBCombo1;           // receipt printer
  QRadioButton *Option1, *Option2;
  QComboBox* DBCombo2;           // production year
  QComboBox* DBCombo4;           // general-accounting year
  QRadioButton *zerino, *zerisi;
  QLineEdit* dim_artw;
  QLineEdit *destw, *dintw, *dcapw, *dlocw, *dprw;

  // The form's procedures.

  // Shows the stored settings of the company `codsoc`.
  void carica();
  // Empties the boxes; the first layout chosen.
  void azzera();
  void chiaro() override;
  // Checks and saves; on success records the company in the start-up file
  // and closes this form and the company list. A refusal keeps the form
  // open as typed. True when saved.
  bool conferma();
  // Shows the description of the sub-account in grsel/cosel/sosel in the
  // row registered in `chiamap`.
  void dcont();
  // The exit button: closes the form and reloads the main menu.
  void uscita();

  // The chart-of-accounts look-up's hand-back: the chosen sub-account goes
  // into the row registered in `chiamap` (entries 16, 17, 18).
  void accountChosen(int group, int account, double sub, const QString& description);
  // A click on a row of the receipt-printer list.
  void receiptPrinterChosen(int row);

  // The register entries of the rows the look-up serves.
  static constexpr int kBankEntry = 16;
  static constexpr int kCashEntry = 17;
  static constexpr int kRoundingEntry = 18;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

 private:
  struct AccountRow {
    QLineEdit *group, *account, *sub, *description;
    QString prefix;  // "ban" for grban, coban, soban
    int entry;       // register entry, 0 when the look-up does not serve it
  };
  struct TextBox {
    QLineEdit* box;
    QString field;
  };

  void buildGeneralTab();
  void makeGeneralBoxes(QWidget* page);
  QGroupBox* buildPhonesFrame(QWidget* page);
  QGroupBox* buildBankFrame(QWidget* page);
  QGroupBox* buildSheetsFrame(QWidget* page);
  void buildAccountsTab();
  void addAccountRows(QWidget* page, QGridLayout* grid, int& row);
  void addCausalRows(QWidget* page, QGridLayout* grid, int& row);
  void buildOtherTab();
  QGroupBox* buildInvoiceLayoutFrame(QWidget* page);
  QGroupBox* buildZeroesFrame(QWidget* page);
  QGroupBox* buildDestinationFrame(QWidget* page);
  void loadPrinters();
  void loadYears();
  CompanyEdit typed() const;
  const AccountRow* lookupRow(const QWidget* field) const;
  void registerRow(const AccountRow& row);
  void showRefusal(CompanyRefusal refusal);

  Context& ctx_;
  QList<TextBox> texts_;
  QList<AccountRow> accounts_;
};

}  // namespace orva
