/*
 * Drives the entry form for one supplier list header. The base class builds the boxes, checks them
 * and returns to the grid, while ord07 and ord07a fill the boxes in onLoad and supply the write.
 * Confirming runs checkListEntry, gathers a SupplierListHeader, calls write and, if that succeeds,
 * goes back to ord06; any refusal leaves the form open. For ord07, openOn has to come before
 * onLoad, which looks up the list through listCode. The code found then is kept in original_ and
 * remains the key of the write even if the code box is changed.
 */
#include "master/supplieragents/SupplierListEntry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormRegistry.h"
#include "platform/PlatformMessages.h"
#include "app/SharedMessages.h"

namespace orva {

SupplierListEntry::SupplierListEntry(Context& ctx, const QString& name, const QString& title)
    : Form(ctx, name), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Tabelle"));
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setText(title);
  QFont big = Label1->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 4);
  Label1->setFont(big);
  codlisw = make<QLineEdit>(QStringLiteral("codlisw"));
  codlisw->setMaxLength(2);
  codlisw->setMaximumWidth(60);
  codlisw->setToolTip(QStringLiteral("Es: 01,02, A1,B1 ecc."));
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  deslisw->setMaxLength(45);
  datvalw = make<QLineEdit>(QStringLiteral("datvalw"));
  takeDates(datvalw);
  datvalw->setMaxLength(45);
  datvalw->setMaximumWidth(120);
  datvalw->setToolTip(QStringLiteral("GG/MM/AA"));
  notew = make<QPlainTextEdit>(QStringLiteral("notew"));
  notew->setTabChangesFocus(true);
  notew->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Command4 = make<QPushButton>(QStringLiteral("Command4"));
  Command4->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  Command4->setToolTip(QStringLiteral("Conferma categoria"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Command6->setToolTip(QStringLiteral("Uscita programma"));

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Codice"), this), 0, 0);
  grid->addWidget(codlisw, 0, 1, Qt::AlignLeft);
  grid->addWidget(new QLabel(QStringLiteral("Descrizione"), this), 1, 0);
  grid->addWidget(deslisw, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Data Inizio Validità"), this), 2, 0);
  grid->addWidget(datvalw, 2, 1, Qt::AlignLeft);
  grid->addWidget(new QLabel(QStringLiteral("N o t e"), this), 3, 0, Qt::AlignTop);
  grid->addWidget(notew, 3, 1);
  grid->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command4);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  resize(560, 340);

  // Enter follows this order; after the notes, enterPressed takes the focus to Command4.
  setEntryOrder({codlisw, deslisw, datvalw, notew});
  // The header's save writes every box.
  writesItsBoxes();
  // Lets eventFilter see the button receive the focus.
  Command4->installEventFilter(this);

  connect(Command4, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command6, &QPushButton::clicked, this, [this] { uscita(); });
}

// `critical` only selects the kind of message. Without a box the colours and the focus stay as
// they are; with one, chiaro runs before the painting, so the yellow is applied last and is not
// undone.
void SupplierListEntry::refuse(const QString& message, QWidget* box, bool critical) {
  if (critical) messages().critical(message);
  else messages().info(message);
  if (!box) return;
  chiaro();
  paintFieldBase(box, yellow());
  box->setFocus();
}

bool SupplierListEntry::conferma() {
  const QString code = codlisw->text();
  // The check returns a single reason, so the user corrects one thing at a time. The date refusals
  // name no box and only show their message.
  switch (checkListEntry(code, deslisw->text(), datvalw->text())) {
    case SupplierListRefusal::NoDate:
      refuse(kMsgListNoDate, nullptr, false);
      return false;
    case SupplierListRefusal::BadDate:
      refuse(kMsgBadDate, nullptr, false);
      return false;
    case SupplierListRefusal::ShortCode:
      refuse(kMsgListShortCode, codlisw, true);
      return false;
    case SupplierListRefusal::NoDescription:
      refuse(kMsgListNoDescription, deslisw, true);
      return false;
    case SupplierListRefusal::None:
      break;
  }
  SupplierListHeader header;
  header.codlis = code;
  header.dsclistino = deslisw->text();
  // The check parsed the box's text, while typedDate reads the box itself; should it give nothing,
  // the header carries an invalid QDate.
  header.datval = typedDate(datvalw).value_or(QDate());
  header.note = notew->toPlainText();
  db::Database* db = ctx_.dataDb();
  {
    // The block ends the door's life before backToLists closes the form it was built on.
    const WriteDoor door(*this);
    // With no data database the write is not attempted and counts as refused.
    switch (db ? write(*db, header) : SupplierListWrite::Refused) {
      case SupplierListWrite::Duplicate:
        refuse(kMsgListDuplicate, codlisw, true);
        return false;
      case SupplierListWrite::NoSuchList:
        refuse(kMsgNoListChosen, nullptr, true);
        return false;
      case SupplierListWrite::Refused:
        door.failed(WriteAction::Save, db, kMsgListNotSaved);
        return false;
      case SupplierListWrite::Written:
        break;
    }
  }
  // Uses the code just written, so after a change from "A1" to "B1" the grid opens on "B1".
  backToLists(code);
  return true;
}

// Leaves without writing. If the form was opened by name alone, the grid gets an empty list code;
// the working list used by listCode is not consulted here.
void SupplierListEntry::uscita() { backToLists(opening_ ? opening_->list.trimmed() : QString()); }

void SupplierListEntry::backToLists(const QString& list) {
  // Taken before closing: a form may be gone once closed.
  FormRegistry& registry = forms();
  // close() returns false when the closing is not accepted; the form then stays and the grid is
  // not shown.
  if (!close()) return;
  registry.show<PriceListTarget>(QStringLiteral("ord06"), PriceListOpening{list, {}, {}});
}

// The notes are the last stop, so the base class's handling is skipped for them and the next Enter
// or Space acts on the button.
bool SupplierListEntry::enterPressed(QWidget* field) {
  if (field == notew) {
    Command4->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

bool SupplierListEntry::eventFilter(QObject* watched, QEvent* event) {
  // The event is not consumed: it goes on to the base class below.
  if (watched == Command4 && event->type() == QEvent::FocusIn) chiaro();
  // Several lines of notes: Shift+Enter or Ctrl+Enter starts a new line;
  // Enter alone moves on to Conferma.
  if (watched == notew && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
      // The line break is inserted here and the key is consumed, so the base class does not also
      // treat it as a plain Enter.
      notew->insertPlainText(QStringLiteral("\n"));
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

// Selecting the text lets typing replace it. The notes are no QLineEdit, so the cast fails and
// their cursor and selection stay as they were.
void SupplierListEntry::fieldEntered(QWidget* field) {
  if (auto* box = qobject_cast<QLineEdit*>(field)) box->selectAll();
}

ord07::ord07(Context& ctx)
    : SupplierListEntry(ctx, QStringLiteral("ord07"), QStringLiteral("Modifica Listino Fornitore")) {}

// An opening that is present wins even if its list is blank; the result is then empty and ord07
// looks nothing up.
QString SupplierListEntry::listCode() const {
  return (opening_ ? opening_->list : ctx_.ws().lisatt).trimmed();
}

void ord07::onLoad() {
  // Cleared before the look-up, so that with no database, no code or no matching header it stays
  // empty and write refuses.
  original_.clear();
  db::Database* db = ctx_.dataDb();
  const QString code = listCode();
  QDate valid;
  if (db && !code.isEmpty()) {
    if (const auto header = readSupplierList(*db, code)) {
      // Keeps the code as stored in the header, which may differ from the trimmed one searched
      // for.
      original_ = header->codlis;
      codlisw->setText(header->codlis);
      deslisw->setText(header->dsclistino);
      notew->setPlainText(header->note);
      valid = header->datval;
    }
  }
  // The list's own date, which a change of description or notes leaves as
  // it is; today's is proposed only to a list that has none.
  datvalw->setText(formatDate(valid.isValid() ? valid : ctx_.clock().today()));
  codlisw->setFocus();
}

SupplierListWrite ord07::write(db::Database& db, const SupplierListHeader& header) {
  // Without the header found at opening there is nothing to modify, and
  // another list's header must not be touched.
  if (original_.isEmpty()) return SupplierListWrite::NoSuchList;
  // original_ finds the row and header.codlis is the code it will have. Opened on "A1" with "B1"
  // typed, row A1 becomes B1.
  return modifySupplierList(db, original_, header);
}

ord07a::ord07a(Context& ctx)
    : SupplierListEntry(ctx, QStringLiteral("ord07a"), QStringLiteral("Creazione Listino Fornitore")) {}

void ord07a::onLoad() {
  WorkingState& ws = ctx_.ws();
  db::Database* db = ctx_.dataDb();
  if (db) {
    // When there is no header yet, or no database, the proposal starts from the current working
    // list instead.
    if (const auto last = lastSupplierListCode(*db)) ws.lisatt = *last;
  }
  // The proposal is put in the shared working state as well as in the box, so lisatt stays changed
  // even if the user leaves without confirming.
  ws.lisatt = proposeSupplierListCode(ws.lisatt.str());
  codlisw->setText(ws.lisatt.str());
  notew->clear();
  datvalw->setText(formatDate(ctx_.clock().today()));
  codlisw->setFocus();
}

SupplierListWrite ord07a::write(db::Database& db, const SupplierListHeader& header) {
  return createSupplierList(db, header);
}

}  // namespace orva
