/*
 * Lists the rows of `ean128` and acts on the one chosen. Each search replaces query_ and runs
 * through reload, which fills model_ and sets the column widths; searches therefore replace one
 * another and do not combine. takeRow copies the current row into chosen_ and the working state,
 * and the cards and the deletion then go by chosen_. A change to `ean128` told by another window
 * runs the current query again through recordChanged.
 */
#include "items/logistic/e128a.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "items/logistic/LogisticItem.h"
#include "items/logistic/e128b.h"
#include "platform/forms/QueryGrid.h"
#include "platform/db/Database.h"
#include "items/card/ItemMessages.h"
#include "items/card/art20.h"

namespace orva::items {

namespace e128a_detail {

const QString kCard = QStringLiteral("e128b");
const QString kItemCard = QStringLiteral("art20");

}  // namespace e128a_detail

// Builds the widgets, their layout and the connections, but reads no data: the first query runs in
// onLoad.
e128a::e128a(Context& ctx) : Form(ctx, QStringLiteral("e128a")), ctx_(ctx) {
  // A search over the items, each deleted or opened in its card: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(QStringLiteral("Gestione Articoli"));
  codw = make<QLineEdit>(QStringLiteral("codw"));
  codw->setMaxLength(15);
  Eanw = make<QLineEdit>(QStringLiteral("Eanw"));
  Eanw->setMaxLength(13);
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  ricw->setMaxLength(70);
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  model_ = new GridModel(this);
  setUpGrid(*flex1);
  flex1->setModel(model_);
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
  Command2->setToolTip(QStringLiteral("Nuovo Articolo"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setText(QStringLiteral("Elimina"));
  Command6->setToolTip(QStringLiteral("Elimina Articolo"));
  Command4 = make<QPushButton>(QStringLiteral("Command4"));
  Command4->setText(QStringLiteral("Visualizza/Modifica"));
  Command4->setToolTip(QStringLiteral("Visualizza/mdifica Articolo"));
  Cmdesc = make<QPushButton>(QStringLiteral("Cmdesc"));
  Cmdesc->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Cmdesc->setToolTip(QStringLiteral("Uscita programma"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Articoli selezionati"), this));
  auto* searches = new QHBoxLayout;
  for (const auto& [caption, box] : {std::pair{QStringLiteral("Per Codice"), codw},
                                     std::pair{QStringLiteral("Per Ean"), Eanw},
                                     std::pair{QStringLiteral("Ricerca alfabetica"), ricw}}) {
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(caption, this));
    column->addWidget(box);
    searches->addLayout(column);
  }
  layout->addLayout(searches);
  layout->addWidget(flex1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2);
  buttons->addWidget(Command6);
  buttons->addWidget(Command4);
  buttons->addStretch(1);
  buttons->addWidget(Cmdesc);
  layout->addLayout(buttons);
  resize(980, 520);
  setEntryOrder({codw, Eanw, ricw});
  setHighlightColours(yellow(), palette().color(QPalette::Window));
  for (QLineEdit* box : {codw, ricw}) box->installEventFilter(this);
  connectKeys();
}

// The code and description boxes search at each change of their text. Eanw is not connected here,
// since a barcode is looked up whole, on Enter.
void e128a::connectKeys() {
  connect(codw, &QLineEdit::textChanged, this, [this](const QString& text) {
    paintFieldBase(codw, yellow());
    search(logisticItemsFromCode(text));
  });
  connect(ricw, &QLineEdit::textChanged, this, [this](const QString& text) {
    paintFieldBase(ricw, yellow());
    search(logisticItemsFromDescription(text));
  });
  // A click takes the row in hand without its VAT code and opens nothing.
  connect(flex1, &QTableView::clicked, this, [this] {
    chiaro();
    takeRow(false);
  });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command4, &QPushButton::clicked, this, [this] { visualizza(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] {
    close();
    ctx_.ws().tipsel = "";
  });
}

void e128a::onLoad() {
  // Must come before reload, which runs whatever query_ holds.
  query_ = allLogisticItems();
  reload();
}

void e128a::reload() {
  reloadGrid(*model_, ctx_.dataDb(), query_.sql(), query_.params);
  vedo();
}

void e128a::recordChanged(const RecordChange& change) {
  // The reload keeps the search in force, as query_ is left alone.
  if (change.table == u"ean128") readAgainOnRow(*flex1, [this] { reload(); });
}

void e128a::search(const LogisticListQuery& query) {
  query_ = query;
  reload();
}

void e128a::vedo() { setGridWidths(*flex1, 300, {1800, 3400, 400, 600, 400, 1200, 1200, 1500}); }

void e128a::chiaro() {
  Form::chiaro();
  paintFieldBase(flex1, restColour());
}

// When it returns false, chosen_ and the working state still hold the row taken before, so a
// caller that needs the current row must look at the result.
bool e128a::takeRow(bool full) {
  const int row = flex1->currentIndex().row();
  if (row < 0 || row >= model_->rowCount()) return false;
  WorkingState& ws = ctx_.ws();
  const auto value = [&](const char* column) { return gridValue(*model_, row, QString::fromLatin1(column)); };
  chosen_ = FixedText<15>(value("Codice").toString()).trimmed();
  // The item stays in hand for the forms that follow.
  ws.artsel.assignVariant(value("Codice"));
  ws.dartlis.assignVariant(value("Descrizione"));
  // The VAT code is taken on Enter in the grid, just before the item card opens.
  if (full) ws.ivasel.assignVariant(value("Iva"));
  return true;
}

// Works on chosen_, so a row must have been taken first. Nothing opens when the item card is not
// registered.
void e128a::openItemCard() {
  if (chosen_.isEmpty()) {
    messages().critical(items::kMsgSelectItemFirst);
    return;
  }
  if (forms().has(e128a_detail::kItemCard))
    forms().show<art20>(e128a_detail::kItemCard, ItemCardOpening{chosen_});
}

bool e128a::enterPressed(QWidget* field) {
  if (field == ricw) {
    // Enter replaces the search made while typing, which goes by the description's start, with one
    // for the text as a pattern.
    search(logisticItemsContaining(ricw->text()));
    return false;
  }
  if (field == Eanw) {
    cercaEan();
    return false;
  }
  if (field == flex1) {
    // Only Enter opens the item card: other keys move in the grid.
    takeRow(true);
    openItemCard();
    return false;
  }
  return Form::enterPressed(field);
}

// Down leads from a search box into the grid, and a mouse press moves the highlight to the box
// pressed.
bool e128a::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box && (box == codw || box == Eanw || box == ricw)) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
      chiaro();
      paintFieldBase(flex1, yellow());
      flex1->setFocus();
      // Without a current row, Enter in the grid would have nothing to take; a row already current
      // is kept.
      if (!flex1->currentIndex().isValid()) selectFirstRow(*flex1);
      // The key is used up here, while a mouse press goes on to the form and the box, which still
      // needs it to place the cursor.
      return true;
    }
    if (event->type() == QEvent::MouseButtonPress && box != Eanw) {
      chiaro();
      paintFieldBase(box, yellow());
    }
  }
  return Form::eventFilter(watched, event);
}

