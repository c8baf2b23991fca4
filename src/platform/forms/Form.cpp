#include "platform/forms/Form.h"

#include "platform/types/TextWidth.h"

#include "platform/forms/FormRegistry.h"
#include "platform/forms/GridEditing.h"
#include "platform/forms/InPlaceGrid.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/TabOrder.h"
#include "platform/PlatformMessages.h"
#include "platform/format/ItalianDate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace orva {

// Named, not anonymous: the library is built in unity batches, where
// anonymous helpers of different files would meet in one unit.
namespace form_keys {

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace form_keys

Form::Form(FormHost& host, const QString& name, QWidget* parent)
    : QWidget(parent), host_(host), name_(name) {
  setObjectName(name);
  setWindowFlag(Qt::Window);
}

Form::~Form() {
  // The children go after this body, while entries_ is already gone: their
  // destroyed signal must not reach the order any more.
  for (QWidget* w : std::as_const(entries_)) disconnect(w, &QObject::destroyed, this, nullptr);
  for (auto it = dateYears_.cbegin(); it != dateYears_.cend(); ++it)
    disconnect(it.key(), &QObject::destroyed, this, nullptr);
}

MessageService& Form::messages() const { return host_.messages(); }

void FormHost::reportFailedWrite(const QString&, WriteAction, db::Database*, const QString& refusal) {
  messages().critical(refusal);
}

void Form::reportFailedWrite(WriteAction action, db::Database* db, const QString& refusal) const {
  host_.reportFailedWrite(name_, action, db, refusal);
}

FormRegistry& Form::forms() const { return host_.forms(); }

int FormHost::workingYear() const { return QDate::currentDate().year(); }

void Form::takeDates(QLineEdit* box, std::function<int()> year) {
  if (!box) return;
  dateYears_.insert(box, std::move(year));
  box->setMaxLength(10);
  // The Form sees the box's keys and focus whether or not it is an entry
  // field (installing the filter twice keeps one).
  box->installEventFilter(this);
  connect(box, &QObject::destroyed, this, [this, box] { dateYears_.remove(box); });
}

int Form::yearOf(const QWidget* box) const {
  const auto it = dateYears_.constFind(box);
  if (it != dateYears_.cend() && *it) return (*it)();
  return host_.workingYear();
}

std::optional<QDate> Form::typedDate(const QLineEdit* box) const {
  if (!box) return std::nullopt;
  return parseTypedDate(box->text(), yearOf(box));
}

bool Form::completeDate(QLineEdit* box) {
  if (box->isReadOnly() || box->text().trimmed().isEmpty()) return true;
  const std::optional<QDate> date = typedDate(box);
  if (!date) return false;
  const QString shown = formatDate(*date);
  if (box->text() != shown) box->setText(shown);
  return true;
}

Form* Form::leaveFor(const QString& form) {
  // Taken before closing: a form may be gone once closed.
  FormRegistry& registry = forms();
  if (!close()) return nullptr;
  return registry.show(form);
}

QColor Form::fieldColour(const QWidget* field) {
  return field ? field->palette().color(QPalette::Base) : QColor();
}

void Form::setEntryOrder(const QList<QWidget*>& fields) {
  for (QWidget* w : std::as_const(entries_)) {
    disconnect(w, &QObject::destroyed, this, nullptr);
    if (dateYears_.contains(w)) {
      // A date box keeps its completion (and its clean-up) out of the order.
      connect(w, &QObject::destroyed, this, [this, w] { dateYears_.remove(w); });
      continue;
    }
    if (watchedTypeable_.contains(w)) continue;
    w->removeEventFilter(this);
  }
  entries_.clear();
  for (QWidget* w : fields) {
    if (!w || entries_.contains(w)) continue;
    entries_.append(w);
    w->installEventFilter(this);
    // A field removed from the form must not stay behind in the order.
    connect(w, &QObject::destroyed, this, [this, w] { entries_.removeAll(w); });
  }
  paintEntries();
}

void Form::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!lineEditsGuarded_) guardLineEdits();
  // A form built without the registry's load shows what it was given.
  if (!valuesTaken_) valuesWritten();
  if (tabInScreenOrder_ && !tabOrdered_) {
    tabOrdered_ = true;
    tabInLayoutOrder(*this);
  }
}

