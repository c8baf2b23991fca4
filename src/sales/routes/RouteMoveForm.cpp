/*
 * Builds the frame shared by the route moves and drives it from opening to confirmation. Loading
 * copies the route handed over by openOn into from_ and lists the agents; a pick in the list sets
 * to_; confirming passes to_ to the derived form's carica. The form closes only when carica
 * reports that it wrote.
 */
#include "sales/routes/RouteMoveForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/codes/CodeLists.h"
#include "platform/forms/FormButtons.h"
#include "sales/routes/RouteMessages.h"
#include "sales/routes/creaord.h"

namespace orva::sales {

RouteMoveForm::RouteMoveForm(Context& ctx, const QString& name) : Form(ctx, name), ctx_(ctx) {
  // A run over the routes its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(QStringLiteral("Spostamento Giro Cliente"));
  Frame2 = new QGroupBox(QStringLiteral("Nuovo Giro"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"), Frame2);
  DBCombo1->setMinimumWidth(280);
  (new QVBoxLayout(Frame2))->addWidget(DBCombo1);
  Command2 = commandButton(*this, "Command2", QStringLiteral("Confermi modifiche"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Uscita senza registrare"));
  auto* layout = new QVBoxLayout(this);
  // Stays empty here and is placed first, so that what a derived form adds through head() stands
  // above the list.
  head_ = new QVBoxLayout;
  layout->addLayout(head_);
  layout->addWidget(Frame2);
  layout->addLayout(buttonRow({Command2}, Command1));
  connect(DBCombo1, qOverload<int>(&QComboBox::activated), this, [this](int row) { pickRoute(row); });
  connect(Command2, &QPushButton::clicked, this, [this] { confirm(); });
  connect(Command1, &QPushButton::clicked, this, [this] { close(); });
}

void RouteMoveForm::takeRoute() { from_ = opening_.route; }

void RouteMoveForm::onLoad() {
  takeRoute();
  fillCodeList(DBCombo1, ctx_.dataDb(),
               QStringLiteral("SELECT codage AS code, dscagente AS shown FROM agenti ORDER BY dscagente"));
  // Starts with no row shown, matching the empty to_; activated fires on the user's choice only,
  // so a preselected route would look chosen while confirm still refused it.
  DBCombo1->setCurrentIndex(-1);
}

void RouteMoveForm::pickRoute(int row) {
  if (row < 0 || row >= DBCombo1->count()) return;
  to_ = DBCombo1->itemData(row).toInt();
}

void RouteMoveForm::confirm() {
  if (!to_) {
    messages().critical(kMsgChooseNewRoute);
    return;
  }
  if (carica(*to_)) close();
}

}  // namespace orva::sales
