#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orva {

// A label printer that takes command lines (EPL2), set per installation by
// one text (the ORVA_LABEL_PRINTER setting):
//   "/dev/usb/lp0"   a device (or any file path): the lines are written to it,
//                    appended when it is an ordinary file, so a file target
//                    collects every label program sent;
//   "cups:QUEUE"     the CUPS queue QUEUE, printed raw (see RawPrinterQueue);
//   ""               not configured: nothing can be sent.
class LabelPrinter {
 public:
  enum class Kind { None, Path, CupsQueue };

  explicit LabelPrinter(const QString& target, QString lpCommand = QStringLiteral("lp"));

  Kind kind() const { return kind_; }
  bool isConfigured() const { return kind_ != Kind::None; }
  // The device path or the queue name.
  const QString& where() const { return where_; }
  // The target as the setting wrote it, for messages.
  const QString& target() const { return target_; }

  // The bytes the lines become: Windows-1252, CR LF after each line.
  static QByteArray encode(const QStringList& lines);

  // Sends `lines` in one opening of the device or one print job. False (see
  // errorString()) when nothing is configured or the target refuses them.
  bool send(const QStringList& lines);
  const QString& errorString() const { return error_; }

 private:
  bool writeToPath(const QByteArray& data);

  QString target_;
  Kind kind_ = Kind::None;
  QString where_;
  QString lpCommand_;
  QString error_;
};

}  // namespace orva
