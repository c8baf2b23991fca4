/*
 * Builds the search form for one party's documents and turns its boxes into the bounds of a search
 * that the deriving form runs. The kind table sets the titles, box names, look-ups and Tab order.
 * onLoad resets the form and its part of the working state, Enter and F3 help fill the party and
 * item boxes, and cerca reads the bounds and calls search. anagr takes the party and item codes
 * from the working state, not from the boxes, so they must be stored there before it is called.
 */
#include "documentforms/DocumentSearchForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "app/company/DocumentTypes.h"
#include "documentforms/ListFormParts.h"
#include "items/card/ItemRecord.h"
#include "master/lookup/CallerRegister.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"

namespace orva {

// `kind` is kept by reference, so the table passed in must outlive the form.
DocumentSearchForm::DocumentSearchForm(Context& ctx, const QString& name, const DocumentSearchKind& kind)
    : Form(ctx, name), ctx_(ctx), kind_(kind) {
  setWindowTitle(QString::fromUtf8(kind.title));
  // Qt's default Tab order follows the order in which widgets are made, so the type box is made
  // either before or after the numbers. One of the two calls must run before documentRangeFrame,
  // which takes DBCombo1.
  const auto makeType = [this] {
    DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
    DBCombo1->setMinimumContentsLength(30);
  };
  if (kind.typeFirst) makeType();
  numdaw = make<QLineEdit>(QStringLiteral("numdaw"));
  numaaw = make<QLineEdit>(QStringLiteral("numaaw"));
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  if (!kind.typeFirst) makeType();
  partyCode_ = make<QLineEdit>(QString::fromLatin1(kind.partyCodeBox));
  partyName_ = make<QLineEdit>(QString::fromLatin1(kind.partyNameBox));
  partyName_->setMaxLength(45);
  indirw = displayBox(*this, "indirw");
  capw = displayBox(*this, "capw");
  cittaw = displayBox(*this, "cittaw");
  prw = displayBox(*this, "prw");
  codar1w = make<QLineEdit>(QStringLiteral("codar1w"));
  codar2w = make<QLineEdit>(QStringLiteral("codar2w"));
  for (QLineEdit* code : {codar1w, codar2w}) code->setMaxLength(15);
  desar1w = displayBox(*this, "desar1w");
  desar2w = displayBox(*this, "desar2w");

  page_ = new QVBoxLayout(this);
  page_->addWidget(documentRangeFrame(this, numdaw, numaaw, data1w, data2w, DBCombo1));
  page_->addWidget(partyFrame(this, QString::fromUtf8(kind.partyCaption),
                                     {partyCode_, partyName_, indirw, capw, cittaw, prw}));
  items_ = itemRangeFrame(this, codar1w, desar1w, codar2w, desar2w);
  page_->addWidget(items_);

  // The rest colour of these forms is white.
  setHighlightColours(lightGreen(), Qt::white);
  setEntryOrder({numdaw, numaaw, data1w, data2w, partyCode_, codar1w, codar2w});
  takeDates(data1w);
  takeDates(data2w);
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { typeChosen(row); });
}

void DocumentSearchForm::onLoad() {
  WorkingState& ws = ctx_.ws();
  DBCombo1->clear();
  if (db::Database* data = ctx_.dataDb()) {
    QStringList families;
    for (const QString* family : kind_.families) families << *family;
    for (const app::DocumentTypeChoice& t : app::listDocumentTypes(*data, families))
      DBCombo1->addItem(t.description, t.code);
  }
  // addItem on an empty combo box makes its first entry current, so the choice is cleared to match
  // the empty docsel. Setting the index from code does not emit activated, so typeChosen does not
  // run.
  DBCombo1->setCurrentIndex(-1);
  ws.docsel = "";
  partyCode_->clear();
  data1w->setText(QStringLiteral("01/01/") + QString::number(ctx_.clock().today().year()));
  partyCodeOf(ws, kind_.party) = 0;
  ws.datini = 0;
  ws.datfin = 0;
  numdaw->setText(QStringLiteral("0"));
  numaaw->setText(QStringLiteral("0"));
  registerCaller(ws, kind_.caller);
  // The bar and the stop button may be null, as not every deriving form has to make them. Command1
  // is used below without such a test, so it must exist before onLoad runs.
  if (ProgressBar1) ProgressBar1->hide();
  if (stopw) stopw->hide();
  // One absent result form is enough to disable the search; an empty resultForms leaves it
  // enabled.
  bool lists = true;
  for (const char* form : kind_.resultForms) lists = lists && forms().has(QString::fromLatin1(form));
  Command1->setEnabled(lists);
  numdaw->setFocus();
}

void DocumentSearchForm::typeChosen(int row) {
  chiaro();
  QPalette picked = DBCombo1->palette();
  picked.setColor(QPalette::Base, lightGreen());
  picked.setColor(QPalette::Button, lightGreen());
  DBCombo1->setPalette(picked);
  WorkingState& ws = ctx_.ws();
  // The row's data is the type's code that onLoad stored beside the description, so docsel gets
  // the code and not the text shown.
  ws.docsel = DBCombo1->itemData(row).toString();
}

