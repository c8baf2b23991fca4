/*
 * Makes the supplier card's widgets and arranges them: code, state and name on top, two tab pages
 * below, then the buttons. buildLayout calls one builder for each area and sets the widget
 * pointers the rest of the class works with, so it has to run before any of them is used. The
 * address, phone, bank and counter-account boxes come from shared blocks, which the card inherits
 * and passes itself to. Widgets are made first and placed in grids afterwards, which keeps the Tab
 * order independent of where they are placed.
 */
#include <QCheckBox>
#include <QComboBox>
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
#include "master/suppliers/for01.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/LabelledRows.h"

namespace orva {

// The widgets are made in the order Tab walks them.
void for01::buildLayout() {
  QGridLayout* top = buildSupplierRows();
  // Made before the pages, which take it as their parent, and after the top rows, so Tab reaches
  // it after the name.
  SSTab1 = make<QTabWidget>(QStringLiteral("SSTab1"));
  QWidget* general = buildGeneralPage();
  QWidget* other = buildOtherPage();
  // The order of these two calls fixes the page numbers: "Generali" is 0 and "Altri Dati" is 1,
  // the page onLoad opens.
  SSTab1->addTab(general, QStringLiteral("Generali"));
  SSTab1->addTab(other, QStringLiteral("Altri Dati"));

  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogSaveButton, QStringLiteral("Conferma dati modificati"));
  Command3 = pictureButton(*this, "Command3", QStyle::SP_TrashIcon, QStringLiteral("Elimina Fornitore"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_FileIcon, QStringLiteral("Inserimento nuovo pagamento"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  auto* buttons = buttonRow({Command4, Command3, Command2}, Command6);

  auto* layout = new QVBoxLayout(this);
  // `top` was made without a parent; adding it here hands it and its widgets to the card.
  layout->addLayout(top);
  layout->addWidget(SSTab1);
  layout->addLayout(buttons);
  resize(760, 560);
}

// The code, the state and the name, above the pages.
QGridLayout* for01::buildSupplierRows() {
  codfow = entryBox(*this, "codfow", 0, Qt::AlignHCenter);
  // The code is shown, not typed: saving and deleting go by code_ and do not read this box.
  makeDisplayOnly(codfow);
  Check1 = make<QCheckBox>(QStringLiteral("Check1"));
  Check1->setText(QStringLiteral("Sospeso"));
  Check2 = make<QCheckBox>(QStringLiteral("Check2"));
  Check2->setText(QStringLiteral("Attivo"));
  desforw = entryBox(*this, "desforw", 30);
  auto* top = new QGridLayout;
  top->addWidget(new QLabel(QStringLiteral("Codice"), this), 0, 0);
  top->addWidget(codfow, 0, 1);
  top->addWidget(Check1, 0, 2);
  top->addWidget(Check2, 0, 3);
  addLabelledRows(top, this, 1, {{{QStringLiteral("Fornitore"), desforw, 4}}});
  // Column 4 is empty beside the code and takes the spare width, so the state boxes stay close to
  // it while the name stretches.
  top->setColumnStretch(4, 1);
  return top;
}

// Page "Generali": tax codes, address, phones, notes, agent, price list and
// whether loading documents updates the items' costs.
QWidget* for01::buildGeneralPage() {
  auto* general = new QWidget(SSTab1);
  codfiw = entryBox(*this, "codfiw", 35, Qt::AlignHCenter);
  pivaw = entryBox(*this, "pivaw", 35, Qt::AlignHCenter);
  master::makeAddressBoxes(*this, *this, {{30}, {20}, {20}, {0, Qt::AlignHCenter}});
  naziow = entryBox(*this, "naziow", 35);
  master::makePhoneBoxes(*this, *this, {});
  notew = notesBox(*this);
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo3 = make<QComboBox>(QStringLiteral("DBCombo3"));
  osi = make<QRadioButton>(QStringLiteral("osi"));
  osi->setText(QStringLiteral("Si"));
  ono = make<QRadioButton>(QStringLiteral("ono"));
  ono->setText(QStringLiteral("No"));

  // The grid belongs to the page, so the widgets added to it become the page's children and show
  // and hide with it.
  auto* g = new QGridLayout(general);
  addLabelledRows(g, general, 0,
                  {{{QStringLiteral("Codice Fiscale"), codfiw}, {QStringLiteral("Partita IVA"), pivaw}},
                   {{QStringLiteral("Indirizzo"), indirw, 3}},
                   {{QStringLiteral("C.A.P."), capw}, {QStringLiteral("Città"), cittaw}},
                   {{QStringLiteral("Prov."), Provw}, {QStringLiteral("e-mail"), naziow}}});
  // The four labelled rows above fill grid rows 0 to 3, so the phones go in 4. Notes and lists
  // then take 5 and 6, and the costs frame 7; a row added above moves all of these numbers.
  g->addWidget(master::phonesFrame(general, *this, 3), 4, 0, 1, 4);
  addLabelledRows(g, general, 5,
                  {{{QStringLiteral("Note"), notew, 3}},
                   {{QStringLiteral("Agente"), DBCombo1}, {QStringLiteral("Listino"), DBCombo3}}});
  auto* costs = new QGroupBox(QStringLiteral("Aggiorna costi prodotti in fase di carico Bolle/Fatture ?"), general);
  {
    // Radio buttons exclude each other among children of one parent. In a frame of their own these
    // two form a pair, so the save needs to look at `osi` alone.
    auto* c = new QHBoxLayout(costs);
    c->addWidget(osi);
    c->addWidget(ono);
    c->addStretch(1);
  }
  g->addWidget(costs, 7, 0, 1, 4);
  // Row 8 is empty and takes the spare height, keeping the rows above together.
  g->setRowStretch(8, 1);
  return general;
}

// Page "Altri Dati": payment, bank, counter account and where goods go.
QWidget* for01::buildOtherPage() {
  auto* other = new QWidget(SSTab1);
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  QGroupBox* bank = master::makeBankBoxes(*this, *this, other);
  master::makeCounterAccountBoxes(*this, *this);
  // The destination boxes follow the widths of the supplier row: 50 for name and address, 20 for
  // the town, 2 for the province. The post code's 5 matches the digits postCodeText pads to.
  ddesw = entryBox(*this, "ddesw", 50);
  dindw = entryBox(*this, "dindw", 50);
  dcapw = entryBox(*this, "dcapw", 5, Qt::AlignHCenter);
  dlocw = entryBox(*this, "dlocw", 20);
  dprw = entryBox(*this, "dprw", 2, Qt::AlignHCenter);

  auto* g = new QGridLayout(other);
  addLabelledRows(g, other, 0, {{{QStringLiteral("Pagamento"), DBCombo2, 5}}});
  g->addWidget(bank, 1, 0, 1, 6);
  addLabelledRows(g, other, 2, {{{QStringLiteral("Contropartita"), grdw}}});
  // Placed by hand in row 2, next to the group box, so that one label heads the group, the
  // account, the sub-account and its description.
  g->addWidget(codw, 2, 2);
  g->addWidget(sodw, 2, 3);
  g->addWidget(desdw, 2, 4, 1, 2);
  // Three pairs of label and box make six columns, so the heading and the address span 5 beside
  // their own label.
  g->addWidget(labelledFrame(other, QStringLiteral("Destinazione merci"),
                             {{{QStringLiteral("Intestazione"), ddesw, 5}},
                              {{QStringLiteral("Indirizzo"), dindw, 5}},
                              {{QStringLiteral("C.A.P."), dcapw},
                               {QStringLiteral("Località"), dlocw},
                               {QStringLiteral("Prov."), dprw}}}),
               3, 0, 1, 6);
  g->setColumnStretch(5, 1);
  g->setRowStretch(4, 1);
  return other;
}

}  // namespace orva
