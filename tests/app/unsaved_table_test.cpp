#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <typeinfo>

#include "items/pricelists/itemrows/art13.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/SourceTree.h"
#include "support/UserKeys.h"

// Every window of the program that reports a failed save (the sources that
// write through a form's door, or report a failed save) declares what its
// writes write, and what the
// clerk types there is never dropped in silence: opened on the demo, a box
// of its save typed, left each way (its X, its exit, Escape, the registry
// opening it anew, the program's end), it asks; No keeps the window and
// what was typed; Yes leaves, and nothing half is stored. Opened and left
// with nothing typed, or with a digit typed and erased, it asks nothing. A
// window of such a source that declares nothing fails here, so a window
// added later is caught.

namespace orva::test {
namespace unsaved_table_test {

// ---- The sources that report a failed save ---------------------------------

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The .cpp files of src/ that report a failed save, with the classes whose
// constructors they define.
std::map<std::string, std::set<QString>> sourcesReportingFailedSaves() {
  static const QRegularExpression ctor(QStringLiteral("\\b(\\w+)::\\1\\s*\\("));
  std::map<std::string, std::set<QString>> found;
  for (const std::filesystem::path& file : sourceFilesUnder()) {
    if (file.extension() != ".cpp") continue;
    const std::string text = fileText(file);
    if (text.find("reportFailedWrite(") == std::string::npos && text.find("WriteDoor ") == std::string::npos) continue;
    std::set<QString>& classes = found[sourceName(file)];
    for (auto it = ctor.globalMatch(QString::fromStdString(text)); it.hasNext();) classes.insert(it.next().captured(1));
  }
  return found;
}

// Each class of src/ with the classes it derives from, as its header
// declares them.
std::map<QString, QStringList> classBases() {
  static const QRegularExpression declared(
      QStringLiteral("\\bclass\\s+(\\w+)\\s*(?:final\\s*)?:\\s*([^{;]+)\\{"));
  static const QRegularExpression base(QStringLiteral("(?:public|protected|private)\\s+(?:\\w+::)*(\\w+)"));
  std::map<QString, QStringList> bases;
  for (const std::filesystem::path& file : sourceFilesUnder()) {
    if (file.extension() != ".h") continue;
    const QString text = QString::fromStdString(fileText(file));
    for (auto it = declared.globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      QStringList& of = bases[m.captured(1)];
      for (auto b = base.globalMatch(m.captured(2)); b.hasNext();) of << b.next().captured(1);
    }
  }
  return bases;
}

// `cls` and the classes it derives from, nearest first.
QStringList lineageOf(const QString& cls, const std::map<QString, QStringList>& bases) {
  QStringList lineage{cls};
  for (int i = 0; i < lineage.size(); ++i) {
    const auto it = bases.find(lineage[i]);
    if (it == bases.end()) continue;
    for (const QString& b : it->second)
      if (!lineage.contains(b)) lineage << b;
  }
  return lineage;
}

// The sources that report a failed save for the windows of other files: the
// parts of a form kept apart, the helpers forms share, the frame itself.
const std::set<std::string>& helperSources() {
  static const std::set<std::string> helpers{
      "src/app/Context.cpp",                         // the host that says why a write failed
      "src/app/FailedWrites.cpp",                    // how it says so
      "src/app/forms/PrinterList.cpp",               // the print forms' printer list refilled
      "src/documentforms/DocumentFormParts.cpp",     // the entries' refusals
      "src/documentforms/MadeHeader.cpp",            // the entries' empty headers given up
      "src/items/pickgrids/PickGridParts.cpp",       // the pick grids' writes
      "src/items/pricelists/printing/ShelfLabels.cpp",  // the rows editor's labels
      "src/master/lookup/CustomerHandOff.cpp",       // the customer look-up's hand-over to a route
      "src/platform/forms/ConfirmedDeletion.cpp",    // the cards' deletions
      "src/platform/forms/Form.cpp",                 // the frame
      "src/platform/forms/WriteDoor.cpp",            // the door a failed write is said through
      "src/platform/forms/RunningBar.cpp",           // the runs' door
      "src/platform/forms/ChangeDelivery.cpp",       // the notices' delivery
      "src/platform/forms/InPlaceGrid.cpp",          // the in-place grids' rows
      "src/purchase/orders/Ord01dLines.cpp",         // the supplier line editor's lines
      "src/purchase/orders/ReceiptFormParts.cpp",    // the receipts' shared steps
      "src/sales/counter/SaleChangeRefusal.cpp",     // the counter sale's refusals
      "src/sales/deliverynotes/bol04Header.cpp",     // the delivery note's header
      "src/sales/deliverynotes/bol04Lines.cpp",      // and lines
      "src/sales/invoices/fat02Lines.cpp",           // the invoice's lines
      "src/sales/orders/ven02Header.cpp",            // the order's header
      "src/sales/orders/ven02Lines.cpp",             // and lines
      "src/sales/routes/creaordCommands.cpp",        // the route's commands
      "src/sales/routes/creaordGrid.cpp",            // and grid
      // The log-in and the main menu, which the table's own log-in opens
      // and keeps: they write what the day's start records, no box.
      "src/app/forms/com02.cpp",
      "src/app/forms/main.cpp",
  };
  return helpers;
}

// The class of a form, without its namespaces.
QString classOf(const Form& form) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, &status),
                                               std::free);
  const QString full = QString::fromLatin1(status == 0 ? name.get() : typeid(form).name());
  return full.section(QStringLiteral("::"), -1);
}

