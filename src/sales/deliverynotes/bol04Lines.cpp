// The line side of the delivery-note entry: the item read into the entry
// row, the line written, taken back, deleted, and the note's totals.

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "documents/DocumentStates.h"
#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "documentforms/DocumentFormParts.h"
#include "app/procedures/Virgola.h"
#include "documents/DocumentStore.h"
#include "documents/LineWriter.h"
#include "master/codes/CodeStore.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "sales/deliverynotes/NoteDeletion.h"
#include "sales/deliverynotes/NoteItem.h"
#include "sales/deliverynotes/NoteLineWrite.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/deliverynotes/NoteTotals.h"
#include "sales/deliverynotes/bol04.h"

namespace orva::sales {

namespace bol04_lines {

// The note's lines as the grid shows them, headed by the program's names.
const QString kLinesSelect = QStringLiteral(
    "SELECT bns AS Ns, articoli AS Codice, eanrig AS CodiceEan, descrizione AS Descrizione, lotto AS Lotto, "
    "colli AS Colli, quantita AS Quantita, prezzo AS Prezzo, sconto AS Sconto, totrig AS Totale, bflag1 AS Stato, "
    "bannoc AS anno, bnumer AS numero, codute, iva AS Iva, unitam, costof, cosmp, scopro, commesso, "
    "dsccolore AS colore, taglia AS Taglia, tipmov, codtipdoc, imballo, przpro AS PrezzoP, bdator FROM bolmo");

// Beyond this many lines the last one is current, so the newest show.
constexpr int kLinesShownFromTheTop = 13;

}  // namespace bol04_lines

void bol04::vedo() {
  const QList<int> twips{400, 900, 1200, 3500, 900, 800, 800, 900, 900, 1500, 500, 900, 500, 500};
  layLineGrid(*flex1, 200, twips);
}

void bol04::reloadLines() {
  using namespace bol04_lines;
  readLines(kLinesSelect, documents::kDeliveryNotes);
  vedo();
}

void bol04::positionLines(int countedLines) {
  const int rows = lines_->rowCount();
  if (rows == 0) return;
  const int row = countedLines > bol04_lines::kLinesShownFromTheTop ? rows - 1 : 0;
  flex1->setCurrentIndex(lines_->index(row, 0));
  flex1->scrollTo(lines_->index(row, 0));
}

void bol04::caltot() {
  reloadLines();
  db::Database* data = ctx_.dataDb();
  const NoteTotals t = data ? noteTotals(*data, key_) : NoteTotals{};
  positionLines(t.countedLines);
  quantiw->setText(formatNumber(t.quantity, QStringLiteral("###,##0.00")));
  imporw->setText(formatNumber(t.gross, QStringLiteral("#,###,##0.00")));
  impnew->setText(formatNumber(t.net, QStringLiteral("#,###,##0.00")));
  totscw->setText(formatNumber(t.discount, QStringLiteral("###,##0.00")));
}

void bol04::itemConfirmed() {
  ctx_.ws().artsel = codarw->text();
  if (codarw->text().startsWith(u' ') || dear()) Lottow->setFocus();
}

bool bol04::dear() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  if (itemFilled_.clearFor(codarw->text())) {
    if (prezzow->text().isEmpty()) prezzow->setText(QStringLiteral("0"));  // as an empty row has it
    if (Eanw->text().isEmpty()) {
      ws.colsel = "";
      ws.tagsel = "";
    }
  }
  NoteItemFields f{descrw->text(), ivaw->text(), umw->text(), Statow->text(), Eanw->text(), prezzow->text(),
                   ws.colsel.str(),  ws.tagsel.str()};
  f = readNoteItem(*data, {key_.company, customer_, codlisw->text()}, codarw->text(), Eanw->text(), f);
  descrw->setText(f.description);
  ivaw->setText(f.vat);
  umw->setText(f.unit);
  Statow->setText(f.state);
  Eanw->setText(f.ean);
  prezzow->setText(f.price);
  ws.colsel = f.colour;
  ws.tagsel = f.size;
  ws.eansel = f.ean;
  itemFilled_.remember(codarw->text(), {prezzow, Eanw, descrw, ivaw, umw});
  if (!descrw->text().isEmpty()) return true;
  // A damaged archive read as a missing item is said as the damage.
  sayRefusal(*this, data, {kMsgLineItemNotFound, false, QStringLiteral("codarw")});
  return false;
}

// A line taken back must keep its item: changing it is refused once, and
// the next Enter writes the line as it stands.
void bol04::priceConfirmed() {
  if (takenBackItem_[0] != u' ' && FixedText<15>(codarw->text()) != takenBackItem_) {
    messages().critical(kMsgItemsDiffer);
    takenBackItem_ = "";
    return;
  }
  prezzow->setText(commaDecimalText(prezzow->text()));
  carica();
}

