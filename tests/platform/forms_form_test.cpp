/*
 * Checks the keyboard, focus and colour behaviour that Form gives to its derived forms, using a
 * small form whose handlers record their calls. A key goes first to the form's handler together
 * with the field it was pressed in; the handler's answer decides whether the form is done with it
 * or the field gets it. The entry order drives both the walk on Enter and the highlight. The
 * fixture shows and activates a new form for each test, because focus events depend on an active
 * window.
 */
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace orva {
namespace {

// Hands out references to its own members, so it has to outlive any form built on it.
struct TestHost : FormHost {
  ScriptedMessages scripted;
  FormRegistry registry;
  MessageService& messages() override { return scripted; }
  FormRegistry& forms() override { return registry; }
};

struct KeyCall {
  QString key;
  QString field;
  bool operator==(const KeyCall&) const = default;
};

// Lets a failed comparison print calls readably, for example Enter@codw.
std::ostream& operator<<(std::ostream& os, const KeyCall& k) {
  return os << k.key.toStdString() << "@" << k.field.toStdString();
}

// A card with the usual entry fields; the handlers record what they saw.
class Card : public Form {
 public:
  explicit Card(FormHost& host) : Form(host, "cli05") {
    codw = addText("codw", "Codice");
    desw = addText("desw", "Descrizione");
    pivaw = addText("pivaw", "Partita IVA");
    capw = addText("capw", "CAP");
    tipow = make<QComboBox>("tipow");
    tipow->addItems({"A", "B"});
    fieldsLayout()->addRow("Tipo", tipow);
    notew = addText("notew", "Note");  // not an entry field
    grid = make<QTableWidget>("grid");
    fieldsLayout()->addRow(grid);
    salvaw = addButton("salvaw", "Salva");
    QObject::connect(salvaw, &QPushButton::clicked, [this] { ++saves; });
    // Disabled but still listed in the entry order below, so the walk on Enter has to step over
    // it.
    pivaw->setEnabled(false);
    setEntryOrder({codw, desw, pivaw, capw, tipow, salvaw});
  }

  QLineEdit* codw;
  QLineEdit* desw;
  QLineEdit* pivaw;
  QLineEdit* capw;
  QComboBox* tipow;
  QLineEdit* notew;
  QTableWidget* grid;
  QPushButton* salvaw;

  QList<KeyCall> calls;
  QList<QWidget*> entered;
  QWidget* refuseEnterOn = nullptr;
  // A handler that puts the focus somewhere itself and still answers true.
  QWidget* sendFocusTo = nullptr;
  // The answer given for F3, F4, F12 and Escape: true keeps the key from the field, false lets it
  // go on to the field.
  bool takeKeys = true;
  bool allowClose = true;
  int saves = 0;

 protected:
  // The call is recorded before anything is decided, so refused Enters appear in the list too.
  // With sendFocusTo set, the base class is not called and the handler still answers true; the
  // form must then notice by itself that the focus has already moved.
  bool enterPressed(QWidget* field) override {
    calls.append({"Enter", field ? field->objectName() : QString()});
    if (field == refuseEnterOn) return false;
    if (sendFocusTo) {
      sendFocusTo->setFocus(Qt::OtherFocusReason);
      return true;
    }
    return Form::enterPressed(field);
  }
  bool f3Pressed(QWidget* f) override { return record("F3", f); }
  bool f4Pressed(QWidget* f) override { return record("F4", f); }
  bool f12Pressed(QWidget* f) override { return record("F12", f); }
  bool escapePressed(QWidget* f) override { return record("Esc", f); }
  // Does not call the base class, so the highlight has to work without it.
  void fieldEntered(QWidget* f) override { entered.append(f); }
  bool queryClose() override { return allowClose; }

 private:
  // Records the key whether or not it is then taken, so that a declined key delivered twice would
  // show up as two entries.
  bool record(const char* key, QWidget* f) {
    calls.append({key, f ? f->objectName() : QString()});
    return takeKeys;
  }
};

// Focus needs an active window; offscreen, activating the shown form is
// enough for setFocus() and key clicks to deliver real focus events.
class FormTest : public ::testing::Test {
 protected:
  // The form must be shown before it can be activated, and the wait ends only once the window is
  // active; setFocus() in the tests relies on that.
  void SetUp() override {
    form = std::make_unique<Card>(host);
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // Pending events are processed first, so that the focus handling has finished before a test
  // looks at colours or recorded calls.
  void focus(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w);
  }
  QWidget* focused() const { return QApplication::focusWidget(); }

  // Declared before the form, and so destroyed after it: the form is built on this host.
  TestHost host;
  std::unique_ptr<Card> form;
};

TEST_F(FormTest, NameAndBuiltControlsCarryTheirNames) {
  EXPECT_EQ(form->objectName(), "cli05");
  EXPECT_EQ(form->formName(), "cli05");
  EXPECT_EQ(form->findChild<QLineEdit*>("desw"), form->desw);
  EXPECT_EQ(form->findChild<QPushButton*>("salvaw"), form->salvaw);
  EXPECT_EQ(form->salvaw->text(), "Salva");
  auto* label = qobject_cast<QLabel*>(form->fieldsLayout()->labelForField(form->codw));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Codice");
}

TEST_F(FormTest, HighlightFollowsTheFocus) {
  focus(form->codw);
  EXPECT_EQ(Form::fieldColour(form->codw), Form::yellow());
  EXPECT_EQ(Form::fieldColour(form->desw), QColor(Qt::white));

  focus(form->desw);
  EXPECT_EQ(Form::fieldColour(form->codw), QColor(Qt::white));
  EXPECT_EQ(Form::fieldColour(form->desw), Form::yellow());
  // This field never had the focus, yet it is expected in the resting colour like the field just
  // left.
  EXPECT_EQ(Form::fieldColour(form->tipow), QColor(Qt::white));
  EXPECT_EQ(form->entered, QList<QWidget*>({form->codw, form->desw}));

  // a field outside the entry order takes no colour and leaves the rest as is
  focus(form->notew);
  EXPECT_NE(Form::fieldColour(form->notew), Form::yellow());
  EXPECT_EQ(Form::fieldColour(form->desw), Form::yellow());
}

TEST_F(FormTest, OtherColoursAndChiaro) {
  focus(form->capw);
  // The new colours must show at once, without a change of focus: capw, which has the focus, turns
  // green and the others grey.
  form->setHighlightColours(Form::lightGreen(), Form::lightGrey());
  for (QWidget* w : form->entryOrder())
    EXPECT_EQ(Form::fieldColour(w), w == form->capw ? Form::lightGreen() : Form::lightGrey())
        << w->objectName().toStdString();
  focus(form->codw);
  EXPECT_EQ(Form::fieldColour(form->codw), Form::lightGreen());
  EXPECT_EQ(Form::fieldColour(form->capw), Form::lightGrey());
  // Puts the resting colour on the whole order, even on codw, which still has the focus.
  form->chiaro();
  for (QWidget* w : form->entryOrder()) EXPECT_EQ(Form::fieldColour(w), Form::lightGrey());
}

TEST_F(FormTest, EnterWalksTheDeclaredOrder) {
  focus(form->codw);
  QTest::keyClick(form->codw, Qt::Key_Return);
  EXPECT_EQ(focused(), form->desw);
  EXPECT_EQ(Form::fieldColour(form->desw), Form::yellow());
  EXPECT_EQ(Form::fieldColour(form->codw), QColor(Qt::white));
  // keypad Enter; the disabled field is skipped
  QTest::keyClick(form->desw, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(focused(), form->capw);
  // pressKey has to act like a real key click, handler and focus move included.
  form->pressKey(form->capw, Qt::Key_Return);
  EXPECT_EQ(focused(), form->tipow);
  EXPECT_EQ(form->calls, QList<KeyCall>({{"Enter", "codw"}, {"Enter", "desw"}, {"Enter", "capw"}}));
}

TEST_F(FormTest, EnterDoesNotReachTheFieldItself) {
  int returns = 0;
  // returnPressed is sent by the line edit itself, so a count of zero shows that the form took the
  // key before the field saw it.
  QObject::connect(form->codw, &QLineEdit::returnPressed, [&] { ++returns; });
  focus(form->codw);
  QTest::keyClick(form->codw, Qt::Key_Return);
  EXPECT_EQ(returns, 0);
}

TEST_F(FormTest, RefusedEnterKeepsTheFocus) {
  focus(form->desw);
  form->refuseEnterOn = form->desw;
  QTest::keyClick(form->desw, Qt::Key_Return);
  EXPECT_EQ(focused(), form->desw);
  EXPECT_EQ(Form::fieldColour(form->desw), Form::yellow());
  // With the refusal lifted, the same key moves on from desw, over the disabled pivaw, to capw.
  form->refuseEnterOn = nullptr;
  QTest::keyClick(form->desw, Qt::Key_Return);
  EXPECT_EQ(focused(), form->capw);
}

// However the handler answers, the focus moves once: where the handler put
// it, or on from the field when the handler left it there.
TEST_F(FormTest, TheFocusNeverMovesTwiceOnEnter) {
  struct Case {
    const char* pressedIn;
    const char* handlerSends;  // empty: the handler moves nothing
    const char* expected;
  };
  const Case cases[] = {
      {"codw", "capw", "capw"},  // forward, past the next field
      {"capw", "codw", "codw"},  // back to the first
      {"codw", "desw", "desw"},  // to the next field: once, not one further
      {"desw", "", "capw"},      // the frame's own move, the disabled field skipped
  };
  const auto named = [this](const char* name) { return form->findChild<QWidget*>(QString::fromLatin1(name)); };
  for (const Case& c : cases) {
    QWidget* pressed = named(c.pressedIn);
    // The case before left the focus elsewhere, so it is set again before the key is pressed.
    focus(pressed);
    // Set or cleared on each pass, so that a target from an earlier case does not carry over to
    // the last one.
    form->sendFocusTo = *c.handlerSends ? named(c.handlerSends) : nullptr;
    QTest::keyClick(pressed, Qt::Key_Return);
    // In the third case the handler moves from codw to desw; a second move by the form would end
    // on capw.
    EXPECT_EQ(focused(), named(c.expected)) << c.pressedIn << " -> " << c.handlerSends;
  }
}

TEST_F(FormTest, EnterOnTheButtonClicksItAndTheLastFieldGoesRound) {
  focus(form->tipow);
  form->pressKey(form->tipow, Qt::Key_Return);
  EXPECT_EQ(focused(), form->salvaw);
  // Enter on a button clicks it instead of walking on, so the focus stays there. The step round
  // from the last field to the first is asked for separately with focusNext.
  QTest::keyClick(form->salvaw, Qt::Key_Return);
  EXPECT_EQ(form->saves, 1);
  EXPECT_EQ(focused(), form->salvaw);
  form->focusNext(form->salvaw);
  EXPECT_EQ(focused(), form->codw);
}

TEST_F(FormTest, FunctionKeysReachTheirHandlersOnce) {
  focus(form->codw);
  QTest::keyClick(form->codw, Qt::Key_F3);
  form->pressKey(form->codw, Qt::Key_F4);
  QTest::keyClick(form->codw, Qt::Key_F12);
  QTest::keyClick(form->codw, Qt::Key_Escape);
  // declined keys are not handed to the form a second time on their way up
  form->takeKeys = false;
  QTest::keyClick(form->codw, Qt::Key_F3);
  // even when the key is sent to a field other than the focused one
  focus(form->notew);
  form->pressKey(form->codw, Qt::Key_Escape);
  // Six key presses, six entries: a key that came back through the parent would add a seventh.
  EXPECT_EQ(form->calls, QList<KeyCall>({{"F3", "codw"},
                                         {"F4", "codw"},
                                         {"F12", "codw"},
                                         {"Esc", "codw"},
                                         {"F3", "codw"},
                                         {"Esc", "codw"}}));
}

// The grid is a child of the form but not in the entry order. Its keys still reach the handlers
// with the grid as the field, and Enter leaves the focus where it is because there is no next
// field to go to.
TEST_F(FormTest, KeysFromOtherChildrenReachTheForm) {
  focus(form->grid);
  QTest::keyClick(form->grid, Qt::Key_Escape);
  QTest::keyClick(form->grid, Qt::Key_F3);
  QTest::keyClick(form->grid, Qt::Key_Return);
  EXPECT_EQ(form->calls,
            QList<KeyCall>({{"Esc", "grid"}, {"F3", "grid"}, {"Enter", "grid"}}));
  EXPECT_EQ(focused(), form->grid);
}

TEST_F(FormTest, DeclinedKeyStaysWithTheField) {
  focus(form->tipow);
  // takeKeys is still true here, so the form uses up the key and the list stays closed.
  QTest::keyClick(form->tipow, Qt::Key_F4);
  EXPECT_FALSE(form->tipow->view()->isVisible());
  // a combo box opens its list on F4 when the form has no use for the key
  form->takeKeys = false;
  QTest::keyClick(form->tipow, Qt::Key_F4);
  EXPECT_TRUE(form->tipow->view()->isVisible());
  form->tipow->hidePopup();
  EXPECT_EQ(form->calls, QList<KeyCall>({{"F4", "tipow"}, {"F4", "tipow"}}));
}

TEST_F(FormTest, RemovedFieldLeavesTheOrder) {
  // Deleted without telling the form, which has to drop the widget from its order by itself: six
  // fields become five. A pointer left behind would be used by the next highlight or Enter.
  delete form->desw;
  form->desw = nullptr;
  EXPECT_EQ(form->entryOrder().size(), 5);
  focus(form->codw);
  QTest::keyClick(form->codw, Qt::Key_Return);
  // The walk passes over the place of the deleted desw and the disabled pivaw.
  EXPECT_EQ(focused(), form->capw);
}

TEST_F(FormTest, CloseAsksQueryClose) {
  form->allowClose = false;
  // close() returns whether the window really closed, so a refusal by queryClose shows both in the
  // result and in the form staying visible.
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  form->allowClose = true;
  EXPECT_TRUE(form->close());
  // The form is still owned by the fixture and is read after closing, so closing must hide it and
  // not delete it.
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace orva
