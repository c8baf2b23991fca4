/*
 * Writes two small shell scripts into a folder, together with the CSV files they serve. The
 * constructor makes the folder before the scripts. A test then adds tables, has the scripts run
 * and reads back their arguments, so everything passes through files in that folder.
 */
#include "support/FakeMdbTools.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace orva::test {

namespace {

void writeFakeProgram(const QString& path, const QByteArray& body) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write("#!/bin/sh\nhere=$(dirname \"$0\")\n");
  // The redirection truncates, so only the latest run's arguments remain.
  f.write("printf '%s\\n' \"$@\" > \"$0.args\"\n");
  f.write(body);
  f.close();
  f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

}  // namespace

FakeMdbTools::FakeMdbTools(const QString& folderPath) : folder(folderPath) {
  QDir().mkpath(folder);
  writeFakeProgram(tablesProgram(),
                   "for f in \"$here\"/*.csv; do [ -e \"$f\" ] && basename \"$f\" .csv; done\nexit 0\n");
  // `fail` is looked for at each run, so a test can create it between calls. The loop leaves the
  // last argument in `last` as the table's name.
  writeFakeProgram(exportProgram(),
                   "[ -e \"$here/fail\" ] && { echo 'broken file' >&2; exit 1; }\n"
                   "for a; do last=$a; done\ncat \"$here/$last.csv\"\n");
}

void FakeMdbTools::addTable(const QString& table, const QByteArray& csv) const {
  QFile f(folder + u'/' + table + QStringLiteral(".csv"));
  if (f.open(QIODevice::WriteOnly)) f.write(csv);
}

QStringList FakeMdbTools::arguments(const QString& program) const {
  QFile f(folder + u'/' + program + QStringLiteral(".args"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
  // Text "a\nb\n" splits into "a", "b" and an empty part, dropped here.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace orva::test
