#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/RecordChange.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>
#include <map>
#include <stdexcept>

namespace orva {
namespace {

struct RegistryHost : FormHost {
  ScriptedMessages scripted;
  FormRegistry registry;
  MessageService& messages() override { return scripted; }
  FormRegistry& forms() override { return registry; }
};

// A card that counts its loads and can refuse to close or close itself.
class CountingCard : public Form {
 public:
  CountingCard(FormHost& host, const QString& name, int& loads) : Form(host, name), loads_(loads) {
    codw = addText("codw", "Codice");
    setEntryOrder({codw});
  }
  QLineEdit* codw = nullptr;
  bool refuseClose = false;
  bool closeOnLoad = false;

 protected:
  void onLoad() override {
    ++loads_;
    codw->setText("caricato");
    if (closeOnLoad) close();
  }
  bool escapePressed(QWidget*) override {
    close();
    return true;
  }
  bool queryClose() override { return !refuseClose; }

 private:
  int& loads_;
};

// What an opener hands the card it opens on a code.
struct CodeOpening {
  QString code;
  bool operator==(const CodeOpening&) const = default;
};

// A card opened on a code: its load shows the code it was handed.
class OpenedCard : public Form {
 public:
  explicit OpenedCard(FormHost& host) : Form(host, "art05") {
    codw = addText("codw", "Codice");
    setEntryOrder({codw});
  }
  void openOn(const CodeOpening& opening) {
    opening_ = opening;
    ++handed;
  }
  QLineEdit* codw = nullptr;
  QString loadedOn;
  int handed = 0;
  int loads = 0;
  const CodeOpening& opening() const { return opening_; }
  const bool* refuseClose = nullptr;
  QString showOnClosing;

 protected:
  void onLoad() override {
    ++loads;
    loadedOn = opening_.code;
    codw->setText(opening_.code);
  }
  bool queryClose() override {
    if (refuseClose && *refuseClose) return false;
    if (!showOnClosing.isEmpty()) forms().show(showOnClosing);
    return true;
  }

 private:
  CodeOpening opening_;
};

// A card that moves on to other codes by itself and says which it is on.
class MovingCard : public OpenedCard {
 public:
  using OpenedCard::OpenedCard;
  void moveTo(const QString& code) { on_ = code; }
  bool isOn(const CodeOpening& opening) const { return opening.code == (on_.isEmpty() ? loadedOn : on_); }

 private:
  QString on_;
};

// A list or entry that keeps what it hears announced.
class ListeningForm : public Form, public ChangeListener {
 public:
  ListeningForm(FormHost& host, const QString& name, QList<RecordChange>& heard) : Form(host, name), heard_(heard) {}
  void recordChanged(const RecordChange& change) override { heard_ << change; }

 private:
  QList<RecordChange>& heard_;
};

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class FormRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"cli05", "for05"}) {
      host.registry.registerForm(name, [this, name] {
        ++built[name];
        return new CountingCard(host, name, loads[name]);
      });
    }
  }
  CountingCard* card(const QString& name) { return host.registry.findAs<CountingCard>(name); }

  std::map<QString, int> built;
  std::map<QString, int> loads;
  RegistryHost host;
};

TEST_F(FormRegistryTest, ShowKeepsOneInstanceWithItsState) {
  Form* first = host.registry.show("cli05");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->objectName(), "cli05");
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(first->testAttribute(Qt::WA_DeleteOnClose));
  card("cli05")->codw->setText("123");

  Form* again = host.registry.show("cli05");
  EXPECT_EQ(again, first);
  EXPECT_EQ(built["cli05"], 1);
  EXPECT_EQ(loads["cli05"], 1);
  EXPECT_EQ(card("cli05")->codw->text(), "123");
  EXPECT_EQ(host.registry.find("cli05"), first);
  EXPECT_TRUE(host.registry.isOpen("cli05"));
  EXPECT_FALSE(host.registry.isOpen("for05"));
}

