/*
 * Builds a Settings value in layers: the member defaults, then the installation's file, then the
 * environment, each overwriting the one before. One table ties a file key to its environment
 * variable and to a pointer to the member it fills, so loading the file and applying the
 * environment both walk the same list. A blank value in either source counts as not set and lets
 * the layer below show through.
 */
#include "app/Settings.h"

#include <QDir>
#include <QSettings>
#include <QtGlobal>

namespace orva {

namespace installation_settings {

QString filePath(const QString& root) { return QDir(root).filePath(QString::fromLatin1(kSettingsFileName)); }

void applyEnvironment(Settings& s) {
  for (const SettingKey& k : settingKeys()) {
    // Trimmed before the test, so a variable holding only blanks equals an absent one: it cannot
    // be used to empty a value that the file gives.
    const QString value = qEnvironmentVariable(k.environment.toLatin1().constData()).trimmed();
    if (!value.isEmpty()) s.*k.member = value;
  }
}

}  // namespace installation_settings

const QList<SettingKey>& settingKeys() {
  // A new setting needs a row here as well as its member; without one the member keeps its default
  // whatever the file and the environment hold.
  static const QList<SettingKey> keys = {
      {QStringLiteral("amministratore"), QStringLiteral("ORVA_ADMIN_USER"),
       QStringLiteral("operatore ammesso alla gestione degli operatori"), &Settings::adminUser},
      {QStringLiteral("stampante_etichette"), QStringLiteral("ORVA_LABEL_PRINTER"),
       QStringLiteral("stampante per etichette EPL2: dispositivo, file o cups:CODA"), &Settings::labelPrinter},
      {QStringLiteral("stampante_scontrini"), QStringLiteral("ORVA_RECEIPT_PRINTER"),
       QStringLiteral("stampante degli scontrini: dispositivo, file o cups:CODA"), &Settings::receiptPrinter},
      {QStringLiteral("cliente_banco"), QStringLiteral("ORVA_COUNTER_CUSTOMER"),
       QStringLiteral("codice del cliente delle vendite al banco (1 se non indicato)"), &Settings::counterCustomer},
      {QStringLiteral("registratore_cassa"), QStringLiteral("ORVA_CASH_REGISTER"),
       QStringLiteral("linea seriale del registratore di cassa"), &Settings::cashRegister},
      {QStringLiteral("reparti_cassa"), QStringLiteral("ORVA_CASH_DEPARTMENTS"),
       QStringLiteral("codici Iva e reparti del registratore di cassa: CODICE=REPARTO,..."),
       &Settings::cashRegisterDepartments},
      {QStringLiteral("comando_lp"), QStringLiteral("ORVA_LP_COMMAND"),
       QStringLiteral("comando che accoda le stampe grezze su CUPS"), &Settings::lpCommand},
  };
  return keys;
}

std::optional<SettingKey> settingKey(const QString& key) {
  for (const SettingKey& k : settingKeys())
    if (k.key == key) return k;
  return std::nullopt;
}

int32_t Settings::counterCustomerCode() const {
  bool ok = false;
  // Parsed as 64 bits so that a number too large for the return type fails the range test instead
  // of being cut: "42" gives 42, while "", "abc", "0", "-5" and "2147483648" give 1.
  const qlonglong code = counterCustomer.trimmed().toLongLong(&ok);
  return ok && code > 0 && code <= INT32_MAX ? int32_t(code) : 1;
}

Settings Settings::fromEnvironment() {
  Settings s;
  installation_settings::applyEnvironment(s);
  return s;
}

Settings Settings::forInstallation(const QString& root) {
  Settings s;
  for (const auto& [key, value] : storedSettings(root))
    if (const std::optional<SettingKey> k = settingKey(key)) s.*k->member = value;
  installation_settings::applyEnvironment(s);
  return s;
}

QList<QPair<QString, QString>> storedSettings(const QString& root) {
  QList<QPair<QString, QString>> out;
  QSettings file(installation_settings::filePath(root), QSettings::IniFormat);
  for (const SettingKey& k : settingKeys()) {
    const QString value = file.value(k.key).toString().trimmed();
    if (!value.isEmpty()) out.append({k.key, value});
  }
  return out;
}

bool storeSetting(const QString& root, const QString& key, const QString& value) {
  QSettings file(installation_settings::filePath(root), QSettings::IniFormat);
  if (value.trimmed().isEmpty())
    file.remove(key);
  else
    file.setValue(key, value.trimmed());
  // Forces the write now, so that the status read next covers it; otherwise the file would be
  // written later and a failure would go unseen.
  file.sync();
  return file.status() == QSettings::NoError;
}

}  // namespace orva
