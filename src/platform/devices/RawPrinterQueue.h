#pragma once

#include <QByteArray>
#include <QString>

namespace orva {

// Sends bytes to a CUPS print queue untouched ("lp -d QUEUE -o raw", the
// bytes on its standard input), so a printer that speaks a command language
// of its own (EPL2 labels, receipts) gets them as written and no driver turns
// them into a page. The queue program is `lp` unless an installation names
// another command that takes the same arguments.
class RawPrinterQueue {
 public:
  explicit RawPrinterQueue(QString lpCommand = QStringLiteral("lp"));

  // One print job of `data` on `queue`. False (see errorString()) when the
  // command cannot be started, does not finish in time or reports a failure.
  bool send(const QString& queue, const QByteArray& data);
  const QString& errorString() const { return error_; }

 private:
  QString command_;
  QString error_;
};

}  // namespace orva
