#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace orva {

// Installation settings that are not data of a company. They live in the
// settings file of the installation folder (kSettingsFileName), which the
// administration command reads and writes; an environment variable of the
// same setting, when set, takes precedence over the file.
struct Settings {
  // The operator allowed into the operators form; compared, blank-padded to
  // 30 characters, with the name of the operator who logged in.
  QString adminUser = QStringLiteral("ADMIN");

  // The EPL2 label printer of the barcode labels: a device or file path
  // ("/dev/usb/lp0", "/var/spool/etichette.txt") or a CUPS queue printed
  // raw ("cups:Zebra"); empty when there is none.
  QString labelPrinter;
  // The receipt printer of the counter sales: a device or file path
  // ("/dev/usb/lp1", "/var/spool/scontrini.txt") or a CUPS queue printed
  // raw ("cups:Scontrini"); empty when there is none.
  QString receiptPrinter;
  // The code of the counter customer, the customer a new counter sale is
  // made out to until the clerk types another: 1 when not set (an archive
  // whose customer 1 is a customer of its own names another one).
  QString counterCustomer;
  // The cash register's serial line ("/dev/ttyS0", "/dev/ttyUSB0"); empty
  // when there is none.
  QString cashRegister;
  // The VAT codes the cash register takes and the department suffix of
  // each, "CODE=SUFFIX" separated by commas.
  QString cashRegisterDepartments = QStringLiteral("20=H1R,10=H2R,04=H3R");
  // The command that queues a raw print job on a CUPS queue, called as
  // "COMMAND -d QUEUE -o raw" with the job on its input.
  QString lpCommand = QStringLiteral("lp");

  // The settings of the installation in `root`: its file, then the
  // environment, over the defaults.
  static Settings forInstallation(const QString& root);
  // The defaults with the environment only (no installation folder known).
  static Settings fromEnvironment();

  // The counter customer's code: `counterCustomer` when it is a customer
  // code, else 1.
  int32_t counterCustomerCode() const;
};

// The settings file, in the installation folder.
inline constexpr const char* kSettingsFileName = "impostazioni.ini";

// One setting as the file and the environment name it.
struct SettingKey {
  QString key;          // in the file
  QString environment;  // the overriding environment variable
  QString description;
  QString Settings::*member;
};
const QList<SettingKey>& settingKeys();
std::optional<SettingKey> settingKey(const QString& key);

// What the file of the installation in `root` holds, key by key (unset keys
// are left out).
QList<QPair<QString, QString>> storedSettings(const QString& root);
// Writes or (with an empty value) removes a setting in the file; false when
// the file cannot be written.
bool storeSetting(const QString& root, const QString& key, const QString& value);

}  // namespace orva
