/*
 * Selects supplier orders for the list `ord05` or starts a new one. It adds to the shared
 * selection a document type combo, the last number used in that type's series and four options for
 * the state of the orders. "Gestione" checks the boxes through handOn, builds the filter and
 * leaves for the list; "Nuovo" goes through beginNewDocument and opens the entry form that suits
 * the company's layout. Both take what they need from the boxes before the form closes.
 */
#include "purchase/lists/ord03.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documents/Numbering.h"
#include "master/suppliers/SupplierCallers.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "purchase/lists/SupplierDocumentLists.h"
#include "purchase/lists/SupplierOrderEntry.h"
#include "purchase/orders/SupplierOrderOpening.h"

namespace orva::purchase {

ord03::ord03(Context& ctx) : SupplierSelectionForm(ctx, QStringLiteral("ord03"), QStringLiteral("Gestione Ordini a Fornitori")) {
  Command2 = commandButton(*this, "Command2", QStringLiteral("Nuovo"), QStringLiteral("Nuova Ordine"));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setMinimumContentsLength(30);
  DBCombo1->setFont(QFont(QStringLiteral("Courier")));
  ultimow = displayBox(*this, "ultimow", 5);
  ultimow->setAlignment(Qt::AlignCenter);
  ultimow->setMaximumWidth(80);
  Frame3 = new QGroupBox(QStringLiteral("Tipo Selezione Ordini"), this);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  // Makes one option button and ties it to its order choice. It listens to clicked, which Qt emits
  // for the user's action but not for setChecked, so code that checks an option has to set tiposel
  // itself, as onLoad does.
  const auto option = [this](const char* name, const char* caption, const QString& orders) {
    auto* o = make<QRadioButton>(QString::fromLatin1(name), Frame3);
    o->setText(QString::fromUtf8(caption));
    connect(o, &QRadioButton::clicked, this, [this, orders] { ctx_.ws().tiposel = orders; });
    return o;
  };
  Option1 = option("Option1", "In corso", order_choice::kInProgress);
  Option2 = option("Option2", "Bollettati", order_choice::kNoteRecorded);
  Option3 = option("Option3", "Fatturati", order_choice::kInvoiced);
  tut = option("tut", "Tutti", order_choice::kAll);
  {
    auto* g = new QHBoxLayout(Frame3);
    for (QRadioButton* o : {Option1, Option2, Option3, tut}) g->addWidget(o);
  }

  auto* type = new QHBoxLayout;
  type->addWidget(new QLabel(QStringLiteral("Tipo documento"), this));
  type->addWidget(DBCombo1, 1);
  auto* last = new QLabel(QStringLiteral("Ultimo Numero "), this);
  QFont bold = last->font();
  bold.setBold(true);
  last->setFont(bold);
  type->addWidget(last);
  type->addWidget(ultimow);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(type);
  layout->addWidget(Frame1);
  layout->addWidget(Frame2);
  layout->addWidget(Frame3);
  layout->addLayout(buttonRow({Command1, Command2}, Command3));

  // The signal activated comes only from the user's choice, so filling the combo or setting its
  // row in code does not run typeChosen.
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { typeChosen(row); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
}

void ord03::onLoad() {
  WorkingState& ws = ctx_.ws();
  // Comes first because it prepares the year box and keeps the series, and the lines below read
  // both: year_ from the box, and showLastNumber from series_ and year_.
  startSupplierSelection(app::doccode::kOrdFor, supplierCallerEntry::ord03);
  year_ = selectionNumber(Annow);
  fillTypeList(DBCombo1, {}, app::doccode::kOrdFor);
  showLastNumber();
  Option1->setChecked(true);
  // Set by hand to match Option1, since checking it in code emits no clicked.
  ws.tiposel = order_choice::kInProgress;
  // Each button is enabled only if the form it leads to is registered. For "Nuovo" that depends on
  // the layout: "4" and "5" need `vindo03`, any other needs `ord02`.
  Command1->setEnabled(forms().has(QStringLiteral("ord05")));
  Command2->setEnabled(forms().has(supplierOrderForm(ws.prgfat.str(), OrderOpening::Button)));
  data1w->setFocus();
}

// The number is looked up by company, series and year. With no archive or no number found the box
// is blank, which keeps that case apart from a stored 0.
void ord03::showLastNumber() {
  db::Database* data = ctx_.dataDb();
  const auto last = data ? documents::Numbering(*data).lastNumber({ctx_.ws().codsoc, series_, year_})
                         : std::optional<int32_t>();
  ultimow->setText(last ? QString::number(*last) : QString());
}

void ord03::typeChosen(int row) {
  // Must run before the number is shown, as it is what moves series_ to the series of the chosen
  // type.
  chooseType(DBCombo1, row);
  showLastNumber();
}

// When handOn refuses, the form stays open with its boxes as they are. Otherwise the orders choice
// is put into the filter before leaveForList, which closes the form.
void ord03::gestione() {
  if (!handOn(Annow)) return;
  SupplierListFilter filter = chosenFilter();
  filter.orders = chosenOrders();
  leaveForList(QStringLiteral("ord05"), filter);
}

// Reads the buttons themselves rather than tiposel. "Tutti" needs no test of its own: it is the
// fallback, which also covers no option being checked.
QString ord03::chosenOrders() const {
  if (Option1->isChecked()) return order_choice::kInProgress;
  if (Option2->isChecked()) return order_choice::kNoteRecorded;
  if (Option3->isChecked()) return order_choice::kInvoiced;
  return order_choice::kAll;
}

// Nothing closes unless beginNewDocument agrees. The opening holds the company and the year with
// number 0, since the order has none yet, and Selection as the place to return to.
void ord03::nuovo() {
  if (!beginNewDocument(Annow)) return;
  // A new order of the year in the box, whose form shows this form again
  // when it closes.
  const int company = ctx_.ws().codsoc;
  const SupplierOrderOpening opening{{company, selectionNumber(Annow), 0, {}}, SupplierOrderBack::Selection};
  // The form name and the registry are fetched while the form still exists; after close() only
  // locals are used, for the same reason as in leaveForList.
  const QString entry = supplierOrderForm(ctx_.ws().prgfat.str(), OrderOpening::Button);
  FormRegistry& registry = forms();
  close();
  if (registry.has(entry)) registry.show<SupplierOrderEntryTarget>(entry, opening);
}

// Passing codforw in place of the name box makes the base class take the code and move to
// "Gestione"; other fields go through unchanged.
bool ord03::enterPressed(QWidget* field) {
  // Enter in the name shows the supplier of the code, as Enter in the code.
  return SupplierSelectionForm::enterPressed(field == desforw ? codforw : field);
}

// Only the name box is handled here; F3 in the code box, as in any other field, is left to the
// base class.
bool ord03::f3Pressed(QWidget* field) {
  if (field != desforw) return SupplierSelectionForm::f3Pressed(field);
  // The look-up opens on the supplier chosen so far, not on the name.
  openPartyLookUp(PartyLookupOpening{ctx_.ws().forsel, QString()});
  return true;
}

}  // namespace orva::purchase