// ---- How the clerk reaches each window ---------------------------------------

// What a window needs before the clerk types into it, beyond being opened by
// its name: a record chosen in its own list, a frame opened.
struct Reach {
  // Opens the window (null: by its name alone).
  std::function<Form*(Context&)> open;
  // Brings it to where a box of its save takes typing; false when the demo
  // gives it nothing to work on (a list with no record to choose).
  std::function<bool(Form&)> prepare;
};

// Choosing the first row of a management form's list, as a click on it does.
std::function<bool(Form&)> firstOfList(const char* list) {
  return [list](Form& form) {
    auto* box = form.findChild<QComboBox*>(QString::fromLatin1(list));
    if (!box || box->count() == 0) return false;
    box->setCurrentIndex(0);
    emit box->activated(0);
    return true;
  };
}

const std::map<QString, Reach>& reaches() {
  static const std::map<QString, Reach> reach{
      // The card of an item's row in a list: the demo's item 1 in list 01.
      {QStringLiteral("art13"),
       {[](Context& ctx) -> Form* {
          return ctx.forms().show<art13>(QStringLiteral("art13"),
                                         ListRowCardOpening{QStringLiteral("1"), QStringLiteral("01"),
                                                            QStringLiteral("LISTI01")});
        },
        {}}},
      // The management forms edit the record chosen in their list.
      {QStringLiteral("ban01"), {{}, firstOfList("DBCombo1")}},
      {QStringLiteral("pag02"), {{}, firstOfList("DBCombo1")}},
      {QStringLiteral("cat01"), {{}, firstOfList("DBCombo1")}},
      {QStringLiteral("col01"), {{}, firstOfList("DBCombo1")}},
      {QStringLiteral("com01"), {{}, firstOfList("DBCombo1")}},
      {QStringLiteral("ute02"), {{}, firstOfList("DBCombo1")}},
      {QStringLiteral("ute05"), {{}, firstOfList("DBCombo1")}},
      // The route forms add an item in their frame "Inserimento Articolo".
      {QStringLiteral("creacar"),
       {{},
        [](Form& form) {
          auto* open = form.findChild<QPushButton*>(QStringLiteral("Command6"));
          if (open) QTest::mouseClick(open, Qt::LeftButton);
          return open != nullptr;
        }}},
      {QStringLiteral("creaord"),
       {{},
        [](Form& form) {
          auto* frame = form.findChild<QGroupBox*>(QStringLiteral("Frame7"));
          if (frame) frame->show();
          return frame != nullptr;
        }}},
  };
  return reach;
}

