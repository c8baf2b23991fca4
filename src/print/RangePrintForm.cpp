/*
 * Builds and drives a window that prints the documents between two numbers. The constructor lays
 * out the common boxes and keeps two layouts as members, so that the printer, notice and valued
 * choices can be added afterwards. An opening stored by openOn() supplies the first range, year
 * and copies; showOpening() puts them in the boxes, and takeRange() later writes the typed range
 * to the working state. The opening also says which window to go back to, and that is used up the
 * first time it is acted on.
 */
#include "print/RangePrintForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "app/forms/PrinterList.h"
#include "print/PrintMessages.h"
#include "platform/types/Val.h"

namespace orva::print {

namespace range_print_form {

// Brings whatever was typed into the range 0 to 2147483647, so the later casts to int32_t lose
// nothing. Negative or non-finite values give 0, 2.5 rounds to 3, and 3000000000 becomes
// 2147483647. The finite test comes first because rounding an infinity or NaN has no defined
// result.
int64_t leadingNumber(const QLineEdit* box) {
  const double v = val(box->text());
  if (!std::isfinite(v) || v < 0) return 0;
  return v > double(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max() : std::llround(v);
}

QLabel* caption(Form& form, const char* name, const QString& text) {
  auto* label = form.make<QLabel>(QString::fromLatin1(name));
  label->setText(text);
  return label;
}

}  // namespace range_print_form

RangePrintForm::RangePrintForm(Context& ctx, const QString& name, const QString& windowCaption, const QString& title)
    : Form(ctx, name), ctx_(ctx) {
  tabInScreenOrder();
  // A print over the range its boxes choose: nothing typed is kept.
  writesNoBoxes();
  setWindowTitle(windowCaption);
  Label1 = range_print_form::caption(*this, "Label1", title);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold; color: rgb(255,0,0);"));
  Label3 = range_print_form::caption(*this, "Label3", QStringLiteral(" Società"));
  Label4 = range_print_form::caption(*this, "Label4", QString());
  Label4->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(0,0,255);"));
  Label6 = range_print_form::caption(*this, "Label6", QStringLiteral("  Anno"));
  // The year is the opening's, only shown, unless the form lets it be typed
  // (typeYear).
  annow = make<QLineEdit>(QStringLiteral("annow"));
  // More than appearance: year() tests this flag to decide whether the box or the opening gives
  // the year.
  annow->setReadOnly(true);
  annow->setFocusPolicy(Qt::NoFocus);
  paintFieldBase(annow, lightGrey());
  Label2 = range_print_form::caption(*this, "Label2", QStringLiteral("Dal Numero"));
  ninizw = make<QLineEdit>(QStringLiteral("ninizw"));
  Label5 = range_print_form::caption(*this, "Label5", QStringLiteral("Al Numero"));
  Nfiniw = make<QLineEdit>(QStringLiteral("Nfiniw"));
  Label7 = range_print_form::caption(*this, "Label7", QStringLiteral("Copie"));
  copiew = make<QLineEdit>(QStringLiteral("copiew"));
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setText(QStringLiteral(" Modulo Continuo"));
  Command1 = make<QPushButton>(QStringLiteral("Command1"));
  Command1->setText(QStringLiteral("Stampa su Foglio A4"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Command6->setToolTip(QStringLiteral("Uscita"));

  auto* company = new QHBoxLayout;
  company->addWidget(Label3);
  company->addWidget(Label4, 1);
  auto* range = new QGridLayout;
  int column = 0;
  // The column advances only after the box is placed, so a caption in row 0 stands right above its
  // box in row 1.
  for (auto [label, box] : {std::pair{Label6, annow}, {Label2, ninizw}, {Label5, Nfiniw}, {Label7, copiew}}) {
    range->addWidget(label, 0, column);
    range->addWidget(box, 1, column++);
  }
  // Stays empty until one of the add...Choice() methods fills it; those choices appear between the
  // range and the buttons in the order of the calls.
  choices_ = new QVBoxLayout;
  buttons_ = new QHBoxLayout;
  buttons_->addWidget(Command2);
  buttons_->addWidget(Command1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(company);
  layout->addLayout(range);
  layout->addLayout(choices_);
  layout->addLayout(buttons_);
  // The stretch takes up the spare width and so keeps the exit button at the far end, away from
  // the print buttons.
  buttons_->addStretch();
  buttons_->addWidget(Command6);
  setEntryOrder({ninizw, Nfiniw, copiew});

  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

// Clearing the read-only flag also makes year() read the box instead of the opening.
void RangePrintForm::typeYear() {
  annow->setReadOnly(false);
  annow->setFocusPolicy(Qt::StrongFocus);
  paintFieldBase(annow, restColour());
}

void RangePrintForm::addPrinterChoice() {
  Label8 = range_print_form::caption(*this, "Label8", QStringLiteral("Selezionare Stampante"));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  auto* row = new QHBoxLayout;
  row->addWidget(Label8);
  row->addWidget(DBCombo1, 1);
  choices_->addLayout(row);
  fillPrinterList(*this, DBCombo1, ctx_, ctx_.printerInUse());
  // Drops a printer chosen earlier, so the working state holds the default until a row is picked
  // here.
  ctx_.ws().nstpsel = ctx_.ws().nstpdef;
  // The list may already show a printer, but printing stays off until the user picks one.
  Command1->setEnabled(false);
  Command2->setEnabled(false);
  // `activated` is emitted also when the user picks the row already shown, which
  // currentIndexChanged would not report; otherwise accepting the printer on display would never
  // enable the buttons.
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { printerChosen(row); });
}

void RangePrintForm::printerChosen(int row) {
  // The null test covers forms that never called addPrinterChoice().
  if (!DBCombo1 || row < 0 || row >= DBCombo1->count()) return;
  // Changes nothing when the user picked the row, but is needed when the method is called
  // directly. It does not emit `activated`, so the slot is not entered again.
  DBCombo1->setCurrentIndex(row);
  ctx_.ws().nstpsel = DBCombo1->itemData(row).toInt();
  Command1->setEnabled(true);
  Command2->setEnabled(true);
}

QString RangePrintForm::chosenPrinter() const { return DBCombo1 ? DBCombo1->currentText() : ctx_.ws().stpdef; }

// Only company 1 is asked; for the others the left side is already true and no message appears. An
// answer other than Yes refuses.
bool RangePrintForm::a4Confirmed() {
  return ctx_.ws().codsoc != 1 || messages().show({kAskPrintOnA4, kTitlePrintOnA4, MsgIcon::Critical,
                                                   MsgButtons::YesNo, MsgAnswer::No}) == MsgAnswer::Yes;
}

void RangePrintForm::addNoticeChoice() {
  Frame2 = make<QGroupBox>(QStringLiteral("Frame2"));
  Frame2->setTitle(QStringLiteral("Stampa Art. 62"));
  flexp = make<QCheckBox>(QStringLiteral("flexp"), Frame2);
  flexp->setText(QStringLiteral("Stampa"));
  flexp->setChecked(true);
  (new QVBoxLayout(Frame2))->addWidget(flexp);
  choices_->addWidget(Frame2);
}

void RangePrintForm::addValuedChoice() {
  Frame1 = make<QGroupBox>(QStringLiteral("Frame1"));
  Frame1->setTitle(QStringLiteral("Tipo stampa"));
  Check1 = make<QCheckBox>(QStringLiteral("Check1"), Frame1);
  Check1->setText(QStringLiteral("Valorizzata"));
  Check2 = make<QCheckBox>(QStringLiteral("Check2"), Frame1);
  Check2->setText(QStringLiteral("Non valorizzata"));
  auto* l = new QHBoxLayout(Frame1);
  l->addWidget(Check1);
  l->addWidget(Check2);
  choices_->addWidget(Frame1);
  // Set by hand along with the box, because setChecked() does not emit `clicked` and the handlers
  // below do not run.
  valued_ = false;
  Check2->setChecked(true);
  // The box clicked last says, also when the click clears it.
  connect(Check1, &QCheckBox::clicked, this, [this] {
    // Clicking Check1 twice leaves both boxes clear with `valued_` still true, so read the member
    // and not the boxes.
    valued_ = true;
    Check2->setChecked(false);
  });
  // Clearing the other box from code emits no `clicked`, so the two handlers cannot set each other
  // off.
  connect(Check2, &QCheckBox::clicked, this, [this] {
    valued_ = false;
    Check1->setChecked(false);
  });
}

// Replaces the whole opening, so a way back that was already used is armed again by the new one.
void RangePrintForm::openOn(const app::RangePrintOpening& opening) { opening_ = opening; }

// The mark is cleared before the caller acts, so a second call returns false. Asking for a
// different destination leaves it in place.
bool RangePrintForm::goBackOnce(app::AfterRangePrint where) {
  if (opening_.after != where) return false;
  opening_.after = app::AfterRangePrint::Nothing;
  return true;
}

// At most one of the two returns runs, since the opening holds a single destination and
// goBackOnce() clears it. The listed windows are closed before the target is shown, and a target
// the registry does not have is skipped.
void RangePrintForm::returnToOrders() {
  WorkingState& ws = ctx_.ws();
  FormRegistry& registry = forms();
  const auto back = [&](std::initializer_list<const char*> toClose, const char* to) {
    for (const char* f : toClose) registry.close(QString::fromLatin1(f));
    ws.clisel = 0;
    if (registry.has(QString::fromLatin1(to))) registry.show(QString::fromLatin1(to));
  };
  if (goBackOnce(app::AfterRangePrint::BackToOrderList)) back({"ven02", "bol01"}, "ven03");
  if (goBackOnce(app::AfterRangePrint::BackToOrderSelection)) back({"ven02", "ven06", "bol01"}, "ven05");
}

// Unlike returnToOrders(), this closes no window and leaves `clisel` as it is.
void RangePrintForm::backToCounterSales() {
  if (!goBackOnce(app::AfterRangePrint::BackToCounterSales)) return;
  if (forms().has(QStringLiteral("ven01"))) forms().show(QStringLiteral("ven01"));
}

const app::RangePrintOpening& RangePrintForm::takeOpening() {
  WorkingState& ws = ctx_.ws();
  // A year of 0 means the current one. It is written into the opening itself, so year() and
  // firstKey() see it afterwards too.
  if (opening_.first.year == 0) opening_.first.year = opening_.last.year = ctx_.clock().today().year();
  ws.nrdal = opening_.first.number;
  ws.nral = opening_.last.number;
  return opening_;
}

void RangePrintForm::showOpening() {
  WorkingState& ws = ctx_.ws();
  // Has to come before the boxes are filled, or an opening without a year would show 0.
  takeOpening();
  ninizw->setText(QString::number(opening_.first.number));
  Nfiniw->setText(QString::number(opening_.last.number));
  Label4->setText(ws.dessoc.shown());
  annow->setText(QString::number(opening_.first.year));
  // The working state's count is used only when the opening gives none; an opening that gives 0
  // shows 0.
  copiew->setText(QString::number(opening_.copies.value_or(ws.ncopie)));
  ninizw->setFocus();
}

int64_t RangePrintForm::typedNumber(const QLineEdit* box) { return range_print_form::leadingNumber(box); }

int64_t RangePrintForm::firstNumber() const { return range_print_form::leadingNumber(ninizw); }
int64_t RangePrintForm::lastNumber() const { return range_print_form::leadingNumber(Nfiniw); }

int RangePrintForm::year() const {
  if (annow->isReadOnly()) return opening_.first.year;
  // The cap comes before the cast to int: 20245 typed gives 9999.
  return int(std::min<int64_t>(range_print_form::leadingNumber(annow), 9999));
}

// The company comes from the opening, while the number is read from the box at the time of the
// call.
documents::DocumentKey RangePrintForm::firstKey() const {
  return {opening_.first.company, year(), int32_t(firstNumber()), series()};
}

// Overwrites the range takeOpening() stored, so call it after the user has finished typing. The
// two ends are not put in order: 20 to 10 is passed on as typed.
void RangePrintForm::takeRange() {
  ctx_.ws().nrdal = int32_t(firstNumber());
  ctx_.ws().nral = int32_t(lastNumber());
}

}  // namespace orva::print
