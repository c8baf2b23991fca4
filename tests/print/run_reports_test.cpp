/*
 * Drives fourteen range print dialogs through three kinds of run each and checks the message box
 * that ends the run. Each round works out the expected report text, opens the form on a document
 * range, and clicks its start button while helpers built beforehand answer the boxes and, in one
 * case, press the stop button. Afterwards it compares the answered boxes with the expected text,
 * types into a fresh window and closes the form. The rounds share one fixture, so state that a
 * round changes is set again at the start of the next.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "app/SharedMessages.h"
#include "print/PrintMessages.h"
#include "print/RangePrintForm.h"
#include "print/RunProgress.h"
#include "print_fixture.h"
#include "support/ModalBoxes.h"

namespace orva::test {
namespace {

// Presses "Interrompi" in the print run's window, with the mouse, as soon as
// the window shows.
class StopWhenPrinting {
 public:
  StopWhenPrinting() {
    // An interval of zero fires on every pass of the event loop, so the window is found while the
    // click that started the run is still being handled. The object must therefore exist before
    // that click.
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<print::RunProgress*>(w);
        if (!window || !window->isVisible()) continue;
        // Stopped before the click, so events handled during the click cannot run this search
        // again and press twice.
        timer_.stop();
        QTest::mouseClick(window->Command4, Qt::LeftButton);
        pressed_ = true;
        return;
      }
    });
    timer_.start();
  }
  bool pressed() const { return pressed_; }

 private:
  QTimer timer_;
  bool pressed_ = false;
};

// The print dialogs that run a range of documents, with the program's real
// message boxes: whatever a run has to report, the report takes the user's
// Return and the program goes on answering.
class RunReportTest : public PrintFixture {
 protected:
  RunReportTest() : PrintFixture(AppFixture::Boxes::Real) {}

  void SetUp() override {
    PrintFixture::SetUp();
    app.withClientDb();
    refillPrinters(app.ctx());
    print::registerPrintForms(app.ctx());
    // 44 is missing; 46's customer is not in the archive.
    addInvoice(45);
    addInvoiceLine(45, 1);
    addInvoice(46, {{"cliente", 999}});
    addInvoiceLine(46, 1);
    // The notes repeat the invoice numbers and the unknown customer 999, so the range 44 to 46
    // serves both kinds of document.
    addNote(45);
    addLine(45, 1);
    addNote(46, {{"cliente", 999}});
    addLine(46, 1);
  }

  // Whether keys typed in another window reach it.
  static bool typingAnswers() {
    QLineEdit probe;
    probe.show();
    QTest::keyClicks(&probe, QStringLiteral("ok"));
    return probe.text() == "ok";
  }
};

TEST_F(RunReportTest, TheReportOfEveryPrintRunAnswersReturnAndTheProgramGoesOn) {
  // The kind selects the series and the noun in the report. For Selection the expected text has no
  // line for 44, only the one for 46.
  enum class Kind { Invoices, Selection, Notes };
  struct Dialog {
    const char* name;
    Kind kind;
    bool sheet;  // only "Stampa su Foglio A4", which company 1 is asked about first
  };
  const QList<Dialog> dialogs{
      {"prt10a", Kind::Selection, false}, {"tosk01", Kind::Invoices, true}, {"prt10b", Kind::Invoices, false},
      {"prt10r", Kind::Invoices, true},   {"prt10c", Kind::Invoices, false}, {"prt10e", Kind::Invoices, false},
      {"vindo01", Kind::Invoices, true},  {"brix01", Kind::Invoices, true},  {"ddc05", Kind::Invoices, false},
      {"ddc05a", Kind::Invoices, true},   {"prt11c", Kind::Notes, false},    {"prt11e", Kind::Notes, false},
      {"prt09", Kind::Invoices, false},   {"prt10", Kind::Invoices, false},
  };
  enum class Case { Skipped, Stopped, PrinterGone };
  const QList<std::pair<Case, const char*>> cases{
      {Case::Skipped, "a missing number and a document it cannot read"},
      {Case::Stopped, "a run stopped with Interrompi"},
      {Case::PrinterGone, "a printer no longer installed"},
  };
  const auto printers = app.prints().make;
  for (const Dialog& d : dialogs) {
    for (const auto& [c, caseName] : cases) {
      SCOPED_TRACE(std::string(d.name) + ": " + caseName);
      const QString noun = d.kind == Kind::Notes ? QStringLiteral("DDT") : QStringLiteral("Fattura");
      const QString unreadable = noun + QStringLiteral(" 46: il cliente non esiste in archivio");
      QString report;
      switch (c) {
        case Case::Skipped:
          report = print::kMsgSkipped.arg(d.kind == Kind::Selection
                                              ? unreadable
                                              : noun + QStringLiteral(" 44: non esiste in archivio\n") + unreadable);
          break;
        // The range here is 45 to 45, a single document, and the expected text is filled with 0
        // and then 1.
        case Case::Stopped: report = print::kMsgRunStopped.arg(0).arg(1); break;
        case Case::PrinterGone: report = kMsgPrinterNotInstalled; break;
      }
      // PrinterGone leaves a factory that returns null, so the saved one is put back before every
      // round.
      app.prints().make = printers;
      if (c == Case::PrinterGone) app.prints().make = [](RecordingDestinations::Kind, const QString&) { return nullptr; };
      app.ws().docsel = "";
      auto* form = showOnRange<print::RangePrintForm>(QString::fromLatin1(d.name),
                                                      d.kind == Kind::Notes ? kSeries : kInvoiceSeries, 45, 45);
      ASSERT_NE(form, nullptr);
      // The form opens on 45 to 45; the Skipped case widens this to 44 to 46, with only 45
      // printable.
      form->ninizw->setText(c == Case::Skipped ? "44" : "45");
      form->Nfiniw->setText(c == Case::Skipped ? "46" : "45");
      if (form->DBCombo1) form->printerChosen(form->DBCombo1->findText("HP-Ufficio"));
      QPushButton* start = d.sheet ? form->Command1 : form->Command2;
      // A click on a disabled button would start nothing, and the later checks would fail for a
      // misleading reason.
      ASSERT_TRUE(start->isEnabled());

      BoxAnswerer answerer;
      std::unique_ptr<StopWhenPrinting> stop;
      if (c == Case::Stopped) stop = std::make_unique<StopWhenPrinting>();
      QTest::mouseClick(start, Qt::LeftButton);

      if (stop) EXPECT_TRUE(stop->pressed());
      EXPECT_TRUE(answerer.stuck().isEmpty()) << answerer.stuck().join(" | ").toStdString();
      const QStringList answered = answerer.answered();
      // The report is the last box, after the sheet question if there is one. With no box answered
      // the comparison uses an empty string, since last() needs a non-empty list.
      EXPECT_EQ(answered.isEmpty() ? QString() : answered.last(), report);
      // A sheet is asked about first; nothing else is said.
      EXPECT_EQ(answered.size(), d.sheet ? 2 : 1);
      EXPECT_TRUE(typingAnswers());
      app.ctx().forms().close(QString::fromLatin1(d.name));
    }
  }
}

}  // namespace
}  // namespace orva::test
