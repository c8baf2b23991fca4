#pragma once

#include <QString>

namespace orva {

// Installation settings that are not data of a company.
struct Settings {
  // The operator allowed into the operators form; compared, blank-padded to
  // 30 characters, with the name of the operator who logged in.
  QString adminUser = QStringLiteral("ADMIN");

  // The EPL2 label printer of the barcode labels (ORVA_LABEL_PRINTER): a
  // device or file path ("/dev/usb/lp0", "/var/spool/etichette.txt") or a
  // CUPS queue printed raw ("cups:Zebra"); empty when there is none.
  QString labelPrinter;
  // The command that queues a raw print job on a CUPS queue, called as
  // "COMMAND -d QUEUE -o raw" with the job on its input (ORVA_LP_COMMAND).
  QString lpCommand = QStringLiteral("lp");

  // Reads the settings from the environment (ORVA_ADMIN_USER,
  // ORVA_LABEL_PRINTER, ORVA_LP_COMMAND), keeping the
  // defaults for what is not set.
  static Settings fromEnvironment();
};

}  // namespace orva