TEST_F(FormRegistryTest, TypedOpeningsReachTheFormBeforeItsLoad) {
  int built = 0;
  host.registry.registerForm("art05", [this, &built] {
    ++built;
    return new OpenedCard(host);
  });

  // Closed: built, handed its opening, then loaded on it.
  OpenedCard* card = host.registry.show<OpenedCard>("art05", CodeOpening{"A1"});
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->isVisible());
  EXPECT_EQ(card->loadedOn, "A1");
  EXPECT_EQ(card->codw->text(), "A1");
  card->codw->setText("typed");

  // Open on the same opening: raised as it stands (no second load, the
  // typed text kept), as show() does; load<F> gives it as it stands too.
  EXPECT_EQ(host.registry.show<OpenedCard>("art05", CodeOpening{"A1"}), card);
  EXPECT_EQ(host.registry.load<OpenedCard>("art05", CodeOpening{"A1"}), card);
  EXPECT_EQ(card->loads, 1);
  EXPECT_EQ(card->codw->text(), "typed");
  EXPECT_EQ(built, 1);

  // open<F> builds it anew on its opening, even the one it is on.
  QPointer<OpenedCard> old = card;
  OpenedCard* fresh = host.registry.open<OpenedCard>("art05", CodeOpening{"A1"});
  flushDeletes();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(built, 2);
  EXPECT_EQ(fresh->handed, 1);
  EXPECT_EQ(fresh->loadedOn, "A1");

  // A form not registered is not there.
  EXPECT_EQ(host.registry.show<OpenedCard>("missing", CodeOpening{"X"}), nullptr);
}

// An open form handed another opening settles what it holds (its closing
// saves or asks), then is built anew on the new opening; one the clerk
// keeps stays as it is, and the opener is told it is not on the opening.
TEST_F(FormRegistryTest, AnOpenFormHandedAnotherOpeningSettlesThenWorksOnIt) {
  int built = 0;
  bool refuse = false;
  host.registry.registerForm("art05", [this, &built, &refuse] {
    ++built;
    auto* card = new OpenedCard(host);
    card->refuseClose = &refuse;
    return card;
  });
  OpenedCard* card = host.registry.show<OpenedCard>("art05", CodeOpening{"A1"});
  ASSERT_NE(card, nullptr);
  card->codw->setText("typed");

  refuse = true;
  EXPECT_EQ(host.registry.show<OpenedCard>("art05", CodeOpening{"B2"}), nullptr);
  EXPECT_EQ(host.registry.find("art05"), card);
  EXPECT_EQ(card->loadedOn, "A1");
  EXPECT_EQ(card->codw->text(), "typed");
  EXPECT_EQ(host.registry.load<OpenedCard>("art05", CodeOpening{"C3"}), nullptr);
  EXPECT_EQ(built, 1);

  refuse = false;
  for (const char* code : {"B2", "C3"}) {
    QPointer<OpenedCard> before = host.registry.findAs<OpenedCard>("art05");
    OpenedCard* now = code == QStringLiteral("B2") ? host.registry.show<OpenedCard>("art05", CodeOpening{code})
                                                   : host.registry.load<OpenedCard>("art05", CodeOpening{code});
    flushDeletes();
    ASSERT_NE(now, nullptr) << code;
    EXPECT_TRUE(before.isNull()) << code;
    EXPECT_EQ(now->loadedOn, code);
    EXPECT_EQ(now->codw->text(), code);
  }
  EXPECT_EQ(built, 3);
}

// A form that can say what it works on answers for itself: one that moved
// on to another record is on that one, not on the opening it was built on.
TEST_F(FormRegistryTest, AFormThatSaysWhatItIsOnIsAskedRatherThanItsFirstOpening) {
  int built = 0;
  host.registry.registerForm("art05", [this, &built] {
    ++built;
    return new MovingCard(host);
  });
  auto* card = host.registry.show<MovingCard>("art05", CodeOpening{"A1"});
  ASSERT_NE(card, nullptr);
  card->moveTo("B2");
  EXPECT_EQ(host.registry.show<MovingCard>("art05", CodeOpening{"B2"}), card);
  EXPECT_EQ(built, 1);
  MovingCard* again = host.registry.show<MovingCard>("art05", CodeOpening{"A1"});
  flushDeletes();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->loadedOn, "A1");
  EXPECT_EQ(built, 2);
}