void e128a::nuovo() {
  close();
  // Always a new item, even when the card is open on another one.
  forms().open<e128b>(e128a_detail::kCard, LogisticCardOpening{});
}

// A search may have emptied the grid while chosen_ still names an earlier row, so chosen_ counts
// here only if takeRow succeeds now.
void e128a::visualizza() {
  // The current row's item; none without one.
  const QString item = takeRow(false) ? chosen_ : QString();
  if (item.isEmpty()) {
    messages().critical(items::kMsgSelectItemFirst);
    return;
  }
  forms().show<e128b>(e128a_detail::kCard, LogisticCardOpening{item});
}

// The question comes first and the check for a chosen item after it. With chosen_ blank the loop
// does not run, and the user is told to select an item.
void e128a::elimina() {
  if (messages().show({kMsgConfirmDelete, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) != MsgAnswer::Yes)
    return;
  // The item of the row clicked last, whatever item another window took in
  // hand since; and only an item the list shows under its current search.
  const QString code = chosen_;
  bool listed = false;
  // The model may hold only the first part of the rows. With 100 loaded, reaching row 100 fetches
  // more until that row exists or nothing is left, so an item further down is still found.
  for (int row = 0; !code.isEmpty() && !listed; ++row) {
    while (row >= model_->rowCount() && model_->canFetchMore()) model_->fetchMore();
    if (row >= model_->rowCount()) break;
    listed = gridValue(*model_, row, QStringLiteral("Codice")).toString().trimmed().compare(code, Qt::CaseInsensitive) == 0;
  }
  if (!listed) {
    messages().critical(items::kMsgSelectItemFirst);
    return;
  }
  db::Database* db = ctx_.dataDb();
  // The list shows the deletion itself.
  const WriteDoor door(*this, {});
  const LogisticDeletion outcome = db ? deleteLogisticItem(*db, code) : LogisticDeletion::Failed;
  // Other outcomes go on to the reload, NotFound included: an item already gone simply drops out
  // of the list.
  if (outcome == LogisticDeletion::Moved || outcome == LogisticDeletion::Failed) {
    door.failed(WriteAction::Delete, db, items::kMsgItemMoved);
    return;
  }
  reload();
}

// An empty box leaves the list as it is. A barcode without an item also keeps the list and the
// item in hand, though `eansel` already holds what was typed.
void e128a::cercaEan() {
  const QString typed = Eanw->text();
  if (typed.isEmpty()) return;
  WorkingState& ws = ctx_.ws();
  ws.eansel = typed;
  db::Database* db = ctx_.dataDb();
  const std::optional<QString> item = db ? itemOfBarcodeSearch(*db, typed) : std::nullopt;
  if (!item) {
    messages().critical(items::kMsgBarcodeMissing);
    Eanw->setFocus();
    return;
  }
  ws.artsel = *item;
  // The list is narrowed to the item found, but chosen_ is not set: its row has still to be taken.
  search(logisticItemOfCode(FixedText<15>(*item).str()));
}

}  // namespace orva::items