// The button each window leaves by, where it has one.
const std::map<QString, const char*>& exitButtons() {
  static const std::map<QString, const char*> exits{
      {"Ord01", "Command1"},   {"Ord01b", "Command1"},  {"Ord01c", "Command1"},  {"Ord01d", "Command1"},
      {"Ord13", "Command1"},   {"Ute03", "Command2"},   {"Ute03a", "Command2"},  {"Ute04", "Command2"},
      {"Ute04a", "Command2"},  {"art12", "Cmdesc"},     {"art13", "Cmdann"},     {"art20", "Cmdann"},
      {"ban01", "Command6"},   {"ban01a", "Command6"},  {"bol01", "Command6"},   {"bol01a", "Command6"},
      {"bol02", "Command6"},   {"bol02a", "Command6"},  {"bol02b", "Command6"},  {"bol02c", "Command6"},
      {"bol02d", "Command6"},  {"bol02e", "Command6"},  {"bol04", "Command2"},   {"cat01", "Command6"},
      {"cat01a", "Command6"},  {"cli05", "Command6"},   {"col01", "Command6"},   {"col01a", "Command6"},
      {"com01", "Command6"},   {"com01a", "Command6"},  {"creacar", "Command3"}, {"creaord", "Command2"},
      {"ddc02", "Command9"},   {"ddc02a", "Command9"},  {"e128b", "Cmdann"},     {"ean01", "Command1"},
      {"fat02", "Command2"},   {"fat04", "Command2"},   {"fat07", "Command2"},   {"for01", "Command6"},
      {"inv02", "Command2"},   {"inv02a", "Command2"},  {"lis07", "Command6"},   {"ord02", "Command2"},
      {"ord02b", "Command2"},  {"ord04", "Command6"},   {"ord04a", "Command6"},  {"ord04b", "Command6"},
      {"ord07", "Command6"},   {"ord07a", "Command6"},  {"ord11", "Command2"},   {"ord12", "Cmdesc"},
      {"pag01a", "Command6"},  {"pag02", "Command6"},   {"pag02a", "Command6"},  {"sed01", "Command6"},
      {"tra01", "Command6"},   {"ute02", "Command6"},   {"ute02a", "Command6"},  {"ute05", "Command6"},
      {"ute05a", "Command6"},  {"ute07", "Command6"},   {"ven02", "Command9"},   {"ven07", "Command2"},
      {"vindo03", "Command2"}, {"vindo05", "Command6"},
  };
  return exits;
}

// ---- One window, typed and left ------------------------------------------------

// A box of the window's save the clerk can change, with where its text is
// typed (an editable list's text box); a list or a tick is changed with its
// key instead.
struct TypedBox {
  QWidget* box = nullptr;     // the box of the save
  QLineEdit* keys = nullptr;  // where its text is typed, null for a list or a tick
};

QList<TypedBox> typeableBoxes(Form& form) {
  QList<TypedBox> found;
  for (QWidget* box : form.writtenBoxes()) {
    if (!box->isVisibleTo(&form) || !box->isEnabled()) continue;
    QLineEdit* line = qobject_cast<QLineEdit*>(box);
    if (auto* list = qobject_cast<QComboBox*>(box); list && list->isEditable()) line = list->lineEdit();
    if (line) {
      if (line->isReadOnly() || line->maxLength() <= line->text().size()) continue;
      found.append({box, line});
    } else if (auto* list = qobject_cast<QComboBox*>(box); list && list->count() > 1) {
      found.append({box, nullptr});
    } else if (auto* tick = qobject_cast<QAbstractButton*>(box); tick && tick->isCheckable()) {
      found.append({box, nullptr});
    }
  }
  return found;
}