// While a form settles before its reopening, what its closing would show
// (the list it came from) stays as it is.
TEST_F(FormRegistryTest, WhatASettlingFormWouldShowStaysAsItIs) {
  host.registry.registerForm("art05", [this] {
    auto* card = new OpenedCard(host);
    card->showOnClosing = "cli05";
    return card;
  });
  host.registry.show<OpenedCard>("art05", CodeOpening{"A1"});
  host.registry.show<OpenedCard>("art05", CodeOpening{"B2"});
  EXPECT_FALSE(host.registry.isOpen("cli05"));
  EXPECT_EQ(built["cli05"], 0);
  EXPECT_FALSE(host.registry.reopening());
  // Closed by the clerk, it shows it.
  host.registry.close("art05");
  EXPECT_TRUE(host.registry.isOpen("cli05"));
}

// Showing a name as a form it is not is a programming error, caught before
// anything is shown or closed.
TEST_F(FormRegistryTest, AFormShownAsAnotherClassIsAProgrammingError) {
  EXPECT_THROW(host.registry.show<OpenedCard>("cli05", CodeOpening{"A1"}), std::logic_error);
  EXPECT_FALSE(host.registry.isOpen("cli05"));
  Form* open = host.registry.show("cli05");
  EXPECT_THROW(host.registry.show<OpenedCard>("cli05", CodeOpening{"A1"}), std::logic_error);
  EXPECT_THROW(host.registry.load<OpenedCard>("cli05", CodeOpening{"A1"}), std::logic_error);
  EXPECT_THROW(host.registry.open<OpenedCard>("cli05", CodeOpening{"A1"}), std::logic_error);
  EXPECT_EQ(host.registry.find("cli05"), open);
  EXPECT_TRUE(open->isVisible());
}

// A change announced reaches every open form that listens but the one that
// wrote it; each refreshes only for its own records.
TEST_F(FormRegistryTest, AChangeReachesTheOpenListenersButItsWriter) {
  std::map<QString, QList<RecordChange>> heard;
  for (const char* name : {"bol10", "bol04", "fat01"})
    host.registry.registerForm(name, [this, name, &heard] { return new ListeningForm(host, name, heard[name]); });
  Form* list = host.registry.show("bol10");
  Form* entry = host.registry.show("bol04");
  host.registry.show("cli05");  // listens to nothing
  const RecordChange note{"bolte", {1, 2012, 7, "BA"}};
  host.registry.announce(note, entry);
  EXPECT_EQ(heard["bol10"], QList<RecordChange>{note});
  EXPECT_TRUE(heard["bol04"].isEmpty());
  EXPECT_TRUE(heard["fat01"].isEmpty());  // not open
  host.registry.announce(note);
  EXPECT_EQ(heard["bol04"], QList<RecordChange>{note});
  EXPECT_TRUE(note.touches("bolte", {1, 2012, 7, "BA"}));
  EXPECT_FALSE(note.touches("bolte", {1, 2012, 8, "BA"}));
  EXPECT_FALSE(note.touches("fatte", {1, 2012, 7, "BA"}));
  EXPECT_TRUE((RecordChange{"bolte", {}}).touches("bolte", {1, 2012, 8, "BA"}));
  (void)list;
}

