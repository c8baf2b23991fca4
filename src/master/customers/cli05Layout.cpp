/*
 * Builds the widgets of the customer card and arranges them as a frame with the code and names,
 * two tab pages and a row of buttons. buildLayout drives the work: each build function creates its
 * widgets, keeps those the card needs later in its members and hands back a frame, page or layout
 * for the caller to place. The helpers of the second page instead add their rows to the one grid
 * they are passed. Creation order matters throughout, because Tab follows it and because later
 * steps use members that earlier ones set. Customer data is not read here.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "master/blocks/PartyBoxes.h"
#include "master/codes/CodeLists.h"
#include "master/customers/CustomerRecord.h"
#include "master/customers/cli05.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/LabelledRows.h"

namespace orva {

// Named, not anonymous: the library is built in unity batches.
namespace cli05_layout {

const QColor kBoxText(0, 0, 255);
const QColor kDescriptionText(0, 0, 192);

// Works on a copy of the widget's palette and changes the Text role alone, so the other colours
// stay as they were. setColor without a colour group sets the active, inactive and disabled groups
// alike, so a disabled box keeps this colour too.
void setTextColour(QWidget* w, const QColor& colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Text, colour);
  w->setPalette(pal);
}

}  // namespace cli05_layout

// The widgets are made in the order Tab walks them.
void cli05::buildLayout() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildCustomerFrame());

  // Set before the pages are built, because both page builders use SSTab1 as the parent of their
  // page.
  SSTab1 = make<QTabWidget>(QStringLiteral("SSTab1"));
  layout->addWidget(SSTab1);
  SSTab1->addTab(buildGeneralPage(), QStringLiteral("Dati Generali"));
  SSTab1->addTab(buildOtherPage(), QStringLiteral("Altri Dati"));
  layout->addLayout(buildButtons());
  // Has to come last: it colours the boxes found in the card at this moment, and a box made
  // afterwards would keep the default text colour.
  colourBoxes();
}

// The code and the two name lines, above the pages.
QGroupBox* cli05::buildCustomerFrame() {
  auto* cliente = new QGroupBox(QStringLiteral("Cliente"), this);
  cliente->setStyleSheet(QStringLiteral("QGroupBox::title { color: rgb(255, 0, 0); }"));
  codicew = entryBox(*this, "codicew", 6, Qt::AlignHCenter);
  QFont bold = codicew->font();
  bold.setBold(true);
  codicew->setFont(bold);
  desclw = entryBox(*this, "desclw", master::kCustomerNameWidth);
  descli2w = entryBox(*this, "descli2w", master::kCustomerNameWidth);
  {
    auto* g = new QGridLayout(cliente);
    addLabelledRows(g, cliente, 0,
                    {{{QStringLiteral("Codice "), codicew}},
                     {{QStringLiteral("Ragione Sociale"), desclw, 3}},
                     {{QString(), descli2w, 3}}});
    // Gives the spare width to column 3 when the card is widened.
    g->setColumnStretch(3, 1);
  }
  return cliente;
}

// Page "Dati Generali": state, price list, tax codes, address, phones, bank.
QWidget* cli05::buildGeneralPage() {
  auto* general = new QWidget(SSTab1);
  auto* g = new QGridLayout(general);
  auto* stato = new QGroupBox(QStringLiteral("Stato"), general);
  // Check boxes in one frame stay independent of each other, unlike the radio buttons of
  // addDocumentOptions, so the two states are not tied together here.
  Check1 = make<QCheckBox>(QStringLiteral("Check1"), stato);
  Check1->setText(QStringLiteral("Sospeso"));
  Check2 = make<QCheckBox>(QStringLiteral("Check2"), stato);
  Check2->setText(QStringLiteral("Attivo"));
  auto* sl = new QHBoxLayout(stato);
  sl->addWidget(Check1);
  sl->addWidget(Check2);
  auto* listino = new QGroupBox(QStringLiteral("Listino"), general);
  DBCombo3 = make<QComboBox>(QStringLiteral("DBCombo3"), listino);
  (new QHBoxLayout(listino))->addWidget(DBCombo3);
  // The page's grid is six columns wide. Here the state frame takes columns 0 and 1 and the price
  // list columns 2 to 5; the phone and bank frames below span all six.
  g->addWidget(stato, 0, 0, 1, 2);
  g->addWidget(listino, 0, 2, 1, 4);

  codfiw = entryBox(*this, "codfiw", 16);
  pivaw = entryBox(*this, "pivaw", 11, Qt::AlignHCenter);
  // The card is passed twice, as the form and as the set of address boxes it inherits. The call
  // fills indirw, capw, cittaw and Provw, so it must precede the addLabelledRows call that places
  // them.
  master::makeAddressBoxes(*this, *this, {{100}, {6, Qt::AlignHCenter}, {100}, {2}});
  naziow = entryBox(*this, "naziow", 100);
  // Made between the e-mail and the phone boxes although it is placed in row 7, below the bank
  // frame. Tab follows the order of creation, not the position, so moving this line changes the
  // Tab walk.
  contrattow = entryBox(*this, "contrattow", 16);
  master::makePhoneBoxes(*this, *this, {});
  addLabelledRows(
      g, general, 1,
      {{{QStringLiteral("Codice F."), codfiw}, {QStringLiteral("Partita IVA"), pivaw}},
       {{QStringLiteral("Indirizzo"), indirw, 5}},
       {{QStringLiteral("C.A.P."), capw}, {QStringLiteral("Città"), cittaw}, {QStringLiteral("Prov."), Provw}},
       {{QStringLiteral("e-mail"), naziow, 5}}});
  g->addWidget(master::phonesFrame(general, *this, 3), 5, 0, 1, 6);

  g->addWidget(master::makeBankBoxes(*this, *this, general), 6, 0, 1, 6);
  addLabelledRows(g, general, 7, {{{QStringLiteral("Contratto Nr."), contrattow}}});
  // Row 8 is empty, one below the last row used; its stretch takes the spare height and keeps the
  // rows above together at the top.
  g->setRowStretch(8, 1);
  return general;
}

// Page "Altri Dati": payments, billing, document type, counter account,
// credit and handling.
QWidget* cli05::buildOtherPage() {
  auto* other = new QWidget(SSTab1);
  auto* g = new QGridLayout(other);
  auto* pagamenti = new QGroupBox(QStringLiteral("Pagamenti"), other);
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"), pagamenti);
  DBCombo6 = make<QComboBox>(QStringLiteral("DBCombo6"), pagamenti);
  {
    auto* p = new QGridLayout(pagamenti);
    addLabelledRows(p, pagamenti, 0, {{{QStringLiteral("1°"), DBCombo2}}, {{QStringLiteral("2°"), DBCombo6}}});
    p->setColumnStretch(1, 1);
  }
  g->addWidget(pagamenti, 0, 0, 1, 6);

  DBCombo4 = make<QComboBox>(QStringLiteral("DBCombo4"), other);
  makeTypable(DBCombo4);
  DBCombo4->setMaxVisibleItems(15);
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"), other);
  notew = notesBox(*this);
  sconw = entryBox(*this, "sconw", 6, Qt::AlignHCenter);
  dtattiw = entryBox(*this, "dtattiw", 10, Qt::AlignHCenter);
  takeDates(dtattiw);
  // Read-only stops typing only; code can still set the date with setText.
  dtattiw->setReadOnly(true);
  // These are rows 1 to 4 of a grid shared with the helpers below, which use fixed numbers: 5 for
  // the document options, 6 for the counter account, 7 for the credit box and 8 for the handling
  // row. Inserting a row means renumbering those after it, and the stretch in row 9.
  addLabelledRows(g, other, 1,
                  {{{QStringLiteral("Cliente Fatturazione"), DBCombo4, 5}},
                   {{QStringLiteral("Agente"), DBCombo1, 5}},
                   {{QStringLiteral("Note :"), notew, 5}},
                   {{QStringLiteral("Sconto "), sconw}, {QStringLiteral("Data Attiv."), dtattiw}}});
  addDocumentOptions(other, g);
  addCounterAccountRow(other, g);
  // Made after the two helper calls, not with the boxes above, so that Tab reaches it after the
  // counter account.
  fidow = entryBox(*this, "fidow", 0, Qt::AlignHCenter);
  addLabelledRows(g, other, 7, {{{QStringLiteral("Fido "), fidow}}});
  addHandlingRow(other, g);
  g->setRowStretch(9, 1);
  return other;
}

// The document delivered goods take, and the stamp duty (row 5).
void cli05::addDocumentOptions(QWidget* other, QGridLayout* g) {
  auto* tipo = new QGroupBox(QStringLiteral("Tipo Documento"), other);
  tipo->setToolTip(QStringLiteral("Tipo documento da emettere al momneto della consegna merce"));
  // Both buttons have the same parent, which is what makes Qt treat them as exclusive: checking
  // one clears the other.
  Option1 = make<QRadioButton>(QStringLiteral("Option1"), tipo);
  Option1->setText(QStringLiteral("Bolla"));
  Option2 = make<QRadioButton>(QStringLiteral("Option2"), tipo);
  Option2->setText(QStringLiteral("Fattura"));
  {
    auto* t = new QHBoxLayout(tipo);
    t->addWidget(Option1);
    t->addWidget(Option2);
  }
  auto* bolli = new QGroupBox(QStringLiteral("Bolli"), other);
  Check6 = make<QCheckBox>(QStringLiteral("Check6"), bolli);
  Check6->setToolTip(QStringLiteral("Spuntare questo campo per calcolare in fattura l'importo bolli "));
  impbolw = entryBox(*this, "impbolw", 0, Qt::AlignHCenter);
  {
    // Adding a widget to a layout installed on a frame makes that frame its parent, so impbolw
    // ends up inside this frame although entryBox was given the card.
    auto* b = new QHBoxLayout(bolli);
    b->addWidget(Check6);
    b->addWidget(new QLabel(QStringLiteral("Importo"), bolli));
    b->addWidget(impbolw);
  }
  g->addWidget(tipo, 5, 0, 1, 3);
  g->addWidget(bolli, 5, 3, 1, 3);
}

// The counter account's group, account, sub-account and description (row 6).
void cli05::addCounterAccountRow(QWidget* other, QGridLayout* g) {
  // Fills grdw, codw, sodw and desdw, which the rest of this function uses; it must stay first.
  master::makeCounterAccountBoxes(*this, *this);
  for (QLineEdit* e : {grdw, codw, sodw}) e->setFixedWidth(e == sodw ? 70 : 40);
  // The description reads from its start, however it was written.
  connect(desdw, &QLineEdit::textChanged, desdw, [this] { desdw->setCursorPosition(0); });
  {
    // Made without a parent; addLayout below hands it to the page's grid, and its boxes then
    // become children of the page. The three code boxes have fixed widths, so the description,
    // added with stretch 1, takes what is left.
    auto* row = new QHBoxLayout;
    row->addWidget(grdw);
    row->addWidget(codw);
    row->addWidget(sodw);
    row->addWidget(desdw, 1);
    g->addWidget(new QLabel(QStringLiteral("Contropartita"), other), 6, 0);
    g->addLayout(row, 6, 1, 1, 5);
  }
}

// The exchange file number, single invoice and round sequence (row 8).
void cli05::addHandlingRow(QWidget* other, QGridLayout* g) {
  auto* gestioni = new QGroupBox(QStringLiteral("Gestioni"), other);
  filcow = entryBox(*this, "filcow", 1, Qt::AlignHCenter);
  filcow->setMaximumWidth(40);
  Check4 = make<QCheckBox>(QStringLiteral("Check4"), gestioni);
  Check4->setText(QStringLiteral("Fatt.Unica"));
  Check4->setToolTip(QStringLiteral("Fattura unica al Cliente"));
  {
    auto* r = new QHBoxLayout(gestioni);
    r->addWidget(new QLabel(QStringLiteral("File FILCONAD Nr."), gestioni));
    r->addWidget(filcow);
    r->addWidget(new QLabel(QStringLiteral("1=La capitale"), gestioni));
    // Pushes the single-invoice box to the right end of the frame.
    r->addStretch(1);
    r->addWidget(Check4);
  }
  auto* giro = new QGroupBox(QStringLiteral("Sequenza giro"), other);
  sgirow = entryBox(*this, "sgirow", 4, Qt::AlignHCenter);
  // Reads codicew, so buildCustomerFrame must already have made it and set its font, as the order
  // in buildLayout ensures.
  sgirow->setFont(codicew->font());  // bold, as the code
  (new QHBoxLayout(giro))->addWidget(sgirow);
  g->addWidget(gestioni, 8, 0, 1, 4);
  g->addWidget(giro, 8, 4, 1, 2);
}

// Called after both pages, so Tab comes to the buttons last. The layout returned has no parent
// until buildLayout adds it, and the closing stretch keeps the buttons to the left.
QHBoxLayout* cli05::buildButtons() {
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogSaveButton, QStringLiteral("Aggiorna dati Cliente"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Sedi "));
  Command3 = pictureButton(*this, "Command3", QStyle::SP_FileDialogDetailedView, QStringLiteral("Articoli DDC"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita Programma"));
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command4, Command1, Command3, Command6}) buttons->addWidget(b);
  buttons->addStretch(1);
  return buttons;
}

// Every box writes in blue, the counter account's description darker.
void cli05::colourBoxes() {
  // findChildren searches all levels, so it also reaches boxes made by the shared blocks and the
  // line edit inside an editable combo box.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
      cli05_layout::setTextColour(w, cli05_layout::kBoxText);
    }
  }
  // Must follow the loop, which has just given this box the common blue like any other line edit.
  cli05_layout::setTextColour(desdw, cli05_layout::kDescriptionText);
}

}  // namespace orva
