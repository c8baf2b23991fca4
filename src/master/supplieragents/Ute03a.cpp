#include "master/supplieragents/Ute03a.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "master/commissions/ListCommissions.h"
#include "platform/forms/FormButtons.h"

namespace orva {

Ute03a::Ute03a(Context& ctx)
    : ListCommissionForm(ctx, QStringLiteral("Ute03a"),
                         {master::supplierListCommissions(), QStringLiteral("Provvigioni Agente Fornitore"),
                          QStringLiteral("Uscita programma"), QStringLiteral("lis09f"), QStringLiteral("Ute04a"),
                          QStringLiteral("ute05"), kMsgCommissionsNotSaved, {}}) {
  Command4 = commandButton(*this, "Command4", QStringLiteral("Conferma dati"));
  buttons()->insertWidget(2, Command4);
  connect(Command4, &QPushButton::clicked, this, [this] { salva(); });
  // Unlike the sales agents' form, which takes the list on Enter, here the
  // list being worked on follows every key typed in the list box, and the
  // description of another list no longer goes with it.
  connect(codlisw, &QLineEdit::textEdited, this, [this](const QString& text) { workOnList(text, QString()); });
}

}  // namespace orva
