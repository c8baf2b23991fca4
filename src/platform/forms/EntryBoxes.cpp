/*
 * Builds the cards' text and notes boxes and changes how a box looks, what it accepts and where
 * the focus goes. entryBox leaves the limit on the box as a property, and showWhole reads it back,
 * so the two share state through the widget itself.
 */
#include "platform/forms/EntryBoxes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "platform/forms/Form.h"
#include "platform/forms/MessageService.h"

namespace orva {

namespace entry_boxes {

// Where a box keeps the limit it was built with, which showWhole widens.
constexpr const char* kLimit = "orvaLimit";

}  // namespace entry_boxes

QLineEdit* entryBox(Form& form, const char* name, int limit, Qt::Alignment align) {
  auto* edit = form.make<QLineEdit>(QString::fromLatin1(name));
  if (limit > 0) edit->setMaxLength(limit);
  edit->setAlignment(align | Qt::AlignVCenter);
  edit->setProperty(entry_boxes::kLimit, limit);
  return edit;
}

void showWhole(QLineEdit* box, const QString& value) {
  const int limit = box->property(entry_boxes::kLimit).toInt();
  // Worked out from the stored limit, not the current maximum, so a widening does not last: with
  // limit 10, a value of 14 characters gives 14, and a next one of 3 gives 10 again. It must
  // precede setText, which cuts text to the maximum.
  if (limit > 0) box->setMaxLength(std::max(limit, static_cast<int>(value.size())));
  box->setText(value);
}

void makeDisplayOnly(QLineEdit* box) {
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
}

QPlainTextEdit* notesBox(Form& form, const char* name) {
  auto* notes = form.make<QPlainTextEdit>(QString::fromLatin1(name));
  notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  notes->setTabChangesFocus(true);
  notes->setMaximumHeight(70);
  return notes;
}

void paintBox(QWidget* box, const QColor& colour) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, colour);
  p.setColor(QPalette::Button, colour);
  box->setPalette(p);
}

void refuseField(Form& form, const QString& message, QWidget* field, const QColor& colour) {
  form.messages().critical(message);
  form.chiaro();
  // Comes after chiaro(), which would otherwise put this field back to rest too.
  paintBox(field, colour);
}

void focusOnPage(QTabWidget* pages, QWidget* field) {
  for (int page = 0; page < pages->count(); ++page) {
    // A field outside every page leaves the current page as it is.
    if (pages->widget(page)->isAncestorOf(field)) pages->setCurrentIndex(page);
  }
  field->setFocus(Qt::TabFocusReason);
}

}  // namespace orva
