/*
 * Checks the installation's settings end to end: values written by the administration command or
 * by storeSetting are read back through Settings::forInstallation, all under one temporary
 * directory. The fixture's admin() runs a command and leaves its output in outText and errText for
 * the test to inspect. The last test builds a LabelPrinter directly and involves no stored
 * setting.
 */
#include <gtest/gtest.h>

#include <QTextStream>

#include "admin/AdminCommand.h"
#include "app/Settings.h"
#include "platform/devices/LabelPrinter.h"
#include "platform/types/Clock.h"
#include "support/EnvironmentValue.h"
#include "support/FileBytes.h"
#include "support/NoPasswords.h"
#include "support/TempDir.h"

namespace orva {
namespace {

using test::EnvironmentValue;

class SettingsFileTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  QString outText, errText;
  QTextStream out{&outText};
  QTextStream err{&errText};
  test::NoPasswords passwords;
  FixedClock clock{QDate(2012, 4, 30)};
  // Must stay below the streams, passwords and clock: members are built in declaration order, and
  // this one is built from them.
  admin::AdminIo io{out, err, passwords, clock, QString(), QStringLiteral("demo"), PasswordCost::minimal()};
  // No setting of the machine running the tests leaks in.
  EnvironmentValue noAdmin{"ORVA_ADMIN_USER", QByteArray()};
  EnvironmentValue noLabels{"ORVA_LABEL_PRINTER", QByteArray()};
  EnvironmentValue noLp{"ORVA_LP_COMMAND", QByteArray()};

  // Clears both texts first, so a test sees only the latest command's output. The prepends run in
  // reverse: {"settings", "list"} becomes --root, the path, settings, list.
  int admin(QStringList args) {
    outText.clear();
    errText.clear();
    args.prepend(dir.path());
    args.prepend(QStringLiteral("--root"));
    return admin::runAdminCommand(args, io);
  }
};

TEST_F(SettingsFileTest, TheAdministrationCommandWritesWhatTheProgramReads) {
  EXPECT_EQ(Settings::forInstallation(dir.path()).labelPrinter, QString());
  EXPECT_EQ(admin({"settings", "set", "stampante_etichette", "cups:Zebra"}), admin::kExitOk);
  EXPECT_EQ(admin({"settings", "set", "amministratore", "ROSSI"}), admin::kExitOk);
  const Settings s = Settings::forInstallation(dir.path());
  EXPECT_EQ(s.labelPrinter, "cups:Zebra");
  EXPECT_EQ(s.adminUser, "ROSSI");
  EXPECT_EQ(s.lpCommand, "lp");  // not set: the default
  EXPECT_TRUE(test::fileBytes(dir.file(kSettingsFileName)).contains("stampante_etichette=cups:Zebra"));

  EXPECT_EQ(admin({"settings", "list"}), admin::kExitOk);
  EXPECT_TRUE(outText.contains("stampante_etichette = cups:Zebra")) << outText.toStdString();
  // The list shows what is stored, not the default "lp" read above; the newline proves nothing
  // follows the equals sign.
  EXPECT_TRUE(outText.contains("comando_lp = \n")) << outText.toStdString();

  EXPECT_EQ(admin({"settings", "unset", "amministratore"}), admin::kExitOk);
  EXPECT_EQ(Settings::forInstallation(dir.path()).adminUser, "ADMIN");
}

TEST_F(SettingsFileTest, UnknownKeysAndWrongUseAreRefused) {
  EXPECT_EQ(admin({"settings", "set", "colore", "blu"}), admin::kExitRefused);
  EXPECT_TRUE(errText.contains("Impostazione sconosciuta: colore"));
  // A known key without its value is a usage error, while an unknown key with one is refused.
  EXPECT_EQ(admin({"settings", "set", "comando_lp"}), admin::kExitUsage);
  EXPECT_EQ(admin({"settings", "frobnicate"}), admin::kExitUsage);
}

TEST_F(SettingsFileTest, TheEnvironmentTakesPrecedenceOverTheFile) {
  // Asserted, because without a stored value there would be nothing for the environment to
  // override.
  ASSERT_TRUE(storeSetting(dir.path(), "stampante_etichette", "/dev/usb/lp0"));
  EnvironmentValue labels{"ORVA_LABEL_PRINTER", "cups:Banco"};
  EXPECT_EQ(Settings::forInstallation(dir.path()).labelPrinter, "cups:Banco");
}

TEST_F(SettingsFileTest, AMissingLabelPrinterIsReportedWithoutNamingAVariable) {
  LabelPrinter printer(QString(), QStringLiteral("lp"));
  EXPECT_FALSE(printer.send({QStringLiteral("N")}));
  EXPECT_EQ(printer.errorString(), "Nessuna stampante per etichette configurata");
}

}  // namespace
}  // namespace orva
