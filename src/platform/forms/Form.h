#pragma once

#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/forms/WrittenValues.h"
#include "platform/forms/WriteDoor.h"

class QAbstractItemView;
class QCloseEvent;
class QFormLayout;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace orva {

class FormRegistry;
class MessageService;
namespace db {
class Database;
}

// What a form was doing when its write did not reach the archive.
enum class WriteAction { Save, Delete };

// The services a form needs from the application: the message boxes and the
// form registry. The application's Context provides them.
class FormHost {
 public:
  virtual ~FormHost() = default;
  virtual MessageService& messages() = 0;
  virtual FormRegistry& forms() = 0;
  // Tells the user that `form`'s save or deletion did not reach `db` and
  // keeps the database's reason where the host keeps such things. The
  // Context says why (an archive in use, read-only, damaged...) and logs
  // it; a store's plain refusal, or one with no write failure behind it,
  // says the form's own `refusal`. This default says `refusal`.
  virtual void reportFailedWrite(const QString& form, WriteAction action, db::Database* db,
                                 const QString& refusal);
  // The year a day and month typed alone into a date box belong to. This
  // default is the clock's year; the Context answers the working year.
  virtual int workingYear() const;
};

// Base of every form: a top-level window named as the old form, with
//  - the field highlight: the focused entry field takes the highlight colour,
//    chiaro() gives every entry field back the rest colour;
//  - Enter moves to the next field of the declared order, after
//    enterPressed() had its say (return false to stay); a handler that
//    moved the focus itself is never followed by a second move;
//  - Enter on a focused push button presses it, once, in every form: the
//    frame's own rule, which no enterPressed() sees, unless the form
//    gives that button another answer (buttonEnterPressed);
//  - F3, F4, F12 and Escape call their virtual handlers;
//  - closing tells the registry, which then builds it anew next time.
// Keys reach the handlers from the entry fields (through an event filter,
// before the field itself sees them: Enter never reaches an entry field, an
// F-key the handler declines does) and from any other child that leaves the
// key unhandled (a grid's Escape, a button's F3): then `field` is the
// form's focus widget, possibly null.
class Form : public QWidget {
  friend class FormRegistry;
  friend class WriteDoor;

 public:
  Form(FormHost& host, const QString& name, QWidget* parent = nullptr);
  ~Form() override;

  const QString& formName() const { return name_; }
  FormHost& host() const { return host_; }
  MessageService& messages() const;
  FormRegistry& forms() const;
  // The one way a form reports a save or a deletion that did not happen:
  // `refusal` is the form's own sentence, `db` the archive it wrote to (null
  // when it had none); see FormHost::reportFailedWrite.
  void reportFailedWrite(WriteAction action, db::Database* db, const QString& refusal) const;
  // Closes this form and shows `form` in its place (the registry's instance,
  // built when needed); what the registry's show gives back, null when the
  // clerk keeps this form with what he typed.
  Form* leaveFor(const QString& form);

  // The entry fields in Enter order; they take the highlight on focus.
  void setEntryOrder(const QList<QWidget*>& fields);
  const QList<QWidget*>& entryOrder() const { return entries_; }
  void setHighlightColours(QColor highlight, QColor rest);
  static QColor yellow() { return QColor(255, 255, 0); }
  static QColor lightGreen() { return QColor(128, 255, 128); }
  static QColor lightGrey() { return QColor(224, 224, 224); }
  QColor highlightColour() const { return highlight_; }
  QColor restColour() const { return rest_; }
  // The background colour a field shows now (its palette's Base).
  static QColor fieldColour(const QWidget* field);

  // Gives every entry field the rest colour.
  virtual void chiaro();
  // Puts the window in the middle of its screen, at the size it has now.
  void centreOnScreen();
  // Moves the focus to the field after `from` in the entry order, skipping
  // fields that are disabled, hidden or take no focus; after the last field
  // it goes round to the first.
  void focusNext(QWidget* from);

  // Simulated keys for tests and for code: the same path as a real key press
  // (sent to `field`, or to the form when null).
  void pressKey(QWidget* field, int key);

  // Makes `box` a date box. Its text is typed freely, with the slashes or
  // without ("20/12/2026", "20122026", "201226"), or as a day and month alone
  // ("2012", "20/12") that take `year` (the host's working year when not
  // given); nothing is checked while keys are typed. Enter completes the
  // text and shows it as dd/mm/yyyy before the form's own Enter handling,
  // or refuses a text that is no date with the date message, the focus and
  // the highlight staying on the box; leaving the box completes a text that
  // is a date. An empty box stays empty: whether it may is the form's rule.
  void takeDates(QLineEdit* box, std::function<int()> year = {});
  bool isDateBox(const QWidget* box) const { return dateYears_.contains(box); }
  // The date a date box holds, read as Enter completes it: none when the
  // box is empty or holds no date.
  std::optional<QDate> typedDate(const QLineEdit* box) const;

