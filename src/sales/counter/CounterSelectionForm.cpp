/*
 * Builds the window that selects counter sales and hands the selection to a list or to a new sale.
 * The constructor makes and connects the widgets, onLoad fills in the starting values, and
 * gestione and nuovo check the entries, close the window and show the next form. The choice
 * between the day's and the closed sales lives in day_ and is mirrored as "S" or "N" in vengio of
 * the shared working state, through which one selection window passes it to another opened later.
 */
#include "sales/counter/CounterSelectionForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documents/DocumentStates.h"
#include "documents/Numbering.h"
#include "documentforms/DocumentSelection.h"
#include "master/lookup/CallerRegister.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "sales/counter/CounterListForms.h"
#include "sales/counter/ven07.h"

namespace orva::sales {

// Without chooseDay the buttons delg and delpre are never made and stay null, so code that touches
// them must test chooseDay_ first.
CounterSelectionForm::CounterSelectionForm(Context& ctx, const QString& name, const QString& byLineCaption,
                                           bool chooseDay)
    : DocumentSelectionForm(ctx, name), chooseDay_(chooseDay) {
  annow = make<QLineEdit>(QStringLiteral("annow"));
  annow->setMaxLength(4);
  annow->setMaximumWidth(70);
  makeSelectionBoxes(*this, *this);
  clie = make<QRadioButton>(QStringLiteral("clie"));
  clie->setText(QStringLiteral("Per Clienti"));
  test = make<QRadioButton>(QStringLiteral("test"));
  test->setText(byLineCaption);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Gestione"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Nuovo"), QStringLiteral("Nuova vendita"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));
  codcliw->setToolTip(QStringLiteral("Mettendo il codice = 0 la ricerca avverrà con la ragione sociale ..."));

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Anno"), this));
  top->addWidget(annow);
  auto* kind = new QGroupBox(QStringLiteral("Tipo Selezione"), this);
  kind->setObjectName(QStringLiteral("Frame3"));
  {
    // Adding the two buttons to this layout makes them children of the group box. Radio buttons
    // exclude each other within one parent, so this pair stays independent of the day buttons.
    auto* k = new QHBoxLayout(kind);
    k->addWidget(clie);
    k->addWidget(test);
  }
  top->addWidget(kind);
  top->addStretch(1);
  Frame2 = customerSelectionFrame(*this, *this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  QGroupBox* range = rangeSelectionFrame(*this, *this);
  range->setObjectName(QStringLiteral("Frame1"));
  if (chooseDay_) {
    delg = make<QRadioButton>(QStringLiteral("delg"));
    delg->setText(QStringLiteral("Del giorno"));
    delpre = make<QRadioButton>(QStringLiteral("delpre"));
    delpre->setText(QStringLiteral("GG precedenti"));
    auto* day = new QHBoxLayout;
    day->addWidget(delg);
    day->addWidget(delpre);
    day->addStretch(1);
    // The day buttons go below the bounds when that frame has a box layout, and otherwise into the
    // top row.
    if (auto* v = qobject_cast<QBoxLayout*>(range->layout())) v->addLayout(day);
    else top->addLayout(day);
    // clicked comes from the user and not from setChecked, so checking delg in onLoad does not run
    // this; onLoad sets vengio and day_ itself.
    connect(delg, &QRadioButton::clicked, this, [this] {
      day_ = true;
      ctx_.ws().vengio = "S";
    });
    connect(delpre, &QRadioButton::clicked, this, [this] {
      day_ = false;
      ctx_.ws().vengio = "N";
    });
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(range);
  layout->addWidget(Frame2);
  layout->addLayout(buttonRow({Command1, Command2}, Command3));

  const QColor plain = QApplication::palette().color(QPalette::Base);
  setHighlightColours(plain, plain);
  setEntryOrder({data1w, data2w, numer1w, numer2w, codcliw, descliw});
  // The customer can narrow only the list by sale: whereOf adds no customer condition for lines,
  // so the frame is disabled while the list by line is chosen.
  connect(clie, &QRadioButton::clicked, this, [this] { Frame2->setEnabled(true); });
  connect(test, &QRadioButton::clicked, this, [this] { Frame2->setEnabled(false); });
  connect(Command1, &QPushButton::clicked, this, [this] { gestione(); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

void CounterSelectionForm::onLoad() {
  WorkingState& ws = ctx_.ws();
  // This must come before day_ is read below: the form with day buttons starts afresh on the day's
  // sales, while the other keeps what vengio already holds.
  if (chooseDay_) {
    ws.vengio = "S";
    ws.daven01 = "";
    ws.daven01a = "";
    delg->setChecked(true);
    ws.salvatt = 0;
  }
  // Without a choice of its own the form works on the tables last chosen
  // when it opened.
  day_ = ws.vengio == "S";
  // A document type already chosen is kept; the default replaces only an empty or blank one.
  if (ws.docsel.shown().startsWith(u' ') || ws.docsel.shown().isEmpty()) ws.docsel = app::doccode::kOrdCli;
  // Both bounds start at today, so an unchanged selection covers a single date.
  data1w->setText(formatDate(ctx_.clock().today()));
  data2w->setText(formatDate(ctx_.clock().today()));
  startSelection(annow);
  registerCaller(ws, callerEntry::ven03);
  // setChecked emits no clicked, so the customer frame has to be disabled by hand to match the
  // list by line.
  test->setChecked(true);
  Frame2->setEnabled(false);
  setWindowTitle(QStringLiteral("Gestione Vendite Clienti  ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.shown() + QStringLiteral("  ") + QString::number(ws.annolav));
  // A button stays disabled when the form looked up for it is not registered.
  Command1->setEnabled(forms().has(QStringLiteral("ven01")));
  Command2->setEnabled(forms().has(QStringLiteral("ven07")));
  data1w->setFocus();
}

void CounterSelectionForm::gestione() {
  // When the entries are not accepted the window stays open and nothing is handed on.
  if (!handOn(annow)) return;
  CounterListFilter chosen;
  chosen.day = day_;
  handed().into(chosen);
  FormRegistry& registry = forms();
  close();
  registry.show<CounterListForm>(clie->isChecked() ? QStringLiteral("ven01") : QStringLiteral("ven01a"), chosen);
}

void CounterSelectionForm::nuovo() {
  if (!beginNewDocument(annow)) return;
  FormRegistry& registry = forms();
  // Put together before close(), while the year box can still be read.
  const CounterSaleOpening fresh{selectionNumber(annow), 0, {}, day_};
  close();
  registry.show<ven07>(QStringLiteral("ven07"), fresh);
}

ven08::ven08(Context& ctx) : CounterSelectionForm(ctx, QStringLiteral("ven08"), QStringLiteral("Per Articoli"), true) {}

// If "GG precedenti" was last clicked in ven08, vengio is "N" and this form opens with day_ false,
// on the closed sales.
ven03::ven03(Context& ctx) : CounterSelectionForm(ctx, QStringLiteral("ven03"), QStringLiteral("Per Prodotti"), false) {}

}  // namespace orva::sales
