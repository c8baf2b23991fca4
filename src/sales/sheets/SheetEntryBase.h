#pragma once

#include <QDate>
#include <array>
#include <optional>

#include "documentforms/MadeHeader.h"
#include "documents/DocumentTables.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RecordChange.h"
#include "master/lookup/LookupCaller.h"
#include "sales/sheets/DeliverySheet.h"
#include "sales/sheets/SheetList.h"

class QGridLayout;

namespace orva {

class Context;

namespace sales {

// The sheet an entry is opened on: its company, year and number and the
// series of the sheets' type; a new sheet (`isNew`, or a number not on
// file) is one of `month` (with its name) in that company and year,
// numbered when it is saved. The header is saved as of `documentType` (the
// sheets' own when empty). The entry closed shows `list`.
struct SheetOpening {
  int company = 0;
  int year = 0;
  int32_t number = 0;
  QString series;
  bool isNew = false;
  int month = 0;
  QString monthName;
  QString documentType;
  SheetListFilter list;

  documents::DocumentKey key() const { return {company, year, number, series.trimmed()}; }
  bool operator==(const SheetOpening&) const = default;
};

// What the two entries of a monthly delivery sheet (`ddc02`, nine
// columns; `ddc02a`, four columns with their lots) share: the header boxes
// and their keys, the customer, site, list and carrier loaded from the
// archive, the header save (a new sheet is numbered and stored only once
// it has a customer), the deletion and the closing. Opened on a sheet (its
// opening), a form holds the sheet it opened from then on, with its
// customer, site, list and payment as the clerk confirmed them; opening
// never writes. Every write of the sheet is told to the open forms, and a
// write of its sheet made elsewhere (its invoice, a run) is shown: the day
// rows read again and the totals. Each variant states its day rows,
// totals, prices, print and invoice form.
class SheetEntryBase : public Form, public ChangeListener {
 public:
  SheetEntryBase(Context& ctx, const QString& name, int callerEntry, const QString& invoiceForm);
  // The invoice dialog the sheet's "Fattura" opens.
  const QString& invoiceForm() const { return invoiceForm_; }

  QLineEdit* numerw;     // "Numero": given by the counter, never typed
  QLineEdit* dataw;      // "Data"
  QLineEdit* desmesew;   // the month, shown
  QLineEdit* codcliw;    // customer: F3 the look-up, F4 the card
  QLineEdit* descliw;    //   its name; F3 the look-up by name
  QLineEdit* codlisw;    // "Listino", shown
  QLineEdit* deslisw;
  QLineEdit* codsedw;    // delivery site: F3 the customer's sites
  QLineEdit* desedew;    //   name, address, town and phone, shown
  QLineEdit* indsedw;
  QLineEdit* locsedw;
  QLineEdit* telefonow;
  QLineEdit* codtraw;    // carrier: F3 the look-up, F4 the card
  QLineEdit* destraw;
  std::array<QLineEdit*, kSheetColumns> divw;  // divw0 .. divw8: the columns' values `d0` ... `d8`
  std::array<QLineEdit*, kSheetColumns> qtaw;  // qtaw0 .. qtaw8: "Qua.tà", the month's totals
  std::array<QLineEdit*, kSheetColumns> scow;  // scow0 .. scow8: "Ult.Sc"
  QPushButton* Command2;  // "FATTURA"
  QPushButton* Command4;  // "Stampa"
  QPushButton* Command6;  // "Elimina"
  QPushButton* Command9;  // exit

  // The customer, site, list and carrier shown, read afresh.
  void anagr();
  // The header save; false when nothing was written (the reason shown).
  bool creot();
  // The month's totals (and what else the variant shows with them).
  virtual void caltot() = 0;
  // "FATTURA".
  virtual void fattura() = 0;
  // "Stampa".
  virtual void stampa() = 0;
  // "Elimina".
  void elimina();

