#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <functional>
#include <ostream>

#include "app/Context.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentStore.h"
#include "documents/MasterChanges.h"
#include "documents/StockMoves.h"
#include "platform/db/Database.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/RecordChange.h"
#include "support/AppFixture.h"
#include "support/UserKeys.h"

// What the open windows hear of a write, through the program's own wiring
// (the archive's notes, the context's sink, the registry's telling): after
// the writer's action has returned, once the event loop turns, outside any
// transaction, each record once.

namespace orva {

inline void PrintTo(const RecordChange& change, std::ostream* os) {
  *os << change.table.toStdString() << "{";
  for (const QVariant& part : change.key) *os << part.toString().toStdString() << ",";
  *os << "}";
}

namespace {

// A window showing records: it keeps what it hears and how the archive
// stood then; the list can be told to show a message as it hears.
class HearingWindow : public Form, public ChangeListener {
 public:
  struct Heard {
    RecordChange change;
    bool inTransaction = false;
    bool writerReturned = false;
  };
  HearingWindow(Context& ctx, const QString& name, const bool& writerReturned)
      : Form(ctx, name), ctx_(ctx), writerReturned_(writerReturned) {}
  void recordChanged(const RecordChange& change) override {
    heard << Heard{change, ctx_.dataDb()->inTransaction(), writerReturned_};
    if (saysWhatItHears) messages().critical(QStringLiteral("Letto di nuovo: ") + change.table);
  }
  QList<RecordChange> changes() const {
    QList<RecordChange> all;
    for (const Heard& h : heard) all << h.change;
    return all;
  }
  QList<Heard> heard;
  bool saysWhatItHears = false;

 private:
  Context& ctx_;
  const bool& writerReturned_;
};

constexpr int kCompany = 1;
constexpr int kYear = 2012;

class ChangeNoticesTest : public ::testing::Test {
 public:
  void SetUp() override {
    for (const char* name : {"bol10", "bol04"})
      app.ctx().forms().registerForm(QString::fromLatin1(name), [this, name] {
        return new HearingWindow(app.ctx(), QString::fromLatin1(name), writerReturned);
      });
    list = dynamic_cast<HearingWindow*>(app.ctx().forms().show(QStringLiteral("bol10")));
    entry = dynamic_cast<HearingWindow*>(app.ctx().forms().show(QStringLiteral("bol04")));
    ASSERT_TRUE(data.exec("INSERT INTO articoli (codart, desart, tipges, qgia, qven, valgia, cosmp, cofart) "
                          "VALUES ('A', 'ACQUA', 'M', 100, 0, 100, 1, 1)"));
    ASSERT_TRUE(data.exec("INSERT INTO codean (eanare, codare, egia, even) VALUES ('8000000000017', 'A', 100, 0)"));
    test::afterTheAction();
    list->heard.clear();
    entry->heard.clear();
  }

  static documents::DocumentKey note(int number) { return {kCompany, kYear, number, QStringLiteral("BA")}; }
  static RecordChange noteChange(int number) { return documents::documentChange(documents::kDeliveryNotes, note(number)); }
  bool writeNote(int number) {
    documents::DocumentStore notes(data, documents::kDeliveryNotes);
    const documents::FieldValues header = documents::FieldValues().set(QStringLiteral("tipodoc"), "DDTVEN");
    return notes.headerExists(note(number)) ? notes.saveHeader(note(number), header)
                                            : notes.createHeader(note(number), header);
  }
  bool writeLine(int number, int lineNo) {
    return documents::DocumentStore(data, documents::kDeliveryNotes)
        .saveLine(note(number), lineNo, documents::FieldValues().set(QStringLiteral("articoli"), "A"));
  }

