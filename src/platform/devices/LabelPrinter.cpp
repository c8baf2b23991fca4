/*
 * Turns label lines into bytes and delivers them either to a path or to a CUPS queue. The
 * constructor settles which from the target text, and send() follows that choice, leaving the
 * reason in error_ when it fails.
 */
#include "platform/devices/LabelPrinter.h"

#include <QFile>

#include "platform/devices/RawPrinterQueue.h"
#include "platform/files/Cp1252.h"

namespace orva {

LabelPrinter::LabelPrinter(const QString& target, QString lpCommand)
    : target_(target.trimmed()), lpCommand_(std::move(lpCommand)) {
  static const QLatin1String kCups("cups:");
  if (target_.isEmpty()) return;
  // The prefix matches in any letter case: "CUPS: labels" gives the queue "labels", while "cups:"
  // with nothing after it counts as not configured instead of becoming a path.
  if (target_.startsWith(kCups, Qt::CaseInsensitive)) {
    where_ = target_.mid(kCups.size()).trimmed();
    kind_ = where_.isEmpty() ? Kind::None : Kind::CupsQueue;
    return;
  }
  kind_ = Kind::Path;
  where_ = target_;
}

QByteArray LabelPrinter::encode(const QStringList& lines) {
  Cp1252Codec codec;
  QByteArray bytes;
  for (const QString& line : lines) {
    bytes += codec.encode(line);
    bytes += "\r\n";
  }
  return bytes;
}

bool LabelPrinter::send(const QStringList& lines) {
  error_.clear();
  const QByteArray data = encode(lines);
  switch (kind_) {
    case Kind::None:
      error_ = QStringLiteral("Nessuna stampante per etichette configurata");
      return false;
    case Kind::CupsQueue: {
      RawPrinterQueue queue(lpCommand_);
      if (queue.send(where_, data)) return true;
      error_ = queue.errorString();
      return false;
    }
    case Kind::Path:
      return writeToPath(data);
  }
  return false;
}

bool LabelPrinter::writeToPath(const QByteArray& data) {
  QFile device(where_);
  // Append keeps the labels an ordinary file already holds, which WriteOnly alone would truncate.
  if (!device.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
    error_ = QStringLiteral("impossibile aprire %1: %2").arg(where_, device.errorString());
    return false;
  }
  const qint64 written = device.write(data);
  const bool flushed = device.flush();
  // A short write counts as a failure too, since the printer would be left with an incomplete
  // label program.
  if (written != data.size() || !flushed) {
    error_ = QStringLiteral("scrittura su %1 non riuscita: %2").arg(where_, device.errorString());
    return false;
  }
  device.close();
  // Closing can itself report an error, so success is decided after it.
  if (device.error() != QFileDevice::NoError) {
    error_ = QStringLiteral("scrittura su %1 non riuscita: %2").arg(where_, device.errorString());
    return false;
  }
  return true;
}

}  // namespace orva
