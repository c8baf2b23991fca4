#pragma once

#include <QList>
#include <cstdint>

#include "documentforms/NoteTransport.h"
#include "documentforms/NoteTransportCodes.h"
#include "app/forms/RangePrintOpening.h"
#include "documents/DocumentTables.h"
#include "platform/forms/Form.h"

class QComboBox;
class QGridLayout;
class QLayout;
class QLineEdit;
class QPushButton;

namespace orva {

class Context;

// What the two delivery-note dialogs share: the note's year and number, the
// transport boxes with their four code-table lists, the light-green field
// highlight on light grey, the Enter order, the typed-date completion, the
// reason selection, the date and copies checks of the confirmation and the
// hand-over to the print form of the company's layout. The dialog of a note
// made from an order (`bol01`) and the finishing dialog (`bol01a`) add their
// own opening and run.
class NoteTransportDialog : public Form {
 public:
  NoteTransportDialog(Context& ctx, const QString& name);

  // Frame "Bolla"
  QLineEdit* annobow;   // "Anno"
  QLineEdit* numbow;    // "Numero"
  QLineEdit* desutew;   // the company's name, beside "Società"
  // The transport data
  QLineEdit* data1w;    // "Data Doc."
  QLineEdit* data2w;    // "Data Uscita"
  QLineEdit* oraw;      // "Ora Uscita"
  QLineEdit* colliw;    // "Nr.Colli"
  QLineEdit* pesow;     // "Peso(Kg)"
  QComboBox* DBCombo1;  // "Aspetto": `aspetto`, or a typed text
  QComboBox* DBCombo2;  // "Porto": `porto`, or a typed text
  QComboBox* DBCombo3;  // "Trasporto a cura del": `acura`, or a typed text
  QComboBox* DBCombo4;  // "Causale": `causave`
  QLineEdit* notew;     // "Note", printed on the note
  QLineEdit* spesew;    // "Spese Trasporto"
  QLineEdit* copiew;    // "Copie"
  QPushButton* Command2;  // confirms
  QPushButton* Command6;  // closes the dialog, nothing else

  // The reason the dialog shows: its description, as the notes store it,
  // and its invoicing mark.
  const TransportCode& reason() const { return reason_; }
  // A click on a row of the reason list: the dialog's reason becomes it.
  void reasonChosen(int row);
  // The typed-date completion of a date box (four digits ddmm).

 protected:
  // The head of the window: the frame "Bolla" (or `frameTitle`) with the
  // year, the number and `lastNumber` (when given) under "Ultimo Nr.", then
  // the company's name; the dialog adds its own rows from row 2, in columns
  // 0 to 2.
  QGridLayout* headGrid(QWidget* lastNumber, const QString& frameTitle = QStringLiteral("Bolla"));
  // A dialog that prints no copies of its own hides the copies box.
  void hideCopies();
  // The year and the number are typed, not only shown: the run reads them
  // as the key of the document made, and a day and month typed alone into
  // the dates take the year typed (the working year while it is none).
  // Called once the dialog's boxes are made: what the clerk types into
  // rests white, as a box to type into looks, and takes the light green
  // with the focus; what the dialog only shows is the read-only grey.
  void typeYearAndNumber();
  // The window: the dialog's own head, the transport boxes, the dialog's
  // own rows under them (when given), the buttons.
  void layOut(QLayout* head, QLayout* underTransport = nullptr);
  // The opening's first step, the year box: `year` when
  // given, else the working year, else this year; the year shown.
  int openYear(int year = 0);
  // The opening's common end: the chart flags blanked, the supplier and the
  // date range cleared, the company's name shown.
  void clearDialogState();
  // Fills the four lists from the code tables; no row is shown.
  void fillLists();
  // The invoice dialogs' "Codice Pagamento" list `DBCombo5`: choosing a
  // term shows the list as the chosen field.
  QComboBox* makePaymentTermsList();
  // Fills it with the payment terms by description; no row is shown.
  void fillPaymentTerms(QComboBox* list);
  // Shows in `box` the row the table proposes by default; empty when the
  // table lacks it.
  void showDefault(QComboBox* box, TransportTable table);
  // Shows in `box` the row of `code`; empty when the table lacks it. The
  // dialogs that turn a counter sale or a sheet into an invoice propose
  // their own "who carries" row.
  void showCode(QComboBox* box, TransportTable table, int code);
  // Shows `text` in a list box (a stored description, as the note holds it).
  void showText(QComboBox* box, const QString& text);
  // The default reason: shown and kept; when the table lacks it no reason
  // is known (reason() blank).
  void loadDefaultReason();
  // A reason's description shown and kept as the dialog's reason, with the
  // invoicing mark it has (a stored note's, read again).
  void showReason(const QString& description, const QString& mark);

  // The exit time box: hours, a point and minutes.
  QString timeText() const;
  // The same in the short time format: hours, a colon and minutes.
  QString shortTimeText() const;

  // The two date checks of the confirmation: an empty box passes and keeps
  // its day number; a box that is no date is refused with the date
  // message. `datini`/`datfin` take the day numbers.
  bool checkDates();
  // The packages, the weight and the expenses hold numbers an amount holds
  // (checkTransportNumbers; an empty box is 0 unless `blankRefused`): false
  // once the refusal naming the box is said.
  bool numbersTaken(bool blankRefused = false);
  // A refusal of a transport box: said, then the box waits, focused and in
  // the highlight, for what it lacks.
  void refuseIn(const QString& message, TransportBox box);
  QWidget* transportBox(TransportBox box) const;
  // The copies box into `ncopie`, at least 1.
  void takeCopies();
  // The boxes as the runs read them.
  NoteTransport transport() const;
  // The end of a run, once its door took what the dialog showed as written:
  // the dialog closes and the print form of the notes of
  // `noteType` in the layout `prgfat` opens, when it is part of the
  // program, on the notes from `first` to the number `last` of its
  // company, year and series; `after` what its run does when done.
  void handToPrintForm(const QString& noteType, const documents::DocumentKey& first, int32_t last,
                       app::AfterRangePrint after = app::AfterRangePrint::Nothing);

  virtual void confirm() = 0;
  bool enterPressed(QWidget* field) override;

  Context& ctx_;

 private:
  QGridLayout* transportGrid();
  const QList<TransportCode>& codesOf(TransportTable table) const;
  QList<TransportCode> aspects_, carriages_, carriers_, reasons_;
  TransportCode reason_;
  QWidget* copiesLabel_ = nullptr;
};

}  // namespace orva
