/*
 * Lists one customer's delivery sites in a grid and leads from there to adding, opening or
 * deleting one. onLoad() settles the customer and the site to stand on, then reload() fills the
 * grid and selects a row. That selection reaches rowChanged(), which keeps site_ and the shared
 * sedsel in step for the buttons. Adding and opening close this form and show the site card, while
 * a deletion stays here and lists again.
 */
#include "master/sites/sed02.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "documents/MasterChanges.h"
#include "platform/forms/QueryGrid.h"
#include "master/sites/SiteStore.h"
#include "master/sites/sed01.h"
#include "platform/forms/ConfirmedDeletion.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/ListParts.h"

namespace orva {

sed02::sed02(Context& ctx) : Form(ctx, QStringLiteral("sed02")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Sedi di Consegna"));
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  DBGrid1 = make<QTableView>(QStringLiteral("DBGrid1"));
  // The view does not own its model; the form does, as its parent.
  sites_ = new GridModel(this);
  setUpGrid(*DBGrid1);
  DBGrid1->setModel(sites_);
  Command3 = commandButton(*this, "Command3", QStringLiteral("Inserimento"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Visualizza/Modifica"));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Elimina"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

  auto* customer = new QHBoxLayout;
  customer->addWidget(new QLabel(QStringLiteral("Cliente"), this));
  customer->addWidget(Label3);
  customer->addWidget(Label1, 1);
  stackList(*this, customer, nullptr, DBGrid1, buttonRow({Command3, Command1, Command6}, Command2));
  resize(860, 420);

  // setModel() gives the view a new selection model, so this connection has to come after it.
  connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { rowChanged(current.row()); });
  connect(Command3, &QPushButton::clicked, this, [this] { inserimento(); });
  connect(Command1, &QPushButton::clicked, this, [this] { visualizza(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void sed02::onLoad() {
  const WorkingState& ws = ctx_.ws();
  if (!handed_) opening_ = {ws.clisel, ws.dclisel.trimmed(), ws.sedsel};
  // Customer 0 is no customer: its sites would belong to nobody.
  if (opening_.customer == 0) {
    messages().critical(kMsgChooseCustomerFirst);
    close();
    return;
  }
  Label1->setText(opening_.customerName.trimmed());
  Label3->setText(QString::number(opening_.customer));
  // Set before reload(), which takes site_ as the row to return to.
  site_ = opening_.site;
  reload();
}

void sed02::reload() {
  // Copied before the refill, because a change of row overwrites site_.
  const int keep = site_;
  reloadGrid(*sites_, ctx_.dataDb(),
             QStringLiteral("SELECT codsed AS Codice, desede AS Descrizione, indirizzo AS Indirizzo, citta AS \"Città\", "
                            "codcliente AS Cliente FROM sedi WHERE codcliente = ? ORDER BY desede"),
             {opening_.customer});
  vedo();
  // The list opens on the site last worked on when it is there, otherwise
  // on the first; a customer without sites leaves no site chosen.
  int row = -1;
  // Rows are in name order, so the number has to be searched for: with codes 3, 1, 2 and keep = 1
  // the row is 1. If site 1 is gone, row 0 is taken and rowChanged() makes site 3 the chosen one.
  for (int r = 0; r < sites_->rowCount(); ++r) {
    if (gridValue(*sites_, r, QStringLiteral("Codice")).toInt() == keep) row = r;
  }
  if (row < 0 && sites_->rowCount() > 0) row = 0;
  if (row >= 0) DBGrid1->setCurrentIndex(sites_->index(row, 0));
  else site_ = ctx_.ws().sedsel = 0;
}

// A site written anywhere (its card, a deletion) is listed as it now is.
void sed02::recordChanged(const RecordChange& change) {
  if (documents::masters::kSites.changedBy(change)) reload();
}

void sed02::vedo() {
  setGridWidths(*DBGrid1, 200, {600, 3500, 3500, 2000});
}

void sed02::rowChanged(int row) {
  // A row without a number leaves site_ and sedsel alone; reload() clears both itself when the
  // list is empty.
  const QVariant number = gridValue(*sites_, row, QStringLiteral("Codice"));
  if (!number.isNull() && !number.toString().isEmpty()) site_ = ctx_.ws().sedsel = number.toInt();
}

void sed02::openCard(int site) {
  FormRegistry& registry = forms();
  // Copied out, like the registry reference, before close(), so that nothing after it reads this
  // form's members.
  const SiteOpening card{opening_.customer, opening_.customerName, site};
  close();
  registry.show<sed01>(QStringLiteral("sed01"), card);
}

void sed02::inserimento() { openCard(0); }

void sed02::visualizza() {
  if (site_ == 0) {
    messages().critical(kMsgNoSite);
    return;
  }
  openCard(site_);
}

void sed02::elimina() {
  db::Database* db = ctx_.dataDb();
  // Without a database the step returns false, just as when deleteSite() fails. After a deletion
  // site_ still holds the deleted number, so reload() finds no match and falls back to the first
  // row.
  const bool deleted = deleteConfirmed(*this, kAskDeleteSite, kMsgSiteNotDeleted, db, [this, db] {
    return db && deleteSite(*db, opening_.customer, site_);
  });
  if (deleted) reload();
}

bool sed02::queryClose() {
  // The customer card disabled itself while its sites are listed.
  if (Form* card = forms().find(QStringLiteral("cli05"))) card->setEnabled(true);
  return true;
}

void sed02::changeEvent(QEvent* event) {
  Form::changeEvent(event);
  // Qt sends this event when the window loses activation too; only gaining it moves the list. With
  // the card at y = 100 and a list 420 high, the new y is 100 + 210 + 3 = 313, and x stays.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // Just below the top of the customer card, so the card stays in sight.
  if (Form* card = forms().find(QStringLiteral("cli05"))) move(x(), card->y() + height() / 2 + 3);
}

}  // namespace orva
