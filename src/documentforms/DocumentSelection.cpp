/*
 * Builds the boxes of a document selection, sets them in titled frames and reads them back as day
 * numbers, whole numbers and a HandedSelection. The box pointers must be set before a frame or a
 * reader uses them, as makeSelectionBoxes does, because they are followed untested. Reading runs
 * from the boxes through readSelectionDates and selectionNumber into handSelectionOn, which writes
 * the working state only once both dates have passed. Showing runs the other way, from a stored
 * customer or supplier into the party's boxes.
 */
#include "documentforms/DocumentSelection.h"

#include "platform/forms/MessageService.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <limits>

#include "app/WorkingState.h"
#include "master/customers/CustomerRecord.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/forms/InPlaceGrid.h"
#include "platform/types/Val.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormButtons.h"
#include "platform/PlatformMessages.h"

namespace orva {

void makeSelectionBoxes(Form& form, DocumentSelectionBoxes& b, SelectionParty party) {
  // Set before any box is made: partyName() below chooses by it, and with the default party a
  // supplier's selection would get the null `descliw`. The other party's two boxes stay null.
  b.party = party;
  if (party == SelectionParty::Customer) {
    b.codcliw = form.make<QLineEdit>(QStringLiteral("codcliw"));
    b.codcliw->setToolTip(QStringLiteral("Mettendo il codice = 0 la ricerca avverrà con la ragione sociale ..."));
    b.descliw = form.make<QLineEdit>(QStringLiteral("descliw"));
  } else {
    b.codforw = form.make<QLineEdit>(QStringLiteral("codforw"));
    b.codforw->setAlignment(Qt::AlignCenter);
    QFont bold = b.codforw->font();
    bold.setBold(true);
    b.codforw->setFont(bold);
    b.desforw = form.make<QLineEdit>(QStringLiteral("desforw"));
  }
  b.partyName()->setMaxLength(45);
  b.indirw = displayBox(form, "indirw", 45);
  b.capw = displayBox(form, "capw", 45);
  b.localiw = displayBox(form, "localiw", 45);
  b.data1w = form.make<QLineEdit>(QStringLiteral("data1w"));
  b.data2w = form.make<QLineEdit>(QStringLiteral("data2w"));
  b.numer1w = form.make<QLineEdit>(QStringLiteral("numer1w"));
  b.numer2w = form.make<QLineEdit>(QStringLiteral("numer2w"));
  // Ten characters hold a date such as 31/12/2024, and also a number such as 9999999999, too large
  // for int32_t, which selectionNumber turns into 0.
  for (QLineEdit* box : {b.data1w, b.data2w, b.numer1w, b.numer2w}) box->setMaxLength(10);
  form.takeDates(b.data1w);
  form.takeDates(b.data2w);
}

namespace document_selection {

// Reaches the code and name through partyCode() and partyName(), so one layout serves both
// parties. Adding the boxes to the layout makes the frame their parent, and deleting the frame
// deletes them too.
QGroupBox* partyFrame(Form& form, const DocumentSelectionBoxes& b, const QString& caption) {
  auto* frame = new QGroupBox(caption, &form);
  auto* g = new QGridLayout(frame);
  g->addWidget(b.partyCode(), 0, 0);
  g->addWidget(b.partyName(), 0, 1, 1, 2);
  g->addWidget(b.indirw, 1, 1, 1, 2);
  g->addWidget(b.capw, 2, 0);
  g->addWidget(b.localiw, 2, 1, 1, 2);
  // The spare width goes to the column that only the name, address and town reach; the code and
  // the postcode stay narrow.
  g->setColumnStretch(2, 1);
  b.partyCode()->setMaximumWidth(90);
  b.capw->setMaximumWidth(90);
  return frame;
}

}  // namespace document_selection

QGroupBox* customerSelectionFrame(Form& form, const DocumentSelectionBoxes& b) {
  return document_selection::partyFrame(form, b, QStringLiteral("Selezione Cliente"));
}

QGroupBox* supplierSelectionFrame(Form& form, const DocumentSelectionBoxes& b) {
  return document_selection::partyFrame(form, b, QStringLiteral("Selezione Fornitore"));
}

QGroupBox* rangeSelectionFrame(Form& form, const DocumentSelectionBoxes& b, QLineEdit* year) {
  auto* frame = new QGroupBox(QStringLiteral("Selezione Numeri e Date"), &form);
  auto* g = new QGridLayout(frame);
  const auto label = [frame](const char* text) { return new QLabel(QString::fromUtf8(text), frame); };
  // Row of the date bounds, with the number bounds one below: rows 1 and 2 under a year box, rows
  // 0 and 1 without one.
  const int top = year ? 1 : 0;
  if (year) {
    g->addWidget(label("Anno"), 0, 0);
    g->addWidget(year, 0, 1);
    year->setMaximumWidth(80);
  }
  g->addWidget(label("Dalla Data"), top, 0);
  g->addWidget(b.data1w, top, 1);
  g->addWidget(label("Alla Data"), top, 2);
  g->addWidget(b.data2w, top, 3);
  g->addWidget(label("Dal Numero"), top + 1, 0);
  g->addWidget(b.numer1w, top + 1, 1);
  g->addWidget(label("Al Numero"), top + 1, 2);
  g->addWidget(b.numer2w, top + 1, 3);
  return frame;
}

bool readSelectionDates(const Form& form, const DocumentSelectionBoxes& b, int32_t* first, int32_t* last) {
  // Both days are gathered here and copied out at the end, so a bad second date cannot leave the
  // caller with only the first one changed.
  int32_t days[2] = {0, 0};
  QLineEdit* boxes[2] = {b.data1w, b.data2w};
  for (int k = 0; k < 2; ++k) {
    // A blank box keeps day 0, which stands for no bound, and is not a mistake.
    if (boxes[k]->text().trimmed().isEmpty()) continue;
    const std::optional<QDate> date = form.typedDate(boxes[k]);
    if (!date) {
      // The first box that fails gets the focus, so the user lands on the text to correct; the
      // message is left to the caller.
      boxes[k]->setFocus();
      return false;
    }
    days[k] = dayNumber(*date);
  }
  *first = days[0];
  *last = days[1];
  return true;
}

int32_t selectionNumber(const QLineEdit* box) {
  const double value = val(box->text());
  // The range is tested on the double, because converting one that does not fit int32_t is
  // undefined. A value of 12.7 is cut to 12, while 3000000000 gives 0.
  return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()
             ? int32_t(value)
             : 0;
}

std::optional<HandedSelection> handSelectionOn(Form& form, const DocumentSelectionBoxes& b, WorkingState& ws) {
  int32_t days[2] = {0, 0};
  // Comes before every write to `ws` and to the code box, so a refused date leaves the earlier
  // selection whole.
  if (!readSelectionDates(form, b, &days[0], &days[1])) {
    form.messages().info(kMsgBadDate);
    return std::nullopt;
  }
  HandedSelection s;
  s.company = ws.codsoc;
  s.from = dateOfDayNumber(days[0]);
  s.to = dateOfDayNumber(days[1]);
  s.numberFrom = selectionNumber(b.numer1w);
  s.numberTo = selectionNumber(b.numer2w);
  ws.datini = days[0];
  ws.datfin = days[1];
  QLineEdit* code = b.partyCode();
  // Only a wholly empty box is filled in; one holding blanks keeps its text.
  if (code->text().isEmpty()) code->setText(QStringLiteral("0"));
  if (b.party == SelectionParty::Supplier) {
    ws.forsel = selectionNumber(code);
    // A supplier's selection leaves `customer` at 0 and `customerName` empty: its code travels in
    // `forsel` alone.
    return s;
  }
  ws.clisel = s.customer = selectionNumber(code);
  ws.dclisel = b.descliw->text();
  // 45 is also the maximum length that makeSelectionBoxes gives the name box. `dclisel` takes the
  // box's text directly.
  s.customerName = FixedText<45>(b.descliw->text()).shown();
  return s;
}

namespace document_selection {

void showParty(const DocumentSelectionBoxes& b, int32_t code, const QString& name, const QString& address,
               const QString& postCode, const QString& town) {
  // The code shown is the one asked for, so callers come here only after the record was found.
  // Setting the name cuts it to the box's 45 characters.
  b.partyCode()->setText(QString::number(code));
  b.partyName()->setText(name);
  b.indirw->setText(address);
  b.capw->setText(postCode);
  b.localiw->setText(town);
}

}  // namespace document_selection

void showSelectedCustomer(db::Database* data, int32_t code, const DocumentSelectionBoxes& b) {
  if (!data) return;
  if (const auto c = master::readCustomer(*data, code))
    document_selection::showParty(b, code, c->dsccliente, c->indirizzo, c->cap, c->citta);
}

void showSelectedSupplier(db::Database* data, int32_t code, const DocumentSelectionBoxes& b) {
  if (!data) return;
  if (const auto s = master::readSupplier(*data, code))
    document_selection::showParty(b, code, s->dscfornitore, s->indirizzo, s->cap, s->citta);
}

}  // namespace orva
