/*
 * Builds the customers menu on top of RecordMenu, which is given the names of the list and card
 * forms and a step that clears the customer in hand. This class adds the title, the picture, the
 * layout and the button wiring; the list and new-card actions it calls are inherited.
 */
#include "master/customers/cli02.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/forms/FormButtons.h"

namespace orva {

cli02::cli02(Context& ctx)
    : RecordMenu(ctx, QStringLiteral("cli02"),
                 {QStringLiteral("cli03"), QStringLiteral("cli05"), [](WorkingState& ws) { ws.clisel = 0; }}) {
  setWindowTitle(QStringLiteral("Clienti"));
  Label2 = titleLabel(*this, QStringLiteral("Label2"), QStringLiteral("Gestione Clienti"));
  Picture1 = make<QLabel>(QStringLiteral("Picture1"));
  Picture1->setPixmap(style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(48, 48));
  // Frame4 and the buttons must exist before the layout below takes them in.
  Frame4 = makeStateChoice("Frame4", master::StateLayout::AllFirstInColumn);
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileDialogListView, {}, QStringLiteral("Elenco"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_FileIcon, {}, QStringLiteral("Nuovo"));
  Command3 = pictureButton(*this, "Command3", QStyle::SP_DialogCloseButton, {}, QStringLiteral("Uscita"));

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

  connect(Command1, &QPushButton::clicked, this, [this] { elenco(); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

// The size is settled first, because centring depends on it; the inherited loading then runs on
// the placed window.
void cli02::onLoad() {
  adjustSize();
  centreOnScreen();
  RecordMenu::onLoad();
}

}  // namespace orva
