#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "support/FileBytes.h"

namespace orva::test {

// The lines of the installation's log at `path` (orva.log), one an event:
// date and time, form, operation and message, separated by tabs.
inline QStringList programLogLines(const QString& path) {
  return QString::fromUtf8(fileBytes(path)).split(u'\n', Qt::SkipEmptyParts);
}

// Whether `lines` holds one line more than the `before` it had, naming
// `form` and `operation`, its message holding `words`.
inline ::testing::AssertionResult loggedOnce(const QStringList& lines, qsizetype before, const QString& form,
                                             const QString& operation, const QString& words) {
  if (lines.size() != before + 1) return ::testing::AssertionFailure() << lines.size() - before << " lines logged";
  const QStringList parts = lines.last().split(u'\t');
  if (parts.size() != 4 || parts.at(1) != form || parts.at(2) != operation || !parts.at(3).contains(words))
    return ::testing::AssertionFailure() << lines.last().toStdString();
  return ::testing::AssertionSuccess();
}

}  // namespace orva::test
