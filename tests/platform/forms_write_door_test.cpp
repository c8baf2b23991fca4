#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/GuardedApplication.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/RecordChange.h"
#include "platform/PlatformMessages.h"
#include "support/UserKeys.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// A form writes through its door: what commits meanwhile is its own (it is
// not told of it), and a write that stored its record leaves the boxes of
// its save written, whatever the form said beside; a commit made from a
// form's handler with no door open is noted. Every box the clerk can type
// into counts but those the form marks; a refresh keeps what the clerk
// typed. The changes are told only to forms still open, never inside
// another telling or while a message is answered.

namespace orva {
namespace {

struct DoorHost : FormHost {
  ScriptedMessages scripted;
  FormRegistry registry;
  MessageService& messages() override { return scripted; }
  FormRegistry& forms() override { return registry; }
};

const RecordChange kCustomer{QStringLiteral("clienti"), {7}};

// A card of a customer: a search box, a name and a town it saves, a name
// of the agent it only shows, a read-only total, a list and a grid.
class CustomerCard : public Form, public ChangeListener {
 public:
  CustomerCard(FormHost& host, const QString& name) : Form(host, name) {
    cercaw = addText("cercaw", "Cerca");
    namew = addText("namew", "Nome");
    townw = addText("townw", "Comune");
    agentw = addText("agentw", "Agente");
    totalw = addText("totalw", "Totale");
    totalw->setReadOnly(true);
    kind = make<QComboBox>(QStringLiteral("kind"));
    kind->addItems({QStringLiteral("A"), QStringLiteral("B")});
    fieldsLayout()->addRow(kind);
    grid = make<QTableWidget>(QStringLiteral("grid"));
    grid->setRowCount(1);
    grid->setColumnCount(1);
    fieldsLayout()->addRow(grid);
    save = addButton("save", "Registra");
    QObject::connect(save, &QPushButton::clicked, this, [this] { saveAnswer = saving(); });
    writesItsBoxes();
    notWritten({cercaw}, NotWritten::Search);
    notWritten({agentw}, NotWritten::ShownOnly);
  }
  void recordChanged(const RecordChange& change) override {
    heard << change;
    if (onHearing) onHearing(change);
  }
  void showRecordFor(const std::function<void()>& fill) { showRecord(fill); }
  // The archive's values shown again: the name and the town as stored.
  void showStoredCustomer(const QString& name, const QString& town) {
    showStored([&] {
      namew->setText(name);
      townw->setText(town);
    });
  }

  QLineEdit* cercaw = nullptr;
  QLineEdit* namew = nullptr;
  QLineEdit* townw = nullptr;
  QLineEdit* agentw = nullptr;
  QLineEdit* totalw = nullptr;
  QComboBox* kind = nullptr;
  QTableWidget* grid = nullptr;
  QPushButton* save = nullptr;
  QList<RecordChange> heard;
  std::function<void(const RecordChange&)> onHearing;
  // What the save does: commits or not, inside its door or not.
  std::function<bool()> saving = [] { return false; };
  bool saveAnswer = false;

 protected:
  void onLoad() override { namew->setText(QStringLiteral("ROSSI")); }
};

class FormsWriteDoorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"cli05", "cli03"})
      host.registry.registerForm(name, [this, name] { return new CustomerCard(host, name); });
  }
  void TearDown() override {
    host.scripted.answer(MsgAnswer::Yes);
    host.registry.closeAll();
  }
  CustomerCard* open(const char* name) { return dynamic_cast<CustomerCard*>(host.registry.show(name)); }
  void commit(const QList<RecordChange>& changes = {kCustomer}) { host.registry.announceCommitted(changes); }

  DoorHost host;
};

// Every box the clerk can type into counts, but the search, the box that
// only shows, the read-only total and the grid's own cells.
TEST_F(FormsWriteDoorTest, EveryTypeableBoxCountsButThoseMarked) {
  CustomerCard* card = open("cli05");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->writtenBoxes(), (QList<QWidget*>{card->namew, card->townw, card->kind}));
  const QList<QPair<QWidget*, NotWritten>> marked{{card->cercaw, NotWritten::Search},
                                                  {card->agentw, NotWritten::ShownOnly}};
  EXPECT_EQ(card->boxesNotWritten(), marked);
  for (QLineEdit* box : {card->cercaw, card->agentw}) {
    test::typeKeys(box, QStringLiteral("9"));
    EXPECT_FALSE(card->holdsUnsavedEdit()) << box->objectName().toStdString();
  }
  card->totalw->setText(QStringLiteral("12,00"));
  EXPECT_FALSE(card->holdsUnsavedEdit());
  // A box made typeable later starts from what it showed then.
  card->totalw->setReadOnly(false);
  EXPECT_FALSE(card->holdsUnsavedEdit());
  card->totalw->clear();
  EXPECT_EQ(card->editedBoxes(), QList<QWidget*>{card->totalw});
  card->totalw->setText(QStringLiteral("12,00"));
  EXPECT_FALSE(card->holdsUnsavedEdit());
  test::typeKeys(card->townw, QStringLiteral("X"));
  EXPECT_EQ(card->editedBoxes(), QList<QWidget*>{card->townw});
}

