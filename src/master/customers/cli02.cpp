#include "master/customers/cli02.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"

namespace orva {

cli02::cli02(Context& ctx) : Form(ctx, QStringLiteral("cli02")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Clienti"));
  Label2 = make<QLabel>(QStringLiteral("Label2"));
  Label2->setText(QStringLiteral("Gestione Clienti"));
  QFont title = Label2->font();
  title.setBold(true);
  title.setPointSize(title.pointSize() + 4);
  Label2->setFont(title);
  Picture1 = make<QLabel>(QStringLiteral("Picture1"));
  Picture1->setPixmap(style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(48, 48));

  Frame4 = make<QGroupBox>(QStringLiteral("Frame4"));
  Frame4->setTitle(QStringLiteral("Selezione"));
  Option3 = make<QRadioButton>(QStringLiteral("Option3"), Frame4);
  Option3->setText(QStringLiteral("Tutti"));
  Option1 = make<QRadioButton>(QStringLiteral("Option1"), Frame4);
  Option1->setText(QStringLiteral("Attivi"));
  Option2 = make<QRadioButton>(QStringLiteral("Option2"), Frame4);
  Option2->setText(QStringLiteral("Sospesi"));
  auto* options = new QVBoxLayout(Frame4);
  options->addWidget(Option3);
  options->addWidget(Option1);
  options->addWidget(Option2);

  Command1 = make<QPushButton>(QStringLiteral("Command1"));
  Command1->setText(QStringLiteral("Elenco"));
  Command1->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setText(QStringLiteral("Nuovo"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
  Command3 = make<QPushButton>(QStringLiteral("Command3"));
  Command3->setText(QStringLiteral("Uscita"));
  Command3->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  head->addWidget(Picture1);
  head->addWidget(Label2, 1);
  layout->addLayout(head);
  layout->addWidget(Frame4);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  buttons->addWidget(Command3);
  layout->addLayout(buttons);

  connect(Option3, &QRadioButton::clicked, this, [this] { allChosen(); });
  connect(Option1, &QRadioButton::clicked, this, [this] { activeChosen(); });
  connect(Option2, &QRadioButton::clicked, this, [this] { suspendedChosen(); });
  connect(Command1, &QPushButton::clicked, this, [this] { elenco(); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

void cli02::onLoad() {
  adjustSize();
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  Option3->setChecked(true);
  ctx_.ws().tiposel = "";
  // The customer list belongs to a part of the program built later.
  Command1->setEnabled(forms().has(QStringLiteral("cli03")));
}

void cli02::allChosen() { ctx_.ws().tiposel = ""; }

void cli02::activeChosen() { ctx_.ws().tiposel = "A"; }

void cli02::suspendedChosen() { ctx_.ws().tiposel = "S"; }

void cli02::elenco() {
  FormRegistry& registry = forms();
  if (!registry.has(QStringLiteral("cli03"))) return;
  close();
  registry.show(QStringLiteral("cli03"));
}

void cli02::nuovo() {
  ctx_.ws().clisel = 0;
  forms().show(QStringLiteral("cli05"));
}

}  // namespace orva
