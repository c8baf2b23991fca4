#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <algorithm>

#include "platform/print/PrinterService.h"

namespace orva::test {

// The CUPS queue scripts/cups-queue.sh adds and where it writes its PDFs.
inline const QString kCupsPdfQueue = QStringLiteral("ORVA-PDF");

inline QString cupsPdfFolder() {
  const QString set = qEnvironmentVariable("ORVA_CUPS_PDF_DIR");
  return set.isEmpty() ? QStringLiteral("/var/spool/cups-pdf-orva") : set;
}

// The PDF files the queue's folder holds now: a print's file is one not
// among those taken before it.
inline QStringList cupsPdfFiles() {
  return QDir(cupsPdfFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// Whether the system lists the queue and pdftotext reads its files back.
inline bool cupsQueueReady() {
  return SystemPrinters().printers().contains(kCupsPdfQueue) &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The text of the file the queue wrote since `before` that holds every one
// of `marks`, removed once read. The queue writes its file a moment after
// the print; other test programs print through the same queue at the same
// time, so a new file without the marks is theirs and is left alone. Empty,
// with a failure added, when no such file comes within a minute.
inline QString readBackFromQueue(const QStringList& before, const QStringList& marks) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  const QString folder = cupsPdfFolder();
  const auto complete = [](const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith("%%EOF");
  };
  const auto textOf = [&pdftotext](const QString& path) {
    QProcess read;
    read.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    read.waitForFinished(30000);
    return QString::fromUtf8(read.readAllStandardOutput());
  };
  QStringList notOurs;
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 60000) {
    for (const QString& file : cupsPdfFiles()) {
      const QString path = QDir(folder).filePath(file);
      if (before.contains(file) || notOurs.contains(file) || !complete(path)) continue;
      const QString text = textOf(path);
      if (!std::all_of(marks.cbegin(), marks.cend(), [&text](const QString& mark) { return text.contains(mark); })) {
        notOurs << file;
        continue;
      }
      QFile::remove(path);
      return text;
    }
    QThread::msleep(100);
  }
  ADD_FAILURE() << "the queue wrote no PDF holding " << marks.join(QStringLiteral(", ")).toStdString() << " into "
                << folder.toStdString();
  return {};
}

}  // namespace orva::test