// What a commit changed reaches every listener but the form whose own
// writes are under way, once the event loop turns; a listener that writes
// as it hears (a route built again) is not told of that write, the others
// are, in a turn of their own.
TEST_F(FormRegistryTest, ACommitReachesEveryListenerButTheFormWhoseWritesAreUnderWay) {
  std::map<QString, QList<RecordChange>> heard;
  for (const char* name : {"bol10", "bol04"})
    host.registry.registerForm(name, [this, name, &heard] { return new ListeningForm(host, name, heard[name]); });
  host.registry.show("bol10");
  Form* entry = host.registry.show("bol04");
  const QList<RecordChange> commit{{"bolte", {1, 2012, 7, "BA"}}, {"articoli", {}}};
  {
    const WriteDoor own(*entry, {});
    host.registry.announceCommitted(commit);
  }
  EXPECT_TRUE(heard["bol10"].isEmpty()) << "told when the event loop turns, not inside the commit";
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(heard["bol10"], commit);
  EXPECT_TRUE(heard["bol04"].isEmpty());
  host.registry.announceCommitted(commit);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(heard["bol04"], commit) << "its writes are over: it hears what others write";

  // A listener that writes as it hears: its write reaches the other
  // listener, not itself (it would hear, write and hear again for ever).
  for (auto& [name, changes] : heard) changes.clear();
  struct Rebuilding : Form, ChangeListener {
    Rebuilding(FormHost& host, QList<RecordChange>& heard) : Form(host, "creaord"), heard_(heard) {}
    void recordChanged(const RecordChange& change) override {
      heard_ << change;
      if (change.table == "sgiro") forms().announceCommitted({{"carico", {}}});
    }
    QList<RecordChange>& heard_;
  };
  host.registry.registerForm("creaord", [this, &heard] { return new Rebuilding(host, heard["creaord"]); });
  host.registry.show("creaord");
  host.registry.announceCommitted({{"sgiro", {}}});
  host.registry.deliverCommitted();
  EXPECT_EQ(heard["creaord"], (QList<RecordChange>{{"sgiro", {}}}));
  // The other listener hears both, in whichever order the open forms are
  // told; the route's write once the loop turns again.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(heard["creaord"], (QList<RecordChange>{{"sgiro", {}}}));
  EXPECT_EQ(heard["bol10"].size(), 2);
  EXPECT_TRUE(heard["bol10"].contains(RecordChange{"sgiro", {}}));
  EXPECT_TRUE(heard["bol10"].contains(RecordChange{"carico", {}}));
}

