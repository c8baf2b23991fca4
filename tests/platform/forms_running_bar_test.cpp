#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/forms/MessageService.h"
#include "platform/forms/RunningBar.h"
#include "support/ModalBoxes.h"

namespace orva {
namespace {

// A form with a batch run: its start button, bar, stop button and caption,
// and a box of another window the user may type in.
struct RunningForm {
  QWidget window;
  QPushButton* start = new QPushButton(QStringLiteral("Elabora"), &window);
  QProgressBar* bar = new QProgressBar(&window);
  QPushButton* stop = new QPushButton(QStringLiteral("Interrompi"), &window);
  QLabel* caption = new QLabel(&window);
  QLineEdit other;
  int starts = 0;

  RunningForm() {
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{start, bar, stop, caption}) layout->addWidget(w);
    bar->hide();
    stop->hide();
    QObject::connect(start, &QPushButton::clicked, [this] { ++starts; });
    window.show();
    other.show();
  }
  // Whether the user's keys reach the other window now.
  bool typingAnswers() {
    other.clear();
    QTest::keyClicks(&other, QStringLiteral("ok"));
    return other.text() == "ok";
  }
};

TEST(RunningBarTest, ItShowsTheRunLetsOnlyItsStopButtonAnswerAndStopsBetweenSteps) {
  RunningForm f;
  bool shownWhileRunning = false, typedWhileRunning = true;
  QTimer::singleShot(0, [&] {
    shownWhileRunning = f.bar->isVisible() && f.stop->isVisible();
    typedWhileRunning = f.typingAnswers();
    QTest::mouseClick(f.start, Qt::LeftButton);
    QTest::mouseClick(f.stop, Qt::LeftButton);
  });
  RunningBar running(f.bar, f.stop, f.caption);
  const int reached = running.run([](const RunStepReport& progress) {
    int step = 0;
    while (step < 1000 && progress(step, 1000, QStringLiteral("Articolo %1").arg(step))) ++step;
    return step;
  });
  EXPECT_TRUE(shownWhileRunning);
  EXPECT_FALSE(typedWhileRunning);
  EXPECT_EQ(f.starts, 0);
  EXPECT_TRUE(running.stopped());
  EXPECT_LT(reached, 1000);
  EXPECT_EQ(f.caption->text(), QStringLiteral("Articolo %1").arg(reached));
  EXPECT_EQ(f.bar->maximum(), 1000);
  EXPECT_EQ(f.bar->value(), reached);
  // The run over, the bar and the stop button go and input is let go.
  EXPECT_FALSE(f.bar->isVisible());
  EXPECT_FALSE(f.stop->isVisible());
  EXPECT_TRUE(f.typingAnswers());
  QTest::mouseClick(f.start, Qt::LeftButton);
  EXPECT_EQ(f.starts, 1);

  // The next run starts afresh and, left alone, goes to its end.
  EXPECT_EQ(running.run([](const RunStepReport& progress) {
    int step = 0;
    while (step < 3 && progress(step, 3, {})) ++step;
    return step;
  }),
            3);
  EXPECT_FALSE(running.stopped());
}

TEST(RunningBarTest, ARunWithoutAStopButtonHoldsEveryInputAndGoesToItsEnd) {
  RunningForm f;
  bool typedWhileRunning = true;
  QTimer::singleShot(0, [&] {
    typedWhileRunning = f.typingAnswers();
    QTest::mouseClick(f.start, Qt::LeftButton);
  });
  EXPECT_TRUE(RunningBar(f.bar, nullptr).run([](const RunStepReport& progress) {
    bool goOn = true;
    for (int step = 0; step <= 5; ++step) goOn = progress(step, 5, {}) && goOn;
    return goOn;
  }));
  EXPECT_FALSE(typedWhileRunning);
  EXPECT_EQ(f.starts, 0);
  EXPECT_TRUE(f.typingAnswers());
}

// The report of a run, and a message a run shows while it works, are real
// modal boxes: each takes the user's Return, and the program answers after.
TEST(RunningBarTest, EveryMessageOfARunAnswersTheUsersKeys) {
  struct Case {
    const char* what;
    bool saidWhileRunning;
  };
  for (const Case c : {Case{"the report after the run", false}, Case{"a message while it runs", true}}) {
    SCOPED_TRACE(c.what);
    RunningForm f;
    QtMessageService boxes;
    const QString text = QStringLiteral("Stampa interrotta: stampati 1 documenti su 3.");
    test::BoxAnswerer answerer;
    const bool stopped = RunningBar(f.bar, f.stop).run([&](const RunStepReport& progress) {
      progress(0, 3, {});
      if (c.saidWhileRunning) boxes.info(text);
      return true;
    });
    if (stopped && !c.saidWhileRunning) boxes.info(text);
    EXPECT_EQ(answerer.answered(), QStringList{text});
    EXPECT_TRUE(answerer.stuck().isEmpty());
    EXPECT_TRUE(f.typingAnswers());
  }
}

}  // namespace
}  // namespace orva
