/*
 * Runs the selection window that stands in front of the customer orders. Loading resets two
 * choices, the document type in type_ and the state code in state_, and the combo box and radio
 * buttons change them afterwards through signals. Control then leaves by one of two routes: the
 * list gets the handed selection together with state and type, while a new order gets a key
 * without a number. The type is also written to docsel in the shared working state, so both copies
 * have to change together.
 */
#include "sales/orders/ven05.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documentforms/DocumentEntryForm.h"
#include "documents/DocumentStates.h"
#include "documents/Numbering.h"
#include "master/lookup/CallerRegister.h"
#include "platform/format/ItalianDate.h"
#include "documentforms/DocumentSelection.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "sales/orders/ven06.h"

namespace orva::sales {

ven05::ven05(Context& ctx) : DocumentSelectionForm(ctx, QStringLiteral("ven05")) {
  annow = make<QLineEdit>(QStringLiteral("annow"));
  annow->setMaxLength(4);
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setMinimumContentsLength(30);
  makeSelectionBoxes(*this, *this);
  const auto option = [this](const char* name, const char* caption) {
    auto* o = make<QRadioButton>(QString::fromLatin1(name));
    o->setText(QString::fromUtf8(caption));
    return o;
  };
  ape = option("ape", "In corso");
  fat = option("fat", "Fatturati");
  bol = option("bol", "Bollettati");
  Option1 = option("Option1", "");
  tut = option("tut", "Tutti");
  Command1 = commandButton(*this, "Command1", QStringLiteral("Gestione"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Nuovo"), QStringLiteral("Nuova vendita"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Anno"), this));
  top->addWidget(annow);
  annow->setMaximumWidth(70);
  top->addSpacing(20);
  top->addWidget(new QLabel(QStringLiteral("Tipo documento"), this));
  top->addWidget(DBCombo1, 1);
  QGroupBox* customer = customerSelectionFrame(*this, *this);
  QGroupBox* range = rangeSelectionFrame(*this, *this);
  auto* state = new QGroupBox(QStringLiteral("Selezione"), this);
  {
    auto* g = new QHBoxLayout(state);
    // Adding the buttons to this layout makes the group box their parent. Radio buttons exclude
    // one another among siblings, so these five form one choice, apart from buttons in other
    // frames.
    for (QRadioButton* o : {ape, fat, bol, Option1, tut}) g->addWidget(o);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  buttons->addStretch(1);
  buttons->addWidget(Command3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(customer);
  layout->addWidget(range);
  layout->addWidget(state);
  layout->addLayout(buttons);

  const QColor plain = QApplication::palette().color(QPalette::Base);
  setHighlightColours(plain, plain);
  setEntryOrder({data1w, data2w, numer1w, numer2w, codcliw, descliw});

  // activated fires only when the user picks a row, so filling the combo box during load does not
  // run typeChosen.
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { typeChosen(row); });
  const QList<QPair<QRadioButton*, QString>> states{{ape, documents::state::kInProgress},
                                                    {fat, documents::state::kInvoiced},
                                                    {bol, documents::state::kToInvoice},
                                                    {Option1, QStringLiteral("N")},
                                                    {tut, QStringLiteral(" ")}};
  // The code is copied into each lambda because the list of pairs is gone once the constructor
  // returns.
  for (const auto& [o, code] : states)
    connect(o, &QRadioButton::clicked, this, [this, c = code] { state_ = c; });
  connect(Command1, &QPushButton::clicked, this, [this] { gestione(); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

void ven05::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.docsel = app::doccode::kOrdCli;
  // Read back from docsel rather than taken from the constant, so type_ holds the field's own form
  // of the code; the look-ups below trim it.
  type_ = ws.docsel.str();
  startSelection(annow);
  fillTypeList(DBCombo1, {app::docfamily::kDeliveryNotes}, type_.trimmed());
  // The series is assigned here even when blank, whereas typeChosen keeps the previous one in that
  // case.
  if (db::Database* data = ctx_.dataDb()) {
    if (const auto type = app::readDocumentType(*data, type_.trimmed())) {
      ws.numsel.assignVariant(type->series);
    }
  }
  registerCaller(ws, callerEntry::ven05);
  // setChecked emits no clicked signal, so the state must be set by hand to agree with the button
  // checked below.
  state_ = documents::state::kInProgress;
  ape->setChecked(true);
  setWindowTitle(QStringLiteral("Gestione Ordini Clienti  ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.shown() + QStringLiteral("  ") + QString::number(ws.annolav));
  // These names must match the ones gestione and nuovo pass to show, as neither method asks again
  // whether the form is registered.
  Command1->setEnabled(forms().has(QStringLiteral("ven06")));
  Command2->setEnabled(forms().has(QStringLiteral("ven02")));
  data1w->setFocus();
}

void ven05::typeChosen(int row) {
  paintChosenType(DBCombo1);
  WorkingState& ws = ctx_.ws();
  const QString code = DBCombo1->itemData(row).toString();
  // A row without a code leaves the working state and type_ as they were.
  if (code.isEmpty()) return;
  ws.docsel = code;
  type_ = ws.docsel.str();
  db::Database* data = ctx_.dataDb();
  const auto type = data ? app::readDocumentType(*data, code) : std::nullopt;
  // By now the new code is already stored; a type that cannot be read only leaves the number
  // series unchanged.
  if (!type) return;
  if (!type->series.toString().trimmed().isEmpty()) ws.numsel.assignVariant(type->series);
}

void ven05::gestione() {
  // A refusal keeps the window open with what was typed.
  if (!handOn(annow)) return;
  OrderListOpening chosen;
  handed().into(chosen.filter);
  chosen.filter.state = state_;
  chosen.type = type_;
  // The registry and the opening are held in locals so that nothing of this form is used after
  // close().
  FormRegistry& registry = forms();
  close();
  registry.show<ven06>(QStringLiteral("ven06"), chosen);
}

QString ven05::typeOfNewOrder() {
  // The answer is a row, so 0 is a valid choice and only a negative value means none. Going
  // through typeChosen also updates the number series, which the fallback branch leaves alone.
  if (const int type = typeRowToHandOn(DBCombo1, type_, app::doccode::kOrdCli); type >= 0) {
    typeChosen(type);
  } else {
    ctx_.ws().docsel = app::doccode::kOrdCli;
    type_ = ctx_.ws().docsel.str();
  }
  return type_;
}

void ven05::nuovo() {
  // The type is settled before beginNewDocument, so it stays stored even if that call refuses.
  const QString type = typeOfNewOrder();
  if (!beginNewDocument(annow)) return;
  // A new order of the company's year chosen, numbered when its header is
  // first saved.
  const int company = ctx_.ws().codsoc;
  const DocumentOpening fresh{{company, selectionNumber(annow), 0, {}}, type};
  FormRegistry& registry = forms();
  close();
  registry.show<DocumentEntryForm>(QStringLiteral("ven02"), fresh);
}

void ven05::beforeCustomerLookUp() { registerCaller(ctx_.ws(), callerEntry::ven05); }

}  // namespace orva::sales