// The first box of the save a digit can be typed after what it shows.
QLineEdit* typeableBox(Form& form) {
  for (const TypedBox& b : typeableBoxes(form))
    if (b.keys) return b.keys;
  return nullptr;
}

// Changes the box as the clerk does (a digit typed after its text, the next
// entry of a list, a tick's Space); `back` undoes it the same way.
void changeWithKeys(const TypedBox& b, bool back) {
  QWidget* target = b.keys ? static_cast<QWidget*>(b.keys) : b.box;
  target->setFocus();
  if (b.keys) {
    QTest::keyClick(b.keys, Qt::Key_End);
    if (back) QTest::keyClick(b.keys, Qt::Key_Backspace);
    else QTest::keyClicks(b.keys, QStringLiteral("7"));
  } else if (auto* list = qobject_cast<QComboBox*>(b.box)) {
    // The next entry, or the one before at the end of the list; back again.
    const bool last = list->currentIndex() == list->count() - 1;
    const bool first = list->currentIndex() == 0;
    const int step = back ? (first ? 1 : -1) : (last ? -1 : 1);
    list->setCurrentIndex(list->currentIndex() + step);
  } else {
    QTest::keyClick(b.box, Qt::Key_Space);
  }
}

// What this connection has written to the archive since it opened.
qint64 writesSoFar(Context& ctx) {
  db::Database* data = ctx.dataDb();
  return data ? data->scalar(QStringLiteral("SELECT total_changes()")).toLongLong() : -1;
}

int questionsIn(const ScriptedMessages& msgs) {
  int asked = 0;
  for (const QString& text : msgs.texts()) asked += text.endsWith(kMsgConfirmExit) ? 1 : 0;
  return asked;
}

// The program asked to end as the desktop asks it, inside its event loop.
void quitProgram() {
  QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  // A refused quit leaves the loop running: it is ended here, once the quit
  // has been answered.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
}

enum class Leaving { Closed, Exit, Escape, OpenedAnew, ProgramEnds };
constexpr Leaving kEveryWay[] = {Leaving::Closed, Leaving::Exit, Leaving::Escape, Leaving::OpenedAnew,
                                 Leaving::ProgramEnds};

const char* nameOf(Leaving way) {
  switch (way) {
    case Leaving::Closed: return "its X";
    case Leaving::Exit: return "its exit";
    case Leaving::Escape: return "Escape";
    case Leaving::OpenedAnew: return "opened anew";
    case Leaving::ProgramEnds: return "the program's end";
  }
  return "";
}

// A window of a source that reports a failed save, as the demo opens it.
struct Window {
  QString name;
  QString cls;
  bool declares = false;
  bool writesBoxes = false;  // false: its runs write nothing typed in it
  bool countsEvery = false;  // every box it shows counts, but those it marks
};

// What the demo shows of the windows and the sources: found once, on one
// log-in.
struct Survey {
  std::vector<Window> windows;
  std::set<std::string> uncovered;  // sources that report a failed save for no window reached
};

// How many windows were left each way with an edit, and how many boxes were
// changed.
struct Tried {
  std::map<Leaving, int> typedAndLeft;
  int boxesTyped = 0;
};

class UnsavedTable {
 public:
  static const Survey& survey() {
    static const Survey found = takeSurvey();
    return found;
  }

  // The saving windows of `part` of `parts` (every parts-th of the survey),
  // each visited once on one demo for every case that leaves the archive as
  // it was; a fresh log-in only where the program ended.
  static Tried visitEveryWindow(int part, int parts) {
    Tried tried;
    std::unique_ptr<AppFixture> fx;
    int index = 0;
    for (const Window& w : survey().windows) {
      if (!w.declares || index++ % parts != part) continue;
      UnsavedTable visit(fx, w);
      visit.untouched();
      if (w.writesBoxes) {
        visit.everyBoxTyped(tried);
        visit.typedAndLeftEachWay(tried);
      }
      visit.leaveAll();
      if (::testing::Test::HasFatalFailure()) break;
    }
    return tried;
  }