void Form::guardLineEdits() {
  lineEditsGuarded_ = true;
  for (QLineEdit* edit : findChildren<QLineEdit*>()) {
    connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& typed) {
      QString kept = oneLineText(typed);
      if (edit->maxLength() < 32767) kept = cutToWidth(kept, edit->maxLength());
      if (kept.size() && kept.back().isHighSurrogate()) kept.chop(1);
      if (kept == typed) return;
      const int cursor = std::min<int>(edit->cursorPosition(), kept.size());
      edit->setText(kept);
      edit->setCursorPosition(cursor);
    });
  }
}

void Form::writesItsBoxes() {
  declared_ = true;
  written_.countEvery();
  written_.take();
}

void Form::notWritten(const QList<QWidget*>& boxes, NotWritten why) { written_.markNotWritten(boxes, why); }

void Form::showStored(const std::function<void()>& fill) {
  // The clerk's edits as they stand, put back over what the archive says;
  // what it says becomes what they are compared with.
  QList<QPair<QPointer<QWidget>, QString>> edits;
  for (QWidget* box : written_.differing()) edits.append({box, WrittenValues::valueOf(*box)});
  if (fill) fill();
  QList<QWidget*> shown = written_.boxes();
  QList<QPair<QPointer<QWidget>, QString>> putBack;
  for (const auto& [box, typed] : std::as_const(edits)) {
    if (!box) continue;
    // A box the refresh left alone keeps what it was compared with.
    if (WrittenValues::valueOf(*box) == typed) shown.removeAll(box.data());
    else putBack.append({box, typed});
  }
  written_.take(shown);
  for (const auto& [box, typed] : std::as_const(putBack))
    if (box) WrittenValues::setValueOf(*box, typed);
}

void Form::showRecord(const std::function<void()>& fill, const QList<QWidget*>& boxes) {
  if (fill) fill();
  if (boxes.isEmpty()) written_.take();
  else written_.take(boxes);
  watchTypeable();
}

QString Form::heldName() const {
  const QString caption = windowTitle().simplified();
  return caption.isEmpty() ? formName() : caption;
}

void Form::watchGrid(QAbstractItemView* grid, std::function<bool()> unwritten) {
  declared_ = true;
  if (grid) grids_.append({grid, std::move(unwritten)});
}

void Form::valuesWritten() {
  valuesTaken_ = true;
  written_.take();
  watchTypeable();
}

void Form::valuesWritten(const QList<QWidget*>& boxes) { written_.take(boxes); }

void Form::watchTypeable() {
  if (!written_.countsEvery()) return;
  watchedTypeable_.removeAll(QPointer<QWidget>());
  for (QWidget* box : findChildren<QWidget*>()) {
    if (!WrittenValues::holdsValue(*box) || watchedTypeable_.contains(box)) continue;
    watchedTypeable_.append(box);
    box->installEventFilter(this);
  }
}

bool Form::holdsUnsavedEdit() const {
  if (written_.differ()) return true;
  for (const WatchedGrid& watched : grids_) {
    if (!watched.grid) continue;
    // An in-place grid's open cell is written by the closing itself (or
    // keeps the window open, refused): nothing to ask about.
    const bool writtenByClosing = qobject_cast<InPlaceGridView*>(watched.grid.data()) != nullptr;
    if (!writtenByClosing && cellBeingTyped(*watched.grid)) return true;
    if (watched.unwritten && watched.unwritten()) return true;
  }
  return false;
}

