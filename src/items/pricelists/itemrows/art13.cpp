/*
 * Shows one item's row in one sale list, lets its prices and promotion be recomputed, and saves or
 * deletes the row. Loading copies the row into the boxes and into `unit_`, `vat_`, `flag_` and the
 * supplier members; a combo choice changes the member or the working state, and saving reads those
 * members beside the boxes. `list_` and `item_`, set at load, name the row that is written or
 * deleted, whatever the code boxes show. `calcola` works on the boxes alone and stores nothing.
 * After a save or a deletion the card empties itself and closes before another form is shown.
 */
#include "items/pricelists/itemrows/art13.h"

#include <QComboBox>
#include <algorithm>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/FailedWrites.h"
#include "app/company/FieldColour.h"
#include "platform/format/ItalianNumber.h"
#include "items/barcodes/ean01.h"
#include "items/card/ItemMessages.h"
#include "items/pricelists/SalePrice.h"
#include "platform/forms/InPlaceGrid.h"
#include "items/pricelists/itemrows/ItemRowMessages.h"
#include "items/pricelists/itemrows/ListRowCard.h"
#include "items/pricelists/itemrows/lis04.h"
#include "items/vatcodes/VatCodeRefusal.h"
#include "master/codes/CodeLists.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"

namespace orva {

// Named, not anonymous: the library is built in unity batches.
namespace art13_detail {

// The card accepts this table name in either case, but its query in `load` spells the table out
// itself, so changing the constant alone does not move the card to another table.
const QString kSaleRows = QStringLiteral("LISTI01");
const QString kItemList = QStringLiteral("art06");
const QString kStockCheck = QStringLiteral("art09");
const QString kBarcodes = QStringLiteral("ean01");
const QString kItemRows = QStringLiteral("lis04");

// A `limit` of 0 leaves the line edit's own maximum length in place. The bold font is a copy of
// the edit's font, changed and set back, so family and size stay as they were.
QLineEdit* box(Form& form, const char* name, int limit = 0, bool bold = false) {
  auto* edit = form.make<QLineEdit>(QString::fromLatin1(name));
  if (limit > 0) edit->setMaxLength(limit);
  if (bold) {
    QFont f = edit->font();
    f.setBold(true);
    edit->setFont(f);
  }
  return edit;
}

QComboBox* combo(Form& form, const char* name) {
  auto* c = form.make<QComboBox>(QString::fromLatin1(name));
  makeTypable(c);
  return c;
}

// A null or invalid value leaves the box untouched instead of clearing it, so a second call with
// no date would keep the earlier text.
void showDate(QLineEdit* box, const QVariant& v) {
  if (v.isValid() && !v.isNull()) box->setText(formatDate(v.toDate()));
}

// Shows in `list` the description of the row bound to `code`; a code the
// table does not have is shown as it is, so the user sees what is kept.
void showCode(QComboBox* list, const QString& code) {
  // `row` is negative when the code is not in the list. The index is set first because it changes
  // the edit text too; the other way round, an unknown code such as "XX" would be wiped by the
  // index of -1.
  const int row = rowOfTextCode(list, code);
  list->setCurrentIndex(row);
  list->setEditText(row >= 0 ? list->itemText(row) : code.trimmed());
}

}  // namespace art13_detail

art13::art13(Context& ctx) : Form(ctx, QStringLiteral("art13")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Listini"));
  // The widget pointers have no initial value in the class, so this must run before anything that
  // uses them: the layout, the tab order, the event filters and the connections.
  makeBoxes();
  arrangeBoxes();
  // The order Tab follows; the card opens in the markup.
  const QList<QWidget*> tabs = {ricw,     prezzow,  datvalw,  scoprow,  preprow,  datpriw,  datprfw,
                                desarw,   DBCombo1, imbarw,   DBCombo2, DBCombo3, DBCombo4, Command2,
                                Command5, Command1, Cmdann,   codarw,   Command6, Annocw,   DBCombo5,
                                cosfinw,  codlisw,  deslisw,  margw,    margpw};
  // `setTabOrder` links two widgets at a time, so the loop starts at 1 and ties each widget to the
  // one before it: ricw to prezzow, prezzow to datvalw, and so on. A widget added to the card
  // needs a place in the list as well.
  for (int i = 1; i < tabs.size(); ++i) setTabOrder(tabs.at(i - 1), tabs.at(i));
  // The row's save writes its description, unit, VAT code, markup, prices,
  // packaging and dates. The codes, the year, the cost and the margins it
  // recomputes from are the row's as read; the group, the supplier and the
  // sale unit are the item's, a choice there handed on to the forms that
  // follow only.
  writesItsBoxes();
  notWritten({codarw, codlisw, deslisw, Annocw, cosfinw, margw, margpw, DBCombo2, DBCombo3, DBCombo5},
             NotWritten::ShownOnly);
  // Until the first click the boxes are grey.
  for (QWidget* w : paintedBoxes()) paintFieldBase(w, lightGrey());
  // Only these two edits are marked yellow by a mouse press, in `eventFilter`; the combos are
  // marked when a row is chosen.
  desarw->installEventFilter(this);
  ricw->installEventFilter(this);
  connectKeys();
  resize(640, 460);
}

void art13::makeBoxes() {
  using namespace art13_detail;
  codarw = box(*this, "codarw");
  // 35 is the starting limit only; `load` raises it for a row that holds a longer description.
  desarw = box(*this, "desarw", 35);
  QFont serif(QStringLiteral("Times New Roman"));
  serif.setBold(true);
  desarw->setFont(serif);
  codlisw = box(*this, "codlisw", 2);
  deslisw = box(*this, "deslisw", 35);
  DBCombo1 = combo(*this, "DBCombo1");
  DBCombo5 = combo(*this, "DBCombo5");
  DBCombo2 = combo(*this, "DBCombo2");
  imbarw = box(*this, "imbarw");
  Annocw = box(*this, "Annocw", 4);
  DBCombo3 = combo(*this, "DBCombo3");
  DBCombo4 = combo(*this, "DBCombo4");
  Frame1 = make<QGroupBox>(QStringLiteral("Frame1"));
  Frame1->setTitle(QStringLiteral("Prezzo di Vendita"));
  cosfinw = box(*this, "cosfinw");
  ricw = box(*this, "ricw", 0, true);
  prezzow = box(*this, "prezzow");
  datvalw = box(*this, "datvalw", 10);
  margw = box(*this, "margw", 0, true);
  Frame2 = make<QGroupBox>(QStringLiteral("Frame2"));
  Frame2->setTitle(QStringLiteral("Promozione"));
  scoprow = box(*this, "scoprow", 0, true);
  preprow = box(*this, "preprow");
  margpw = box(*this, "margpw", 0, true);
  datpriw = box(*this, "datpriw", 10);
  datprfw = box(*this, "datprfw", 10);
  for (QLineEdit* date : {datvalw, datpriw, datprfw}) takeDates(date);
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogSaveButton, {});
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileDialogContentsView, QStringLiteral("Codici a barre"));
  Command5 = pictureButton(*this, "Command5", QStyle::SP_BrowserReload, QStringLiteral("Ricalcola Prezzi/Costi"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_TrashIcon, QStringLiteral("Elimina Articolo"),
                    QStringLiteral("Elimina"));
  Cmdann = pictureButton(*this, "Cmdann", QStyle::SP_DialogCloseButton, {});
}