  // The number of windows of `part` of `parts` that save boxes.
  static int windowsWithBoxes(int part, int parts) {
    int index = 0;
    int found = 0;
    for (const Window& w : survey().windows)
      if (w.declares && index++ % parts == part && w.writesBoxes) ++found;
    return found;
  }

  // Opens the window as the clerk reaches it; `ready` says whether it then
  // has a record to work on.
  static Form* open(Context& ctx, const QString& name, bool* ready = nullptr) {
    const auto reach = reaches().find(name);
    Form* form = reach != reaches().end() && reach->second.open ? reach->second.open(ctx) : ctx.forms().show(name);
    QCoreApplication::processEvents();
    if (!form) return nullptr;
    QApplication::setActiveWindow(form);
    const bool prepared = reach == reaches().end() || !reach->second.prepare || reach->second.prepare(*form);
    if (ready) *ready = prepared;
    QCoreApplication::processEvents();
    return ctx.forms().find(name) == form ? form : nullptr;
  }

 private:
  UnsavedTable(std::unique_ptr<AppFixture>& fx, const Window& w) : fx_(fx), w_(w) {}

  // The window opened afresh as the clerk reaches it, on a demo where the
  // log-in is (made anew after the program ended); null when it does not
  // open.
  Form* freshWindow(bool* ready = nullptr) {
    if (!fx_ || !fx_->ctx().forms().isOpen(QStringLiteral("com02"))) {
      fx_.reset();
      fx_ = std::make_unique<AppFixture>();
      QString error;
      EXPECT_NE(logInToDemo(*fx_, &error), nullptr) << error.toStdString();
    }
    leaveAll();
    bool prepared = false;
    Form* form = open(fx_->ctx(), w_.name, &prepared);
    if (ready) *ready = prepared;
    return form;
  }

  std::string trace(Leaving way) const {
    return w_.name.toStdString() + " (" + w_.cls.toStdString() + "), " + nameOf(way);
  }

