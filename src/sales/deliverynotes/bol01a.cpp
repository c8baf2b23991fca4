/*
 * Shows the transport data of an existing delivery note, lets the user complete it, writes it back
 * and passes the note on to the print. The load settles the note's key, puts neutral values in the
 * boxes and then lays the stored fields over them, with a default where a field is null. The
 * confirmation checks the boxes and runs the write; the entry form is closed only after the note
 * has been written.
 */
#include "sales/deliverynotes/bol01a.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormRegistry.h"
#include "platform/types/Val.h"
#include "sales/deliverynotes/NoteFinish.h"

namespace orva::sales {

bol01a::bol01a(Context& ctx) : NoteTransportDialog(ctx, QStringLiteral("bol01a")) {
  setWindowTitle(QStringLiteral("Stampa Bolla"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  Command2->setToolTip(QStringLiteral("Stampa Bolla"));

  QGridLayout* head = headGrid(nullptr);
  head->setColumnStretch(2, 1);
  layOut(head);
}

void bol01a::onLoad() {
  WorkingState& ws = ctx_.ws();
  if (handed_) {
    note_ = *handed_;
  } else {
    note_ = DocumentOpening();
    note_.key.company = ws.codsoc;
  }
  // Year and series are settled before showNote(), which looks the note up by this whole key.
  note_.key.year = openYear(note_.key.year);
  note_.key.series = note_.key.series.trimmed();
  numbow->setText(QString::number(note_.key.number));
  // Zeros and an empty text go in first because showNote() writes weight, packages and expenses
  // only when they are not null: a note without a weight shows 0.
  pesow->setText(QStringLiteral("0"));
  colliw->setText(QStringLiteral("0"));
  spesew->setText(QStringLiteral("0"));
  notew->clear();
  fillLists();
  // Without a database or a note row the load ends here, before the copies and the focus are set.
  if (!showNote()) return;
  if (db::Database* data = ctx_.dataDb()) {
    if (const auto type = app::readDocumentType(*data, note_.type.trimmed()); type && !type->series.isNull())
      note_.key.series = type->series.toString().trimmed();
  }
  clearDialogState();
  copiew->setText(QString::number(ws.ncopie));
  data1w->setFocus();
}

bool bol01a::showNote() {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  const documents::DocumentKey& key = note_.key;
  const std::optional<db::Recordset> note = documents::DocumentStore(*data, documents::kDeliveryNotes).header(key);
  if (!note) return false;
  const auto text = [&note](const char* field) { return note->text(QString::fromLatin1(field)).trimmed(); };
  const auto isNull = [&note](const char* field) { return note->isNull(QString::fromLatin1(field)); };
  const QDate today = ctx_.clock().today();
  data1w->setText(formatDate(note->date(QStringLiteral("dataor"))));
  // A stored exit date is kept; only a null one becomes today. The exit time works the same way
  // with the present time.
  data2w->setText(formatDate(isNull("dataus") ? today : note->date(QStringLiteral("dataus"))));
  oraw->setText(isNull("oraus") ? timeText() : text("oraus"));
  if (isNull("aspetto")) showDefault(DBCombo1, TransportTable::Aspect);
  else showText(DBCombo1, text("aspetto"));
  if (isNull("porto")) showDefault(DBCombo2, TransportTable::Carriage);
  else showText(DBCombo2, text("porto"));
  if (!isNull("peso")) pesow->setText(plainNumber(note->field(QStringLiteral("peso"))));
  if (!isNull("colli")) colliw->setText(plainNumber(note->field(QStringLiteral("colli"))));
  // A note without a reason takes the default one. A stored reason that has no mark on file is
  // shown with an empty mark.
  if (isNull("causa")) {
    loadDefaultReason();
  } else {
    // The note keeps its reason's description; its invoicing state is the
    // one that reason has now.
    showReason(text("causa"), reasonMark(*data, text("causa")).value_or(QString()));
  }
  if (!isNull("spese")) spesew->setText(plainNumber(note->field(QStringLiteral("spese"))));
  if (isNull("acura")) showDefault(DBCombo3, TransportTable::CarriedBy);
  else showText(DBCombo3, text("acura"));
  notew->setText(text("note"));
  return true;
}

void bol01a::conferma() {
  if (!checkDates() || !numbersTaken()) return;
  takeCopies();
  elabora();
}

bool bol01a::elabora() {
  WorkingState& ws = ctx_.ws();
  // Both selections are cleared before the write and stay 0 whatever its outcome.
  ws.clisel = 0;
  ws.sedsel = 0;
  db::Database* data = ctx_.dataDb();
  documents::DocumentKey key = note_.key;
  // Company and series are those settled at the load; year and number are read from the boxes.
  key.year = int(val(annobow->text()));
  key.number = int32_t(val(numbow->text()));
  // An empty reason mark is passed on as it is, while bol01 puts the to-invoice state in its
  // place.
  const NoteFinishRequest request{key, transport(), reason().mark.trimmed(), ws.ivatrasp.text()};
  {
    // The note is finished with what the dialog shows.
    const WriteDoor door(*this);
    // A missing database counts as a failed write, so both cases share one refusal path, which
    // keeps the dialog open.
    const NoteFinishOutcome done = data ? finishNote(*data, request) : NoteFinishOutcome::Failed;
    if (done != NoteFinishOutcome::Written) {
      door.failed(WriteAction::Save, data, noteFinishMessage(done));
      return false;
    }
  }
  // The note entry goes; this dialog carries on to the print.
  forms().closeFrom(*this, QStringLiteral("bol04"));
  // The range to print is this one note: for note 57 both ends are 57.
  handToPrintForm(note_.type, key, key.number);
  return true;
}

}  // namespace orva::sales
