/*
 * Creates the entry boxes once, on the form it is given, and then moves text between them and a
 * SupplierAgentRecord. The record's dscagente is neither shown nor collected here, so the calling
 * form handles it. layOut places the boxes in the caller's grid and calls bankFrame for the bank
 * ones. Because show skips empty fields, a form that goes from one agent to another needs clear
 * first.
 */
#include "master/supplieragents/SupplierAgentBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/forms/Form.h"

namespace orva {

namespace supplier_agent_boxes {

// A limit of 0 sets no maximum, so the box keeps Qt's default length; the bank name, ABI, CAB and
// C/C boxes are made that way.
QLineEdit* box(Form& form, const char* name, int limit, Qt::Alignment align = Qt::AlignLeft) {
  auto* b = form.make<QLineEdit>(QString::fromLatin1(name));
  if (limit > 0) b->setMaxLength(limit);
  b->setAlignment(align | Qt::AlignVCenter);
  return b;
}

// If one agent's capw holds "20100" and the next agent has no cap, "20100" stays in the box unless
// clear ran in between.
void showField(QLineEdit* box, const QString& value) {
  if (!value.isEmpty()) box->setText(value);
}

}  // namespace supplier_agent_boxes

SupplierAgentBoxes::SupplierAgentBoxes(Form& form) {
  using namespace supplier_agent_boxes;
  codfiw = box(form, "codfiw", 16);
  pivaw = box(form, "pivaw", 11);
  indirw = box(form, "indirw", 30);
  capw = box(form, "capw", 5, Qt::AlignRight);
  cittaw = box(form, "cittaw", 20);
  Provw = box(form, "Provw", 2, Qt::AlignHCenter);
  notew = form.make<QPlainTextEdit>(QStringLiteral("notew"));
  // Tab leaves the notes for the next box instead of entering a tab character.
  notew->setTabChangesFocus(true);
  notew->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  bancaw = box(form, "bancaw", 0);
  abiw = box(form, "abiw", 0);
  cabw = box(form, "cabw", 0);
  ccw = box(form, "ccw", 0);
  cinw = box(form, "cinw", 5);
  capw->setMaximumWidth(80);
  Provw->setMaximumWidth(40);
  cinw->setMaximumWidth(70);
}

void SupplierAgentBoxes::clear() {
  // The boxes are named one by one because all() returns plain QWidget pointers, which have no
  // clear(). A box added to the struct has to be added here, in show, in read and in all.
  for (QLineEdit* b : {codfiw, pivaw, indirw, capw, cittaw, Provw, bancaw, abiw, cabw, ccw, cinw}) b->clear();
  notew->clear();
}

void SupplierAgentBoxes::show(const SupplierAgentRecord& a) {
  using supplier_agent_boxes::showField;
  showField(indirw, a.indirizzo);
  showField(cittaw, a.citta);
  showField(codfiw, a.codfis);
  showField(pivaw, a.piva);
  showField(capw, a.cap);
  showField(Provw, a.provincia);
  if (!a.note.isEmpty()) notew->setPlainText(a.note);
  showField(bancaw, a.banca);
  showField(abiw, a.abi);
  showField(cabw, a.cab);
  showField(ccw, a.cc);
  showField(cinw, a.cin);
}

// Texts are taken as typed, without trimming. dscagente stays empty and must be set by the caller
// before the record is stored, since the store writes that field too.
SupplierAgentRecord SupplierAgentBoxes::read() const {
  SupplierAgentRecord a;
  a.codfis = codfiw->text();
  a.piva = pivaw->text();
  a.indirizzo = indirw->text();
  a.cap = capw->text();
  a.citta = cittaw->text();
  a.provincia = Provw->text();
  a.note = notew->toPlainText();
  a.banca = bancaw->text();
  a.abi = abiw->text();
  a.cab = cabw->text();
  a.cc = ccw->text();
  a.cin = cinw->text();
  return a;
}

QList<QWidget*> SupplierAgentBoxes::all() const {
  return {codfiw, pivaw, indirw, capw, cittaw, Provw, notew, bancaw, abiw, cabw, ccw, cinw};
}

// Takes six consecutive grid rows and four columns: with row 1, the tax codes are in row 1 and the
// bank frame is in row 6, so the caller's next free row is 7.
void SupplierAgentBoxes::layOut(QGridLayout& grid, int row, Form& form) {
  auto label = [&form](const QString& text) { return new QLabel(text, &form); };
  grid.addWidget(label(QStringLiteral("Codice F.")), row, 0);
  grid.addWidget(codfiw, row, 1);
  grid.addWidget(label(QStringLiteral("Partita IVA")), row, 2);
  grid.addWidget(pivaw, row, 3);
  ++row;
  grid.addWidget(label(QStringLiteral("Indirizzo")), row, 0);
  grid.addWidget(indirw, row, 1, 1, 3);
  ++row;
  grid.addWidget(label(QStringLiteral("C.A.P.")), row, 0);
  grid.addWidget(capw, row, 1);
  grid.addWidget(label(QStringLiteral("Città")), row, 2);
  grid.addWidget(cittaw, row, 3);
  ++row;
  grid.addWidget(label(QStringLiteral("Prov.")), row, 0);
  grid.addWidget(Provw, row, 1);
  ++row;
  grid.addWidget(label(QStringLiteral("Note :")), row, 0);
  grid.addWidget(notew, row, 1, 1, 3);
  ++row;
  grid.addWidget(bankFrame(form), row, 0, 1, 4);
  // Spare width goes to the last column, which holds pivaw and cittaw and is also covered by the
  // spanning address, notes and bank rows.
  grid.setColumnStretch(3, 1);
}

// Adding the bank boxes to the frame's layout makes the frame their parent. A second call would
// therefore take them out of the first frame, so one call per form is enough, and layOut already
// makes it.
QGroupBox* SupplierAgentBoxes::bankFrame(Form& form) {
  auto* frame = new QGroupBox(QStringLiteral("Banca:"), &form);
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel(QStringLiteral("Nome"), frame), 0, 0);
  grid->addWidget(bancaw, 0, 1, 1, 7);
  grid->addWidget(new QLabel(QStringLiteral("ABI:"), frame), 1, 0);
  grid->addWidget(abiw, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("CAB:"), frame), 1, 2);
  grid->addWidget(cabw, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("C/C:"), frame), 1, 4);
  grid->addWidget(ccw, 1, 5);
  grid->addWidget(new QLabel(QStringLiteral("CIN:"), frame), 1, 6);
  grid->addWidget(cinw, 1, 7);
  return frame;
}

}  // namespace orva