  // Leaves the window `way`; false when the window has no such way.
  bool leave(Leaving way, Form& form, QLineEdit* box) {
    switch (way) {
      case Leaving::Closed: form.close(); return true;
      case Leaving::Exit: {
        const auto exit = exitButtons().find(w_.name);
        if (exit == exitButtons().end()) return false;
        auto* button = form.findChild<QPushButton*>(QString::fromLatin1(exit->second));
        if (!button) return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
      }
      case Leaving::Escape:
        if (!box) return false;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Escape);
        return true;
      case Leaving::OpenedAnew: fx_->ctx().forms().reload(w_.name); return true;
      case Leaving::ProgramEnds: quitProgram(); return true;
    }
    return false;
  }

  bool gone(const QPointer<Form>& held) const {
    return held.isNull() || fx_->ctx().forms().find(w_.name) != held.data();
  }

  // Opened and left with nothing typed (by its X with a digit typed and
  // erased first): no question, and the window goes.
  void untouched() {
    for (Leaving way : {Leaving::Closed, Leaving::Exit, Leaving::OpenedAnew, Leaving::ProgramEnds}) {
      SCOPED_TRACE(trace(way) + ", untouched");
      Form* form = freshWindow();
      ASSERT_NE(form, nullptr);
      const QPointer<Form> held(form);
      QLineEdit* box = typeableBox(*form);
      if (box && way == Leaving::Closed) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, QStringLiteral("7"));
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_FALSE(form->holdsUnsavedEdit()) << box->objectName().toStdString();
      }
      fx_->msgs().clear();
      if (!leave(way, *form, box)) continue;
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
      EXPECT_EQ(questionsIn(fx_->msgs()), 0) << fx_->msgs().texts().join(u'|').toStdString();
      EXPECT_TRUE(gone(held));
    }
  }

  // Every box of the save changed as the clerk does: the window holds an
  // edit and its X asks; No keeps the window and what was typed; a box
  // typed then erased holds none. One window for all its boxes, opened
  // afresh only where a change filled other boxes (a code's name).
  void everyBoxTyped(Tried& tried) {
    bool ready = false;
    Form* form = freshWindow(&ready);
    ASSERT_NE(form, nullptr);
    if (!ready) return;
    const qsizetype count = typeableBoxes(*form).size();
    ASSERT_GT(count, 0) << w_.name.toStdString() << ": no box of the save takes typing";
    for (qsizetype i = 0; i < count; ++i) {
      if (!form || fx_->ctx().forms().find(w_.name) != form) form = freshWindow(&ready);
      ASSERT_NE(form, nullptr);
      const QList<TypedBox> boxes = typeableBoxes(*form);
      if (i >= boxes.size()) break;
      const TypedBox& b = boxes[i];
      SCOPED_TRACE(w_.name.toStdString() + ", box " + b.box->objectName().toStdString());
      const QPointer<Form> held(form);
      const qint64 before = writesSoFar(fx_->ctx());
      const QString shown = WrittenValues::valueOf(*b.box);
      changeWithKeys(b, false);
      const QString typed = WrittenValues::valueOf(*b.box);
      if (typed == shown) continue;  // a list of one entry, a box full
      EXPECT_TRUE(form->holdsUnsavedEdit());
      fx_->msgs().clear();
      fx_->msgs().answer(MsgAnswer::No);
      form->close();
      QCoreApplication::processEvents();
      EXPECT_EQ(questionsIn(fx_->msgs()), 1) << fx_->msgs().texts().join(u'|').toStdString();
      ASSERT_TRUE(held) << "the window went though the clerk kept it";
      EXPECT_EQ(WrittenValues::valueOf(*b.box), typed);
      EXPECT_EQ(writesSoFar(fx_->ctx()), before) << "something was written of what the clerk kept";
      ++tried.boxesTyped;
      changeWithKeys(b, true);
      if (b.keys && WrittenValues::valueOf(*b.box) == shown) EXPECT_FALSE(form->differsFromWritten(b.box));
      if (form->holdsUnsavedEdit()) form = nullptr;
    }
  }

  // A box of the save typed, the window left each way: it asks; No keeps
  // the window and the text typed; Yes leaves, nothing written.
  void typedAndLeftEachWay(Tried& tried) {
    for (Leaving way : kEveryWay) {
      SCOPED_TRACE(trace(way));
      bool ready = false;
      Form* form = freshWindow(&ready);
      ASSERT_NE(form, nullptr);
      if (!ready) return;
      QLineEdit* box = typeableBox(*form);
      ASSERT_NE(box, nullptr) << "no box of the save takes typing";
      const QPointer<Form> held(form);
      const qint64 before = writesSoFar(fx_->ctx());
      box->setFocus();
      QTest::keyClick(box, Qt::Key_End);
      const QString typed = box->text() + QStringLiteral("7");
      QTest::keyClicks(box, QStringLiteral("7"));
      ASSERT_EQ(box->text(), typed) << box->objectName().toStdString();
      ASSERT_TRUE(form->holdsUnsavedEdit()) << box->objectName().toStdString();
      fx_->msgs().clear();
      fx_->msgs().answer(MsgAnswer::No);
      if (!leave(way, *form, box)) continue;
      QCoreApplication::processEvents();
      ++tried.typedAndLeft[way];
      if (way == Leaving::Escape && questionsIn(fx_->msgs()) == 0) {
        // Escape is no way out of this window: it stays with what was typed.
        ASSERT_TRUE(held) << "left by Escape without a question";
        EXPECT_EQ(box->text(), typed);
        continue;
      }
      EXPECT_EQ(questionsIn(fx_->msgs()), 1) << fx_->msgs().texts().join(u'|').toStdString();
      ASSERT_TRUE(held) << "the window went though the clerk kept it";
      EXPECT_EQ(fx_->ctx().forms().find(w_.name), held.data());
      EXPECT_EQ(box->text(), typed);
      EXPECT_TRUE(form->holdsUnsavedEdit());

      fx_->msgs().clear();
      fx_->msgs().answer(MsgAnswer::Yes);
      leave(way, *form, box);
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
      EXPECT_EQ(questionsIn(fx_->msgs()), 1) << fx_->msgs().texts().join(u'|').toStdString();
      EXPECT_TRUE(gone(held)) << "the window stays after Yes";
      if (fx_->ctx().dataDb()) {
        EXPECT_EQ(writesSoFar(fx_->ctx()), before) << "something was written of what the clerk let go";
      }
    }
  }

  // Every window but the log-in and the menu goes, letting go of what it
  // holds: the next one starts on the same demo.
  void leaveAll() {
    if (!fx_) return;
    FormRegistry& forms = fx_->ctx().forms();
    for (const QString& name : forms.names()) {
      if (name == QStringLiteral("com02") || name == QStringLiteral("main")) continue;
      if (Form* open = forms.find(name)) closeLettingGo(*open, fx_->msgs());
    }
    QCoreApplication::processEvents();
    fx_->msgs().clear();
  }

  static Survey takeSurvey() {
    Survey survey;
    const auto sources = sourcesReportingFailedSaves();
    const auto bases = classBases();
    std::set<std::string> reached;
    AppFixture fx;
    QString error;
    if (!logInToDemo(fx, &error)) return survey;
    for (const QString& name : fx.ctx().forms().names()) {
      if (name == QStringLiteral("main") || name == QStringLiteral("com02")) continue;
      SCOPED_TRACE(name.toStdString());
      Form* form = open(fx.ctx(), name);
      if (form) {
        const QString cls = classOf(*form);
        // A window saves when it, or a class it derives from, is made in a
        // source that reports a failed save.
        bool saves = false;
        for (const QString& of : lineageOf(cls, bases)) {
          for (const auto& [file, classes] : sources) {
            // The frame and the shared parts make no window a saving one.
            if (!classes.count(of) || helperSources().count(file)) continue;
            reached.insert(file);
            saves = true;
          }
        }
        if (saves)
          survey.windows.push_back({name, cls, form->declaresWrittenBoxes(), !form->writtenBoxes().isEmpty(),
                                    form->countsEveryBox()});
      }
      closeAllLettingGo(fx.ctx().forms(), fx.msgs());
      fx.msgs().clear();
    }
    for (const auto& [file, classes] : sources)
      if (!reached.count(file) && !helperSources().count(file)) survey.uncovered.insert(file);
    return survey;
  }

  std::unique_ptr<AppFixture>& fx_;
  const Window& w_;
};

