#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "app/EscapedErrors.h"
#include "app/ShellMessages.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/GuardedApplication.h"
#include "support/AppFixture.h"
#include "support/ProgramLogLines.h"
#include "support/StandInForm.h"

// An exception a handler lets escape, from a real event: the program goes
// on, the log says where and what, the clerk is told, and what the action
// had begun to write is rolled back.

namespace orva {
namespace escaped_errors_test {

// A window with one button, whose click runs `action` through its door.
class ButtonForm : public test::StandInForm {
 public:
  ButtonForm(Context& ctx, const QString& name, std::function<void()> action)
      : StandInForm(ctx, name), button(new QPushButton(QStringLiteral("Esegui"), this)) {
    button->resize(80, 24);
    connect(button, &QPushButton::clicked, this, [this, action] {
      const WriteDoor door(*this);
      action();
    });
  }
  QPushButton* button;
};

// A window whose load throws.
class BrokenLoadForm : public test::StandInForm {
 public:
  using StandInForm::StandInForm;

 protected:
  void onLoad() override { throw std::runtime_error("caricamento interrotto"); }
};

class EscapedErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(GuardedApplication::running(), nullptr) << "the tests run on the program's application";
    data = &fx.withDataDb();
    ASSERT_TRUE(data->exec(QStringLiteral("CREATE TABLE prova (x INTEGER)")));
    logged = test::programLogLines(fx.ctx().log().path()).size();
  }
  void TearDown() override { fx.ctx().forms().closeAll(); }

  // A form "prova01" shown, whose button runs `action`.
  ButtonForm* showForm(std::function<void()> action) {
    fx.ctx().forms().registerForm(QStringLiteral("prova01"), [this, action] {
      return new ButtonForm(fx.ctx(), QStringLiteral("prova01"), action);
    });
    auto* form = dynamic_cast<ButtonForm*>(fx.ctx().forms().show(QStringLiteral("prova01")));
    EXPECT_NE(form, nullptr);
    return form;
  }
  // A row written inside a transaction, then `thrown`.
  template <class E>
  std::function<void()> writeThenThrow(E thrown) {
    return [this, thrown] {
      db::Transaction tx(*data);
      ASSERT_TRUE(data->exec(QStringLiteral("INSERT INTO prova VALUES (1)")));
      ASSERT_TRUE(data->inTransaction());
      throw thrown;
    };
  }
  int rows() { return data->scalar(QStringLiteral("SELECT COUNT(*) FROM prova")).toInt(); }
  QStringList log() { return test::programLogLines(fx.ctx().log().path()); }

  test::AppFixture fx;
  db::Database* data = nullptr;
  qsizetype logged = 0;
};

// A click whose handler throws, with a standard exception or anything else:
// the window stays, the write it began is not in the archive, the log holds
// the form and the words, the clerk reads the program's sentence; the next
// click works.
TEST_F(EscapedErrorsTest, AClickThatThrowsIsLoggedToldAndRolledBack) {
  const EscapedErrorReports reports(fx.ctx());
  int thrown = 0;
  for (const bool standard : {true, false}) {
    ButtonForm* form = showForm(standard ? writeThenThrow(std::runtime_error("guasto di prova")) : writeThenThrow(42));
    ASSERT_NE(form, nullptr);
    fx.msgs().clear();
    QTest::mouseClick(form->button, Qt::LeftButton);
    ++thrown;
    EXPECT_TRUE(fx.ctx().forms().isOpen(QStringLiteral("prova01")));
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(data->inTransaction());
    const QStringList lines = log();
    EXPECT_TRUE(test::loggedOnce(lines, logged + thrown - 1, QStringLiteral("prova01"),
                                 QStringLiteral("errore imprevisto"),
                                 standard ? QStringLiteral("guasto di prova") : QStringLiteral("eccezione senza descrizione")));
    ASSERT_EQ(fx.msgs().shown().size(), 1);
    EXPECT_EQ(fx.msgs().lastText(), kMsgUnexpectedError.arg(fx.ctx().log().path()));
    EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
    fx.ctx().forms().close(QStringLiteral("prova01"));
  }

  // The program goes on: the archive takes the next write.
  ButtonForm* form = showForm([this] {
    db::Transaction tx(*data);
    data->exec(QStringLiteral("INSERT INTO prova VALUES (2)"));
    tx.commit();
  });
  ASSERT_NE(form, nullptr);
  QTest::mouseClick(form->button, Qt::LeftButton);
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(log().size(), logged + thrown);
}

// What runs from the event loop later (a timer, a queued call) is guarded
// the same way.
TEST_F(EscapedErrorsTest, AQueuedCallThatThrowsIsLoggedAndTheLoopGoesOn) {
  const EscapedErrorReports reports(fx.ctx());
  bool after = false;
  QTimer::singleShot(0, writeThenThrow(std::logic_error("chiamata in coda")));
  QTimer::singleShot(0, [&after] { after = true; });
  QTest::qWait(20);
  EXPECT_TRUE(after);
  EXPECT_EQ(rows(), 0);
  EXPECT_TRUE(test::loggedOnce(log(), logged, QStringLiteral("orva"), QStringLiteral("errore imprevisto"),
                               QStringLiteral("chiamata in coda")))
      << log().join(u'\n').toStdString();
  EXPECT_EQ(fx.msgs().lastText(), kMsgUnexpectedError.arg(fx.ctx().log().path()));
}

// A form whose load throws is not left open half-loaded under its name: it
// can be opened again, and the registry opens others.
TEST_F(EscapedErrorsTest, AFormWhoseLoadThrowsIsNotLeftOpen) {
  const EscapedErrorReports reports(fx.ctx());
  FormRegistry& forms = fx.ctx().forms();
  forms.registerForm(QStringLiteral("prova02"),
                     [this] { return new BrokenLoadForm(fx.ctx(), QStringLiteral("prova02")); });
  ButtonForm* form = showForm([&forms] { forms.show(QStringLiteral("prova02")); });
  ASSERT_NE(form, nullptr);
  for (int time = 1; time <= 2; ++time) {
    QTest::mouseClick(form->button, Qt::LeftButton);
    EXPECT_FALSE(forms.isOpen(QStringLiteral("prova02")));
    EXPECT_TRUE(test::loggedOnce(log(), logged + time - 1, QStringLiteral("prova01"),
                                 QStringLiteral("errore imprevisto"), QStringLiteral("caricamento interrotto")));
  }
  forms.registerForm(QStringLiteral("prova03"), [this] { return new test::StandInForm(fx.ctx(), QStringLiteral("prova03")); });
  EXPECT_NE(forms.show(QStringLiteral("prova03")), nullptr);
}

// Once the reports are gone, an exception goes on as it would: a test sees
// its own failures.
TEST_F(EscapedErrorsTest, WithoutReportsTheExceptionGoesOn) {
  { const EscapedErrorReports reports(fx.ctx()); }
  struct Thrower : QObject {
    bool event(QEvent*) override { throw std::runtime_error("non guardato"); }
  } thrower;
  QEvent event(QEvent::User);
  EXPECT_THROW(QCoreApplication::sendEvent(&thrower, &event), std::runtime_error);
  EXPECT_EQ(log().size(), logged);
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
}

}  // namespace escaped_errors_test
}  // namespace orva