bool bol04::carica() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  const std::optional<QDate> date = typedDate();
  NoteLineRequest request;
  request.header = headerRequest(date.value_or(QDate()));
  request.textLine = lineKind_ == documents::line_kind::kText;
  request.takenBack = takenBack_;
  request.takenBackState = takenBackState_;
  request.numberFromCounter = key_.number == 0;
  request.entry = {codarw->text(), Eanw->text(),  descrw->text(), umw->text(),  Lottow->text(), colliw->text(),
                   quanw->text(),  prezzow->text(), scow->text(),   ivaw->text(), Statow->text()};
  request.customer = int32_t(master::wholeNumber(codcliw->text()));
  request.dateText = dataw->text();
  request.stockSwitch = stockSwitch_;
  request.recordsLastPrice = recordsLastPrice_;
  request.clerk = ws.comatt;
  NoteLineResult result;
  // Every line is written with the note's header; the entry shows its line
  // and totals itself, below.
  const WriteDoor door(*this, entryBoxes());
  if (data) result = writeNoteLine(*data, request);
  const bool written = result.written();
  if (written) {
    headerSaved(result.number, *date);
    clearLine();
    (lineKind_ == documents::line_kind::kItem ? codarw : descrw)->setFocus();
  } else if (result.outcome == NoteLineOutcome::DocumentGone) {
    letGoOfGoneDocument(*this, &made_);
    return false;
  } else {
    refuseLine(result);
  }
  caltot();
  // A line another user changed since it was taken back: shown as it now is.
  if (result.outcome == NoteLineOutcome::ChangedMeanwhile) takeBackLine(rowOfLine(request.takenBack));
  return written;
}

// The refusal's sentence, the defaults the check filled in, and the focus
// on the box to correct.
void bol04::refuseLine(const NoteLineResult& result) {
  const NoteLineEntry& e = result.entry;
  prezzow->setText(e.price);
  scow->setText(e.discount);
  ivaw->setText(e.vat);
  colliw->setText(e.parcels);
  Statow->setText(e.state);
  sayRefusal(*this, ctx_.dataDb(), noteLineRefusal(result));
}

// The entry row back on a new line of the same kind.
void bol04::clearLine() {
  WorkingState& ws = ctx_.ws();
  for (QLineEdit* box : {Eanw, codarw, descrw, quanw, Lottow, colliw, ivaw, umw, bnsw}) box->clear();
  scow->setText(QStringLiteral("0"));
  prezzow->setText(QStringLiteral("0"));
  Statow->setText(QStringLiteral("V"));
  ws.eansel = "";
  ws.artsel = "";
  takenBack_ = 0;
  takenBackItem_ = "";
  itemFilled_.forget();
  takenBackState_.clear();
  showLineButtons(false);
  lineSettled();
}

void bol04::takeBackLine(int row) {
  if (row < 0 || row >= lines_->rowCount()) return;
  WorkingState& ws = ctx_.ws();
  itemFilled_.forget();
  takenBack_ = gridValue(*lines_, row, QStringLiteral("Ns")).toInt();
  takenBackState_ = documents::takenBackLineState(ctx_.dataDb(), documents::kDeliveryNotes, key_, takenBack_);
  takeBackCells(*lines_, row,
                {{bnsw, "Ns"},
                 {codarw, "Codice"},
                 {Eanw, "CodiceEan"},
                 {descrw, "Descrizione"},
                 {Lottow, "Lotto"},
                 {colliw, "Colli"},
                 {quanw, "Quantita"},
                 {prezzow, "Prezzo"},
                 {scow, "Sconto"},
                 {Statow, "Stato"},
                 {ivaw, "Iva"},
                 {umw, "unitam"}});
  ws.artsel = codarw->text();
  ws.eansel = Eanw->text();
  takenBackItem_ = codarw->text();
  lineTakenBack(row);
}

void bol04::annulla() { clearLine(); }

// Item lines and text lines: a text line has a description, a quantity
// and a price, and no item.
void bol04::switchNote() {
  WorkingState& ws = ctx_.ws();
  ws.eansel = "";
  if (lineKind_ == documents::line_kind::kItem) {
    lineKind_ = documents::line_kind::kText;
    for (QLineEdit* box : {ivaw, prezzow, quanw}) box->setText(QStringLiteral("0"));
    umw->setText(QStringLiteral(".."));
    Eanw->clear();
    waitIn(descrw, highlightColour());
  } else {
    lineKind_ = documents::line_kind::kItem;
    for (QLineEdit* box : {ivaw, quanw, prezzow}) box->clear();
    codarw->setFocus();
  }
  paintNoteButton();
}

void bol04::cancellaRiga() {
  db::Database* data = ctx_.dataDb();
  // The entry row shows the next line once the line went.
  const WriteDoor door(*this, lineBoxes());
  const NoteChange done = data ? deleteNoteLine(*data, key_, state_, stockSwitch_, takenBack_) : NoteChange::Failed;
  if (changeRefused(door, done, WriteAction::Delete)) return;
  clearLine();
  caltot();
}

}  // namespace orva::sales
