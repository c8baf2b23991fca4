#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/GuardedApplication.h"
#include "platform/forms/MessageService.h"

namespace orva::test {

// What the event loop does once the clerk's key or click has been handled:
// the work the program left for then is done, the change notices of what
// the action committed among it.
inline void afterTheAction() { QCoreApplication::sendPostedEvents(); }

// A button clicked as the clerk clicks it: its click runs as the handler
// of an event the toolkit delivered to the button (the form base sees its
// handler run, and a write outside its door), and the event loop then
// turns as it does after every click, so that what the program leaves for
// then (the change notices among it) has happened before the test looks at
// the boxes.
inline void click(QAbstractButton* button) {
  ASSERT_NE(button, nullptr);
  {
    const GuardedApplication::Handling handling(button);
    button->click();
  }
  afterTheAction();
}

// A key pressed as the user does: its window made the active one, the
// focus on `field`, then the key through the application's own delivery,
// so that what the toolkit does with the key (grids, buttons, shortcuts)
// happens as on screen.
inline void keyAsUser(QWidget* field, int key) {
  QWidget* window = field->window();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  field->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), field);
  QTest::keyClick(field, Qt::Key(key));
  afterTheAction();
}

// Closes `form` as the clerk who lets go of what it holds unwritten: the
// closing's question, when it comes, answered Yes.
inline bool closeLettingGo(Form& form, ScriptedMessages& msgs) {
  if (form.holdsUnsavedEdit()) msgs.answer(MsgAnswer::Yes);
  return form.close();
}

// Every window closed as by the clerk leaving the program who lets go of
// what they hold unwritten: the one question, when it comes, answered Yes.
inline bool closeAllLettingGo(FormRegistry& forms, ScriptedMessages& msgs) {
  for (const QString& name : forms.names()) {
    if (const Form* open = forms.find(name); open && open->holdsUnsavedEdit()) {
      msgs.answer(MsgAnswer::Yes);
      break;
    }
  }
  return forms.closeAll();
}

// A key through the form's own key path, as if pressed in `field`.
inline void pressInForm(QWidget* field, int key) {
  auto* form = dynamic_cast<Form*>(field->window());
  ASSERT_NE(form, nullptr);
  form->pressKey(field, key);
  afterTheAction();
}

// Types `text` into a box as the clerk does, the focus in it, and presses
// Enter there.
inline void enterText(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->setText(text);
  pressInForm(box, Qt::Key_Return);
}

// Types `text` key by key into a box, over what it held, as the clerk's
// keyboard does: the form counts it as an edit typed, which a text set by
// the program is not.
inline void typeKeys(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
  afterTheAction();
}

}  // namespace orva::test