// Changes committed before the loop turns are told together, merged: a
// record once, a table written as many once in place of its records, more
// records of a table than are told one by one as many; the writer whose
// own writes alone committed a change is not told it, one another form
// wrote too is told to all; a window built since read it as it loaded.
TEST_F(FormRegistryTest, ChangesCommittedBeforeTheLoopTurnsAreToldMergedByTableAndRecord) {
  std::map<QString, QList<RecordChange>> heard;
  for (const char* name : {"bol10", "bol04"})
    host.registry.registerForm(name, [this, name, &heard] { return new ListeningForm(host, name, heard[name]); });
  host.registry.show("bol10");
  Form* entry = host.registry.show("bol04");
  const RecordChange note7{"bolte", {1, 2012, 7, "BA"}};
  const RecordChange note8{"bolte", {1, 2012, 8, "BA"}};
  const RecordChange item{"articoli", {"A"}};
  struct Case {
    const char* name;
    std::function<void()> commits;
    QList<RecordChange> list;   // what the list hears
    QList<RecordChange> entry;  // what the entry hears
  } cases[] = {
      {"a record committed twice, by its entry: once, to the list only",
       [&] {
         const WriteDoor own(*entry, {});
         host.registry.announceCommitted({note7, item});
         host.registry.announceCommitted({note7});
       },
       {note7, item},
       {}},
      {"a record the entry and another window wrote: told to both",
       [&] {
         {
           const WriteDoor own(*entry, {});
           host.registry.announceCommitted({note7});
         }
         host.registry.announceCommitted({note7, note8});
       },
       {note7, note8},
       {note7, note8}},
      {"records, then their table as many: many once, where the first stood",
       [&] {
         host.registry.announceCommitted({item, note7});
         host.registry.announceCommitted({note8, {"bolte", {}}, item});
       },
       {item, {"bolte", {}}},
       {item, {"bolte", {}}}},
      {"more records of a table than are told one by one: many",
       [&] {
         const WriteDoor own(*entry, {});
         for (int n = 1; n <= kRecordsToldOneByOne + 1; ++n) host.registry.announceCommitted({{"bolte", {1, 2012, n, "BA"}}});
       },
       {{"bolte", {}}},
       {}},
      {"a window opened after the commit read it as it loaded: not told",
       [&] {
         entry->close();
         flushDeletes();
         host.registry.announceCommitted({note7});
         entry = host.registry.show("bol04");
       },
       {note7},
       {}},
      {"a window open before a later commit of the same record: told",
       [&] {
         entry->close();
         flushDeletes();
         host.registry.announceCommitted({note7});
         entry = host.registry.show("bol04");
         host.registry.announceCommitted({note7});
       },
       {note7},
       {note7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& [name, changes] : heard) changes.clear();
    c.commits();
    EXPECT_TRUE(heard["bol10"].isEmpty());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(heard["bol10"], c.list);
    EXPECT_EQ(heard["bol04"], c.entry);
  }
}

TEST_F(FormRegistryTest, ShowBringsTheOpenFormToTheFront) {
  Form* clienti = host.registry.show("cli05");
  Form* fornitori = host.registry.show("for05");
  ASSERT_TRUE(QTest::qWaitForWindowActive(fornitori));
  clienti->showMinimized();
  QCoreApplication::processEvents();

  EXPECT_EQ(host.registry.show("cli05"), clienti);
  EXPECT_FALSE(clienti->isMinimized());
  EXPECT_TRUE(QTest::qWaitForWindowActive(clienti));
  EXPECT_EQ(QApplication::activeWindow(), clienti);
  EXPECT_EQ(loads["cli05"], 1);
}

TEST_F(FormRegistryTest, CloseFreesTheNameAndTheWindowGoes) {
  QPointer<Form> form = host.registry.show("cli05");
  host.registry.close("cli05");
  EXPECT_FALSE(host.registry.isOpen("cli05"));
  EXPECT_EQ(host.registry.find("cli05"), nullptr);
  flushDeletes();
  EXPECT_TRUE(form.isNull());

  Form* anew = host.registry.show("cli05");
  ASSERT_NE(anew, nullptr);
  EXPECT_EQ(built["cli05"], 2);
  EXPECT_EQ(loads["cli05"], 2);
}

TEST_F(FormRegistryTest, ClosedByTheUserOrDeletedIsNoLongerFound) {
  Form* form = host.registry.show("cli05");
  form->close();
  EXPECT_EQ(host.registry.find("cli05"), nullptr);

  Form* other = host.registry.show("for05");
  delete other;
  EXPECT_EQ(host.registry.find("for05"), nullptr);
  EXPECT_NE(host.registry.show("for05"), nullptr);
  EXPECT_EQ(built["for05"], 2);
}

TEST_F(FormRegistryTest, ReloadRunsTheLoadAgain) {
  host.registry.show("cli05");
  card("cli05")->codw->setText("modificato");
  Form* reloaded = host.registry.reload("cli05");
  ASSERT_NE(reloaded, nullptr);
  EXPECT_EQ(host.registry.find("cli05"), reloaded);
  EXPECT_EQ(loads["cli05"], 2);
  EXPECT_EQ(card("cli05")->codw->text(), "caricato");
  // the old instance's late deletion must not forget the new one
  flushDeletes();
  EXPECT_EQ(host.registry.find("cli05"), reloaded);

  // reload of a form that is not open simply shows it
  EXPECT_NE(host.registry.reload("for05"), nullptr);
  EXPECT_EQ(loads["for05"], 1);
}

TEST_F(FormRegistryTest, RefusedCloseKeepsTheFormAsItIs) {
  Form* form = host.registry.show("cli05");
  card("cli05")->refuseClose = true;
  card("cli05")->codw->setText("in corso");
  host.registry.close("cli05");
  EXPECT_EQ(host.registry.find("cli05"), form);
  EXPECT_TRUE(form->isVisible());
  host.registry.closeAll();
  EXPECT_EQ(host.registry.find("cli05"), form);
  EXPECT_EQ(host.registry.reload("cli05"), form);
  EXPECT_EQ(loads["cli05"], 1);
  EXPECT_EQ(card("cli05")->codw->text(), "in corso");
}

TEST_F(FormRegistryTest, CloseAllClosesEveryOpenForm) {
  QPointer<Form> a = host.registry.show("cli05");
  QPointer<Form> b = host.registry.show("for05");
  host.registry.closeAll();
  EXPECT_FALSE(host.registry.isOpen("cli05"));
  EXPECT_FALSE(host.registry.isOpen("for05"));
  flushDeletes();
  EXPECT_TRUE(a.isNull());
  EXPECT_TRUE(b.isNull());
}

TEST_F(FormRegistryTest, UnregisteredFormIsNotThere) {
  EXPECT_FALSE(host.registry.has("bol03"));
  EXPECT_TRUE(host.registry.has("cli05"));
  EXPECT_EQ(host.registry.show("bol03"), nullptr);
  EXPECT_EQ(host.registry.reload("bol03"), nullptr);
  EXPECT_EQ(host.registry.find("bol03"), nullptr);
  host.registry.close("bol03");
}

TEST_F(FormRegistryTest, FormClosingItselfFromItsOwnKeyIsSafe) {
  Form* form = host.registry.show("cli05");
  QPointer<Form> guard = form;
  form->pressKey(card("cli05")->codw, Qt::Key_Escape);
  EXPECT_FALSE(host.registry.isOpen("cli05"));
  flushDeletes();
  EXPECT_TRUE(guard.isNull());
  EXPECT_NE(host.registry.show("cli05"), nullptr);
}

TEST_F(FormRegistryTest, FormClosingItselfDuringItsLoadIsNotShown) {
  host.registry.registerForm("vuoto", [this] {
    auto* c = new CountingCard(host, "vuoto", loads["vuoto"]);
    c->closeOnLoad = true;
    return c;
  });
  EXPECT_EQ(host.registry.show("vuoto"), nullptr);
  EXPECT_EQ(loads["vuoto"], 1);
  EXPECT_FALSE(host.registry.isOpen("vuoto"));
}

// A window opened for the document of another (a line editor on its
// order): it may hold a line typed and not written, and refuse to go.
class EditorWindow : public Form {
 public:
  EditorWindow(FormHost& host, const bool& keep) : Form(host, "Ord01d"), keep_(keep) {}
  void openOn(const CodeOpening& opening) { on = opening.code; }
  QString on;

 protected:
  bool queryClose() override { return !keep_; }

 private:
  const bool& keep_;
};

// A window bound to its owner goes with it, whichever way the owner goes;
// one the clerk keeps keeps its owner on the document they share.
TEST_F(FormRegistryTest, AWindowOpenedForADocumentGoesWithItsOwner) {
  struct Leaving {
    const char* how;
    std::function<void(FormRegistry&)> leave;
    QString ownerOnAfter;  // the owner's code once it went; empty: closed
  };
  const QList<Leaving> ways = {
      {"closed", [](FormRegistry& r) { r.close("art05"); }, QString()},
      {"handed another opening", [](FormRegistry& r) { r.show<OpenedCard>("art05", CodeOpening{"B2"}); }, "B2"},
      {"every window closed", [](FormRegistry& r) { r.closeAll(); }, QString()},
  };
  host.registry.registerForm("art05", [this] { return new OpenedCard(host); });
  bool keep = false;
  host.registry.registerForm("Ord01d", [this, &keep] { return new EditorWindow(host, keep); });
  for (const Leaving& way : ways) {
    for (const bool kept : {false, true}) {
      SCOPED_TRACE(std::string(way.how) + (kept ? ", editor kept" : ", editor let go"));
      keep = false;
      host.registry.closeAll();
      flushDeletes();
      auto* owner = host.registry.show<OpenedCard>("art05", CodeOpening{"A1"});
      ASSERT_NE(owner, nullptr);
      QPointer<EditorWindow> editor = host.registry.showFor<EditorWindow>(*owner, "Ord01d", CodeOpening{"A1/2"});
      ASSERT_NE(editor, nullptr);
      EXPECT_EQ(host.registry.ownerOf(*editor), owner);
      QPointer<OpenedCard> ownerBefore = owner;
      keep = kept;
      way.leave(host.registry);
      flushDeletes();
      auto* ownerNow = host.registry.findAs<OpenedCard>("art05");
      if (kept) {
        EXPECT_EQ(host.registry.find("Ord01d"), editor.data());
        EXPECT_EQ(ownerNow, ownerBefore.data());
        ASSERT_NE(ownerNow, nullptr);
        EXPECT_EQ(ownerNow->loadedOn, "A1");
        EXPECT_EQ(editor->on, "A1/2");
      } else {
        EXPECT_TRUE(editor.isNull());
        EXPECT_FALSE(host.registry.isOpen("Ord01d"));
        EXPECT_TRUE(ownerBefore.isNull());
        if (way.ownerOnAfter.isEmpty()) {
          EXPECT_EQ(ownerNow, nullptr);
        } else {
          ASSERT_NE(ownerNow, nullptr);
          EXPECT_EQ(ownerNow->loadedOn, way.ownerOnAfter);
        }
      }
    }
  }
  keep = false;
  host.registry.closeAll();
}

// Only the windows shown for an owner go with it; one that closes by itself
// leaves its owner as it is.
TEST_F(FormRegistryTest, OnlyTheWindowsShownForAnOwnerGoWithIt) {
  host.registry.registerForm("art05", [this] { return new OpenedCard(host); });
  bool keep = false;
  host.registry.registerForm("Ord01d", [this, &keep] { return new EditorWindow(host, keep); });
  auto* owner = host.registry.show<OpenedCard>("art05", CodeOpening{"A1"});
  ASSERT_NE(owner, nullptr);
  // Shown on its own, by name: no owner.
  Form* alone = host.registry.show<EditorWindow>("Ord01d", CodeOpening{"X"});
  ASSERT_NE(alone, nullptr);
  EXPECT_EQ(host.registry.ownerOf(*alone), nullptr);
  Form* card = host.registry.show("cli05");
  host.registry.close("art05");
  EXPECT_TRUE(host.registry.isOpen("Ord01d"));
  EXPECT_EQ(host.registry.find("cli05"), card);
  host.registry.closeAll();
  flushDeletes();

  owner = host.registry.show<OpenedCard>("art05", CodeOpening{"A1"});
  Form* editor = host.registry.showFor<EditorWindow>(*owner, "Ord01d", CodeOpening{"A1/1"});
  ASSERT_NE(editor, nullptr);
  editor->close();
  EXPECT_EQ(host.registry.find("art05"), owner);
  // Shown again for its owner, it is bound again.
  editor = host.registry.showFor<EditorWindow>(*owner, "Ord01d", CodeOpening{"A1/2"});
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(host.registry.ownerOf(*editor), owner);
  host.registry.closeAll();
}

// A bound window whose own action closes its owner is let go first: the
// owner goes without asking it anything, and it carries on, open and
// bound to no one.
TEST_F(FormRegistryTest, AWindowClosingItsOwnerFromItsActionIsLetGoFirst) {
  host.registry.registerForm("art05", [this] { return new OpenedCard(host); });
  // It would keep its owner open, were it asked.
  bool keep = true;
  host.registry.registerForm("Ord01d", [this, &keep] { return new EditorWindow(host, keep); });
  auto* owner = host.registry.show<OpenedCard>("art05", CodeOpening{"A1"});
  ASSERT_NE(owner, nullptr);
  QPointer<Form> dialog = host.registry.showFor<EditorWindow>(*owner, "Ord01d", CodeOpening{"A1/1"});
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(host.registry.closeFrom(*dialog, "art05"));
  EXPECT_FALSE(host.registry.isOpen("art05"));
  EXPECT_EQ(host.registry.find("Ord01d"), dialog.data());
  EXPECT_EQ(host.registry.ownerOf(*dialog), nullptr);
  // Nothing open by that name: nothing to do.
  EXPECT_TRUE(host.registry.closeFrom(*dialog, "art05"));
  EXPECT_EQ(host.registry.find("Ord01d"), dialog.data());
  keep = false;
  host.registry.closeAll();
}

TEST(FormRegistry, FormsDoNotOutliveTheRegistry) {
  QPointer<Form> open;
  QPointer<Form> closed;
  {
    RegistryHost host;
    int loads = 0;
    host.registry.registerForm("a", [&] { return new CountingCard(host, "a", loads); });
    host.registry.registerForm("b", [&] { return new CountingCard(host, "b", loads); });
    open = host.registry.show("a");
    closed = host.registry.show("b");
    closed->close();  // deletion still pending
    ASSERT_FALSE(closed.isNull());
  }
  EXPECT_TRUE(open.isNull());
  EXPECT_TRUE(closed.isNull());
}

}  // namespace
}  // namespace orva