  // The sheet to open, handed before the load.
  void openOn(const SheetOpening& opening) { opening_ = opening; }

  // The sheet the form holds: number 0 until a new one is saved.
  const documents::DocumentKey& sheetKey() const { return key_; }
  // The sheet held, by its number and year, in the question on leaving the
  // program; a sheet not saved yet by the window's caption.
  QString heldName() const override;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;
  bool queryClose() override;

  // The header rows of boxes, for the variant's page.
  QGridLayout* headerLayout();
  // The boxes the header is written from.
  QList<QWidget*> headerBoxes() const;
  // The sheet of the opening, read into the boxes.
  void openSheet();
  // The sheet's number changed: a new sheet stored with its day rows, or
  // the sheet deleted (number 0).
  virtual void numberChanged() {}
  // The header has just been written.
  virtual void headerSaved() {}
  // The day rows edited and not yet stored are stored (before a print, an
  // invoice, a closing); false when one was refused (said), the sheet
  // staying on it.
  virtual bool finishDays() { return true; }
  // The day rows shown as they are now stored, the row or cell the clerk
  // stands on kept.
  virtual void showStoredDays() {}
  void recordChanged(const RecordChange& change) override;
  // After the header boxes are read from a stored sheet, or emptied for a new one.
  virtual void sheetOpened(const std::optional<StoredSheet>&) {}
  // The sheet, stored and open, handed to the invoice form (the variant
  // disables itself meanwhile or not); false when it is not invoiceable (said).
  bool handToInvoice();
  bool customerTakesNotes() const { return bofa_ == QStringLiteral("B"); }
  // The date the last prices are recorded under: none (said) while the
  // sheet is not stored or its date is no date.
  std::optional<QDate> pricesDate();
  // The prices and discounts typed under the columns with an item
  // (`priceBoxes`: each position's price box, null where it has none); an
  // empty box becomes "0". False, the box focused, when one is no number.
  bool readColumnPrices(const PerColumn<QLineEdit*>& priceBoxes, const PerColumn<bool>& hasItem,
                        PerColumn<ColumnPrice>* prices);
  // The recording's answer, said when refused (through the `door` it was
  // written in); true when written.
  bool pricesRecorded(const WriteDoor& door, db::Database& data, const SheetPrices& written);
  // A write refused because another user deleted the sheet the form holds:
  // said, and the form lets go of it (forgetting a header it made).
  void letGoOfSheet();
  // May the sheet go to its "Stampa"? Not while it is not stored, nor
  // when a day being typed is refused (said); nor when it is a new sheet
  // with no day filled, which leaving the entry gives back, number and
  // all, after its paper came out (said). Days typed are stored first.
  bool printable();
  // The customer the sheet holds: stored, or confirmed in its box.
  int32_t customer() const { return customer_; }

  Context& ctx_;
  SheetOpening opening_;
  documents::DocumentKey key_;
  int month_ = 0;
  QString monthName_;

 private:
  void customerConfirmed();
  void siteConfirmed();
  void carrierConfirmed();
  bool readDivisors(PerColumn<int>* divisors);
  void openLookup(const QString& form);
  void openLookup(const QString& form, const PartyLookupOpening& opening);

  int callerEntry_;
  QString invoiceForm_;
  // The sheet's customer (`clisel`'s role), as its card gave it.
  int32_t customer_ = 0;
  QString customerName_;   // `dclisel`'s role
  bool customerFound_ = false;
  QString customerState_;  // `stato` of the customer last loaded
  QString bofa_;           // its delivery mode: "B" notes, "F" invoices
  int32_t agent_ = 0;
  int32_t payment_ = 0;    // the customer's payment terms (`pagcli`)
  int site_ = 0;           // `sedsel`'s role
  QString list_;           // the price list shown (`lisatt`'s role)
  // The header this form made for a new sheet, which goes with its day
  // rows and number when the form is left with no day filled.
  MadeHeader made_;
};

}  // namespace sales
}  // namespace orva