bool Form::writeGridRows() {
  for (InPlaceGridView* grid : findChildren<InPlaceGridView*>())
    if (!grid->finishEditing()) return false;
  return true;
}

bool Form::letGoOfUnsavedEdit() {
  return messages().show({kMsgConfirmExit, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::No}) == MsgAnswer::Yes;
}

bool Form::editedBesides(const QWidget* besides) const {
  for (const QWidget* box : written_.differing())
    if (box != besides) return true;
  return false;
}

bool Form::mayDropUnsavedEdit() { return !holdsUnsavedEdit() || letGoOfUnsavedEdit(); }

void Form::setHighlightColours(QColor highlight, QColor rest) {
  highlight_ = highlight;
  rest_ = rest;
  paintEntries();
}

void Form::chiaro() {
  for (QWidget* w : std::as_const(entries_)) paint(w, rest_);
}

void Form::paintEntries() {
  QWidget* focused = QApplication::focusWidget();
  for (QWidget* w : std::as_const(entries_)) paint(w, w == focused ? highlight_ : rest_);
}

void Form::paint(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, c);
  pal.setColor(QPalette::Button, c);
  // Check boxes and radio buttons have no Base to paint: their own
  // background takes the colour instead.
  const bool plainBackground =
      qobject_cast<QAbstractButton*>(w) != nullptr && qobject_cast<QPushButton*>(w) == nullptr;
  if (plainBackground) {
    pal.setColor(QPalette::Window, c);
    w->setAutoFillBackground(true);
  }
  w->setPalette(pal);
}

bool Form::canTakeFocus(const QWidget* w) const {
  return w->isEnabled() && w->isVisibleTo(this) && w->focusPolicy() != Qt::NoFocus;
}