  // What the form has not yet written: a box of its save (see
  // writesItsBoxes) showing other than what was last written or read, or a
  // grid cell typed and not yet written (see watchGrid). Closing the form,
  // however it comes (its X, its exit, the registry opening it on another
  // document, the program ending), asks "Sei sicuro di voler uscire ..."
  // while it holds such an edit: Yes leaves, dropping it; No keeps the
  // window and the edit as they are.
  virtual bool holdsUnsavedEdit() const;
  // The boxes of the form's save, as they count now; those of them that
  // show other than what was written; those the form marked as none, each
  // with why.
  QList<QWidget*> writtenBoxes() const { return written_.boxes(); }
  QList<QWidget*> editedBoxes() const { return written_.differing(); }
  QList<QPair<QWidget*, NotWritten>> boxesNotWritten() const { return written_.marked(); }
  // True once the form said what its writes write: its boxes, grids, or
  // that they write nothing typed in it (writesNoBoxes).
  bool declaresWrittenBoxes() const { return declared_; }
  // True when every box of the form counts but those it marks.
  bool countsEveryBox() const { return written_.countsEvery(); }
  // True when the box of the save `box` shows other than what was written;
  // when one other than `besides` does (a list box that is also where the
  // clerk looks for the next record).
  bool differsFromWritten(const QWidget* box) const { return written_.differs(box); }
  bool editedBesides(const QWidget* besides) const;
  // What the box `box` showed when it was last written or read.
  QString writtenValue(const QWidget* box) const { return written_.written(box); }
  // The closing's question: true when the clerk lets go of what the form
  // holds unwritten.
  bool letGoOfUnsavedEdit();
  // Before the form shows another record in its boxes: true when it holds
  // no unsaved edit, or the clerk lets it go, asked as the closing asks.
  bool mayDropUnsavedEdit();
  // What the form shows is of a record no longer stored (another program
  // deleted it, and the clerk was told): nothing it holds can be written
  // any more, and its closing asks nothing.
  void letGoOfWhatItHolds() { letGo_ = true; }
  // How the question on leaving the program names this window: by what it
  // holds (an entry its document), else by its caption.
  virtual QString heldName() const;

  // Builds a child widget with its established name.
  template <class W>
  W* make(const QString& objectName, QWidget* parent = nullptr) {
    W* w = new W(parent ? parent : this);
    w->setObjectName(objectName);
    return w;
  }
  // The simple layout most cards need: labelled fields in rows, then a row
  // of buttons. Built on first use inside the form's layout (a vertical one
  // when the form has none); forms laid out otherwise use make() instead.
  QLineEdit* addText(const QString& objectName, const QString& label = {});
  QPushButton* addButton(const QString& objectName, const QString& text);
  QFormLayout* fieldsLayout();
  QHBoxLayout* buttonsLayout();

 protected:
  // Runs once when the registry has built the form, before it is shown (a
  // form built directly with new does not get it).
  // The form may close itself here: the registry then does not show it.
  virtual void onLoad() {}

  // For a form built by a base class that lays out its own boxes and
  // buttons before the form adds its choices: when it is first shown, Tab
  // follows the screen, so the exit button built early does not stand
  // between the last box and the choices under it.
  void tabInScreenOrder() { tabInScreenOrder_ = true; }

