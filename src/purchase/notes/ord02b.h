#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "documents/DocumentTables.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RecordChange.h"
#include "purchase/notes/ReceivedLineEditor.h"

namespace orva {
class Context;
class GridModel;
}  // namespace orva

namespace orva::purchase {

// The supplier delivery note a list opens: the order it is recorded on
// (company, year, number) and the note's own number, as stored, and date,
// by which it is found within the company.
struct SupplierNoteOpening {
  int company = 0;
  int year = 0;
  int32_t order = 0;
  QString number;
  QDate date;
  bool operator==(const SupplierNoteOpening&) const = default;
};

// "Gestione Bolle Fornitori ": one supplier delivery note, that is the
// order it is recorded on (found by the note's number and date within the
// company, as its opening names it). Its supplier, reference and delivery
// date are written back on each Enter (`saveSupplierNoteHeader`); its lines
// open in the line editor `Ord01b`; "Cancella Bolla" takes the delivered
// goods back out of stock (`cancelSupplierNote`); "Stampa" prints it on the
// current printer. Closing it shows the note list `ord15` again. It keeps
// the note's supplier and type as it read them (or as the look-up chose
// the supplier) and saves and prints from them; a write of its order by
// another form (the line editor) shows its lines and totals afresh.
class ord02b : public Form, public LookupCaller, public ChangeListener {
 public:
  explicit ord02b(Context& ctx);

  // The note to show, handed by its opener before the form loads.
  void openOn(const SupplierNoteOpening& opening) { opening_ = opening; }
  const SupplierNoteOpening& opening() const { return opening_; }

  QLineEdit* numbolw;  // "Nr.Bolla ", shown when the note has a date
  QLineEdit* datbolw;  // "Del"
  QLineEdit* riforw;   // "Rif.ord.for."
  QLineEdit* datacow;  // "Dt.di cons."
  QLineEdit* codforw;  // "Fornitore": its code (F3 the look-up, F4 the card)
  QLineEdit* desforw;  // its name (F3 the look-up)
  QLineEdit* pivaw;    // its VAT number, address, postcode and town, shown
  QLineEdit* indirw;
  QLineEdit* capw;
  QLineEdit* cittaw;
  QLineEdit* numerw;   // "Ordine Nr.", shown
  QLineEdit* dataw;    // "Del", shown
  QLineEdit* numfaw;   // "Nr.Fatt." and its date, shown when the note is invoiced
  QLineEdit* datfaw;
  QTableView* flex1;   // the order's lines; a click or Enter opens one in `Ord01b`
  QLineEdit* totcow;   // "Ordinate"
  QLineEdit* qcow;     // "Consegnate"
  QPushButton* Command6;  // "Cancella Bolla"
  QPushButton* Command4;  // "Stampa"
  QPushButton* Command2;  // exit

  void caltot();
  // The header write; false when nothing was written (said).
  bool creot();
  // The note's supplier into the boxes.
  void anagr();
  void cancellaBolla();
  void stampa();
  void lineClicked(int row);
  void reloadLines();
  const documents::DocumentKey& order() const { return key_; }

  void receive(const QString& field, const QString& value) override;
  void recordChanged(const RecordChange& change) override;
  void chiaro() override;
  // The order the note is recorded on, by its number and year.
  QString heldName() const override;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool f4Pressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool queryClose() override;

 private:
  void buildBoxes();
  void layOut();
  void findNote();
  SupplierNoteOpening opening_;

  Context& ctx_;
  GridModel* lines_;
  QList<QLabel*> noteLabels_, invoiceLabels_;
  documents::DocumentKey key_;
  int32_t supplier_ = 0;  // the note's supplier: as stored, or as the look-up chose it
  QString type_;          // its document type, as stored
  bool stored_ = false;   // the form read or wrote the order's header
};

}  // namespace orva::purchase