// The item and its codes on top, the list price and the promotion below.
void art13::arrangeBoxes() {
  using namespace art13_detail;
  auto* layout = new QVBoxLayout(this);
  auto* item = new QGridLayout;
  // The caption takes `column` and the widget the columns after it, so a pair uses 1 + `span`
  // columns. The group combo at row 3, column 0, span 3 has its label in column 0 and fills
  // columns 1 to 3; a pair starting at column 2 sits beside one of span 1 without overlap.
  const auto labelled = [this, item](const QString& caption, QWidget* w, int row, int column, int span = 1) {
    item->addWidget(new QLabel(caption, this), row, column);
    item->addWidget(w, row, column + 1, 1, span);
  };
  labelled(QStringLiteral("Codice"), codarw, 0, 0);
  labelled(QStringLiteral("Descrizione Articolo"), desarw, 0, 2, 3);
  labelled(QStringLiteral("Listino"), codlisw, 1, 0);
  labelled(QStringLiteral(" Descrizione"), deslisw, 1, 2, 3);
  labelled(QStringLiteral("U.M.Acquisto"), DBCombo1, 2, 0);
  labelled(QStringLiteral("U.M.Vendita"), DBCombo5, 2, 2);
  labelled(QStringLiteral("Gruppo Merceologico"), DBCombo2, 3, 0, 3);
  labelled(QStringLiteral("Imballo"), imbarw, 4, 0);
  labelled(QStringLiteral("Anno"), Annocw, 4, 2);
  labelled(QStringLiteral("Fornitore"), DBCombo3, 5, 0, 3);
  labelled(QStringLiteral("Aliquota Iva"), DBCombo4, 6, 0, 3);
  item->setColumnStretch(3, 1);
  layout->addLayout(item);

  // Each pair gets a column of its own, caption in row 0 and box in row 1. The boxes were made as
  // children of the form and become children of the group here.
  const auto frame = [](QGroupBox* group, const QList<QPair<QString, QLineEdit*>>& boxes) {
    auto* g = new QGridLayout(group);
    for (int i = 0; i < boxes.size(); ++i) {
      g->addWidget(new QLabel(boxes.at(i).first, group), 0, i);
      boxes.at(i).second->setParent(group);
      g->addWidget(boxes.at(i).second, 1, i);
    }
  };
  frame(Frame1, {{QStringLiteral("Costo fin."), cosfinw}, {QStringLiteral("Ricar."), ricw},
                 {QStringLiteral("Prezzo Ven."), prezzow}, {QStringLiteral("Data Validità"), datvalw},
                 {QStringLiteral("Marg."), margw}});
  frame(Frame2, {{QStringLiteral("Sconto"), scoprow}, {QStringLiteral("Prezzo Prom."), preprow},
                 {QStringLiteral("Marg."), margpw}, {QStringLiteral("Valido dal"), datpriw},
                 {QStringLiteral(" Al"), datprfw}});
  layout->addWidget(Frame1);
  layout->addWidget(Frame2);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command2, Command5, Command1, Command6}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(Cmdann);
  layout->addLayout(buttons);
}

