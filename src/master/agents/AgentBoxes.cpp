/*
 * Builds the registry and bank boxes shared by the agents forms and moves their contents to and
 * from an agent record. buildAgentBoxes has to run first, because the other methods use the
 * pointers it sets without testing them. After that, showAgent and readAgentBoxes mirror each
 * other field by field, so a box added to one belongs in the other, in clearAgentBoxes and in
 * agentBoxes as well.
 */
#include "master/agents/AgentBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "master/agents/AgentRegistry.h"
#include "platform/forms/Form.h"

namespace orva::master {

namespace agent_boxes {

// A width of 0 sets no limit of its own and leaves Qt's default length, as for bancaw. A positive
// width also cuts text set by code, not just typing: with 5, a six-character text keeps its first
// five.
QLineEdit* box(Form& form, const char* name, int width, QWidget* parent) {
  auto* edit = form.make<QLineEdit>(QString::fromLatin1(name), parent);
  if (width > 0) edit->setMaxLength(width);
  return edit;
}

}  // namespace agent_boxes

QWidget* AgentBoxes::buildAgentBoxes(Form& form, const QString& provinceLabel) {
  using agent_boxes::box;
  auto* panel = new QWidget(&form);
  codfiw = box(form, "codfiw", 16, panel);
  pivaw = box(form, "pivaw", 11, panel);
  indirw = box(form, "indirw", 30, panel);
  capw = box(form, "capw", 5, panel);
  capw->setAlignment(Qt::AlignRight);
  cittaw = box(form, "cittaw", 20, panel);
  Provw = box(form, "Provw", 2, panel);
  Provw->setAlignment(Qt::AlignCenter);
  notew = form.make<QPlainTextEdit>(QStringLiteral("notew"), panel);
  notew->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Without this, Tab would insert a tab character into the notes instead of moving to the next
  // box.
  notew->setTabChangesFocus(true);

  Frame1 = form.make<QGroupBox>(QStringLiteral("Frame1"), panel);
  Frame1->setTitle(QStringLiteral("Banca:"));
  bancaw = box(form, "bancaw", 0, Frame1);
  abiw = box(form, "abiw", 0, Frame1);
  cabw = box(form, "cabw", 0, Frame1);
  ccw = box(form, "ccw", 0, Frame1);
  cinw = box(form, "cinw", 5, Frame1);
  auto* bank = new QGridLayout(Frame1);
  bank->addWidget(new QLabel(QStringLiteral("Nome"), Frame1), 0, 0);
  // Spans columns 1 to 7 so that the name ends level with the four label and box pairs of the row
  // below, which fill columns 0 to 7.
  bank->addWidget(bancaw, 0, 1, 1, 7);
  bank->addWidget(new QLabel(QStringLiteral("ABI:"), Frame1), 1, 0);
  bank->addWidget(abiw, 1, 1);
  bank->addWidget(new QLabel(QStringLiteral("CAB:"), Frame1), 1, 2);
  bank->addWidget(cabw, 1, 3);
  bank->addWidget(new QLabel(QStringLiteral("C/C:"), Frame1), 1, 4);
  bank->addWidget(ccw, 1, 5);
  bank->addWidget(new QLabel(QStringLiteral("CIN:"), Frame1), 1, 6);
  bank->addWidget(cinw, 1, 7);

  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  int row = 0;
  // Captures row by reference, so each call fills one grid row and moves on: the three calls take
  // rows 0 to 2, the notes row 3 and the bank frame row 4.
  auto line = [&](const QString& label, QWidget* w, const QString& label2, QWidget* w2) {
    grid->addWidget(new QLabel(label, panel), row, 0);
    grid->addWidget(w, row, 1);
    grid->addWidget(new QLabel(label2, panel), row, 2);
    grid->addWidget(w2, row, 3);
    ++row;
  };
  line(QStringLiteral("Codice F."), codfiw, QStringLiteral("Partita IVA"), pivaw);
  line(QStringLiteral("Indirizzo"), indirw, QStringLiteral("C.A.P."), capw);
  line(QStringLiteral("Città"), cittaw, provinceLabel, Provw);
  grid->addWidget(new QLabel(QStringLiteral("Note :"), panel), row, 0, Qt::AlignTop);
  grid->addWidget(notew, row, 1, 1, 3);
  ++row;
  grid->addWidget(Frame1, row, 0, 1, 4);
  grid->setColumnStretch(1, 1);
  return panel;
}

void AgentBoxes::clearAgentBoxes() {
  for (QLineEdit* e : {codfiw, pivaw, indirw, capw, cittaw, Provw, bancaw, abiw, cabw, ccw, cinw}) e->clear();
  notew->clear();
}

void AgentBoxes::showAgent(const AgentRecord& a) {
  codfiw->setText(a.codfis);
  pivaw->setText(a.piva);
  indirw->setText(a.indirizzo);
  capw->setText(a.cap);
  cittaw->setText(a.citta);
  Provw->setText(a.provincia);
  notew->setPlainText(a.note);
  bancaw->setText(a.banca);
  abiw->setText(a.abi);
  cabw->setText(a.cab);
  ccw->setText(a.cc);
  cinw->setText(a.cin);
}

// The agent's codage and dscagente are left untouched; the caller fills them, as
// AgentListForm::salva does before it writes.
void AgentBoxes::readAgentBoxes(AgentRecord& a) const {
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
}

QList<QWidget*> AgentBoxes::agentBoxes() const {
  return {codfiw, pivaw, indirw, capw, cittaw, Provw, notew, bancaw, abiw, cabw, ccw, cinw};
}

// Leaves out the notes and bank boxes; AgentListForm appends notew to its own copy.
QList<QWidget*> AgentBoxes::clickedAgentBoxes() const { return {codfiw, indirw, pivaw, cittaw, capw, Provw}; }

}  // namespace orva::master