  test::AppFixture app;
  db::Database& data = app.withDataDb();
  bool writerReturned = false;
  HearingWindow* list = nullptr;
  HearingWindow* entry = nullptr;
};

// Each way a writer's action ends, and what the list and the entry hear
// once the event loop turns after it.
TEST_F(ChangeNoticesTest, AWindowHearsWhatAnActionCommittedOnceItHasReturned) {
  struct Case {
    const char* name;
    std::function<void(ChangeNoticesTest&)> act;
    QList<RecordChange> list;
    QList<RecordChange> entry;
  } cases[] = {
      {"committed: each record once, told after the action",
       [](ChangeNoticesTest& t) {
         db::Transaction tx(t.data);
         ASSERT_TRUE(t.writeNote(7));
         ASSERT_TRUE(t.writeLine(7, 1));
         ASSERT_TRUE(tx.commit());
         ASSERT_TRUE(t.writeNote(7));  // a second commit of the same note, in the same action
       },
       {noteChange(7)},
       {noteChange(7)}},
      {"rolled back: nothing",
       [](ChangeNoticesTest& t) {
         db::Transaction tx(t.data);
         ASSERT_TRUE(t.writeNote(8));
       },
       {},
       {}},
      {"nested: told once, when the outermost commits",
       [](ChangeNoticesTest& t) {
         db::Transaction tx(t.data);
         {
           db::Transaction inner(t.data);
           ASSERT_TRUE(t.writeNote(9));
           ASSERT_TRUE(inner.commit());
         }
         ASSERT_TRUE(t.writeLine(9, 1));
         ASSERT_TRUE(tx.commit());
       },
       {noteChange(9)},
       {noteChange(9)}},
      {"nested, an inner part failed: nothing",
       [](ChangeNoticesTest& t) {
         db::Transaction tx(t.data);
         ASSERT_TRUE(t.writeNote(10));
         { db::Transaction inner(t.data); }
         EXPECT_FALSE(tx.commit());
       },
       {},
       {}},
      {"a whole table emptied: told as its rows deleted",
       [](ChangeNoticesTest& t) {
         ASSERT_TRUE(t.data.exec("DELETE FROM bolmo"));
       },
       {{QStringLiteral("bolmo"), {}}},
       {{QStringLiteral("bolmo"), {}}}},
      {"the entry's own write: heard once, by the list only",
       [](ChangeNoticesTest& t) {
         const WriteDoor own(*t.entry, {});
         ASSERT_TRUE(t.writeLine(7, 2));
         ASSERT_TRUE(t.writeLine(7, 3));
       },
       {noteChange(7)},
       {}},
      {"a line's stock counters: told as its item, beside its note",
       [](ChangeNoticesTest& t) {
         const WriteDoor own(*t.entry, {});
         const db::ChangedRecord changed(t.data, noteChange(7), {"bolte", "bolmo"});
         db::Transaction tx(t.data);
         ASSERT_TRUE(t.writeLine(7, 4));
         ASSERT_TRUE(documents::moveSaleStock(t.data, {QStringLiteral("SI"), QStringLiteral("A"),
                                                      QStringLiteral("8000000000017"), Currency::fromInt(1)}));
         ASSERT_TRUE(tx.commit());
       },
       {noteChange(7), documents::itemChange(QStringLiteral("A  "))},
       {}},
  };
  ASSERT_TRUE(writeLine(7, 9));  // rows for the whole-table deletion
  test::afterTheAction();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list->heard.clear();
    entry->heard.clear();
    writerReturned = false;
    c.act(*this);
    if (HasFatalFailure()) return;
    writerReturned = true;
    EXPECT_TRUE(list->heard.isEmpty()) << "nothing is told inside the writer's action";
    test::afterTheAction();
    EXPECT_EQ(list->changes(), c.list);
    EXPECT_EQ(entry->changes(), c.entry);
    for (const HearingWindow::Heard& h : list->heard + entry->heard) {
      EXPECT_FALSE(h.inTransaction);
      EXPECT_TRUE(h.writerReturned);
    }
  }
  EXPECT_EQ(data.scalar("SELECT qgia FROM articoli WHERE codart = 'A'").toDouble(), 99);
}

// A list that shows a message as it hears: the message comes after the
// writer's call has returned, with no transaction open, so no modal box
// waits inside another window's write.
TEST_F(ChangeNoticesTest, AListenerThatShowsAMessageDoesSoAfterTheWriterReturnedOutsideItsTransaction) {
  list->saysWhatItHears = true;
  {
    db::Transaction tx(data);
    ASSERT_TRUE(writeNote(11));
    ASSERT_TRUE(tx.commit());
    EXPECT_TRUE(app.msgs().shown().isEmpty());
  }
  writerReturned = true;
  test::afterTheAction();
  ASSERT_EQ(app.msgs().texts(), QStringList{QStringLiteral("Letto di nuovo: bolte")});
  ASSERT_EQ(list->heard.size(), 1);
  EXPECT_TRUE(list->heard.first().writerReturned);
  EXPECT_FALSE(list->heard.first().inTransaction);
}

// A transaction open while the event loop turns (a run letting the events
// through as it goes) holds the telling until it has ended: its commit
// tells at the next turn, a rollback shortly after.
TEST_F(ChangeNoticesTest, NothingIsToldWhileATransactionIsOpenAcrossATurnOfTheLoop) {
  ASSERT_TRUE(writeNote(12));
  {
    db::Transaction run(data);
    ASSERT_TRUE(writeLine(12, 1));
    test::afterTheAction();
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->heard.isEmpty());
    ASSERT_TRUE(run.commit());
  }
  test::afterTheAction();
  EXPECT_EQ(list->changes(), QList<RecordChange>{noteChange(12)});
  ASSERT_FALSE(list->heard.isEmpty());
  EXPECT_FALSE(list->heard.first().inTransaction);

  // Held by a transaction that rolls back: told shortly after all the same.
  ASSERT_TRUE(writeNote(13));
  {
    db::Transaction run(data);
    ASSERT_TRUE(writeLine(13, 1));
    test::afterTheAction();
    EXPECT_EQ(list->heard.size(), 1);
  }
  EXPECT_TRUE(QTest::qWaitFor([this] { return list->heard.size() == 2; }, 1000));
  EXPECT_EQ(list->changes().last(), noteChange(13));
}

}  // namespace
}  // namespace orva
