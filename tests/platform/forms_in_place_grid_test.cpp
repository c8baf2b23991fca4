#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/forms/InPlaceGrid.h"
#include "platform/forms/MessageService.h"
#include "support/ModalBoxes.h"
#include "support/TempDir.h"

namespace orva {
namespace {

// A window holding one in-place grid over a table of days with a quantity
// and a date, three rows stored. `finishOnEnter` stands for a form that
// takes the grid's Enter itself to finish the edit and write the day (as
// the delivery sheet does); without it the grid's own delegate ends the
// edit.
class RefusedCellWindow : public QWidget {
 public:
  RefusedCellWindow(db::Database& data, MessageService& messages, bool finishOnEnter)
      : finishOnEnter_(finishOnEnter) {
    auto* layout = new QVBoxLayout(this);
    grid = new InPlaceGridView(this);
    layout->addWidget(grid);
    model = new InPlaceTableModel([&data] { return &data; }, QStringLiteral("giorni"), messages, this);
    model->setOrder({QStringLiteral("giorno")});
    model->select();
    grid->setGridModel(model);
    grid->installEventFilter(this);
    resize(500, 300);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (finishOnEnter_ && watched == grid && event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ++finishes;
        grid->finishEditing();
        return true;
      }
    }
    return QWidget::eventFilter(watched, event);
  }

  InPlaceGridView* grid = nullptr;
  InPlaceTableModel* model = nullptr;
  int finishes = 0;

 private:
  bool finishOnEnter_;
};

class InPlaceGridRefusalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db::Schema s;
    s.add({QStringLiteral("giorni"),
           {db::longCol(QStringLiteral("giorno")), db::doubleCol(QStringLiteral("qta")),
            db::dateCol(QStringLiteral("data"))},
           {{QStringLiteral("primary"), {QStringLiteral("giorno")}, true}}});
    QString error;
    data = db::Database::open(dir.file(QStringLiteral("data.db")), s, &error);
    ASSERT_TRUE(data) << error.toStdString();
    for (int day = 1; day <= 3; ++day)
      ASSERT_TRUE(data->exec(QStringLiteral("INSERT INTO giorni (giorno, qta) VALUES (?, ?)"), {day, day * 10}));
  }

  double stored(int day) {
    return data->scalar(QStringLiteral("SELECT qta FROM giorni WHERE giorno = ?"), {day}).toDouble();
  }

  // Types `text` into the cell as the user does (the first key opens its
  // editor), then Return in the editor.
  static void typeAndEnter(RefusedCellWindow& w, int row, const char* field, const QString& text) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.grid->setFocus(Qt::OtherFocusReason);
    w.grid->setCurrentIndex(w.model->index(row, w.model->fieldIndex(QString::fromLatin1(field))));
    QTest::keyClicks(w.grid, text.left(1));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && w.grid->viewport()->isAncestorOf(editor)) << "no editor opened";
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    settle(w);
  }

  // Whatever the keys queued runs; the window is the active one again, as
  // the window manager makes it once a message box has gone.
  static void settle(RefusedCellWindow& w) {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }

  // The cell editor that has the focus, with its text.
  static QLineEdit* focusedEditor(RefusedCellWindow& w) {
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return editor && w.grid->viewport()->isAncestorOf(editor) ? editor : nullptr;
  }

  test::TempDir dir;
  std::unique_ptr<db::Database> data;
};

