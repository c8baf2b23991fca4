/*
 * Moves one customer from its route to another, using the shared route-move form. Loading copies
 * the customer from the opening and shows the name; carica then writes the move and reports a
 * failure.
 */
#include "sales/routes/gir01.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/Context.h"
#include "sales/routes/RouteMessages.h"
#include "sales/routes/RouteMoves.h"

namespace orva::sales {

gir01::gir01(Context& ctx) : RouteMoveForm(ctx, QStringLiteral("gir01")) {
  Frame1 = new QGroupBox(QStringLiteral("Cliente"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  l1 = make<QLabel>(QStringLiteral("l1"), Frame1);
  QFont bold = l1->font();
  bold.setBold(true);
  l1->setFont(bold);
  (new QVBoxLayout(Frame1))->addWidget(l1);
  head()->addWidget(Frame1);
}

void gir01::onLoad() {
  RouteMoveForm::onLoad();
  takeCustomer();
}

// Has to run again when a new opening is handed over: carica moves the customer held in customer_,
// not the one in the opening.
void gir01::takeCustomer() {
  takeRoute();
  customer_ = opening().customer;
  // As the fixed-width hand-over showed it.
  l1->setText(opening().customerName.left(45).trimmed());
}

bool gir01::carica(int32_t to) {
  db::Database* data = ctx().dataDb();
  if (!data) return false;
  int moved = 0;
  // The move writes the routes, no box of this window.
  const WriteDoor door(*this, {});
  // False tells the base form that the move did not happen.
  if (!moveCustomerToRoute(*data, customer_, fromRoute(), to, &moved)) {
    door.failed(WriteAction::Save, data, kMsgRouteWriteFailed);
    return false;
  }
  return true;
}

}  // namespace orva::sales
