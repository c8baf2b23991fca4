/*
 * Carries out the steps the sales document entry forms share: opening look-ups, switching the
 * entry row between item and text lines, taking a grid line back, and reading the document's
 * lines. A derived form creates the boxes and `lines_` and fills `key_` before these steps run,
 * since they use them unchecked. `lineKind_` drives the "Note" button and the box that gets the
 * focus, so it is set before either is refreshed. Changes the program makes to the entry row are
 * marked as settled, so that leaving does not ask about them.
 */
#include "documentforms/DocumentEntryForm.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "documents/DocumentStates.h"
#include "app/Context.h"
#include "app/SharedMessages.h"
#include "app/company/FieldColour.h"
#include "documentforms/DocumentFormParts.h"
#include "master/lookup/CallerRegister.h"
#include "platform/forms/FormRegistry.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/QueryGrid.h"

namespace orva {

namespace document_entry_form {

// The background of "Note" while item lines are typed.
const QColor kItemLinesButton(255, 255, 192);

// A line's amount as the grid shows it: to the cent, as the totals under
// the grid are shown (the stored amount may carry four decimals).
QString lineAmountCell(double value) { return formatNumber(value, QStringLiteral("0.00")); }

}  // namespace document_entry_form

DocumentEntryForm::DocumentEntryForm(Context& ctx, const QString& name, const Frame& frame)
    : Form(ctx, name), ctx_(ctx), frame_(frame) {}

// The number stays unset, so the form opens on no stored document.
DocumentOpening DocumentEntryForm::unhandedOpening() const {
  DocumentOpening none;
  none.key.company = ctx_.ws().codsoc;
  none.key.year = ctx_.ws().annolav;
  return none;
}

void DocumentEntryForm::keepTypeAndSeries(const QString& type) {
  WorkingState& ws = ctx_.ws();
  ws.docsel = type;
  ws.numsel = key_.series;
}

bool DocumentEntryForm::f3Pressed(QWidget* field) {
  if (field != ivaw) return false;
  openLookup(QStringLiteral("ali02"));
  return true;
}

bool DocumentEntryForm::f4Pressed(QWidget* field) {
  if (field != codarw) return false;
  openSoldItemCard(*this, codarw->text());
  return true;
}

void DocumentEntryForm::openLookup(const QString& form) { openLookupFor(*this, ctx_.ws(), frame_.caller, form); }

void DocumentEntryForm::openLookup(const QString& form, const PartyLookupOpening& opening) {
  openLookupFor(*this, ctx_.ws(), frame_.caller, form, opening);
}

void DocumentEntryForm::openLookup(const QString& form, const ItemLookupOpening& opening) {
  openLookupFor(*this, ctx_.ws(), frame_.caller, form, opening);
}

// The price list travels through the working state and not in the opening, so `lisatt` has to be
// set before the look-up opens.
void DocumentEntryForm::lookUpItem() {
  WorkingState& ws = ctx_.ws();
  ws.lisatt = codlisw->text();
  openLookup(QStringLiteral("Art14"), ItemLookupOpening{codarw->text(), QString(), QString()});
}

void DocumentEntryForm::showLineButtons(bool shown) {
  for (QPushButton* b : {Command3, Command7}) {
    if (frame_.idleButtons == IdleLineButtons::Hidden) b->setVisible(shown);
    else b->setEnabled(shown);
  }
}

void DocumentEntryForm::paintNoteButton() {
  const bool text = lineKind_ == documents::line_kind::kText;
  QPalette p = Command8->palette();
  p.setColor(QPalette::Button, text ? Form::yellow() : document_entry_form::kItemLinesButton);
  Command8->setPalette(p);
  Command8->setText(text ? frame_.textLinesCaption : QStringLiteral("Note"));
}

// Call it once the boxes exist: the pointers are copied here, and a box made later would not be
// watched. Boxes a form does not have are still null and are dropped from both lists.
void DocumentEntryForm::writesEntry(const QList<QWidget*>& header, const QList<QWidget*>& line) {
  headerBoxes_ = {numerw, dataw, codcliw, descliw, codsedw, codlisw};
  headerBoxes_ += header;
  headerBoxes_.removeAll(nullptr);
  lineBoxes_ = {codarw, Eanw, descrw, umw, quanw, prezzow, ivaw};
  lineBoxes_ += line;
  lineBoxes_.removeAll(nullptr);
  writesItsBoxes();
}

// The entry row must already be filled, because lineSettled takes its present content as the
// stored line. The kind is read from the grid before the button is painted and the first box
// chosen, as both depend on it.
void DocumentEntryForm::lineTakenBack(int row) {
  lineSettled();
  lineKind_ = takenLineKind(*lines_, row);
  paintNoteButton();
  chiaro();
  showLineButtons(true);
  QLineEdit* first = lineKind_ == documents::line_kind::kText ? descrw : codarw;
  first->setFocus();
  paintFieldBase(first, highlightColour());
}

int DocumentEntryForm::rowOfLine(int lineNo) const {
  for (int row = 0; row < lines_->rowCount(); ++row)
    if (gridValue(*lines_, row, QStringLiteral("Ns")).toInt() == lineNo) return row;
  return -1;
}

// The colour is painted last, after chiaro, so that `box` ends up as the one that stands out.
void DocumentEntryForm::waitIn(QLineEdit* box, const QColor& colour) {
  box->setFocus();
  chiaro();
  paintFieldBase(box, colour);
}

void DocumentEntryForm::textLineDefaults() {
  // The defaults of a text line are no typing.
  showRecord(
      [this] {
        ivaw->setText(QStringLiteral("0"));
        prezzow->setText(QStringLiteral("0"));
        umw->setText(QStringLiteral("PZ"));
        quanw->setText(QStringLiteral("0"));
      },
      {ivaw, prezzow, umw, quanw});
}

void DocumentEntryForm::readyNextLine() {
  if (lineKind_ == documents::line_kind::kText) {
    textLineDefaults();
    descrw->setFocus();
  } else {
    codarw->setFocus();
  }
  // The next line's defaults are no typing.
  lineSettled();
}

// `select` must stop before any WHERE, since the conditions and the order are appended to it. The
// bound values follow the question marks, number before year: company 1, number 7 of 2012 binds 1,
// 7, 2012, and then the series when the table has a series column.
void DocumentEntryForm::readLines(const QString& select, const documents::DocumentTables& tables) {
  const bool bySeries = tables.lineSeries != nullptr;
  const QString where = bySeries ? QStringLiteral(" WHERE codute = ? AND bnumer = ? AND bannoc = ? AND codtipdoc = ?")
                                 : QStringLiteral(" WHERE codute = ? AND bnumer = ? AND bannoc = ?");
  const QString order = QStringLiteral(" ORDER BY bannoc, bnumer, bns");
  QVariantList bound{key_.company, key_.number, key_.year};
  if (bySeries) bound.append(tables.lineSeriesOf(key_));
  reloadGrid(*lines_, ctx_.dataDb(), select + where + order, bound);
  if (const int total = lines_->columnIndex(QStringLiteral("Totale")); total >= 0)
    lines_->setColumnNumberText(total, document_entry_form::lineAmountCell);
}

// For a form on number 7 of series "A", an opening for 7 with a blank series matches and one with
// series "B" does not, company and year being equal. Padding around the series is ignored.
bool DocumentEntryForm::isOn(const DocumentOpening& opening) const {
  const documents::DocumentKey& k = opening.key;
  return key_.number != 0 && k.number == key_.number && k.company == key_.company && k.year == key_.year &&
         (k.series.trimmed().isEmpty() || k.series.trimmed() == key_.series.trimmed());
}

QString DocumentEntryForm::heldName() const {
  if (frame_.document.isEmpty()) return Form::heldName();
  return heldDocumentName(frame_.document, storedNumber(), key_.year);
}

// `next` is still read after the close, so it must not refer to a string the form itself owns.
void DocumentEntryForm::closeAndShow(const QString& next) {
  // Taken before closing: a form may be gone once closed.
  FormRegistry& registry = forms();
  if (!close()) return;
  if (!next.isEmpty() && registry.has(next)) registry.show(next);
}

}  // namespace orva
