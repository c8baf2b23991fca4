/*
 * Lets the user narrow down the delivery notes and hands the choice to the next window. Loading
 * seeds the document type, its series and the invoicing state; later clicks change them through
 * typeChosen, takeType and the radio button handlers. The type and raw series live in the shared
 * working state, while series_ and state_ hold what this form passes on. Both gestione and nuovo
 * pack the choice into a value, close this form and then show the target form by name.
 */
#include "sales/deliverynotes/bol05.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documents/DocumentStates.h"
#include "documentforms/DocumentEntryForm.h"
#include "documentforms/DocumentSelection.h"
#include "master/agents/AgentLookup.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/types/Val.h"
#include "sales/deliverynotes/NoteNumbers.h"
#include "sales/deliverynotes/bol10.h"

namespace orva::sales {

bol05::bol05(Context& ctx) : DocumentSelectionForm(ctx, QStringLiteral("bol05")) {
  setWindowTitle(QStringLiteral("Gestione DDT"));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setMinimumContentsLength(30);
  ultimow = displayBox(*this, "ultimow", 5);
  annow = displayBox(*this, "annow", 10);
  codtraw = make<QLineEdit>(QStringLiteral("codtraw"));
  destraw = displayBox(*this, "destraw", 35);
  makeSelectionBoxes(*this, *this);
  Option3 = make<QRadioButton>(QStringLiteral("Option3"));
  Option3->setText(QStringLiteral("Da fatturare"));
  Option4 = make<QRadioButton>(QStringLiteral("Option4"));
  Option4->setText(QStringLiteral("Fatturate"));
  Option5 = make<QRadioButton>(QStringLiteral("Option5"));
  Option5->setText(QStringLiteral("Tutte"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Gestione"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Nuovo"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"));

  auto* type = new QGridLayout;
  type->addWidget(new QLabel(QStringLiteral("Tipo documento"), this), 0, 0);
  type->addWidget(DBCombo1, 0, 1);
  type->addWidget(new QLabel(QStringLiteral("Ultimo Numero "), this), 0, 2);
  type->addWidget(ultimow, 0, 3);
  type->addWidget(new QLabel(QStringLiteral("Anno"), this), 0, 4);
  type->addWidget(annow, 0, 5);
  type->setColumnStretch(1, 1);
  ultimow->setMaximumWidth(80);
  annow->setMaximumWidth(80);

  auto* carrier = new QGroupBox(QStringLiteral("Selezione Trasportatore"), this);
  {
    auto* g = new QHBoxLayout(carrier);
    g->addWidget(codtraw);
    g->addWidget(destraw, 1);
    codtraw->setMaximumWidth(90);
  }
  QGroupBox* customer = customerSelectionFrame(*this, *this);
  QGroupBox* range = rangeSelectionFrame(*this, *this);
  auto* state = new QGroupBox(QStringLiteral("Selezione"), this);
  {
    auto* g = new QVBoxLayout(state);
    g->addWidget(Option3);
    g->addWidget(Option4);
    g->addWidget(Option5);
  }
  auto* middle = new QHBoxLayout;
  middle->addWidget(range, 1);
  middle->addWidget(state);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  buttons->addStretch(1);
  buttons->addWidget(Command3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(type);
  layout->addWidget(carrier);
  layout->addWidget(customer);
  layout->addLayout(middle);
  layout->addLayout(buttons);

  // Enter and the look-up keys work in the boxes; none of them lights up.
  const QColor plain = QApplication::palette().color(QPalette::Base);
  setHighlightColours(plain, plain);
  // codtraw ends this order, so enterPressed names the step after it itself and moves the focus to
  // Option3.
  setEntryOrder({data1w, data2w, numer1w, numer2w, codcliw, descliw, codtraw});

  // Qt emits activated for the user's choice only, so filling the combo in onLoad does not run
  // typeChosen.
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { typeChosen(row); });
  // clicked does not fire on setChecked, which is why onLoad sets state_ as well as checking
  // Option3. A new way of checking a button from code must do both.
  connect(Option3, &QRadioButton::clicked, this, [this] { state_ = documents::state::kToInvoice; });
  connect(Option4, &QRadioButton::clicked, this, [this] { state_ = documents::state::kInvoiced; });
  connect(Option5, &QRadioButton::clicked, this, [this] { state_ = QStringLiteral(" "); });
  connect(Command1, &QPushButton::clicked, this, [this] { gestione(); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

// The order counts: docsel is set first because the type list and the type's record are looked up
// by it, numsel follows from that record, series_ from numsel, and showLastNumber reads series_.
void bol05::onLoad() {
  WorkingState& ws = ctx_.ws();
  codtraw->clear();
  ws.docsel = app::doccode::kDdtVen;
  startSelection(annow);
  fillTypeList(DBCombo1, {app::docfamily::kDeliveryNotes}, ws.docsel.trimmed());
  // With no database or no record for the type, numsel keeps the value it had and series_ is taken
  // from that.
  if (db::Database* data = ctx_.dataDb()) {
    if (const auto type = app::readDocumentType(*data, ws.docsel.trimmed())) ws.numsel = type->series.toString();
  }
  series_ = ws.numsel.trimmed();
  showLastNumber();
  // The mark stands while the selection is in use; bol10 blanks it again when the list loads.
  ws.selbol = "S";
  registerCaller(ws, callerEntry::bol05);
  state_ = documents::state::kToInvoice;
  Option3->setChecked(true);
  // New notes are written in the entry form, which may not be part of the program.
  Command2->setEnabled(forms().has(QStringLiteral("bol04")));
  Command1->setEnabled(forms().has(QStringLiteral("bol10")));
  data1w->setFocus();
}

// The counter of the chosen series in the year shown; empty when the year
// has none, so no other series' number is ever shown.
void bol05::showLastNumber() {
  const WorkingState& ws = ctx_.ws();
  const int company = ws.codsoc;
  db::Database* data = ctx_.dataDb();
  // A missing database and a missing counter both end as an empty optional, so the box is blank
  // rather than showing 0; a counter at 41 shows "41".
  const auto last = data ? documents::Numbering(*data).lastNumber({company, series_, ws.annolav})
                         : std::optional<int32_t>();
  ultimow->setText(last ? QString::number(*last) : QString());
}

void bol05::typeChosen(int row) {
  paintChosenType(DBCombo1);
  takeType(DBCombo1->itemData(row).toString());
}

// The note type chosen, with its series.
void bol05::takeType(const QString& code) {
  WorkingState& ws = ctx_.ws();
  // A row without a code changes nothing, not even the number shown.
  if (code.isEmpty()) return;
  ws.docsel = code;
  if (db::Database* data = ctx_.dataDb()) {
    // A type with a blank series, or one that cannot be read, becomes the current type but leaves
    // numsel and series_ as they were.
    if (const auto type = app::readDocumentType(*data, code); type && !type->series.toString().trimmed().isEmpty()) {
      ws.numsel = type->series.toString();
      series_ = ws.numsel.trimmed();
    }
  }
  showLastNumber();
}

void bol05::gestione() {
  // A refusal from handOn leaves the form open and the list unopened.
  if (!handOn(annow)) return;
  NoteListFilter chosen;
  handed().into(chosen);
  // These three are set after into(), so they hold whatever the common part of the selection
  // filled in.
  chosen.series = series_;
  chosen.agent = selectionNumber(codtraw);
  chosen.state = state_;
  // The registry is fetched and the filter completed before close(); afterwards only locals are
  // used, so nothing depends on the form or its boxes still being there.
  FormRegistry& registry = forms();
  close();
  registry.show<bol10>(QStringLiteral("bol10"), chosen);
}

void bol05::nuovo() {
  WorkingState& ws = ctx_.ws();
  // A negative row means no type to hand on. That case, like a row with a blank code, falls back
  // to kDdtVen.
  const int row = typeRowToHandOn(DBCombo1, ws.docsel.str(), app::doccode::kDdtVen);
  const QString chosen = row >= 0 ? DBCombo1->itemData(row).toString() : QString();
  const QString type = chosen.trimmed().isEmpty() ? app::doccode::kDdtVen : chosen.trimmed();
  // takeType may replace series_, so it has to run before the number and the opening are built
  // from it. Without a row only docsel is set, and the series stays.
  if (row >= 0) takeType(chosen);
  else ws.docsel = type;
  // The entry is handed the note it starts, in the year the selection
  // shows: the series' next number, which it takes when the note is saved
  // (a note already stored under it opens as it is).
  const int company = ws.codsoc;
  const int year = selectionNumber(annow);
  db::Database* data = ctx_.dataDb();
  // Without a database the entry is opened on number 1.
  const int32_t number = data ? newNoteNumber(*data, {company, series_, year}) : 1;
  // The key goes in as company, year, number, series, the same order bol10 uses to open a stored
  // note.
  const DocumentOpening opening{{company, year, number, series_}, type};
  FormRegistry& registry = forms();
  close();
  registry.show<DocumentEntryForm>(QStringLiteral("bol04"), opening);
}

bool bol05::enterPressed(QWidget* field) {
  // Enter in the customer code shows the customer and stays.
  if (field == codcliw) {
    takePartyCode();
    return true;
  }
  if (field == codtraw) {
    Option3->setFocus();
    return false;
  }
  // The boxes of the range lead on to the customer; the name box ends the way.
  return DocumentSelectionForm::enterPressed(field);
}

bool bol05::f3Pressed(QWidget* field) {
  if (field == codtraw) {
    const WorkingState& ws = ctx_.ws();
    const int32_t carrier = selectionNumber(codtraw);
    openAgentLookup(ctx_, agentCallerEntry::bol05, formName(),
                    PartyLookupOpening{carrier != 0 ? carrier : ws.ageatt, ws.dageatt});
    return true;
  }
  return DocumentSelectionForm::f3Pressed(field);
}

bool bol05::f4Pressed(QWidget* field) {
  // F4 belongs to the carrier box alone; other fields return false here without asking the base
  // class, unlike Enter and F3.
  if (field != codtraw) return false;
  openAgentCard(ctx_, codtraw->text());
  return true;
}

void bol05::beforeCustomerLookUp() { registerCaller(ctx_.ws(), callerEntry::bol05); }

}  // namespace orva::sales
