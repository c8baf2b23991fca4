#include "support/DemoSession.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/FormCatalog.h"
#include "demo/DemoInstallation.h"
#include "app/forms/com02.h"
#include "app/forms/main.h"
#include "support/AppFixture.h"

namespace orva::test {

main* logInToDemo(AppFixture& fx, QString* error) {
  const auto fail = [error](const QString& why) -> main* {
    if (error) *error = why;
    return nullptr;
  };
  const admin::Outcome made = admin::createDemo(fx.root(), QStringLiteral("demo"), QDate(2012, 3, 14), PasswordCost::minimal());
  if (!made.ok) return fail(made.message);
  registerForms(fx.ctx());
  auto* login = dynamic_cast<com02*>(fx.ctx().forms().show(QStringLiteral("com02")));
  if (!login) return fail(QStringLiteral("the log-in window does not open"));
  login->DBCombo1->setCurrentIndex(0);
  login->operatorChosen(0);
  login->DBCombo2->setCurrentIndex(0);
  login->companyChosen(0);
  login->passw->setText(QStringLiteral("demo"));
  login->accedi();
  main* menu = fx.ctx().forms().findAs<main>(QStringLiteral("main"));
  if (!menu) return fail(QStringLiteral("the log-in does not open the main menu"));
  return menu;
}

}  // namespace orva::test