// The table in parts, each its own test, so that the shards of the test
// program share it.
constexpr int kParts = 4;

}  // namespace unsaved_table_test

using unsaved_table_test::Leaving;
using unsaved_table_test::UnsavedTable;

// Every window of a source that reports a failed save says what its writes
// write, and every such source is a window's (or a part of one's) the table
// reaches: a window added later without its boxes declared fails here.
TEST(UnsavedTableTest, EveryWindowThatSavesDeclaresWhatItWrites) {
  const auto& survey = UnsavedTable::survey();
  EXPECT_GE(survey.windows.size(), 90u);
  for (const auto& w : survey.windows)
    EXPECT_TRUE(w.declares) << w.name.toStdString() << " (" << w.cls.toStdString() << ") declares nothing";
  for (const std::string& file : survey.uncovered) ADD_FAILURE() << file << " reports a failed save for no window";
}

// Each saving window, visited once on one demo: opened and left every way
// with nothing typed (or a digit typed and erased), it asks nothing; every
// box of its save changed as the clerk does, its X asks and No keeps it; a
// box typed and the window left every way (its X, its exit, Escape, the
// registry opening it anew, the program's end), it asks, No keeps the
// window and what was typed, Yes leaves with nothing written.
class UnsavedTableParts : public ::testing::TestWithParam<int> {};

