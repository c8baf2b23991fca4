/*
 * Tests the two message services. ScriptedMessages shows nothing: it records each request and
 * answers from a queue. QtMessageService opens a real modal box and blocks until it is answered,
 * so those tests first arm whenBoxShows, whose timer fires inside the box's own event loop, and
 * only then make the request.
 */
#include "platform/forms/MessageService.h"
#include "support/UserKeys.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace orva {
namespace {

TEST(ScriptedMessages, RecordsEveryRequest) {
  ScriptedMessages m;
  m.critical("ATTENZIONE !!! Codice inesistente ...", "Clienti");
  m.info("Elaborazione terminata");
  ASSERT_EQ(m.shown().size(), 2);
  EXPECT_EQ(m.shown()[0].text, "ATTENZIONE !!! Codice inesistente ...");
  EXPECT_EQ(m.shown()[0].title, "Clienti");
  EXPECT_EQ(m.shown()[0].icon, MsgIcon::Critical);
  EXPECT_EQ(m.shown()[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(m.shown()[1].icon, MsgIcon::Information);
  EXPECT_EQ(m.texts(), QStringList({"ATTENZIONE !!! Codice inesistente ...", "Elaborazione terminata"}));
  EXPECT_EQ(m.lastText(), "Elaborazione terminata");
  m.clear();
  EXPECT_TRUE(m.shown().isEmpty());
  EXPECT_EQ(m.lastText(), "");
}

TEST(ScriptedMessages, AnswersFromTheQueueThenTheDefault) {
  ScriptedMessages m;
  m.answer(MsgAnswer::No);
  m.answer(MsgAnswer::Yes);
  EXPECT_FALSE(m.ask("Primo ?"));
  // a box with only OK does not use up the next answer
  EXPECT_EQ(m.show({"Avviso", {}, MsgIcon::Information, MsgButtons::Ok, MsgAnswer::Ok}), MsgAnswer::Ok);
  // Gets the Yes queued second, which shows that the OK box before it left the queue alone.
  EXPECT_TRUE(m.ask("Secondo ?"));
  // queue empty: the request's own default
  EXPECT_FALSE(m.ask("Terzo ?", "Cancellazione", MsgIcon::Critical, MsgAnswer::No));
  EXPECT_TRUE(m.ask("Quarto ?"));
  EXPECT_EQ(m.show({"Continuare ?", {}, MsgIcon::Question, MsgButtons::OkCancel, MsgAnswer::Cancel}),
            MsgAnswer::Cancel);
  // Boxes answered from the queue and by default are recorded alike, in order of asking, so index
  // 3 is "Terzo ?".
  ASSERT_EQ(m.shown().size(), 6);
  EXPECT_EQ(m.shown()[3].defaultAnswer, MsgAnswer::No);
  EXPECT_EQ(m.shown()[3].icon, MsgIcon::Critical);
  EXPECT_EQ(m.shown()[3].buttons, MsgButtons::YesNo);
}

// Runs `inspect` on the message box once it is up; closes any box left
// open so a failing check cannot hang the test.
void whenBoxShows(std::function<void(QMessageBox*)> inspect) {
  // The timer has no parent; both ways out of the callback stop it and delete it later, since it
  // cannot be deleted while its own signal is running.
  auto* timer = new QTimer;
  timer->setInterval(10);
  int tries = 0;
  // The count of tries is copied into the lambda, which outlives this function; mutable lets that
  // copy grow from tick to tick. At 10 ms a tick, the 301st without a box fails the test, after
  // about three seconds.
  QObject::connect(timer, &QTimer::timeout, [timer, inspect, tries]() mutable {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box) {
      // Stopped before inspect runs, as events handled there could otherwise fire it again on the
      // same box.
      timer->stop();
      timer->deleteLater();
      inspect(box);
      if (box->isVisible()) box->done(QMessageBox::Cancel);
    } else if (++tries > 300) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "no message box appeared";
    }
  });
  timer->start();
}

TEST(QtMessageService, ShowsTheRequestAndReturnsTheClickedButton) {
  QtMessageService service;
  whenBoxShows([](QMessageBox* box) {
    EXPECT_EQ(box->text(), "Sei sicuro di voler cancellare questo Fornitore ...");
    EXPECT_EQ(box->windowTitle(), "Fornitori");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
    // Yes is clicked though No is the default, so a true result can only come from the click.
    test::click(box->button(QMessageBox::Yes));
  });
  EXPECT_TRUE(service.ask("Sei sicuro di voler cancellare questo Fornitore ...", "Fornitori",
                          MsgIcon::Critical, MsgAnswer::No));
}

TEST(QtMessageService, EnterTakesTheDefaultButton) {
  QtMessageService service;
  // The key goes to the box itself, not to a button, so the default button has to take it.
  whenBoxShows([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
  EXPECT_EQ(service.show({"Procedo ?", "Fatturazione", MsgIcon::Critical, MsgButtons::YesNo,
                          MsgAnswer::No}),
            MsgAnswer::No);

  whenBoxShows([](QMessageBox* box) {
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_EQ(service.show({"Fatto.", {}, MsgIcon::Information, MsgButtons::Ok, MsgAnswer::Ok}),
            MsgAnswer::Ok);
}

TEST(QtMessageService, ABoxWithoutATitleOfItsOwnCarriesTheProgramsName) {
  QtMessageService service;
  QString title;
  whenBoxShows([&title](QMessageBox* box) {
    title = box->windowTitle();
    QTest::keyClick(box, Qt::Key_Return);
  });
  // Only the text is given; the title read from the box is therefore the service's own choice.
  service.critical("ATTENZIONE !!!! Articolo inesistente ...");
  EXPECT_EQ(title, "ORVA - Gestionale");
}

TEST(QtMessageService, EscapeOnAQuestionAnswersNo) {
  QtMessageService service;
  whenBoxShows([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
  // A question asked without a default falls back to Yes, as "Quarto ?" shows above, so this No
  // does not come from the default.
  EXPECT_FALSE(service.ask("Esco ?"));
}

}  // namespace
}  // namespace orva
