#include "sales/deliverynotes/bol10.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "app/Context.h"
#include "app/forms/RangePrintOpening.h"
#include "documentforms/DocumentEntryForm.h"
#include "documents/DocumentChange.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "print/ListingDocument.h"
#include "print/layouts/ListLayouts.h"
#include "sales/deliverynotes/NoteMessages.h"

namespace orva::sales {

namespace bol10_detail {

// The date and the number show whole, the names as far as a reasonable
// width goes.
struct Widened {
  int first;
  int last;
  int widest;
};
constexpr Widened kWidened[] = {{0, 1, 0}, {2, 3, 360}};

}  // namespace bol10_detail

bol10::bol10(Context& ctx)
    : DocumentListForm(ctx, QStringLiteral("bol10"),
                       {QStringLiteral("Gestione DDT"), QStringLiteral("bol05"), QStringLiteral("Totale Bolle"),
                        QStringLiteral("Stampa"), QString()}) {
  data1_->setNumberText(plainNumber, {4});
  connect(Command1, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampaElenco(); });
}

void bol10::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.selbol = " ";
  filter_ = opening_ ? *opening_ : openingNoteSelection(ctx_.dataDb(), ws.codsoc, ws.annolav);
  refresh();
  // The entry form and the note's print may not be part of the program.
  Command4->setEnabled(forms().has(QStringLiteral("bol04")));
  Command1->setEnabled(forms().has(QStringLiteral("prt11")));
  flex1->setFocus();
}

void bol10::refresh() { showRows(noteListQuery(filter_)); }

void bol10::recordChanged(const RecordChange& change) {
  if (!documents::changesKind(change, documents::kDeliveryNotes)) return;
  // The note the clerk stands on stays current while the list still has it.
  const QModelIndex current = flex1->currentIndex();
  const int row = current.isValid() ? current.row() : -1;
  const QVariant number = gridValue(*data1_, row, QStringLiteral("Numero"));
  const QVariant series = gridValue(*data1_, row, QStringLiteral("codtipdoc"));
  if (change.key.isEmpty()) {
    // Many notes (a run): read and laid out afresh.
    refresh();
  } else {
    // One note (a line typed, a header saved): read again as laid out, its
    // row widened where it needs.
    showRowsAgain(noteListQuery(filter_));
    const int written = rowOfNote(change.key.value(2), change.key.value(3));
    for (const bol10_detail::Widened& w : bol10_detail::kWidened) widenToRow(*flex1, written, w.first, w.last, w.widest);
  }
  if (const int again = rowOfNote(number, series); again >= 0) flex1->setCurrentIndex(data1_->index(again, 0));
}

int bol10::rowOfNote(const QVariant& number, const QVariant& series) const {
  if (!number.isValid()) return -1;
  for (int r = 0; r < data1_->rowCount(); ++r) {
    if (gridValue(*data1_, r, QStringLiteral("Numero")).toLongLong() == number.toLongLong() &&
        gridValue(*data1_, r, QStringLiteral("codtipdoc")).toString().trimmed() == series.toString().trimmed())
      return r;
  }
  return -1;
}

void bol10::vedo() {
  setGridWidths(*flex1, 250, {1000, 800, 2200, 2500});
  for (const bol10_detail::Widened& w : bol10_detail::kWidened) widenToContents(*flex1, w.first, w.last, w.widest);
}

void bol10::openNote(int row) {
  // The year of the notes listed, whatever year another window works in now.
  const int year = filter_.year;
  const QVariant number = gridValue(*data1_, row, QStringLiteral("Numero"));
  const int32_t note = number.isValid() ? int32_t(number.toLongLong()) : 0;
  if (note == 0 || year == 0) {
    messages().show({kMsgNoInvoiceChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  // The entry reads the note's header: its customer, state and date.
  const DocumentOpening opening{{filter_.company, year, note, gridValue(*data1_, row, QStringLiteral("codtipdoc")).toString()},
                                gridValue(*data1_, row, QStringLiteral("Tipo")).toString()};
  forms().show<DocumentEntryForm>(QStringLiteral("bol04"), opening);
}

void bol10::stampa() {
  const QModelIndex current = flex1->currentIndex();
  const int row = current.isValid() ? current.row() : -1;
  const QVariant number = gridValue(*data1_, row, QStringLiteral("Numero"));
  const int32_t note = number.isValid() ? int32_t(number.toLongLong()) : 0;
  if (note == 0 || ctx_.ws().annolav == 0) {
    messages().show({kMsgNoInvoiceChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  // The note's own print form whatever the company's layout, on the note of
  // the company and year the list lists.
  const QString series = gridValue(*data1_, row, QStringLiteral("codtipdoc")).toString();
  forms().show<app::RangePrintTarget>(QStringLiteral("prt11"),
                                      app::RangePrintOpening::of({filter_.company, filter_.year, note, series}));
}

void bol10::stampaElenco() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const NoteListQuery q = noteListQuery(filter_);
  const NoteListTotals totals = noteListTotals(*data, filter_);
  print::printListing(
      ctx_, print::noteListLayout(),
      print::listingDocument(*data, filter_.company, print::listingRows(*data, q.sql, q.params), filter_.from,
                             filter_.to, noteListSums(totals), ctx_.clock().now()));
}

void bol10::caltot() {
  if (db::Database* data = countedData()) {
    const NoteListTotals totals = noteListTotals(*data, filter_);
    showCount(totals.notes, totals.parcels);
  }
  showTotals(true);
}

}  // namespace orva::sales
