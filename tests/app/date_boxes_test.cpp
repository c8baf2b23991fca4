#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "app/forms/main.h"
#include "platform/PlatformMessages.h"
#include "platform/forms/Form.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/UserKeys.h"

namespace orva {
namespace {

// What a clerk types into a date box and what the box shows after Enter
// (the demo's working year is 2012); a null `shown` is refused with the
// date message, the text left as typed for correcting.
struct TypedDateCase {
  const char* typed;
  const char* shown;
};

constexpr TypedDateCase kTypedDates[] = {
    {"20/12/2026", "20/12/2026"},  // with its slashes
    {"20122026", "20/12/2026"},    // without
    {"201226", "20/12/2026"},      // a two-digit year
    {"1/2/2026", "01/02/2026"},    // one-digit day and month
    {"1912", "19/12/2012"},        // a day and month alone: the working year
    {"19/12", "19/12/2012"},
    {"19/12/", "19/12/2012"},
    {"2902", "29/02/2012"},        // 2012 is a leap year
    {"3102", nullptr},             // no 31 February
    {"31/02/2026", nullptr},
    {"32122026", nullptr},
    {"2x12", nullptr},             // a letter
    {"20/1", "20/01/2012"},        // where the clerk stopped typing 20/12/2026
    {"20/", nullptr},              // half a date
    {"2012202", nullptr},          // seven digits
};

// The boxes the program shows dates in for typing, found by their names.
bool namedAsDate(const QString& name) {
  static const QRegularExpression date(QStringLiteral("^(dat|dt)[a-z0-9]*w$"));
  return date.match(name).hasMatch();
}

bool typedInto(const QLineEdit* box) {
  return !box->isReadOnly() && box->isEnabled() && box->focusPolicy() != Qt::NoFocus;
}

bool saidBadDate(test::AppFixture& fx) {
  for (const auto& shown : fx.msgs().shown())
    if (shown.text == kMsgBadDate) return true;
  return false;
}

// Every date box of every form, as the demo opens it, takes a date typed
// with its slashes or without and a day and month alone, and refuses what
// is no date on Enter, through the box's own key path.
TEST(DateBoxesTest, EveryDateBoxTakesTheTypedDatesAndRefusesWhatIsNoDate) {
  test::AppFixture fx;
  QString error;
  ASSERT_NE(test::logInToDemo(fx, &error), nullptr) << error.toStdString();
  ASSERT_EQ(fx.ws().annolav, 2012);
  QSet<QString> tried;
  for (const QString& name : fx.ctx().forms().names()) {
    if (name == QStringLiteral("main") || name == QStringLiteral("com02")) continue;
    fx.msgs().clear();
    QPointer<Form> form = fx.ctx().forms().load(name);
    if (!form) continue;
    const QList<QLineEdit*> boxes = form->findChildren<QLineEdit*>();
    for (QPointer<QLineEdit> box : boxes) {
      if (!form || !box) break;
      if (!typedInto(box)) continue;
      const QString where = name + u'.' + box->objectName();
      if (!form->isDateBox(box)) {
        EXPECT_FALSE(namedAsDate(box->objectName())) << where.toStdString() << " is typed into but is no date box";
        continue;
      }
      tried.insert(where);
      for (const TypedDateCase& c : kTypedDates) {
        const QString typed = QString::fromLatin1(c.typed);
        SCOPED_TRACE((where + QStringLiteral(" typed ") + typed).toStdString());
        fx.msgs().clear();
        box->clear();
        QTest::keyClicks(box, typed);
        // Nothing is checked while the keys are typed.
        EXPECT_EQ(box->text(), typed);
        EXPECT_FALSE(saidBadDate(fx));
        QTest::keyClick(box, Qt::Key_Return);
        // Enter may take the form on (or away): the box must still be there.
        if (!form || !box) break;
        if (c.shown) {
          EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        } else {
          EXPECT_TRUE(saidBadDate(fx));
          EXPECT_EQ(box->text(), typed);
        }
      }
    }
    if (form) fx.ctx().forms().close(name);
  }
  // The boxes the issue names, and at least one of every kind of form.
  for (const char* expected : {"bol02c.data1w", "bol02e.data1w", "FIL02.data1w", "FIL02.data2w", "FIL05.data1w",
                               "bol03.data1w", "bol03.datafaw", "bol04.dataw", "fat02.dataw", "bol01.data1w"})
    EXPECT_TRUE(tried.contains(QString::fromLatin1(expected))) << expected;
  EXPECT_GT(tried.size(), 60);
}

// On screen, a refused date keeps the focus and the highlight in its box,
// and an accepted one goes on to the next box.
TEST(DateBoxesTest, ARefusedDateKeepsTheFocusOnItsBoxAndAnAcceptedOneMovesOn) {
  test::AppFixture fx;
  QString error;
  ASSERT_NE(test::logInToDemo(fx, &error), nullptr) << error.toStdString();
  for (const char* name : {"FIL02", "bol02c"}) {
    SCOPED_TRACE(name);
    Form* form = fx.ctx().forms().show(QString::fromLatin1(name));
    ASSERT_NE(form, nullptr);
    auto* box = form->findChild<QLineEdit*>(QStringLiteral("data1w"));
    ASSERT_NE(box, nullptr);
    box->clear();
    test::keyAsUser(box, Qt::Key_3);
    QTest::keyClicks(box, QStringLiteral("102"));
    fx.msgs().clear();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(saidBadDate(fx));
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(Form::fieldColour(box), form->highlightColour());
    box->clear();
    QTest::keyClicks(box, QStringLiteral("01012026"));
    fx.msgs().clear();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(saidBadDate(fx));
    EXPECT_EQ(box->text(), QStringLiteral("01/01/2026"));
    EXPECT_NE(QApplication::focusWidget(), box);
    form->close();
  }
}

}  // namespace
}  // namespace orva
