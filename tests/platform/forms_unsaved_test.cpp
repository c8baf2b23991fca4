#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "platform/PlatformMessages.h"
#include "support/UserKeys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

// What a window's writes write is compared with what it last wrote or
// read: whoever changed a box (the clerk typing, a look-up handing back a
// choice, a list or a tick), the window holds an unsaved edit until it
// shows what was written again or writes it; leaving asks meanwhile. The
// program's end asks once for every window holding one.

namespace orva {
namespace {

struct UnsavedHost : FormHost {
  ScriptedMessages scripted;
  FormRegistry registry;
  MessageService& messages() override { return scripted; }
  FormRegistry& forms() override { return registry; }
};

// A card that reads its record at load and writes a name, a list and a
// tick; its code box is a search, written by nothing.
class SavingCard : public Form {
 public:
  SavingCard(FormHost& host, const QString& name) : Form(host, name) {
    setWindowTitle(QStringLiteral("Scheda ") + name);
    codw = addText("codw", "Codice");
    namew = addText("namew", "Nome");
    list = make<QComboBox>(QStringLiteral("list"));
    list->addItems({QStringLiteral("A"), QStringLiteral("B")});
    fieldsLayout()->addRow(list);
    tick = make<QCheckBox>(QStringLiteral("tick"));
    fieldsLayout()->addRow(tick);
    setEntryOrder({codw, namew, list, tick});
    writesItsBoxes();
    notWritten({codw}, NotWritten::Search);
  }
  // Writes what the boxes show: a commit through the card's door.
  void save() {
    const WriteDoor door(*this);
    forms().announceCommitted({{QStringLiteral("clienti"), {1}}});
  }

  QLineEdit* codw = nullptr;
  QLineEdit* namew = nullptr;
  QComboBox* list = nullptr;
  QCheckBox* tick = nullptr;

 protected:
  void onLoad() override {
    namew->setText(QStringLiteral("ROSSI"));
    list->setCurrentIndex(0);
  }
};

class FormsUnsavedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"cli05", "for01"})
      host.registry.registerForm(name, [this, name] { return new SavingCard(host, name); });
  }
  void TearDown() override {
    host.scripted.answer(MsgAnswer::Yes);
    host.registry.closeAll();
  }
  SavingCard* open(const char* name) { return dynamic_cast<SavingCard*>(host.registry.show(name)); }
  int questions() const {
    int asked = 0;
    for (const QString& text : host.scripted.texts()) asked += text.endsWith(kMsgConfirmExit) ? 1 : 0;
    return asked;
  }
  static void typeInto(QWidget* box, const QString& keys) {
    box->setFocus();
    QTest::keyClicks(box, keys);
  }

  UnsavedHost host;
};

TEST_F(FormsUnsavedTest, WhatTheLoadShowsIsWrittenAndTypingThenErasingIsNoEdit) {
  SavingCard* card = open("cli05");
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->holdsUnsavedEdit());
  typeInto(card->namew, QStringLiteral("X"));
  EXPECT_TRUE(card->holdsUnsavedEdit());
  QTest::keyClick(card->namew, Qt::Key_Backspace);
  EXPECT_EQ(card->namew->text(), QStringLiteral("ROSSI"));
  EXPECT_FALSE(card->holdsUnsavedEdit());
  // A box the card's writes do not write is no edit of it.
  typeInto(card->codw, QStringLiteral("7"));
  EXPECT_FALSE(card->holdsUnsavedEdit());
  EXPECT_TRUE(card->close());
  EXPECT_EQ(questions(), 0);
}

TEST_F(FormsUnsavedTest, AHandBackAListChoiceAndATickAreEditsUntilWritten) {
  const std::function<void(SavingCard&)> changes[] = {
      [](SavingCard& c) { c.namew->setText(QStringLiteral("VERDI")); },  // a look-up's hand-back
      [](SavingCard& c) { c.list->setCurrentIndex(1); },
      [](SavingCard& c) { test::click(c.tick); },
  };
  for (const auto& change : changes) {
    SavingCard* card = open("cli05");
    ASSERT_NE(card, nullptr);
    change(*card);
    ASSERT_TRUE(card->holdsUnsavedEdit());
    host.scripted.answer(MsgAnswer::No);
    EXPECT_FALSE(card->close());
    EXPECT_EQ(host.registry.find("cli05"), card);
    card->save();
    EXPECT_FALSE(card->holdsUnsavedEdit());
    host.scripted.clear();
    EXPECT_TRUE(card->close());
    EXPECT_EQ(questions(), 0);
  }
}

TEST_F(FormsUnsavedTest, OnlyAFormThatDeclaresWhatItWritesIsCovered) {
  SavingCard* card = open("cli05");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->declaresWrittenBoxes());
  EXPECT_EQ(card->writtenBoxes(), (QList<QWidget*>{card->namew, card->list, card->tick}));
  Form undeclared(host, QStringLiteral("undeclared"));
  EXPECT_FALSE(undeclared.declaresWrittenBoxes());
}

// Every window left at once: one question naming the windows that hold an
// edit; No keeps them all as they are, Yes closes them all, asked no more.
TEST_F(FormsUnsavedTest, LeavingEveryWindowAsksOnceNamingThoseHoldingAnEdit) {
  SavingCard* customer = open("cli05");
  SavingCard* supplier = open("for01");
  ASSERT_TRUE(customer && supplier);
  typeInto(customer->namew, QStringLiteral("X"));
  typeInto(supplier->namew, QStringLiteral("Y"));

  host.scripted.answer(MsgAnswer::No);
  EXPECT_FALSE(host.registry.closeAll());
  ASSERT_EQ(host.scripted.texts().size(), 1);
  const QString asked = host.scripted.texts().first();
  EXPECT_EQ(asked, kMsgUnsavedWindows.arg(QStringLiteral("Scheda cli05\nScheda for01")) + QStringLiteral("\n\n") +
                       kMsgConfirmExit);
  EXPECT_EQ(host.registry.find("cli05"), customer);
  EXPECT_EQ(host.registry.find("for01"), supplier);
  EXPECT_EQ(customer->namew->text(), QStringLiteral("ROSSIX"));

  host.scripted.answer(MsgAnswer::Yes);
  EXPECT_TRUE(host.registry.closeAll());
  EXPECT_EQ(host.scripted.texts().size(), 2);
  EXPECT_FALSE(host.registry.isOpen("cli05"));
  EXPECT_FALSE(host.registry.isOpen("for01"));
}

// The program asked to end as the desktop asks it, inside its event loop:
// the same one question; kept, the program goes on with its windows.
TEST_F(FormsUnsavedTest, TheProgramsEndAsksOnceAndNoKeepsItRunning) {
  SavingCard* customer = open("cli05");
  SavingCard* supplier = open("for01");
  ASSERT_TRUE(customer && supplier);
  typeInto(customer->namew, QStringLiteral("X"));
  typeInto(supplier->namew, QStringLiteral("Y"));
  const auto quitInLoop = [] {
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    // A refused quit leaves the loop running: it is ended here.
    QTimer::singleShot(100, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
  };
  host.scripted.answer(MsgAnswer::No);
  quitInLoop();
  EXPECT_EQ(questions(), 1);
  EXPECT_EQ(host.registry.find("cli05"), customer);
  EXPECT_EQ(host.registry.find("for01"), supplier);

  host.scripted.answer(MsgAnswer::Yes);
  quitInLoop();
  EXPECT_EQ(questions(), 2);
  EXPECT_FALSE(host.registry.isOpen("cli05"));
  EXPECT_FALSE(host.registry.isOpen("for01"));
}

}  // namespace
}  // namespace orva
