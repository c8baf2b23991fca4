#pragma once

#include <QColor>
#include <QString>
#include <Qt>

class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace orva {

class Form;

// The entry boxes of the cards and the ways a card treats them.

// A text box named as the form's member, taking at most `limit` characters
// (0: any), its text aligned as given.
QLineEdit* entryBox(Form& form, const char* name, int limit, Qt::Alignment align = Qt::AlignLeft);
// Shows a stored text whole: one longer than the box's limit (brought in by
// an import) widens the limit, so that saving writes it back unchanged.
void showWhole(QLineEdit* box, const QString& value);
// A box that shows what the card found rather than what the user types:
// read-only, passed over by the focus.
void makeDisplayOnly(QLineEdit* box);
// The notes box of a card: several lines, its scroll bar always shown, Tab
// moving on to the next box.
QPlainTextEdit* notesBox(Form& form, const char* name = "notew");

// Paints a box's background (text boxes, combo boxes, check boxes).
void paintBox(QWidget* box, const QColor& colour);
// A save refused because of `field`: the message, every field back to the
// rest colour, then `field` painted to point at what to correct.
void refuseField(Form& form, const QString& message, QWidget* field, const QColor& colour);
// Moves the focus to `field`, turning first to the page of `pages` that
// holds it.
void focusOnPage(QTabWidget* pages, QWidget* field);

}  // namespace orva
