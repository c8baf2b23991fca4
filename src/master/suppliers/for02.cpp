#include "master/suppliers/for02.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"

namespace orva {

for02::for02(Context& ctx) : Form(ctx, QStringLiteral("for02")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Fornitori"));
  Label2 = make<QLabel>(QStringLiteral("Label2"));
  Label2->setText(QStringLiteral("Gestione Fornitori"));
  QFont title = Label2->font();
  title.setBold(true);
  title.setPointSize(title.pointSize() + 4);
  Label2->setFont(title);

  Frame1 = make<QGroupBox>(QStringLiteral("Frame1"));
  Frame1->setTitle(QStringLiteral("Selezione"));
  Option1 = make<QRadioButton>(QStringLiteral("Option1"), Frame1);
  Option1->setText(QStringLiteral("Attivi"));
  Option2 = make<QRadioButton>(QStringLiteral("Option2"), Frame1);
  Option2->setText(QStringLiteral("Sospesi"));
  Option3 = make<QRadioButton>(QStringLiteral("Option3"), Frame1);
  Option3->setText(QStringLiteral("Tutti"));
  auto* options = new QHBoxLayout(Frame1);
  options->addWidget(Option1);
  options->addWidget(Option2);
  options->addWidget(Option3);

  Command1 = make<QPushButton>(QStringLiteral("Command1"));
  Command1->setText(QStringLiteral("Elenco"));
  Command1->setToolTip(QStringLiteral("Elenco Fornitori"));
  Command1->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
  Command3 = make<QPushButton>(QStringLiteral("Command3"));
  Command3->setText(QStringLiteral("Nuovo"));
  Command3->setToolTip(QStringLiteral("Inserimento fornitore"));
  Command3->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setToolTip(QStringLiteral("Uscita programma"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label2);
  layout->addWidget(Frame1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command3);
  buttons->addWidget(Command2);
  layout->addLayout(buttons);

  connect(Option1, &QRadioButton::clicked, this, [this] { activeChosen(); });
  connect(Option2, &QRadioButton::clicked, this, [this] { suspendedChosen(); });
  connect(Option3, &QRadioButton::clicked, this, [this] { allChosen(); });
  connect(Command1, &QPushButton::clicked, this, [this] { elenco(); });
  connect(Command3, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void for02::onLoad() {
  Option3->setChecked(true);
  ctx_.ws().tiposel = "";
  Command1->setEnabled(forms().has(QStringLiteral("for03")));
  Command3->setEnabled(forms().has(QStringLiteral("for01")));
}

void for02::activeChosen() { ctx_.ws().tiposel = "A"; }

void for02::suspendedChosen() { ctx_.ws().tiposel = "S"; }

void for02::allChosen() { ctx_.ws().tiposel = ""; }

void for02::elenco() {
  leaveFor(QStringLiteral("for03"));
}

void for02::nuovo() {
  WorkingState& ws = ctx_.ws();
  ws.forsel = 0;
  ws.dforsel = "";
  forms().show(QStringLiteral("for01"));
}

}  // namespace orva