// A write through the door that committed leaves the boxes written,
// whatever the form answers; one that committed nothing leaves them as
// they were; a door naming its boxes takes only those.
TEST_F(FormsWriteDoorTest, AWriteThatStoredItsRecordLeavesTheBoxesWritten) {
  struct Case {
    const char* what;
    bool commits;
    bool namesTheName;  // the door names the name box alone
    bool nameLeftEdited;
    bool townLeftEdited;
  } cases[] = {
      {"stored, whatever its outcome said", true, false, false, false},
      {"refused, nothing committed", false, false, true, true},
      {"stored, the write naming the name alone", true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CustomerCard* card = open("cli05");
    ASSERT_NE(card, nullptr);
    test::typeKeys(card->namew, QStringLiteral("X"));
    test::typeKeys(card->townw, QStringLiteral("Y"));
    {
      const auto door = c.namesTheName ? std::make_unique<WriteDoor>(*card, QList<QWidget*>{card->namew})
                                       : std::make_unique<WriteDoor>(*card);
      if (c.commits) commit();
      EXPECT_EQ(door->stored(), c.commits);
      // Still open: the boxes are taken once what the save showed after
      // its write is shown.
      EXPECT_TRUE(card->holdsUnsavedEdit());
    }
    EXPECT_EQ(card->differsFromWritten(card->namew), c.nameLeftEdited);
    EXPECT_EQ(card->differsFromWritten(card->townw), c.townLeftEdited);
    host.scripted.answer(MsgAnswer::Yes);
    card->close();
  }
}

// What a form commits through its door is not told to it; others hear it.
// A failed write is said in the host's words.
TEST_F(FormsWriteDoorTest, TheWriterIsNotToldOfItsOwnWriteAndAFailureIsSaid) {
  CustomerCard* card = open("cli05");
  CustomerCard* list = open("cli03");
  ASSERT_TRUE(card && list);
  {
    const WriteDoor door(*card);
    commit();
    door.failed(WriteAction::Save, nullptr, QStringLiteral("Cliente non registrato"));
  }
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(card->heard.isEmpty());
  EXPECT_EQ(list->heard, QList<RecordChange>{kCustomer});
  EXPECT_EQ(host.scripted.texts(), QStringList{QStringLiteral("Cliente non registrato")});
}

// A commit made while a form's handler runs (a click, a key) with no door
// open is noted against the form; through its door, or outside any
// handler (a run, a test's own fixture), nothing is noted.
TEST_F(FormsWriteDoorTest, ACommitFromAHandlerOutsideTheDoorIsNoted) {
  CustomerCard* card = open("cli05");
  ASSERT_NE(card, nullptr);
  host.registry.changes().forgetWritesOutsideTheDoor();
  card->saving = [this] {
    commit();
    return true;
  };
  QTest::mouseClick(card->save, Qt::LeftButton);
  ASSERT_EQ(host.registry.changes().writesOutsideTheDoor().size(), 1);
  EXPECT_EQ(host.registry.changes().writesOutsideTheDoor().first().form, QStringLiteral("cli05"));
  EXPECT_EQ(host.registry.changes().writesOutsideTheDoor().first().tables, QStringList{QStringLiteral("clienti")});

  host.registry.changes().forgetWritesOutsideTheDoor();
  card->saving = [this, card] {
    const WriteDoor door(*card);
    commit();
    return true;
  };
  QTest::mouseClick(card->save, Qt::LeftButton);
  {
    // A click made by code counts as the clerk's.
    const GuardedApplication::Handling handling(card->save);
    test::click(card->save);
  }
  commit();
  EXPECT_TRUE(host.registry.changes().writesOutsideTheDoor().isEmpty());
}

// A refresh shows the archive's values but keeps a box holding an edit as
// typed (and unsaved); a record shown in place of the edits takes all.
TEST_F(FormsWriteDoorTest, ARefreshKeepsWhatTheClerkTypedAndARecordShownTakesAll) {
  CustomerCard* card = open("cli05");
  ASSERT_NE(card, nullptr);
  test::typeKeys(card->townw, QStringLiteral("LECCO"));
  card->showStoredCustomer(QStringLiteral("BIANCHI"), QStringLiteral("COMO"));
  EXPECT_EQ(card->namew->text(), QStringLiteral("BIANCHI"));
  EXPECT_EQ(card->townw->text(), QStringLiteral("LECCO"));
  EXPECT_EQ(card->editedBoxes(), QList<QWidget*>{card->townw});
  EXPECT_FALSE(card->differsFromWritten(card->namew));
  // What the archive now holds is what the box is compared with: erased it
  // still differs, typed as stored it holds no edit.
  EXPECT_EQ(card->writtenValue(card->townw), QStringLiteral("COMO"));
  card->townw->clear();
  EXPECT_TRUE(card->holdsUnsavedEdit());
  test::typeKeys(card->townw, QStringLiteral("COMO"));
  EXPECT_FALSE(card->holdsUnsavedEdit());
  test::typeKeys(card->townw, QStringLiteral("X"));
  card->showRecordFor([card] {
    card->namew->setText(QStringLiteral("VERDI"));
    card->townw->setText(QStringLiteral("MONZA"));
  });
  EXPECT_EQ(card->townw->text(), QStringLiteral("MONZA"));
  EXPECT_FALSE(card->holdsUnsavedEdit());
  // A refresh over no edit takes what it shows.
  card->showStoredCustomer(QStringLiteral("NERI"), QStringLiteral("LODI"));
  EXPECT_FALSE(card->holdsUnsavedEdit());
}

// A listener that closes another form as it hears: the closed one is told
// nothing more, even of the same delivery.
TEST_F(FormsWriteDoorTest, AFormClosedByAnEarlierListenerIsNotTold) {
  CustomerCard* first = open("cli05");
  CustomerCard* second = open("cli03");
  ASSERT_TRUE(first && second);
  QPointer<CustomerCard> closedOne;
  const auto closeTheOther = [&](CustomerCard* hearing, CustomerCard* other) {
    hearing->onHearing = [&, other](const RecordChange&) {
      if (closedOne || !other) return;
      closedOne = other;
      other->close();
    };
  };
  closeTheOther(first, second);
  closeTheOther(second, first);
  commit({kCustomer, {QStringLiteral("clienti"), {8}}});
  QCoreApplication::sendPostedEvents();
  ASSERT_TRUE(closedOne);
  CustomerCard* told = closedOne == first ? second : first;
  EXPECT_EQ(told->heard.size(), 2);
  EXPECT_TRUE(closedOne->heard.isEmpty());
}

// A listener that lets the event loop turn as it hears (a question of its
// own) starts no second delivery inside the first; what was committed
// meanwhile is told once it has returned.
TEST_F(FormsWriteDoorTest, NoDeliveryRunsInsideAnother) {
  CustomerCard* card = open("cli05");
  CustomerCard* writer = open("cli03");
  ASSERT_TRUE(card && writer);
  const RecordChange other{QStringLiteral("clienti"), {8}};
  int depth = 0;
  int deepest = 0;
  card->onHearing = [&](const RecordChange& change) {
    ++depth;
    deepest = std::max(deepest, depth);
    if (change == kCustomer) {
      // Another window's write, committed while the card hears.
      const WriteDoor door(*writer);
      commit({other});
      QCoreApplication::sendPostedEvents();
      host.registry.deliverCommitted();
    }
    --depth;
  };
  commit();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(card->heard, (QList<RecordChange>{kCustomer, other}));
  EXPECT_EQ(deepest, 1);
}

// While the telling is held (a message answered, a transaction open),
// nothing is told, however the event loop turns; once it ends it is.
TEST_F(FormsWriteDoorTest, NothingIsToldWhileTheTellingIsHeld) {
  CustomerCard* card = open("cli05");
  ASSERT_NE(card, nullptr);
  bool held = true;
  host.registry.holdTellingWhile([&held] { return held; });
  commit();
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QTest::qWait(10);
  }
  EXPECT_TRUE(card->heard.isEmpty());
  held = false;
  // Told at the next look after the hold ended: however long the machine
  // takes to turn the loop, within a second.
  EXPECT_TRUE(QTest::qWaitFor([card] { return !card->heard.isEmpty(); }, 1000));
  EXPECT_EQ(card->heard, QList<RecordChange>{kCustomer});
}

}  // namespace
}  // namespace orva
