/*
 * Prints bytes unchanged by piping them into an lp command run for one job, and waits for it to
 * end before reporting the outcome.
 */
#include "platform/devices/RawPrinterQueue.h"

#include <QProcess>

namespace orva {

namespace {

constexpr int kLpStartMs = 10000;
constexpr int kLpFinishMs = 60000;

}  // namespace

RawPrinterQueue::RawPrinterQueue(QString lpCommand)
    : command_(lpCommand.trimmed().isEmpty() ? QStringLiteral("lp") : lpCommand.trimmed()) {}

bool RawPrinterQueue::send(const QString& queue, const QByteArray& data) {
  error_.clear();
  if (queue.trimmed().isEmpty()) {
    error_ = QStringLiteral("nessuna coda di stampa indicata");
    return false;
  }
  QProcess lp;
  lp.setProcessChannelMode(QProcess::SeparateChannels);
  lp.start(command_, {QStringLiteral("-d"), queue, QStringLiteral("-o"), QStringLiteral("raw")});
  if (!lp.waitForStarted(kLpStartMs)) {
    error_ = QStringLiteral("impossibile avviare %1: %2").arg(command_, lp.errorString());
    return false;
  }
  lp.write(data);
  // The end of input tells lp that the job is complete; with the channel left open it would go on
  // waiting for data until the time limit.
  lp.closeWriteChannel();
  if (!lp.waitForFinished(kLpFinishMs)) {
    lp.kill();
    // Waits for the killed process to go before lp, the QProcess, is destroyed.
    lp.waitForFinished(kLpStartMs);
    error_ = QStringLiteral("%1 non ha terminato in tempo").arg(command_);
    return false;
  }
  // The exit code means something only after a normal exit, so a crash is tested for first.
  if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
    const QString said = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
    error_ = QStringLiteral("%1 ha rifiutato la stampa sulla coda %2").arg(command_, queue);
    if (!said.isEmpty()) error_ += QStringLiteral(": ") + said;
    return false;
  }
  return true;
}

}  // namespace orva
