/*
 * Gathers the choice of which delivery sheets to work on, then hands it to a list form or to the
 * entry of a new sheet. Loading resets the choice, fills the combos and fixes the year. After that
 * the handlers of the combos and options keep the choice in private members, some of them writing
 * it to the shared working state as well. chosenSheets() joins those members with the text boxes
 * into one filter, which gestione() and creaDdc() build before they close the form. The last
 * number shown is looked up by series, so the series has to be set before showLastNumber() runs.
 */
#include "sales/sheets/ddc03.h"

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
#include "documentforms/DocumentSelection.h"
#include "documents/DocumentStates.h"
#include "documents/Numbering.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "sales/sheets/DeliverySheet.h"
#include "platform/forms/FormRegistry.h"
#include "sales/sheets/SheetEntryBase.h"
#include "sales/sheets/SheetEntryForm.h"
#include "sales/sheets/SheetMessages.h"
#include "sales/sheets/ddc01.h"

namespace orva::sales {

ddc03::ddc03(Context& ctx) : DocumentSelectionForm(ctx, QStringLiteral("ddc03")) {
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setMinimumContentsLength(30);
  QFont courier(QStringLiteral("Courier New"));
  courier.setStyleHint(QFont::Monospace);
  DBCombo1->setFont(courier);
  ultimow = displayBox(*this, "ultimow");
  ultimow->setMaximumWidth(90);
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  DBCombo2->setMinimumContentsLength(12);
  DBCombo3 = make<QComboBox>(QStringLiteral("DBCombo3"));
  DBCombo3->setMinimumContentsLength(25);
  makeSelectionBoxes(*this, *this);
  const auto option = [this](const char* name, const char* caption) {
    auto* o = make<QRadioButton>(QString::fromLatin1(name));
    o->setText(QString::fromUtf8(caption));
    return o;
  };
  Option3 = option("Option3", "In corso");
  Option4 = option("Option4", "Bollettati");
  Option5 = option("Option5", "Fatturati");
  Command1 = commandButton(*this, "Command1", QStringLiteral("Gestione"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Crea DDC"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));

  auto* top = new QGridLayout;
  top->addWidget(new QLabel(QStringLiteral("Tipo documento"), this), 0, 0);
  top->addWidget(DBCombo1, 0, 1);
  top->addWidget(new QLabel(QStringLiteral("Ultimo Numero"), this), 0, 2);
  top->addWidget(ultimow, 0, 3);
  top->addWidget(new QLabel(QStringLiteral("Mese "), this), 1, 0);
  top->addWidget(DBCombo2, 1, 1);
  top->setColumnStretch(1, 1);
  QGroupBox* customer = customerSelectionFrame(*this, *this);
  QGroupBox* range = rangeSelectionFrame(*this, *this);
  // The route takes row 2 of the shared range frame, its combo spanning columns 1 to 3. The cast
  // gives null if the frame has another kind of layout, and the combo then gets no place in it.
  if (auto* g = qobject_cast<QGridLayout*>(range->layout())) {
    g->addWidget(new QLabel(QStringLiteral("Giro"), range), 2, 0);
    g->addWidget(DBCombo3, 2, 1, 1, 3);
  }
  auto* state = new QGroupBox(QStringLiteral("Selezione"), this);
  {
    auto* g = new QHBoxLayout(state);
    for (QRadioButton* o : {Option3, Option4, Option5}) g->addWidget(o);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(range);
  layout->addWidget(customer);
  layout->addWidget(state);
  layout->addLayout(buttonRow({Command1, Command2}, Command3));

  // Both highlight colours are the ordinary background, so a box looks the same with and without
  // the highlight.
  const QColor plain = QApplication::palette().color(QPalette::Base);
  setHighlightColours(plain, plain);
  setEntryOrder({data1w, data2w, numer1w, numer2w, codcliw, descliw});

  // The activated signal comes from a choice by the user, not from setCurrentIndex(). onLoad() can
  // therefore fill and reset the combos without running these handlers, but has to set the
  // matching members itself.
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { typeChosen(row); });
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { monthChosen(row); });
  connect(DBCombo3, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { routeChosen(row); });
  const QList<QPair<QRadioButton*, QString>> states{{Option3, documents::state::kInProgress},
                                                    {Option4, documents::state::kToInvoice},
                                                    {Option5, documents::state::kInvoiced}};
  // Each lambda holds its own copy of the code, since the list is gone when the constructor ends.
  // setChecked() emits no clicked signal, which is why onLoad() sets state_ itself when it checks
  // Option3.
  for (const auto& [o, code] : states)
    connect(o, &QRadioButton::clicked, this, [this, c = code] { state_ = c; });
  connect(Command1, &QPushButton::clicked, this, [this] { gestione(); });
  connect(Command2, &QPushButton::clicked, this, [this] { creaDdc(); });
  connect(Command3, &QPushButton::clicked, this, [this] { uscita(); });
  resize(640, 440);
}

void ddc03::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.agesel = 0;
  ws.docsel = type_ = app::doccode::kDdc;
  series_.clear();
  month_ = 0;
  monthName_.clear();
  route_ = 0;
  // A working year that is already set is kept; only 0 gives way to the clock's year.
  if (ws.annolav == 0) ws.annolav = ctx_.clock().today().year();
  // The sheets are of the year the form opened in, as its caption says.
  year_ = ws.annolav;
  ws.datini = 0;
  ws.datfin = 0;
  ws.clisel = 0;
  codcliw->setText(QStringLiteral("0"));
  DBCombo1->clear();
  DBCombo2->clear();
  DBCombo3->clear();
  if (db::Database* data = ctx_.dataDb()) {
    for (const app::DocumentTypeChoice& t : app::listDocumentTypes(*data, {app::docfamily::kSalesInvoices}))
      DBCombo1->addItem(t.description, t.code);
    if (const auto type = app::readDocumentType(*data, type_)) {
      // The form keeps the series trimmed, while the working state takes the value as the type's
      // record holds it. An empty series leaves numsel untouched.
      series_ = type->series.toString().trimmed();
      if (!series_.isEmpty()) ws.numsel.assignVariant(type->series);
    }
    auto agents = db::Recordset::query(*data, QStringLiteral("SELECT codage, dscagente FROM agenti ORDER BY dscagente"), {});
    for (; !agents.eof(); agents.moveNext())
      DBCombo3->addItem(agents.text(QStringLiteral("dscagente")).trimmed(), qlonglong(agents.number(QStringLiteral("codage"))));
  }
  // MatchFixedString compares the codes as text, without regard to case. If the list lacks the
  // code, findData() gives -1 and the combo shows no choice, though type_ keeps the preset code.
  DBCombo1->setCurrentIndex(DBCombo1->findData(type_, Qt::UserRole, Qt::MatchFixedString));
  for (int month = 1; month <= 12; ++month) DBCombo2->addItem(sheetMonthName(month), month);
  // A combo makes its first added item current. Without these two resets the form would show a
  // month and a route as chosen while month_ and route_ are still 0.
  DBCombo2->setCurrentIndex(-1);
  DBCombo3->setCurrentIndex(-1);
  showLastNumber();
  Option3->setChecked(true);
  state_ = documents::state::kInProgress;
  registerCaller(ws, callerEntry::ddc03);
  setWindowTitle(QStringLiteral("Gestione Documenti di Consegna   ") + QString::number(ws.codsoc) +
                 QStringLiteral("  ") + ws.dessoc.shown() + QStringLiteral("  ") + QString::number(year_));
  // A button is enabled only when the form it leads to is registered. creaDdc() works out the
  // entry's name again from the same prgfat.
  Command1->setEnabled(forms().has(QStringLiteral("ddc01")));
  Command2->setEnabled(forms().has(sheetEntryForm(ws.prgfat.str())));
  data1w->setFocus();
}

// The last number of the series; a series without a counter leaves the box as it was.
void ddc03::showLastNumber() {
  const WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (const std::optional<int32_t> last = documents::Numbering(*data).lastNumber({ws.codsoc, series_, year_}))
    ultimow->setText(QString::number(*last));
}

void ddc03::typeChosen(int row) {
  paintChosenType(DBCombo1);
  WorkingState& ws = ctx_.ws();
  const QString code = DBCombo1->itemData(row).toString();
  // A row without a code ends here, before the working state or the members change.
  if (code.isEmpty()) return;
  ws.docsel = code;
  type_ = code.trimmed();
  db::Database* data = ctx_.dataDb();
  const auto type = data ? app::readDocumentType(*data, code) : std::nullopt;
  if (!type) return;
  if (!type->series.toString().trimmed().isEmpty()) {
    ws.numsel.assignVariant(type->series);
    series_ = type->series.toString().trimmed();
  }
  showLastNumber();
}

void ddc03::monthChosen(int row) {
  const int month = DBCombo2->itemData(row).toInt();
  // The item data runs from 1 to 12, and a row without data converts to 0. Turning that away keeps
  // month_ and monthName_ in step: both change or neither does.
  if (month < 1) return;
  month_ = month;
  monthName_ = sheetMonthName(month);
}

// The assignment runs from right to left: route_ takes the code first, then agesel takes the same
// number. Data that is no number gives 0, the value both have after onLoad().
void ddc03::routeChosen(int row) { ctx_.ws().agesel = route_ = int32_t(DBCombo3->itemData(row).toLongLong()); }

SheetListFilter ddc03::chosenSheets() const {
  SheetListFilter f;
  // The company is read from the working state at the time of the call, while year, series, type,
  // month, state and route are the form's own.
  f.company = ctx_.ws().codsoc;
  f.year = year_;
  f.series = series_;
  f.documentType = type_;
  // A box that holds no date bounds nothing here; "Gestione" has said so already.
  boxedBoundsInto(*this, *this, f);
  // With the 0 that onLoad() puts in codcliw the filter takes the name from descliw. With 120 it
  // goes by customer 120, even if descliw holds text.
  f.customer = selectionNumber(codcliw);
  // A customer code leaves the name aside.
  if (f.customer == 0) f.customerName = FixedText<45>(descliw->text()).shown();
  f.state = state_;
  f.monthName = monthName_;
  f.route = route_;
  return f;
}

void ddc03::gestione() {
  WorkingState& ws = ctx_.ws();
  // If the selection is not accepted, the form stays open and no list is shown.
  if (!handSelectionOn(*this, *this, ws)) return;
  // The filter and the registry are taken while the form is open; after close() only these two
  // locals are used.
  const SheetListFilter chosen = chosenSheets();
  FormRegistry& registry = forms();
  close();
  registry.show<ddc01>(QStringLiteral("ddc01"), chosen);
}

void ddc03::creaDdc() {
  WorkingState& ws = ctx_.ws();
  // Both checks come before close(), so a refusal leaves the form open with its choice intact.
  // Only a new sheet needs a month; gestione() goes on without one.
  if (monthName_.trimmed().isEmpty()) {
    messages().show({kMsgSheetNoMonth, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  if (year_ == 0) {
    messages().show({documents::kMsgSelectionYearZero, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  const QString entry = sheetEntryForm(ws.prgfat.str());
  // Closed, the entry shows the list of the sheets chosen here, for every customer.
  SheetListFilter back = chosenSheets();
  // Only the customer is dropped. If customer 120, a month and a route were chosen, the list still
  // goes by that month and route, and by the same state and bounds.
  back.customer = 0;
  back.customerName.clear();
  const SheetOpening opening{.company = ws.codsoc,
                             .year = year_,
                             .series = series_,
                             .isNew = true,
                             .month = month_,
                             .monthName = monthName_.trimmed(),
                             .documentType = type_,
                             .list = back};
  FormRegistry& registry = forms();
  close();
  // An entry still open on another sheet starts afresh on the new one.
  registry.open<SheetEntryBase>(entry, opening);
}

// gestione() and creaDdc() leave docsel set for the form they open; this way out empties it.
void ddc03::uscita() {
  close();
  ctx_.ws().docsel = "";
}

// The caller register lies in the shared working state, so the form enters itself again right
// before a look-up instead of relying on the entry made in onLoad().
void ddc03::beforeCustomerLookUp() { registerCaller(ctx_.ws(), callerEntry::ddc03); }

}  // namespace orva::sales