void Form::focusNext(QWidget* from) {
  const qsizetype at = entries_.indexOf(from);
  if (at < 0) return;
  const qsizetype n = entries_.size();
  for (qsizetype step = 1; step < n; ++step) {
    QWidget* next = entries_[(at + step) % n];
    if (canTakeFocus(next)) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void Form::pressButton(QPushButton* button) {
  if (!buttonEnterPressed(button)) button->click();
}

bool Form::functionKey(QWidget* field, int key) {
  switch (key) {
    case Qt::Key_F3: return f3Pressed(field);
    case Qt::Key_F4: return f4Pressed(field);
    case Qt::Key_F12: return f12Pressed(field);
    case Qt::Key_Escape: return escapePressed(field);
    default: return false;
  }
}

void Form::pressKey(QWidget* field, int key) {
  QWidget* target = field ? field : this;
  const Qt::KeyboardModifiers mods = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
  QKeyEvent press(QEvent::KeyPress, key, mods);
  QCoreApplication::sendEvent(target, &press);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  auto* field = qobject_cast<QWidget*>(watched);
  // A box the program filled while it was read-only holds no edit of the
  // clerk's when it takes typing.
  if (type == QEvent::ReadOnlyChange && field && written_.counts(field)) written_.take({field});
  auto* dateBox = dateYears_.contains(field) ? static_cast<QLineEdit*>(field) : nullptr;
  if (dateBox && type == QEvent::FocusOut) {
    // Leaving the box (a click on a button, Tab) takes what is a date; what
    // is not stays for the form's own check to refuse.
    completeDate(dateBox);
    return QWidget::eventFilter(watched, event);
  }
  if (dateBox && type == QEvent::KeyPress && form_keys::isEnterKey(static_cast<QKeyEvent*>(event)->key())) {
    if (!completeDate(dateBox)) {
      QPointer<QLineEdit> guard(dateBox);
      messages().info(kMsgBadDate);
      if (guard) {
        guard->setFocus();
        guard->selectAll();
      }
      return true;
    }
    // A date box outside the Enter order leaves Enter to its own use.
    if (!entries_.contains(field)) return QWidget::eventFilter(watched, event);
  }
  if (type != QEvent::FocusIn && type != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  if (!field || !entries_.contains(field)) return QWidget::eventFilter(watched, event);

  if (type == QEvent::FocusIn) {
    chiaro();
    paint(field, highlight_);
    fieldEntered(field);
    return false;
  }

  auto* keyEvent = static_cast<QKeyEvent*>(event);
  const int key = keyEvent->key();
  if (form_keys::isEnterKey(key)) {
    if (auto* button = qobject_cast<QPushButton*>(field)) {
      pressButton(button);
      return true;
    }
    // Guard: the handler may close the form or clear the entry order.
    QPointer<QWidget> guard(field);
    // A handler that put the focus somewhere itself has said where the entry
    // goes on: the focus never moves a second time.
    const QWidget* focusBefore = focusWidget();
    const bool moveOn = enterPressed(field);
    if (moveOn && guard && entries_.contains(field) && focusWidget() == focusBefore) focusNext(field);
    return true;
  }
  if (key == Qt::Key_F3 || key == Qt::Key_F4 || key == Qt::Key_F12 || key == Qt::Key_Escape) {
    QPointer<QObject> guard(watched);
    if (!functionKey(field, key) && guard) {
      // The field keeps its own use of the key (a combo box's F4), but the
      // key must not climb on to the form and reach the handler twice.
      watched->event(event);
    }
    event->accept();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Form::keyPressEvent(QKeyEvent* event) {
  QWidget* field = focusWidget();
  if (field && entries_.contains(field)) {
    QWidget::keyPressEvent(event);
    return;
  }
  const int key = event->key();
  if (form_keys::isEnterKey(key)) {
    // A button outside a dialog leaves Enter to its window: pressed here,
    // whatever the form's enterPressed does with its other widgets.
    if (auto* button = qobject_cast<QPushButton*>(field)) {
      pressButton(button);
    } else {
      enterPressed(field);
    }
    event->accept();
    return;
  }
  if (functionKey(field, key)) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Form::centreOnScreen() {
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void Form::closeEvent(QCloseEvent* event) {
  // The windows opened for what this form holds settle first (a line
  // editor's unsaved line is asked about before its document goes), then
  // the form's own unsaved edit (unless the clerk let it go already, asked
  // once for every window), before its closing, which may show other forms.
  // Its in-place grids write the row being edited first, as leaving the row
  // would: a text or row they refuse keeps the form open on it.
  if (!forms().closeDependents(*this) || !writeGridRows() ||
      (!letGo_ && holdsUnsavedEdit() && !letGoOfUnsavedEdit())) {
    event->ignore();
    return;
  }
  // What the closing writes (a document saved or given back) is the form's
  // own.
  bool closes = false;
  {
    const WriteDoor door(*this);
    closes = queryClose();
  }
  if (!closes) {
    event->ignore();
    return;
  }
  event->accept();
  forms().forget(name_, this);
}

void Form::ensureLayouts() {
  if (fields_) return;
  if (!layout()) new QVBoxLayout(this);
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  fields_ = new QFormLayout;
  buttons_ = new QHBoxLayout;
  column->addLayout(fields_);
  column->addLayout(buttons_);
  layout()->addWidget(panel);
}

QFormLayout* Form::fieldsLayout() {
  ensureLayouts();
  return fields_;
}

QHBoxLayout* Form::buttonsLayout() {
  ensureLayouts();
  return buttons_;
}

QLineEdit* Form::addText(const QString& objectName, const QString& label) {
  auto* edit = make<QLineEdit>(objectName);
  if (label.isEmpty()) fieldsLayout()->addRow(edit);
  else fieldsLayout()->addRow(label, edit);
  return edit;
}

QPushButton* Form::addButton(const QString& objectName, const QString& text) {
  auto* button = make<QPushButton>(objectName);
  button->setText(text);
  buttonsLayout()->addWidget(button);
  return button;
}

}  // namespace orva
