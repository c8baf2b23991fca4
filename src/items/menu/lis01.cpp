/*
 * Opens the way to the items master: the user picks a kind of item, then goes to the item list or
 * to a new item card. The options write their code into `tipsel` as soon as they are switched on,
 * so the working state follows the screen. elenco() leaves the kind there, while nuovo() reads the
 * buttons and passes it in the card's opening.
 */
#include "items/menu/lis01.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"
#include "items/card/art20.h"
#include "platform/forms/FormButtons.h"

namespace orva {

lis01::lis01(Context& ctx) : Form(ctx, QStringLiteral("lis01")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Articoli"));
  QLabel* title = titleLabel(*this, QStringLiteral("Label1"), QStringLiteral("Gestione Articoli"));

  auto* frame = new QGroupBox(QStringLiteral("Selezione"), this);
  Option3 = make<QRadioButton>(QStringLiteral("Option3"), frame);
  Option3->setText(QStringLiteral("Tutti"));
  Option1 = make<QRadioButton>(QStringLiteral("Option1"), frame);
  Option1->setText(QStringLiteral("Listino"));
  Option2 = make<QRadioButton>(QStringLiteral("Option2"), frame);
  Option2->setText(QStringLiteral("Fuori Listino"));
  auto* options = new QVBoxLayout(frame);
  for (QRadioButton* o : {Option3, Option1, Option2}) options->addWidget(o);

  Command1 = commandButton(*this, "Command1", QStringLiteral("Elenco"), QStringLiteral("Gestione Articoli"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Nuovo"), QString());
  Command2 = commandButton(*this, "Command2", QString(), QStringLiteral("Uscita programma"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command3);
  buttons->addStretch(1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(frame);
  layout->addLayout(buttons);

  // The choice is handed on at once, even when nothing is opened after it.
  const auto choose = [this](QRadioButton* option, const char* kind) {
    // `toggled` fires for the option switched off as well as for the one switched on. Without the
    // test, going from Option1 to Option2 would write both "1" and "2", and the later signal would
    // win.
    connect(option, &QRadioButton::toggled, this, [this, kind](bool on) {
      if (on) ctx_.ws().tipsel = QString::fromLatin1(kind);
    });
  };
  choose(Option1, "1");
  choose(Option2, "2");
  choose(Option3, " ");
  // Looked up once, at construction: a form registered after this point leaves its button
  // disabled.
  Command1->setEnabled(forms().has(QStringLiteral("art06")));
  Command3->setEnabled(forms().has(QStringLiteral("art20")));
  connect(Command1, &QPushButton::clicked, this, [this] { elenco(); });
  connect(Command3, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void lis01::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.artsel = "";
  ws.dlisatt = "";
  Option3->setChecked(true);
  // Written directly as well, because setChecked() emits no signal when Option3 is already
  // checked, and the handler would then leave an older `tipsel` in place.
  ws.tipsel = " ";
}

void lis01::elenco() {
  // Set before leaving, so that `art06` finds it when it opens.
  ctx_.ws().modart = "L";
  leaveFor(QStringLiteral("art06"));
}

// The card opened on no item is a new one: it sets its own "new item" mode,
// and starts as the kind chosen here ("Tutti" leaves the card's default).
void lis01::nuovo() {
  // The registry is fetched before close(), so what follows the closing uses local values only.
  FormRegistry& registry = forms();
  ItemCardOpening opening;
  if (Option1->isChecked()) opening.kind = "1";
  else if (Option2->isChecked()) opening.kind = "2";
  close();
  registry.show<art20>(QStringLiteral("art20"), opening);
}

}  // namespace orva
