/*
 * Builds and runs the transport part of the delivery-note dialogs. The constructor makes the boxes
 * and wires Enter, dates and buttons; headGrid and layOut then compose the window around
 * transportGrid. At opening, fillLists loads the code tables that showDefault, showCode and
 * loadDefaultReason search, so it has to run before them. At confirmation, checkDates and
 * numbersTaken refuse bad boxes, transport() collects the texts and handToPrintForm closes the
 * dialog. The transport reason lives in reason_ rather than in its box, and dates, copies and
 * print layout pass through the shared WorkingState.
 */
#include "documentforms/NoteTransportDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "app/forms/RangePrintOpening.h"
#include "documentforms/NotePrintForm.h"
#include "documentforms/TypedDocumentKey.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "platform/types/Val.h"

namespace orva {

namespace transport_dialog {

// With `typed` the box also accepts text outside its table; NoInsert keeps Qt from adding that
// text to the list when Enter is pressed.
QComboBox* listBox(Form& form, const char* name, bool typed) {
  auto* box = form.make<QComboBox>(QString::fromLatin1(name));
  box->setEditable(typed);
  if (typed) box->setInsertPolicy(QComboBox::NoInsert);
  box->setMinimumContentsLength(25);
  return box;
}

// A box as wide as `digits` digits.
void fitDigits(QLineEdit* box, int digits) {
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(digits, u'0')) + 16);
}

// Each item carries its code as data, which reasonChosen reads back. Qt makes the first item added
// to an empty box current, so the index is reset to -1 afterwards.
void fill(QComboBox* box, const QList<TransportCode>& codes) {
  box->clear();
  for (const TransportCode& c : codes) box->addItem(c.description.trimmed(), c.code);
  box->setCurrentIndex(-1);
  if (box->isEditable()) box->setEditText(QString());
}

}  // namespace transport_dialog