// A text that is no number or no date, typed into a cell and ended with
// Return, is refused once; the program goes on with the editor still open
// on the text, selected, the focus in it, and the stored day unchanged; the
// text corrected there is then taken. Tried with the program's real modal
// boxes answered by Return (the box runs while the editor is being
// committed) and with scripted ones, with the grid ending the edit itself
// and with a form that finishes it on Enter.
TEST_F(InPlaceGridRefusalTest, ARefusedTextKeepsTheProgramAndTheFocusInTheCell) {
  struct Case {
    const char* what;
    bool realBoxes;
    bool finishOnEnter;
    const char* field;
    const char* typed;
    QString message;
    const char* corrected;
  };
  const Case cases[] = {
      {"a quantity, real box, form's Enter", true, true, "qta", "3x", kMsgNotNumeric, "5"},
      {"a quantity, real box, grid's Enter", true, false, "qta", "3x", kMsgNotNumeric, "5"},
      {"a quantity, scripted box, form's Enter", false, true, "qta", "3x", kMsgNotNumeric, "5"},
      {"a quantity, scripted box, grid's Enter", false, false, "qta", "3x", kMsgNotNumeric, "5"},
      {"a date, real box, form's Enter", true, true, "data", "3x", kMsgBadDate, "03/02/2012"},
      {"a date, scripted box, grid's Enter", false, false, "data", "3x", kMsgBadDate, "03/02/2012"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedMessages scripted;
    QtMessageService real;
    MessageService& messages = c.realBoxes ? static_cast<MessageService&>(real) : scripted;
    auto answerer = c.realBoxes ? std::make_unique<test::BoxAnswerer>() : nullptr;
    ASSERT_TRUE(data->exec(QStringLiteral("UPDATE giorni SET qta = giorno * 10, data = NULL")));
    RefusedCellWindow w(*data, messages, c.finishOnEnter);

    typeAndEnter(w, 1, c.field, QString::fromLatin1(c.typed));
    const QStringList said = c.realBoxes ? answerer->answered() : scripted.texts();
    EXPECT_EQ(said, QStringList{c.message});
    if (c.realBoxes) EXPECT_TRUE(answerer->stuck().isEmpty());
    QLineEdit* editor = focusedEditor(w);
    ASSERT_NE(editor, nullptr) << "the focus left the refused cell";
    EXPECT_EQ(editor->text(), QString::fromLatin1(c.typed));
    EXPECT_EQ(editor->selectedText(), QString::fromLatin1(c.typed));
    EXPECT_EQ(w.grid->currentIndex().row(), 1);
    EXPECT_EQ(w.grid->currentIndex().column(), w.model->fieldIndex(QString::fromLatin1(c.field)));
    EXPECT_EQ(stored(2), 20.0);
    EXPECT_FALSE(w.model->hasPendingRow());

    // Corrected in place: the editor's text replaced, Return, then the row
    // left (or finished by the form).
    QTest::keyClicks(editor, QString::fromLatin1(c.corrected));
    QTest::keyClick(editor, Qt::Key_Return);
    settle(w);
    EXPECT_EQ(focusedEditor(w), nullptr);
    EXPECT_TRUE(w.grid->finishEditing());
    if (QString::fromLatin1(c.field) == u"qta") EXPECT_EQ(stored(2), 5.0);
    else EXPECT_EQ(data->scalar(QStringLiteral("SELECT data FROM giorni WHERE giorno = 2")).toString(), "2012-02-03");
    const QStringList after = c.realBoxes ? answerer->answered() : scripted.texts();
    EXPECT_EQ(after.size(), 1) << after.join(u'|').toStdString();
  }
}

// Escape in the refused cell gives it back its value and closes the editor;
// a form that finishes the edit meanwhile is told the cell is not done.
TEST_F(InPlaceGridRefusalTest, EscapeGivesTheRefusedCellItsValueBack) {
  ScriptedMessages messages;
  RefusedCellWindow w(*data, messages, true);
  typeAndEnter(w, 0, "qta", QStringLiteral("3x"));
  ASSERT_NE(focusedEditor(w), nullptr);
  EXPECT_EQ(messages.texts(), QStringList{kMsgNotNumeric});
  // A form's later finish (a print, a close) is refused, and says why.
  EXPECT_FALSE(w.grid->finishEditing());
  EXPECT_EQ(messages.texts(), QStringList({kMsgNotNumeric, kMsgNotNumeric}));
  ASSERT_NE(focusedEditor(w), nullptr);
  QTest::keyClick(focusedEditor(w), Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_EQ(focusedEditor(w), nullptr);
  EXPECT_EQ(w.model->data(w.model->index(0, w.model->fieldIndex("qta"))).toString(), "10");
  EXPECT_TRUE(w.grid->finishEditing());
  EXPECT_EQ(stored(1), 10.0);
}

// Another cell chosen while the cell holds a refused text: the text is
// refused again and dropped, the cell keeping its value, and no editor stays
// behind on the cell left.
TEST_F(InPlaceGridRefusalTest, MovingToAnotherCellDropsTheRefusedText) {
  ScriptedMessages messages;
  RefusedCellWindow w(*data, messages, true);
  typeAndEnter(w, 0, "qta", QStringLiteral("3x"));
  ASSERT_NE(focusedEditor(w), nullptr);
  w.grid->setCurrentIndex(w.model->index(2, w.model->fieldIndex("qta")));
  settle(w);
  EXPECT_EQ(messages.texts(), QStringList({kMsgNotNumeric, kMsgNotNumeric}));
  EXPECT_EQ(w.grid->indexWidget(w.model->index(0, w.model->fieldIndex("qta"))), nullptr);
  EXPECT_EQ(w.model->data(w.model->index(0, w.model->fieldIndex("qta"))).toString(), "10");
  EXPECT_TRUE(w.grid->finishEditing());
  EXPECT_EQ(stored(1), 10.0);
}

// A held field is typed into as any other, but what is typed is the grid's:
// shown, kept through every reading of the rows, handed back by row, never
// written; the other fields of the row are written as ever.
TEST_F(InPlaceGridRefusalTest, AHeldFieldIsTheGridsAndNeverTheTables) {
  ScriptedMessages messages;
  InPlaceTableModel model([this] { return data.get(); }, QStringLiteral("giorni"), messages);
  model.setOrder({QStringLiteral("giorno")});
  model.setCanAdd(true);
  model.holdField(QStringLiteral("qta"));
  ASSERT_TRUE(model.select());
  const int qta = model.fieldIndex(QStringLiteral("qta"));
  const int day = model.fieldIndex(QStringLiteral("data"));
  // What the table holds is not shown.
  EXPECT_EQ(model.index(1, qta).data().toString(), "");

  ASSERT_TRUE(model.setData(model.index(1, qta), QStringLiteral("7,5")));
  ASSERT_TRUE(model.writePendingRow());
  ASSERT_TRUE(model.setData(model.index(0, qta), QStringLiteral("2")));
  ASSERT_TRUE(model.setData(model.index(0, day), QStringLiteral("01/03/2012")));
  ASSERT_TRUE(model.writePendingRow());
  EXPECT_EQ(stored(1), 10);
  EXPECT_EQ(stored(2), 20);
  EXPECT_EQ(data->scalar(QStringLiteral("SELECT data FROM giorni WHERE giorno = 1")).toDate(), QDate(2012, 3, 1));
  // The blank line takes no held value alone: no row.
  EXPECT_FALSE(model.setData(model.index(model.storedRows(), qta), QStringLiteral("4")));
  EXPECT_EQ(data->scalar(QStringLiteral("SELECT COUNT(*) FROM giorni")).toInt(), 3);

  ASSERT_TRUE(model.select());
  EXPECT_EQ(model.index(1, qta).data().toString(), "7,5");
  const QList<InPlaceTableModel::Held> held = model.heldValues();
  ASSERT_EQ(held.size(), 2);
  EXPECT_EQ(held[0].rowid, data->scalar(QStringLiteral("SELECT rowid FROM giorni WHERE giorno = 2")).toLongLong());
  EXPECT_EQ(held[0].value.toDouble(), 7.5);
  EXPECT_EQ(held[1].value.toDouble(), 2);
  // Emptied, a row holds nothing again.
  ASSERT_TRUE(model.setData(model.index(0, qta), QString()));
  ASSERT_TRUE(model.writePendingRow());
  EXPECT_EQ(model.heldValues().size(), 1);

  model.dropHeldValues();
  EXPECT_FALSE(model.holdsValues());
  EXPECT_EQ(model.index(1, qta).data().toString(), "");
  EXPECT_TRUE(messages.shown().isEmpty());
}

}  // namespace
}  // namespace orva