void art13::connectKeys() {
  using namespace art13_detail;
  // `activated` fires on the user's choice, not when code sets an index or a text. That is why
  // `load` can fill and set the combos without marking boxes yellow or overwriting `unit_` and
  // `vat_`.
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { unitChosen(row); });
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { groupChosen(row); });
  connect(DBCombo3, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { supplierChosen(row); });
  connect(DBCombo4, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { vatChosen(row); });
  connect(Command5, &QPushButton::clicked, this, [this] { calcola(); });
  connect(Command2, &QPushButton::clicked, this, [this] { salva(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command1, &QPushButton::clicked, this, [this] { barcode(); });
  connect(Cmdann, &QPushButton::clicked, this, [this] { close(); });
}

// A failed load ends in the message and `close`, and the return keeps the focus from being set on
// a card that is going away.
void art13::onLoad() {
  if (!load()) {
    messages().info(items::kMsgRowMissing);
    close();
    return;
  }
  ricw->setFocus();
}

bool art13::load() {
  using namespace art13_detail;
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  // The card knows the layout of the sale lists' rows only.
  const QString table = opening_.table.trimmed();
  // An empty table name passes, and so does "listi01" in any case; another name fails the load
  // before the archive is read.
  if (!data || (!table.isEmpty() && table.compare(kSaleRows, Qt::CaseInsensitive) != 0)) return false;
  list_ = opening_.list.trimmed();
  item_ = opening_.item.trimmed();
  // Should several rows carry the same item and list, the one with the lowest rowid is shown.
  auto row = db::Recordset::query(
      *data, QStringLiteral("SELECT * FROM listi01 WHERE codart = ? AND codlis = ? ORDER BY rowid LIMIT 1"),
      {item_, list_});
  if (row.eof()) return false;

  codarw->setText(item_);
  unit_ = row.text(QStringLiteral("umart"));
  vat_ = row.text(QStringLiteral("ivart"));
  flag_ = row.text(QStringLiteral("fl2art"));
  // The limit must be raised before the text is set, since a line edit cuts text to its maximum
  // length, and a save would then write the cut description back. A description of 42 characters
  // gives a limit of 42, one of 20 keeps 35.
  desarw->setMaxLength(std::max(35, int(row.text(QStringLiteral("desart")).size())));
  desarw->setText(row.text(QStringLiteral("desart")));
  imbarw->setText(plainNumber(row.field(QStringLiteral("imbart"))));
  showDate(datvalw, row.field(QStringLiteral("datval")));
  const QString supplier = row.text(QStringLiteral("desfor"));
  supplier_ = supplier;
  // The working state takes the row's supplier at once, so it matches the card even if no supplier
  // is chosen here.
  ws.dforsel = supplier;
  supplierCode_ = row.text(QStringLiteral("codafo"));
  cosfinw->setText(plainNumber(row.field(QStringLiteral("cofart"))));
  ricw->setText(plainNumber(row.field(QStringLiteral("ricart"))));
  prezzow->setText(plainNumber(row.field(QStringLiteral("przart"))));
  scoprow->setText(plainNumber(row.field(QStringLiteral("scopro"))));
  preprow->setText(plainNumber(row.field(QStringLiteral("przpro"))));
  // The margin is worked out from the stored price and cost. `calcola` is not called here, so
  // opening the card does not alter the prices read from the row.
  margw->setText(items::marginOnCost(prezzow->text(), cosfinw->text()));
  showDate(datpriw, row.field(QStringLiteral("datpri")));
  showDate(datprfw, row.field(QStringLiteral("datprf")));

  codlisw->setText(list_);
  deslisw->setText(
      data->scalar(QStringLiteral("SELECT dsclistino FROM listini WHERE codlis = ?"), {list_}).toString());
  const QString units = QStringLiteral("SELECT coduni AS code, dscunita AS shown FROM unitam ORDER BY dscunita");
  fillTextCodeList(DBCombo1, data, units);
  fillTextCodeList(DBCombo5, data, units);
  fillTextCodeList(DBCombo2, data,
                   QStringLiteral("SELECT codgru AS code, dscgruppo AS shown FROM gruppi ORDER BY dscgruppo"));
  fillTextCodeList(
      DBCombo3, data,
      QStringLiteral("SELECT codfornitore AS code, dscfornitore AS shown FROM fornitori ORDER BY dscfornitore"));
  fillTextCodeList(DBCombo4, data,
                   QStringLiteral("SELECT codali AS code, dscaliquo AS shown FROM aliquote ORDER BY dscaliquo"));
  // The texts are set after all the lists are filled. The supplier and the group are shown by the
  // description kept in the row, while the unit and the VAT code are looked up by code.
  DBCombo5->setEditText(QString());
  DBCombo3->setEditText(supplier);
  DBCombo2->setEditText(row.text(QStringLiteral("desgru")));
  showCode(DBCombo1, unit_.trimmed());
  showCode(DBCombo4, vat_.trimmed());
  return true;
}

QList<QWidget*> art13::paintedBoxes() const {
  return {imbarw, DBCombo1, DBCombo2, DBCombo3, DBCombo4, desarw,  cosfinw,
          datvalw, scoprow, ricw,     preprow,  prezzow,  datpriw, datprfw};
}

// Takes away the yellow mark as well as the opening grey, so callers run it first and paint their
// own box afterwards.
void art13::chiaro() {
  for (QWidget* w : paintedBoxes()) paintFieldBase(w, Qt::white);
}

// Clears texts only: `unit_`, `vat_`, the prices and the dates keep their values, so this is no
// reset for loading another row.
void art13::azzera() {
  desarw->clear();
  for (QComboBox* c : {DBCombo1, DBCombo2, DBCombo3, DBCombo4}) c->setEditText(QString());
  ctx_.ws().tipsel = "";
}

// Cost, markup and discount are inputs and are not written back; the other four boxes are replaced
// by the result. The opener's cost goes in separately from the one in `cosfinw`, so the two may
// differ.
void art13::calcola() {
  items::CardPriceBoxes boxes{cosfinw->text(), ricw->text(),     prezzow->text(), margw->text(),
                              scoprow->text(), preprow->text(), margpw->text()};
  boxes = items::recomputeCard(boxes, opening_.cost);
  prezzow->setText(boxes.price);
  margw->setText(boxes.margin);
  preprow->setText(boxes.promoPrice);
  margpw->setText(boxes.promoMargin);
}

bool art13::salva() {
  using namespace art13_detail;
  WorkingState& ws = ctx_.ws();
  // The values go in by position and nearly all are strings, so two of them swapped would still
  // compile. Unit and VAT code come from the members, which change only when a combo row is
  // chosen, not from the text the combos show.
  const items::CardRowEdit edit{desarw->text(),  unit_.trimmed(),  vat_.trimmed(),  flag_.trimmed(),
                                ricw->text(),    prezzow->text(),  imbarw->text(),  datvalw->text(),
                                scoprow->text(), preprow->text(),  datpriw->text(), datprfw->text()};
  // The check comes before the archive is touched, so a refused card stays open with what was
  // typed and nothing written.
  const items::CardRefusal refusal = items::checkCard(codarw->text(), cosfinw->text(), edit);
  if (refusal != items::CardRefusal::None) {
    switch (refusal) {
      case items::CardRefusal::Description: messages().critical(items::kMsgDescriptionRequired); break;
      case items::CardRefusal::Code: messages().critical(items::kMsgCodeRequired); break;
      case items::CardRefusal::VatCode: messages().critical(items::kMsgVatRequired); break;
      case items::CardRefusal::Cost: messages().critical(items::kMsgCostRequired); break;
      case items::CardRefusal::Price: messages().critical(items::kMsgPriceRequired); break;
      case items::CardRefusal::Unit: messages().critical(items::kMsgUnitRequired); break;
      // The `if` above has already excluded this value; the case only completes the switch.
      case items::CardRefusal::None: break;
    }
    chiaro();
    if (refusal == items::CardRefusal::Description) paintFieldBase(desarw, yellow());
    return false;
  }
  db::Database* data = ctx_.dataDb();
  {
    // Saved, the card is emptied and leaves with nothing unsaved.
    const WriteDoor door(*this);
    // The row is found by `list_` and `item_`, and the year comes from the working state, not from
    // the `Annocw` box. Without an open archive the outcome is the same failure as a write that
    // did not succeed.
    const items::CardSave saved =
        data ? items::saveListRow(*data, list_, item_, edit, ws.annolav) : items::CardSave::Failed;
    if (saved == items::CardSave::UnknownVat) {
      items::refuseUnknownVatCode(*this, DBCombo4);
      return false;
    }
    if (saved != items::CardSave::Saved) {
      // A value that is no number is a data error; a row the archive did not
      // take is said as every form says it.
      if (saved == items::CardSave::BadValue) messages().critical(items::kMsgDataNotValid);
      else door.failed(WriteAction::Save, data, kMsgDataNotSaved);
      return false;
    }
    azzera();
  }
  // After `close` only the registry and the working state are used, both fetched beforehand, and
  // none of the card's own boxes.
  FormRegistry& registry = forms();
  close();
  if (ws.modart == "L" && registry.has(kItemList)) {
    registry.show(kItemList);
  } else if (ws.modart == "G" && registry.has(kStockCheck)) {
    // `show` may give back no form, hence the test before the update.
    if (Form* stock = registry.show(kStockCheck)) stock->update();
  }
  return true;
}

// Any answer other than Yes leaves the row alone. A deletion that fails is reported and the card
// stays open with its contents.
void art13::elimina() {
  if (messages().show({items::kMsgConfirmDelete, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) !=
      MsgAnswer::Yes)
    return;
  db::Database* data = ctx_.dataDb();
  {
    const WriteDoor door(*this, {});
    const items::CardDeletion outcome =
        data ? items::deleteListRow(*data, list_, item_) : items::CardDeletion::Failed;
    if (outcome != items::CardDeletion::Deleted) {
      door.failed(WriteAction::Delete, data, items::kMsgItemMoved);
      return;
    }
    // What the card showed went with the row.
    showRecord([this] {
      azzera();
      desarw->clear();
    });
  }
  FormRegistry& registry = forms();
  close();
  // The items list comes to the front; the lists of rows open read
  // themselves again as the deletion is told.
  if (registry.has(art13_detail::kItemList)) registry.show(art13_detail::kItemList);
}

void art13::barcode() {
  // New barcodes carry the row's supplier, or the one chosen in the card,
  // with the supplier's code of the row.
  const items::BarcodeOpening item{codarw->text(), desarw->text(), supplier_, supplierCode_};
  // An item code that counts as null opens nothing, and neither does a registry without the
  // barcode form.
  if (!items::isNullItemCode(item.item.trimmed()) && forms().has(art13_detail::kBarcodes))
    forms().show<items::ean01>(art13_detail::kBarcodes, item);
}

// The four choice methods share a pattern: a row out of range is ignored, the old mark is cleared,
// then the combo is marked. Clearing after painting would lose the new mark.
void art13::unitChosen(int row) {
  if (row < 0 || row >= DBCombo1->count()) return;
  chiaro();
  paintFieldBase(DBCombo1, yellow());
  unit_ = DBCombo1->itemData(row).toString();
}

void art13::groupChosen(int row) {
  if (row < 0 || row >= DBCombo2->count()) return;
  chiaro();
  paintFieldBase(DBCombo2, yellow());
  // The group goes to the working state as its description, not its code, and is not among the
  // values `salva` writes.
  ctx_.ws().dgrusel = DBCombo2->itemText(row);
}

void art13::supplierChosen(int row) {
  if (row < 0 || row >= DBCombo3->count()) return;
  chiaro();
  paintFieldBase(DBCombo3, yellow());
  supplier_ = DBCombo3->itemText(row);
  ctx_.ws().dforsel = supplier_;
}

void art13::vatChosen(int row) {
  if (row < 0 || row >= DBCombo4->count()) return;
  chiaro();
  paintFieldBase(DBCombo4, yellow());
  // The code is taken from the row's data, not from its visible text, because this member is what
  // the save checks and writes.
  vat_ = DBCombo4->itemData(row).toString();
  calcola();
}

// Enter in the markup or the discount recomputes the card, and the base class's handling of the
// key is skipped; in the other fields the base class decides.
bool art13::enterPressed(QWidget* field) {
  if (field == ricw || field == scoprow) {
    calcola();
    return false;
  }
  return Form::enterPressed(field);
}

bool art13::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && (watched == desarw || watched == ricw)) {
    chiaro();
    // The cast holds because `watched` has just been matched with one of two line edits. The event
    // is still passed on below, so the click also places the cursor as usual.
    paintFieldBase(static_cast<QWidget*>(watched), yellow());
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