NoteTransportDialog::NoteTransportDialog(Context& ctx, const QString& name) : Form(ctx, name), ctx_(ctx) {
  tabInScreenOrder();
  using namespace transport_dialog;
  annobow = displayBox(*this, "annobow");
  numbow = displayBox(*this, "numbow");
  desutew = displayBox(*this, "desutew");
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  for (QLineEdit* date : {data1w, data2w}) date->setMaxLength(10);
  oraw = make<QLineEdit>(QStringLiteral("oraw"));
  colliw = make<QLineEdit>(QStringLiteral("colliw"));
  pesow = make<QLineEdit>(QStringLiteral("pesow"));
  DBCombo1 = listBox(*this, "DBCombo1", true);
  DBCombo2 = listBox(*this, "DBCombo2", true);
  DBCombo3 = listBox(*this, "DBCombo3", true);
  DBCombo4 = listBox(*this, "DBCombo4", false);
  notew = make<QLineEdit>(QStringLiteral("notew"));
  notew->setMaxLength(50);
  spesew = make<QLineEdit>(QStringLiteral("spesew"));
  copiew = make<QLineEdit>(QStringLiteral("copiew"));
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

  setHighlightColours(lightGreen(), lightGrey());
  // The reason list and the copies box are not in the Enter order, and `spesew` ends it:
  // enterPressed sends the clerk from there to Command2.
  setEntryOrder({data1w, data2w, oraw, colliw, pesow, DBCombo1, DBCombo2, DBCombo3, notew, spesew});
  // The confirmation writes the transport and prints the copies typed: every
  // box the clerk types into, the dialog's own too.
  writesItsBoxes();

  takeDates(data1w);
  takeDates(data2w);
  // The activated signal fires on the clerk's choice, not when showText sets the index, so showing
  // a reason does not run reasonChosen.
  connect(DBCombo4, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { reasonChosen(row); });
  connect(Command2, &QPushButton::clicked, this, [this] { confirm(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

QGridLayout* NoteTransportDialog::transportGrid() {
  auto* g = new QGridLayout;
  const auto label = [this](const char16_t* text) { return new QLabel(QString::fromUtf16(text), this); };
  g->addWidget(label(u"Data Doc."), 0, 0);
  g->addWidget(data1w, 0, 1);
  g->addWidget(label(u"Data Uscita"), 0, 2);
  g->addWidget(data2w, 0, 3);
  g->addWidget(label(u"Ora Uscita"), 0, 4);
  g->addWidget(oraw, 0, 5);
  g->addWidget(label(u"Nr.Colli"), 1, 0);
  g->addWidget(colliw, 1, 1);
  g->addWidget(label(u"Peso(Kg)"), 1, 2);
  g->addWidget(pesow, 1, 3);
  g->addWidget(label(u"Aspetto"), 2, 0);
  g->addWidget(DBCombo1, 2, 1, 1, 3);
  g->addWidget(label(u"Porto"), 3, 0);
  g->addWidget(DBCombo2, 3, 1, 1, 3);
  g->addWidget(label(u"Trasporto a cura del"), 4, 0);
  g->addWidget(DBCombo3, 4, 1, 1, 3);
  g->addWidget(label(u"Causale"), 5, 0);
  g->addWidget(DBCombo4, 5, 1, 1, 3);
  g->addWidget(label(u"Note"), 6, 0);
  g->addWidget(notew, 6, 1, 1, 5);
  g->addWidget(label(u"Spese Trasporto"), 7, 0);
  g->addWidget(spesew, 7, 1);
  // Kept as a member so that hideCopies also reaches the caption when it is called after the
  // layout.
  copiesLabel_ = label(u"Copie");
  // A dialog that hid its copies before laying out hides their caption too.
  copiesLabel_->setVisible(!copiew->isHidden());
  g->addWidget(copiesLabel_, 7, 2);
  g->addWidget(copiew, 7, 3);
  g->setColumnStretch(5, 1);
  // The short boxes as wide as what they hold.
  for (QLineEdit* date : {data1w, data2w}) transport_dialog::fitDigits(date, 10);
  for (QLineEdit* number : {oraw, colliw, pesow, spesew, copiew}) transport_dialog::fitDigits(number, 8);
  return g;
}

void NoteTransportDialog::typeYearAndNumber() {
  for (QLineEdit* typed : {annobow, numbow}) {
    typed->setReadOnly(false);
    typed->setFocusPolicy(Qt::StrongFocus);
  }
  // The lambda reads `annobow` when it is called, not now, so a year typed later still counts.
  const auto typedYear = [this] { return typedDocumentYear(annobow->text()).value_or(host().workingYear()); };
  takeDates(data1w, typedYear);
  takeDates(data2w, typedYear);
  setHighlightColours(lightGreen(), QApplication::palette().color(QPalette::Base));
  // The search covers the children that exist now, so a box made after this call does not get the
  // grey. `annobow` and `numbow` were made writable above and are skipped.
  for (QLineEdit* shown : findChildren<QLineEdit*>())
    if (shown->isReadOnly()) paintFieldBase(shown, lightGrey());
  for (QPlainTextEdit* shown : findChildren<QPlainTextEdit*>())
    if (shown->isReadOnly()) paintFieldBase(shown, lightGrey());
}

void NoteTransportDialog::hideCopies() {
  copiew->hide();
  if (copiesLabel_) copiesLabel_->hide();
}

// The returned grid has no parent until layOut adds it to the window. `lastNumber` may be any
// widget, but it is sized to 8 digits only if it is a line edit.
QGridLayout* NoteTransportDialog::headGrid(QWidget* lastNumber, const QString& frameTitle) {
  auto* frame = new QGroupBox(frameTitle, this);
  auto* f = new QGridLayout(frame);
  f->addWidget(new QLabel(QStringLiteral("Anno"), frame), 0, 0);
  f->addWidget(annobow, 0, 1);
  f->addWidget(new QLabel(QStringLiteral("Numero"), frame), 0, 2);
  f->addWidget(numbow, 0, 3);
  if (lastNumber) {
    f->addWidget(new QLabel(QStringLiteral("Ultimo Nr."), frame), 0, 4);
    f->addWidget(lastNumber, 0, 5);
  }
  auto* head = new QGridLayout;
  head->addWidget(frame, 0, 0, 1, 3);
  for (QLineEdit* shown : {annobow, numbow}) transport_dialog::fitDigits(shown, 8);
  if (auto* box = qobject_cast<QLineEdit*>(lastNumber)) transport_dialog::fitDigits(box, 8);
  f->setColumnStretch(6, 1);
  head->addWidget(new QLabel(QStringLiteral("Società"), this), 1, 0);
  head->addWidget(desutew, 1, 1, 1, 2);
  return head;
}

// Installs the window's layout, and a widget holds just one, so this is called once. The layouts
// passed in then belong to the window's layout.
void NoteTransportDialog::layOut(QLayout* head, QLayout* underTransport) {
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2);
  buttons->addStretch(1);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addLayout(transportGrid());
  if (underTransport) layout->addLayout(underTransport);
  layout->addLayout(buttons);
}

int NoteTransportDialog::openYear(int year) {
  WorkingState& ws = ctx_.ws();
  // With `year` 0 and `annolav` 2024 the box shows 2024; with both 0 the clock's year is used.
  if (year == 0) year = ws.annolav != 0 ? ws.annolav : ctx_.clock().today().year();
  annobow->setText(QString::number(year));
  return year;
}

void NoteTransportDialog::clearDialogState() {
  WorkingState& ws = ctx_.ws();
  ws.forsel = 0;
  ws.datini = 0;
  ws.datfin = 0;
  desutew->setText(ws.dessoc.trimmed());
}

// Without a database the lists become empty instead of keeping old rows, and later code lookups
// find nothing.
void NoteTransportDialog::fillLists() {
  db::Database* data = ctx_.dataDb();
  aspects_ = data ? transportCodes(*data, TransportTable::Aspect) : QList<TransportCode>();
  carriages_ = data ? transportCodes(*data, TransportTable::Carriage) : QList<TransportCode>();
  carriers_ = data ? transportCodes(*data, TransportTable::CarriedBy) : QList<TransportCode>();
  reasons_ = data ? transportCodes(*data, TransportTable::Reason) : QList<TransportCode>();
  transport_dialog::fill(DBCombo1, aspects_);
  transport_dialog::fill(DBCombo2, carriages_);
  transport_dialog::fill(DBCombo3, carriers_);
  transport_dialog::fill(DBCombo4, reasons_);
}

const QList<TransportCode>& NoteTransportDialog::codesOf(TransportTable table) const {
  switch (table) {
    case TransportTable::Aspect: return aspects_;
    case TransportTable::Carriage: return carriages_;
    case TransportTable::CarriedBy: return carriers_;
    case TransportTable::Reason: break;
  }
  return reasons_;
}

void NoteTransportDialog::showDefault(QComboBox* box, TransportTable table) {
  showCode(box, table, defaultTransportCode(table));
}

// A code that is not found leaves the box as it was; it is empty then because fillLists emptied
// it.
void NoteTransportDialog::showCode(QComboBox* box, TransportTable table, int code) {
  if (const auto row = findTransportCode(codesOf(table), code)) showText(box, row->description);
}

void NoteTransportDialog::showText(QComboBox* box, const QString& text) {
  const QString shown = text.trimmed();
  if (box->isEditable()) {
    const int row = box->findText(shown);
    // Text outside the table gives row -1, which selects nothing. The text is set after the index,
    // because changing the index rewrites the edit line.
    box->setCurrentIndex(row);
    box->setEditText(shown);
    return;
  }
  // A description no longer in the list is still the note's own.
  int row = box->findText(shown);
  // The text goes in as the first row, with no code as its data, and stays there until the list is
  // filled again.
  if (row < 0 && !shown.isEmpty()) {
    box->insertItem(0, shown, QVariant());
    row = 0;
  }
  box->setCurrentIndex(row);
}

void NoteTransportDialog::loadDefaultReason() {
  // Blanked first, so a table without the default row does not leave the previous reason in force.
  reason_ = TransportCode{};
  const auto reason = defaultTransportRow(reasons_, TransportTable::Reason);
  if (!reason) return;
  reason_ = *reason;
  showText(DBCombo4, reason->description);
}

void NoteTransportDialog::showReason(const QString& description, const QString& mark) {
  reason_ = TransportCode{0, description, mark};
  showText(DBCombo4, description);
}

void NoteTransportDialog::reasonChosen(int row) {
  const QVariant code = DBCombo4->itemData(row);
  if (!code.isValid()) return;
  if (const auto reason = findTransportCode(reasons_, code.toInt())) reason_ = *reason;
}

QString NoteTransportDialog::timeText() const { return ctx_.clock().now().toString(QStringLiteral("HH.mm")); }

QString NoteTransportDialog::shortTimeText() const { return ctx_.clock().now().toString(QStringLiteral("HH:mm")); }

// The first bad box stops the check. A valid document date has by then been rewritten in its
// standard form and put in `datini`, even if the exit date fails.
bool NoteTransportDialog::checkDates() {
  WorkingState& ws = ctx_.ws();
  for (QLineEdit* box : {data1w, data2w}) {
    // Skipping leaves `datini` or `datfin` at its earlier value, which is 0 after
    // clearDialogState.
    if (box->text().trimmed().isEmpty()) continue;
    const std::optional<QDate> date = typedDate(box);
    if (!date) {
      messages().info(kMsgBadDate);
      box->setFocus();
      return false;
    }
    box->setText(formatDate(*date));
    // The dates stay in hand for the forms that follow.
    if (box == data1w) ws.datini = dayNumber(*date);
    else ws.datfin = dayNumber(*date);
  }
  return true;
}

bool NoteTransportDialog::numbersTaken(bool blankRefused) {
  const std::optional<TransportNumberRefusal> refused = checkTransportNumbers(transport(), blankRefused);
  if (!refused) return true;
  refuseIn(transportNumberMessage(*refused), refused->box);
  return false;
}

void NoteTransportDialog::refuseIn(const QString& message, TransportBox box) {
  messages().info(message);
  QWidget* at = transportBox(box);
  if (!at) return;
  at->setFocus();
  chiaro();
  // Painted last, after setFocus and chiaro, so that neither can replace this colour.
  paintFieldBase(at, highlightColour());
}

QWidget* NoteTransportDialog::transportBox(TransportBox box) const {
  switch (box) {
    case TransportBox::DocumentDate: return data1w;
    case TransportBox::ExitDate: return data2w;
    case TransportBox::Parcels: return colliw;
    case TransportBox::Weight: return pesow;
    case TransportBox::Charges: return spesew;
    case TransportBox::None: break;
  }
  return nullptr;
}

void NoteTransportDialog::takeCopies() {
  // Rounds to the nearest whole number, then raises anything below 1: a value of 2.6 gives 3
  // copies, while 0.4 rounds to 0 and gives 1.
  const long copies = std::lround(val(copiew->text()));
  ctx_.ws().ncopie = copies < 1 ? 1 : int(copies);
}

NoteTransport NoteTransportDialog::transport() const {
  NoteTransport t;
  t.documentDate = data1w->text();
  t.exitDate = data2w->text();
  t.exitTime = oraw->text();
  t.parcels = colliw->text();
  t.weight = pesow->text();
  t.aspect = DBCombo1->currentText();
  t.carriage = DBCombo2->currentText();
  t.carriedBy = DBCombo3->currentText();
  // Taken from reason_, not from the text of DBCombo4, so it is blank whenever no reason is known,
  // whatever the box shows.
  t.reason = reason_.description.trimmed();
  t.notes = notew->text();
  t.charges = spesew->text();
  return t;
}

void NoteTransportDialog::handToPrintForm(const QString& noteType, const documents::DocumentKey& first,
                                          int32_t last, app::AfterRangePrint after) {
  // The form name, the opening and the registry are fetched before close(), and after it just
  // these locals are used, so nothing below depends on the closed dialog. With layout "8" an
  // ordinary note opens "prt11c"; with "2" the name is empty and the dialog merely closes.
  const QString print = notePrintForm(ctx_.ws().prgfat.str(), noteType);
  app::RangePrintOpening opening = app::RangePrintOpening::range(first, last);
  opening.after = after;
  FormRegistry& registry = forms();
  close();
  if (!print.isEmpty() && registry.has(print)) registry.show<app::RangePrintTarget>(print, opening);
}

bool NoteTransportDialog::enterPressed(QWidget* field) {
  // The base is not called for `spesew`, so the focus set here is the last step of the Enter
  // order.
  if (field == spesew) {
    Command2->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

// No member of this class keeps the list: the caller holds the pointer and passes it to
// fillPaymentTerms. The colour follows a choice by the clerk, not an index set in code.
QComboBox* NoteTransportDialog::makePaymentTermsList() {
  auto* list = make<QComboBox>(QStringLiteral("DBCombo5"));
  list->setMinimumContentsLength(25);
  connect(list, QOverload<int>::of(&QComboBox::activated), this, [this, list](int) {
    chiaro();
    paintFieldBase(list, Form::yellow());
  });
  return list;
}

void NoteTransportDialog::fillPaymentTerms(QComboBox* list) {
  list->clear();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  auto rs = db::Recordset::query(*data, QStringLiteral("SELECT tcod, tdsc FROM tabsca ORDER BY tdsc"), {});
  for (; !rs.eof(); rs.moveNext())
    list->addItem(rs.text(QStringLiteral("tdsc")).trimmed(), int(rs.number(QStringLiteral("tcod"))));
  list->setCurrentIndex(-1);
}

}  // namespace orva
