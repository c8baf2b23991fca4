#pragma once

#include <QString>
#include <QStringList>

#include "platform/devices/LabelPrinter.h"

namespace orva {

// The receipt printer of the counter: a text printer set per installation
// by one text (the `stampante_scontrini` setting), with the targets of the
// label printer: a device or file path (a file collects every receipt), a
// CUPS queue printed raw ("cups:QUEUE"), or nothing. A receipt is plain
// text lines, Windows-1252 with CR LF, ended by a form feed that makes a
// receipt printer cut the paper.
class ReceiptPrinter {
 public:
  explicit ReceiptPrinter(const QString& target, QString lpCommand = QStringLiteral("lp"))
      : device_(target, std::move(lpCommand)) {}

  bool isConfigured() const { return device_.isConfigured(); }
  const QString& target() const { return device_.target(); }

  // Prints one receipt in one opening of the device or one job; false (see
  // errorString()) when nothing is configured or the target refuses it.
  bool print(const QStringList& lines) { return device_.send(lines + QStringList{QStringLiteral("\f")}); }
  const QString& errorString() const { return device_.errorString(); }

 private:
  LabelPrinter device_;  // the same raw text targets
};

}  // namespace orva