TEST_P(UnsavedTableParts, EveryWindowAsksAboutEveryBoxOfItsSaveLeftEachWay) {
  const int part = GetParam();
  const unsaved_table_test::Tried tried = UnsavedTable::visitEveryWindow(part, unsaved_table_test::kParts);
  // Every window with boxes of its save is left by its X, opened anew and
  // by the program's end but those that need a record the demo lacks; by
  // its exit, those that have one; by Escape, those with a box typed.
  const int windows = UnsavedTable::windowsWithBoxes(part, unsaved_table_test::kParts);
  const auto times = [&](Leaving way) {
    const auto it = tried.typedAndLeft.find(way);
    return it == tried.typedAndLeft.end() ? 0 : it->second;
  };
  EXPECT_GE(times(Leaving::Closed), windows - 2);
  EXPECT_GE(times(Leaving::OpenedAnew), windows - 2);
  EXPECT_GE(times(Leaving::ProgramEnds), windows - 2);
  EXPECT_GE(times(Leaving::Escape), windows - 2);
  EXPECT_GE(times(Leaving::Exit), windows - 4);
  EXPECT_GE(tried.boxesTyped, 2 * windows);
}

INSTANTIATE_TEST_SUITE_P(Quarter, UnsavedTableParts, ::testing::Range(0, unsaved_table_test::kParts));

TEST(UnsavedTableTest, TypedAndSavedLeavesWithoutAQuestion) {
  const struct {
    const char* form;
    const char* box;
    const char* save;
    const char* table;  // where the save writes the name typed
    const char* name;
    const char* codeBox = nullptr;  // a code typed first, where the window proposes none
    const char* code = nullptr;
  } cases[] = {
      {"pag01a", "despaw", "Command4", "tabsca", "tdsc"},
      {"pag02a", "despaw", "Command4", "pagamenti", "dscpagamento"},
      {"ban01a", "desclw", "Command4", "banche", "dscbanca"},
      {"cat01a", "descaw", "Command4", "categorie", "dsccategoria"},
      {"col01a", "descaw", "Command4", "colori", "dsccolore"},
      {"ute02a", "desutw", "Command4", "agenti", "dscagente"},
      {"ord07a", "deslisw", "Command4", "fistini", "dsclistino"},
      {"lis07", "deslisw", "Command2", "listini", "dsclistino", "codlisw", "Z9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    AppFixture fx;
    QString error;
    ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
    db::Database& data = *fx.ctx().dataDb();
    const auto written = [&] {
      return data
          .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 LIKE '%PROVA7%'").arg(c.table, c.name))
          .toInt();
    };
    Form* form = UnsavedTable::open(fx.ctx(), QString::fromLatin1(c.form));
    ASSERT_NE(form, nullptr);
    const QPointer<Form> held(form);
    if (c.codeBox) {
      auto* code = form->findChild<QLineEdit*>(QString::fromLatin1(c.codeBox));
      ASSERT_NE(code, nullptr);
      code->setFocus();
      QTest::keyClicks(code, QString::fromLatin1(c.code));
    }
    auto* box = form->findChild<QLineEdit*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QStringLiteral("PROVA7"));
    ASSERT_TRUE(form->holdsUnsavedEdit());
    auto* save = form->findChild<QPushButton*>(QString::fromLatin1(c.save));
    ASSERT_NE(save, nullptr);
    fx.msgs().clear();
    QTest::mouseClick(save, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(written(), 1) << fx.msgs().texts().join(u'|').toStdString();
    if (held) held->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(unsaved_table_test::questionsIn(fx.msgs()), 0) << fx.msgs().texts().join(u'|').toStdString();
    EXPECT_TRUE(held.isNull() || fx.ctx().forms().find(QString::fromLatin1(c.form)) != held.data());
  }
}

}  // namespace orva::test
