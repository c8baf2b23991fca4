/*
 * Shows the carriers in a grid, searches them as the user types, and opens or deletes the one
 * picked. Every listing goes through run, which remembers the search in search_ so that a deletion
 * or a change made elsewhere can repeat it. Picking a row goes through takeRow, which keeps the
 * code in chosen_ and puts code and name in the working state shared with other forms. The card is
 * handed its carrier explicitly by openCard.
 */
#include "master/carriers/tra03.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include "app/CallerRegisters.h"
#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "documents/MasterChanges.h"
#include "master/carriers/CarrierStore.h"
#include "master/carriers/tra01.h"
#include "master/lookup/CallerRegister.h"
#include "platform/forms/QueryGrid.h"
#include "master/suppliers/TypedCode.h"
#include "platform/forms/ConfirmedDeletion.h"
#include "platform/forms/FormButtons.h"

namespace orva {

tra03::tra03(Context& ctx) : Form(ctx, QStringLiteral("tra03")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Trasportatori"));
  deslisw = listTitleBox(*this);
  const QList<SearchBox> searches = makeRecordSearchBoxes(*this, *this);
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  rows_ = new QStandardItemModel(this);
  rows_->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*flex1);
  flex1->setModel(rows_);
  Command2 = commandButton(*this, "Command2", QStringLiteral("Nuovo"));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Elimina"), QStringLiteral("Elimina Articolo"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Visualizza/Modifica"), QStringLiteral("Codici a Barre"));
  Cmdesc = pictureButton(*this, "Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  stackList(*this, titleRow(new QLabel(QStringLiteral("Elenco Trasportatori"), this), deslisw),
            searchBoxRow(this, searches), flex1, buttonRow({Command2, Command6, Command4}, Cmdesc));
  resize(980, 520);

  setEntryOrder({ricw, pivaw, indw, codw});
  searchAsTyped(this, recordSearchOrder(*this), [this](QLineEdit* box) { search(box); });
  onRowClicks(flex1, this, [this](int row) { rowClicked(row); }, [this](int row) { rowDoubleClicked(row); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command4, &QPushButton::clicked, this, [this] { visualizza(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { close(); });
}

// Starts from the full list on each load, whatever was searched before. The two buttons that lead
// to the card work only where the form tra01 is available; deletion needs no card and stays as it
// is.
void tra03::onLoad() {
  deslisw->setText(stateTitle(QString()));
  run({master::CarrierColumns::List, master::CarrierSearchBy::All, {}});
  clearCallerRegister(ctx_.ws().chiama);
  const bool card = forms().has(QStringLiteral("tra01"));
  Command2->setEnabled(card);
  Command4->setEnabled(card);
  ricw->setFocus();
}

// The search is stored before the rows are read, so search_ describes what the grid shows. Callers
// may pass search_ itself, which simply lists the same selection again.
void tra03::run(const master::CarrierSearch& search) {
  search_ = search;
  master::loadCarrierRows(*rows_, ctx_.dataDb(), search_);
  vedo();
}

// A carrier written anywhere (its card, a deletion, a run) is listed as it
// now is, the list staying on the row it stood on.
void tra03::recordChanged(const RecordChange& change) {
  // Changes to other kinds of record are ignored, which spares a database read for each of them.
  if (!documents::masters::kCarriers.changedBy(change)) return;
  readAgainOnRow(*flex1, [this] { run(search_); });
}

void tra03::vedo() { setGridWidths(*flex1, 300, {600, 3300, 3200, 700, 1200, 1200}); }

void tra03::search(QLineEdit* box) {
  using By = master::CarrierSearchBy;
  paintFieldBase(box, yellow());
  // Any box that is not the name, VAT number or address box counts as the code box, so a further
  // search box would need its own case here.
  const By by = box == ricw ? By::Name : box == pivaw ? By::VatNumber : box == indw ? By::Address : By::Code;
  // The code is searched as the value typedCode makes of the text, the other three as the text
  // itself.
  const QVariant from = by == By::Code ? QVariant(master::typedCode(box->text())) : QVariant(box->text());
  run({master::CarrierColumns::List, by, from});
}

void tra03::takeRow(int row) {
  const auto key = master::carrierRowKey(*rows_, row);
  // A row without a carrier changes nothing: chosen_ and the working state keep the carrier taken
  // last.
  if (!key) return;
  chosen_ = key->code;
  // The carrier stays in hand for the forms that follow.
  WorkingState& ws = ctx_.ws();
  ws.trasel = key->code;
  ws.dtrasel = key->name;
}

void tra03::rowClicked(int row) { takeRow(row); }

void tra03::rowDoubleClicked(int row) {
  // Checked here as well as in takeRow, because takeRow would return with chosen_ unchanged and
  // openCard would then show the carrier taken before.
  if (!master::carrierRowKey(*rows_, row)) return;
  takeRow(row);
  openCard(chosen_);
}

void tra03::visualizza() {
  takeRow(flex1->currentIndex().row());
  // Zero means that no row has been taken since the form was made. If 12 was taken earlier and
  // there is no current row now, the card opens on 12.
  if (chosen_ == 0) {
    messages().critical(kMsgChooseCarrierFirst);
    return;
  }
  openCard(chosen_);
}

void tra03::openCard(int32_t carrier) { forms().show<tra01>(QStringLiteral("tra01"), CarrierCardOpening{carrier}); }

void tra03::nuovo() {
  db::Database* data = ctx_.dataDb();
  // Without a database the new carrier gets code 1. The code goes to the card directly and chosen_
  // is not touched.
  const int32_t code = data ? master::nextCarrierCode(*data) : 1;
  ctx_.ws().trasel = code;
  openCard(code);
}

void tra03::elimina() {
  db::Database* data = ctx_.dataDb();
  const bool deleted = deleteConfirmed(*this, kAskDeleteCarrier, kMsgCarrierNotDeleted, data, [this, data] {
    // The key comes from the grid's current row, not from chosen_, so the highlighted carrier is
    // the one deleted even if another was opened before. No row, no database or any result other
    // than Deleted gives false, and the list is then not read again.
    const auto key = master::carrierRowKey(*rows_, flex1->currentIndex().row());
    return key && data && master::deleteCarrier(*data, key->code) == master::CarrierDeletion::Deleted;
  });
  if (deleted) run(search_);
}

bool tra03::enterPressed(QWidget* field) {
  // The code box is the last in the entry order, so Enter moves on to the button that opens the
  // card.
  if (field == codw) {
    Command4->setFocus();
    return false;
  }
  if (field == flex1) {
    visualizza();
    return false;
  }
  return Form::enterPressed(field);
}

}  // namespace orva
