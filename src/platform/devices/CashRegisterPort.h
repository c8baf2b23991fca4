#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QSerialPort;

namespace orva {

// The serial line of a cash register: 9600 baud, 8 data bits, no parity,
// 1 stop bit, no flow control; the commands go out as they are, with
// nothing read back. Opened on the first send and kept open.
class CashRegisterPort {
 public:
  explicit CashRegisterPort(QString device);
  ~CashRegisterPort();

  bool isConfigured() const { return !device_.isEmpty(); }
  // Writes `bytes` and waits until they have left; false (see
  // errorString()) when the line cannot be opened or written.
  bool send(const QByteArray& bytes);
  const QString& errorString() const { return error_; }

 private:
  bool open();

  QString device_;
  std::unique_ptr<QSerialPort> port_;
  QString error_;
};

}  // namespace orva