// The text returned is the item's description cut to 35 characters. It is also empty when there is
// no database or no item was asked for, so an empty answer does not by itself mean an unknown
// item.
QString DocumentSearchForm::anagr(bool withItem) {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return {};
  if (const std::optional<PartyAddress> party = readPartyAddress(*data, kind_.party, partyCodeOf(ws, kind_.party))) {
    partyName_->setText(party->name);
    partyNameOf(ws, kind_.party) = party->name;
    capw->setText(party->postCode);
    indirw->setText(party->address);
    cittaw->setText(party->town);
    prw->setText(party->province);
  }
  // No item code in hand: nothing to look up.
  if (!withItem || ws.artsel.trimmed().isEmpty()) return {};
  const std::optional<items::ItemRecord> item = items::readItem(*data, ws.artsel.trimmed());
  if (!item) {
    messages().critical(kMsgMovementItemMissing);
    return {};
  }
  return item->desart.value_or(QString()).left(35);
}

bool DocumentSearchForm::cerca() {
  WorkingState& ws = ctx_.ws();
  // The period and the party are cleared before the boxes are read, so a refused date leaves none
  // from an earlier search in the working state.
  ws.datini = 0;
  ws.datfin = 0;
  partyCodeOf(ws, kind_.party) = 0;
  Bounds bounds;
  // Each date box is paired with the bound it fills. A blank box leaves a null QDate, no limit on
  // that side; text that is no date ends the search with the focus on its box.
  for (const auto& [box, bound] : {std::pair{data1w, &bounds.from}, std::pair{data2w, &bounds.to}}) {
    if (box->text().trimmed().isEmpty()) continue;
    const std::optional<QDate> date = typedDate(box);
    if (!date) {
      messages().info(kMsgBadDate);
      box->setFocus();
      return false;
    }
    *bound = *date;
  }
  // The period stays in hand for the forms that follow.
  if (bounds.from.isValid()) ws.datini = dayNumber(bounds.from);
  if (bounds.to.isValid()) ws.datfin = dayNumber(bounds.to);
  bounds.firstItem = codar1w->text();
  bounds.numberFrom = leadingNumber(numdaw);
  bounds.numberTo = leadingNumber(numaaw);
  if (!partyCode_->text().trimmed().isEmpty()) bounds.party = leadingNumber(partyCode_);
  // With describesLastItem, Enter in codar2w leaves the last item's code in artsel; the first one
  // goes back here, so a range A10 to B20 ends with A10. search comes last so that the forms it
  // opens find these values in place.
  ws.artsel = bounds.firstItem;
  ws.nrdal = bounds.numberFrom;
  ws.nral = bounds.numberTo;
  partyCodeOf(ws, kind_.party) = bounds.party;
  return search(bounds);
}

bool DocumentSearchForm::enterPressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == partyCode_) {
    if (partyCode_->text().trimmed().isEmpty()) return false;
    // Stored first because anagr looks the party up by this value.
    partyCodeOf(ws, kind_.party) = leadingNumber(partyCode_);
    anagr(false);
    codar1w->setFocus();
    return false;
  }
  if (field == codar1w) {
    // A blank last item makes a range of one: A10 typed in the first box is copied to the last and
    // its description shown beside both. A last item already typed is kept.
    if (codar2w->text().trimmed().isEmpty()) {
      codar2w->setText(codar1w->text());
      ws.artsel = codar1w->text();
      const QString description = anagr(true);
      desar1w->setText(description);
      desar2w->setText(description);
    }
    codar2w->setFocus();
    return false;
  }
  if (field == codar2w) {
    if (kind_.describesLastItem) {
      // Emptied first because anagr shows its message for an unknown item before it returns, and
      // the old description would still be standing meanwhile.
      desar2w->clear();
      ws.artsel = codar2w->text();
      desar2w->setText(anagr(true));
    }
    Command1->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

bool DocumentSearchForm::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == partyCode_ || field == partyName_) {
    // The look-up opens on the box F3 was pressed in: the code with an empty name, or 0 with the
    // name typed.
    const bool byCode = field == partyCode_;
    openLookupFor(*this, ws, kind_.caller, QString::fromLatin1(kind_.partyLookUp),
                  PartyLookupOpening{byCode ? leadingNumber(partyCode_) : 0, byCode ? QString() : partyName_->text()});
    return true;
  }
  if (field == codar1w || field == codar2w) {
    // Each end of the range has its own look-up name. The cast holds because `field` has just been
    // matched to one of the two line edits.
    openLookupFor(*this, ws, kind_.caller, field == codar1w ? QStringLiteral("Art14") : QStringLiteral("Art14b"),
                  ItemLookupOpening{static_cast<QLineEdit*>(field)->text(), QString(), QString()});
    return true;
  }
  return false;
}

}  // namespace orva
