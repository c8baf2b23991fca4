#include <gtest/gtest.h>

#include "platform/db/WriteTurn.h"
#include "platform/forms/GuardedApplication.h"
#include "platform/forms/ItalianTranslations.h"

#include <QFileInfo>

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

// The test running now, kept where a signal handler can read it: a shard
// runs many tests in one process, and a crash must still name its test.
char runningTest[512];

void sayWhichTestCrashed(int signal) {
  static const char kPrefix[] = "\n*** crashed in ";
  (void)!write(STDERR_FILENO, kPrefix, sizeof kPrefix - 1);
  (void)!write(STDERR_FILENO, runningTest, strnlen(runningTest, sizeof runningTest));
  (void)!write(STDERR_FILENO, "\n", 1);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

class RunningTestName : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& info) override {
    std::snprintf(runningTest, sizeof runningTest, "%s.%s", info.test_suite_name(), info.name());
  }
  void OnTestEnd(const ::testing::TestInfo&) override { runningTest[0] = '\0'; }
};

}  // namespace

// Every test program runs with one application (offscreen), as forms and
// print surfaces need one: the program's own, which reports an exception
// escaping an event only while a test sets its report.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // The machine's language must not matter: the tests run in English.
  qputenv("LANGUAGE", "en");
  qputenv("LC_ALL", "C");
  // The tests' archives and files live in the machine's memory file system
  // where it has one: the program syncs every commit to its disk, which is
  // what a test waits on most, and a test's folder goes with the test.
  if (qEnvironmentVariableIsEmpty("TMPDIR") && QFileInfo(QStringLiteral("/dev/shm")).isDir() &&
      QFileInfo(QStringLiteral("/dev/shm")).isWritable())
    qputenv("TMPDIR", "/dev/shm");
  orva::GuardedApplication app(argc, argv);
  orva::installItalianTranslations(app);
  // Many tests hold an archive on purpose to see the refusal: they wait half
  // a second for it, not the seconds a clerk's save waits. The tests of the
  // wait itself set the clerk's wait.
  orva::db::setWriteWait(std::chrono::milliseconds(500));
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new RunningTestName);
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, sayWhichTestCrashed);
  return RUN_ALL_TESTS();
}
