/*
 * Appends each event to a text file as one line of four tab-separated columns, opening the file
 * anew for every call.
 */
#include "app/ProgramLog.h"

#include <QDir>
#include <QFile>

#include "platform/types/Clock.h"

namespace orva {

namespace program_log {

QString oneLine(QString text) {
  // Tabs are replaced as well as line breaks, since a tab inside a text would add a column.
  for (QChar& c : text)
    if (c == u'\n' || c == u'\r' || c == u'\t') c = u' ';
  return text;
}

}  // namespace program_log

// The clock is kept by reference and must outlive the log.
ProgramLog::ProgramLog(const QString& root, const Clock& clock)
    : path_(QDir(root).filePath(QString::fromLatin1(kFileName))), clock_(clock) {}

bool ProgramLog::append(const QString& form, const QString& operation, const QString& message) {
  using program_log::oneLine;
  QFile file(path_);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return false;
  const QString line = clock_.now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + u'\t' + oneLine(form) + u'\t' +
                       oneLine(operation) + u'\t' + oneLine(message) + u'\n';
  const QByteArray bytes = line.toUtf8();
  // A short write also counts as failure.
  return file.write(bytes) == bytes.size();
}

}  // namespace orva