  // The form's writes write its boxes: every box the clerk can type into
  // (text boxes and areas not read-only, lists, ticks) is a box of its
  // save, but those it marks with notWritten. What they show when the form
  // has loaded, and whenever a write through its door stored its record, is
  // what is written; a box that shows anything else holds an unsaved edit,
  // whoever changed it: the clerk's typing, a look-up's hand-back, a pick, a
  // list choice. Typing then erasing is no edit.
  void writesItsBoxes();
  // `boxes` are no boxes of the save, for `why`: a search box, a filter, a
  // run's parameter, a box that only shows what was read. Leaving never
  // asks about them.
  void notWritten(const QList<QWidget*>& boxes, NotWritten why);
  // A form whose actions write nothing the clerk keeps in its boxes (a run
  // over the range its boxes choose, a selection): leaving never asks.
  void writesNoBoxes() { declared_ = true; }
  // The form shows values as the archive holds them again (a notice of
  // another window's write, a recomputation): `fill` sets the boxes; a box
  // that held an edit keeps the clerk's value and stays unsaved, every
  // other one shows what `fill` set, taken as written.
  void showStored(const std::function<void()>& fill);
  // The form shows a record in its boxes in place of what they held (a
  // record chosen once the clerk let go of any edit, a new blank card, a
  // line given up, a line's defaults): `fill` sets the boxes, and what the
  // boxes of the save (or only `boxes`) show then is written.
  void showRecord(const std::function<void()>& fill, const QList<QWidget*>& boxes = {});
  // A grid whose cells the clerk types into, which the form writes itself
  // (Enter in a cell recomputing its line): a cell whose editor holds a
  // text other than the cell's counts as unwritten, and so does whatever
  // `unwritten` answers true for (texts left in cells not yet written). An
  // in-place grid writes its open cell as its rows are left, and as the
  // window closes: only `unwritten` counts for it.
  void watchGrid(QAbstractItemView* grid, std::function<bool()> unwritten = {});

  // Handlers; `field` is the field the key was pressed in. Return true when
  // handled.
  // enterPressed: true moves on (the default), but only while the focus is
  // where the handler found it: a handler that set the focus (to another
  // box, after a refusal, to a grid) keeps it there. A handler that wants
  // the focus to stay in `field` answers false. A push button never comes
  // here: see buttonEnterPressed.
  virtual bool enterPressed(QWidget*) { return true; }
  // Enter on a focused push button, which keeps the focus: a form whose
  // button answers Enter otherwise than its click (a save that stays on
  // the card) does so here and answers true; false, the default, lets the
  // frame click the button.
  virtual bool buttonEnterPressed(QPushButton*) { return false; }
  virtual bool f3Pressed(QWidget*) { return false; }
  virtual bool f4Pressed(QWidget*) { return false; }
  virtual bool f12Pressed(QWidget*) { return false; }
  virtual bool escapePressed(QWidget*) { return false; }
  // A field got the focus (after the highlight was applied).
  virtual void fieldEntered(QWidget*) {}

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Forms override queryClose(), not closeEvent(): the base tells the
  // registry that the form has gone.
  void closeEvent(QCloseEvent* event) override;
  // Called from closeEvent; return false to keep the form open.
  virtual bool queryClose() { return true; }

 private:
  // What the boxes of the save (or only `boxes`) show now is written: the
  // registry's load and a door that stored its record say so.
  void valuesWritten();
  void valuesWritten(const QList<QWidget*>& boxes);
  void paint(QWidget* w, const QColor& c);
  void paintEntries();
  // F3, F4, F12, Escape: true when the form's handler took the key.
  bool functionKey(QWidget* field, int key);
  // Enter on `button`: the form's own answer, else its click.
  void pressButton(QPushButton* button);
  bool canTakeFocus(const QWidget* w) const;
  void ensureLayouts();
  // Every one-line text box keeps what a one-line field can hold: pasted
  // line ends and control characters go, a cut never splits a character.
  void guardLineEdits();
  // Completes a date box's text; false when it holds text that is no date.
  bool completeDate(QLineEdit* box);
  int yearOf(const QWidget* box) const;
  // Every in-place grid of the form writes the row being edited (its open
  // cell first); false when one refused it.
  bool writeGridRows();

  FormHost& host_;
  QString name_;
  QList<QWidget*> entries_;
  QHash<const QWidget*, std::function<int()>> dateYears_;
  QColor highlight_ = yellow();
  QColor rest_ = Qt::white;
  QFormLayout* fields_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
  bool lineEditsGuarded_ = false;
  bool tabInScreenOrder_ = false;
  bool tabOrdered_ = false;
  WrittenValues written_{*this};
  // The boxes whose turning typeable the form watches: a box the program
  // filled while read-only starts from what it shows when it takes typing.
  QList<QPointer<QWidget>> watchedTypeable_;
  void watchTypeable();
  bool declared_ = false;
  // The form's values were taken as written once loaded.
  bool valuesTaken_ = false;
  // The clerk let go of what the form holds, asked once for every window
  // the program closes (FormRegistry::closeAll): its closing asks no more.
  bool letGo_ = false;
  struct WatchedGrid {
    QPointer<QAbstractItemView> grid;
    std::function<bool()> unwritten;
  };
  QList<WatchedGrid> grids_;
};

}  // namespace orva
