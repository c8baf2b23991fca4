/*
 * Carries a selection form from its opening state through the party keys to the choice it hands
 * on, with the working state as the meeting point. A typed code goes into `clisel` or `forsel`,
 * and anagr() reads it from there to fill the boxes. From startSelection the form goes on to
 * handOn, for the bounds and the party, or to beginNewDocument, for a year with no party. The type
 * functions keep the combo box and `docsel` in step, matching by the code held as item data.
 */
#include "documentforms/DocumentSelectionForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documents/Numbering.h"
#include "master/lookup/CallerRegister.h"
#include "platform/format/ItalianDate.h"
#include "platform/types/Val.h"

namespace orva {

// Makes no selection boxes: the derived form has to call makeSelectionBoxes before startSelection
// or the party keys, since partyCode() is null until then.
DocumentSelectionForm::DocumentSelectionForm(Context& ctx, const QString& name) : Form(ctx, name), ctx_(ctx) {
  tabInScreenOrder();
}

// Takes the code from the working state and not from the box, so a caller must store it there
// first, as takePartyCode does.
void DocumentSelectionForm::anagr() {
  if (party == SelectionParty::Supplier)
    showSelectedSupplier(ctx_.dataDb(), ctx_.ws().forsel, *this);
  else
    showSelectedCustomer(ctx_.dataDb(), ctx_.ws().clisel, *this);
}

void DocumentSelectionForm::takePartyCode() {
  QLineEdit* code = partyCode();
  if (party == SelectionParty::Supplier) {
    if (code->text().isEmpty()) code->setText(QStringLiteral("0"));
    ctx_.ws().forsel = selectionNumber(code);
  } else {
    ctx_.ws().clisel = selectionNumber(code);
  }
  anagr();
}

bool DocumentSelectionForm::enterPressed(QWidget* field) {
  if (field == partyCode()) {
    takePartyCode();
    partyName()->setFocus();
    return false;
  }
  // The name box is ruled out before the base class is asked, so the ordinary handling of Enter
  // never runs for it.
  return field != partyName() && Form::enterPressed(field);
}

bool DocumentSelectionForm::f3Pressed(QWidget* field) {
  if (field != partyCode() && field != partyName()) return false;
  const bool byCode = field == partyCode();
  // Just one of the two is filled: F3 on code 125 opens with 125 and an empty name, F3 in the name
  // box with 0 and the text typed.
  openPartyLookUp(PartyLookupOpening{byCode ? selectionNumber(partyCode()) : 0, byCode ? QString() : partyName()->text()});
  return true;
}

void DocumentSelectionForm::openPartyLookUp(const PartyLookupOpening& opening) {
  const QString lookUp = party == SelectionParty::Supplier ? QStringLiteral("for04") : QStringLiteral("cli04");
  // With no such form registered F3 does nothing more, though f3Pressed still returns true.
  if (!forms().has(lookUp)) return;
  if (party == SelectionParty::Customer) beforeCustomerLookUp();
  // Bound to this selection: it goes with it, and answers no one once it has gone.
  showLookupFor(*this, ctx_.ws(), lookUp, opening);
}

void DocumentSelectionForm::startSelection(QLineEdit* yearBox) {
  WorkingState& ws = ctx_.ws();
  // A working year of 2023 shows 2023; a working year of 0 shows the year of the context's clock.
  yearBox->setText(QString::number(ws.annolav != 0 ? ws.annolav : ctx_.clock().today().year()));
  ws.datini = 0;
  ws.datfin = 0;
  partyCode()->setText(QStringLiteral("0"));
  if (party == SelectionParty::Supplier) {
    ws.forsel = 0;
    return;
  }
  // Read back from the box, so it must follow the setText above; the box and the working year then
  // agree even when the year came from the clock.
  ws.annolav = int(val(yearBox->text()));
  ws.clisel = 0;
}

void DocumentSelectionForm::keepYear(int year) {
  // A sale's year stays in hand as the working year, for the forms that
  // follow; a supplier document's year is the selection's own.
  if (party != SelectionParty::Supplier) ctx_.ws().annolav = year;
}

bool DocumentSelectionForm::handOn(QLineEdit* yearBox) {
  WorkingState& ws = ctx_.ws();
  // The form is passed twice, once as the Form and once as its own block of boxes. On failure
  // `handed_` keeps what the last successful call took.
  const std::optional<HandedSelection> handed = handSelectionOn(*this, *this, ws);
  if (!handed) return false;
  handed_ = *handed;
  // handSelectionOn leaves the year at 0, so it is filled in here before handed() is used.
  handed_.year = selectionNumber(yearBox);
  keepYear(handed_.year);
  return true;
}

bool DocumentSelectionForm::beginNewDocument(QLineEdit* yearBox) {
  WorkingState& ws = ctx_.ws();
  const int year = selectionNumber(yearBox);
  keepYear(year);
  if (year == 0) {
    messages().show({documents::kMsgSelectionYearZero, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return false;
  }
  if (party == SelectionParty::Supplier) {
    ws.forsel = 0;
    return true;
  }
  ws.clisel = 0;
  // keepYear has already put the box's year into `annolav`, so the new document gets that same
  // nonzero year.
  ws.annodoc = ws.annolav;
  ws.sedsel = 0;
  return true;
}

bool DocumentSelectionForm::fillTypeList(QComboBox* list, const QStringList& families, const QString& current) {
  list->clear();
  if (db::Database* data = ctx_.dataDb()) {
    for (const app::DocumentTypeChoice& t : app::listDocumentTypes(*data, families)) list->addItem(t.description, t.code);
  }
  // The match ignores case. An unknown code gives -1, which also undoes the first row that the
  // combo box selects by itself when filled.
  list->setCurrentIndex(list->findData(current, Qt::UserRole, Qt::MatchFixedString));
  return list->currentIndex() >= 0;
}

std::optional<QString> DocumentSelectionForm::takeChosenType(QComboBox* list, int row) {
  paintChosenType(list);
  WorkingState& ws = ctx_.ws();
  const QString code = list->itemData(row).toString();
  // Stored before the checks below, so `docsel` follows the row even when no series comes back; a
  // row out of range makes it empty.
  ws.docsel = code;
  db::Database* data = ctx_.dataDb();
  if (!data || code.isEmpty()) return std::nullopt;
  const auto type = app::readDocumentType(*data, code);
  if (!type) return std::nullopt;
  if (type->series.toString().trimmed().isEmpty()) return std::nullopt;
  // The working state keeps the series as stored, blanks included, while the caller gets it
  // trimmed. A null `savesPrices` leaves `salvatt` as it was.
  ws.numsel = type->series.toString();
  if (!type->savesPrices.isNull()) ws.salvatt = type->savesPrices.toInt();
  return ws.numsel.trimmed();
}

void paintChosenType(QComboBox* list) {
  // A list box paints its face with the button colour.
  QPalette picked = list->palette();
  picked.setColor(QPalette::Base, Form::lightGreen());
  picked.setColor(QPalette::Button, Form::lightGreen());
  list->setPalette(picked);
}

int typeRowToHandOn(const QComboBox* list, const QString& current, const QString& fallback) {
  if (!current.trimmed().isEmpty()) {
    if (const int kept = list->findData(current.trimmed(), Qt::UserRole, Qt::MatchFixedString); kept >= 0) return kept;
  }
  const int shown = list->currentIndex();
  // A row whose code is blank does not count as shown. With `docsel` blank and row 2 showing a
  // real code the answer is 2; with no usable row and an empty `fallback` it is -1.
  if (shown >= 0 && !list->itemData(shown).toString().trimmed().isEmpty()) return shown;
  return fallback.isEmpty() ? -1 : list->findData(fallback, Qt::UserRole, Qt::MatchFixedString);
}

}  // namespace orva
