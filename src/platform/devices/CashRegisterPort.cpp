/*
 * Sends raw bytes down a serial line that is opened on demand and reused by later sends.
 */
#include "platform/devices/CashRegisterPort.h"

#include <QSerialPort>

namespace orva {

CashRegisterPort::CashRegisterPort(QString device) : device_(std::move(device)) {}

CashRegisterPort::~CashRegisterPort() = default;

bool CashRegisterPort::open() {
  if (port_ && port_->isOpen()) return true;
  if (device_.isEmpty()) {
    error_ = QStringLiteral("no serial line configured");
    return false;
  }
  // A failed opening drops the port object, so the next send starts again with a new one.
  port_ = std::make_unique<QSerialPort>();
  port_->setPortName(device_);
  if (!port_->open(QIODevice::WriteOnly)) {
    error_ = port_->errorString();
    port_.reset();
    return false;
  }
  port_->setBaudRate(QSerialPort::Baud9600);
  port_->setDataBits(QSerialPort::Data8);
  port_->setParity(QSerialPort::NoParity);
  port_->setStopBits(QSerialPort::OneStop);
  port_->setFlowControl(QSerialPort::NoFlowControl);
  return true;
}

bool CashRegisterPort::send(const QByteArray& bytes) {
  if (!open()) return false;
  qint64 written = 0;
  // A write may accept fewer bytes than offered, so the loop goes on from where the last one
  // stopped.
  while (written < bytes.size()) {
    const qint64 n = port_->write(bytes.constData() + written, bytes.size() - written);
    if (n < 0) {
      error_ = port_->errorString();
      return false;
    }
    written += n;
  }
  // The 3000 ms bound each wait, not the whole transfer; on false, part of the bytes may already
  // have gone out.
  while (port_->bytesToWrite() > 0)
    if (!port_->waitForBytesWritten(3000)) {
      error_ = port_->errorString();
      return false;
    }
  return true;
}

}  // namespace orva
