/*
 * Shows and stores the transport data of a return's delivery note, then hands the return to the
 * print form. The entry calls openOn before the load; onLoad fills the boxes from the return's
 * header or with defaults, and conferma passes to elabora, which saves and closes. The key is
 * worked out by returnKey both for loading and for saving, so both work on the same row as long as
 * the type's series stays the same.
 */
#include "purchase/returns/bol02b.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "app/company/FieldColour.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentChange.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormRegistry.h"
#include "purchase/returns/ReturnMessages.h"
#include "purchase/returns/ReturnPrintOpening.h"
#include "purchase/returns/ReturnTransport.h"

namespace orva::purchase {

namespace bol02b_dialog {

// The reason a return's note proposes: code 2 for the returns' own type.
int defaultReasonCode(const QString& documentType) {
  // Only the first nine characters count, in either case: "ddtresfor2" gives 2, while "DDTRES"
  // gives 1.
  return documentType.left(9).compare(QStringLiteral("DDTRESFOR"), Qt::CaseInsensitive) == 0 ? 2 : 1;
}

}  // namespace bol02b_dialog

bol02b::bol02b(Context& ctx) : NoteTransportDialog(ctx, QStringLiteral("bol02b")) {
  setWindowTitle(QStringLiteral("Creazione DDT"));
  Command2->setText(QStringLiteral("Stampa"));
  QGridLayout* head = headGrid(nullptr, QStringLiteral("D.D.T."));
  head->setColumnStretch(2, 1);
  hideCopies();
  layOut(head);
  // The boxes typed into rest white, as any box that takes input; those
  // that only show the note's year, number and company are grey, so an
  // empty weight or count is never taken for a box that cannot be typed in.
  setHighlightColours(lightGreen(), QApplication::palette().color(QPalette::Active, QPalette::Base));
  for (QLineEdit* shown : {annobow, numbow, desutew}) showOnly(shown);
}

void bol02b::onLoad() {
  for (QComboBox* box : {DBCombo1, DBCombo2, DBCombo3, DBCombo4}) box->setCurrentText(QString());
  openYear();
  db::Database* data = ctx_.dataDb();
  fillLists();
  const documents::DocumentKey key = returnKey();
  // Without a database or a stored header, t is an empty NoteTransport, so each box below that has
  // a default takes it.
  const std::optional<NoteTransport> stored = data ? storedReturnTransport(*data, key) : std::nullopt;
  const NoteTransport t = stored.value_or(NoteTransport{});
  data1w->setText(t.documentDate);
  // The day is added as a calendar day: on 31 December the proposal is 1 January of the next year.
  data2w->setText(t.exitDate.isEmpty() ? formatDate(ctx_.clock().today().addDays(1)) : t.exitDate);
  oraw->setText(t.exitTime.isEmpty() ? shortTimeText() : t.exitTime);
  colliw->setText(t.parcels);
  pesow->setText(t.weight);
  spesew->setText(t.charges);
  notew->setText(t.notes);
  if (t.aspect.isEmpty()) showDefault(DBCombo1, TransportTable::Aspect);
  else showText(DBCombo1, t.aspect);
  if (t.carriage.isEmpty()) showDefault(DBCombo2, TransportTable::Carriage);
  else showText(DBCombo2, t.carriage);
  if (t.carriedBy.isEmpty()) showCode(DBCombo3, TransportTable::CarriedBy, 2);
  else showText(DBCombo3, t.carriedBy);
  if (t.reason.isEmpty()) {
    // The reason depends on the type the entry handed over, not on anything read from the header.
    showCode(DBCombo4, TransportTable::Reason, bol02b_dialog::defaultReasonCode(opening_.type));
  } else {
    showText(DBCombo4, t.reason);
  }
  showReason(DBCombo4->currentText(), QString());
  numbow->setText(QString::number(key.number));
  clearDialogState();
  data1w->setFocus();
}

// The return handed over, under its type's series when the type has one.
documents::DocumentKey bol02b::returnKey() const {
  documents::DocumentKey key = opening_.key;
  // A null series in the type leaves the handed key's series as it is; the trim below applies to
  // whichever one is kept.
  if (db::Database* data = ctx_.dataDb())
    if (const auto type = app::readDocumentType(*data, opening_.type.trimmed()); type && !type->series.isNull())
      key.series = type->series.toString();
  key.series = key.series.trimmed();
  return key;
}

void bol02b::conferma() {
  if (!checkDates()) return;
  elabora();
}

bool bol02b::elabora() {
  showReason(DBCombo4->currentText(), QString());
  db::Database* data = ctx_.dataDb();
  const documents::DocumentKey key = returnKey();
  {
    const WriteDoor door(*this);
    // Without a database the default ReturnTransportSave stands in; its outcome is Failed, so the
    // clerk gets the write failure message.
    const ReturnTransportSave done = data ? saveReturnTransport(*data, key, transport()) : ReturnTransportSave{};
    switch (done.outcome) {
      case ReturnTransportOutcome::Saved: break;
      case ReturnTransportOutcome::BadDate: refuseIn(kMsgBadDate, done.box); return false;
      case ReturnTransportOutcome::NotNumeric:
        // The box and the fault are both needed: the message depends on them, and the box receives
        // the focus.
        refuseIn(transportNumberMessage({done.box, done.fault}), done.box);
        return false;
      case ReturnTransportOutcome::Missing: messages().critical(kMsgReturnNotSavedYet); return false;
      case ReturnTransportOutcome::Failed: door.failed(WriteAction::Save, data, kMsgReturnWriteFailed); return false;
    }
  }
  // The registry is fetched and the key copied before close(), so that opening the print form
  // reads nothing more from the closed dialog.
  FormRegistry& registry = forms();
  close();
  // The data are stored by now, so the result is true even when no print form is registered.
  if (registry.has(QStringLiteral("prt13")))
    registry.show<app::RangePrintTarget>(QStringLiteral("prt13"), returnPrintOpening(key, ReturnPrintFrom::Entry));
  return true;
}

}  // namespace orva::purchase
