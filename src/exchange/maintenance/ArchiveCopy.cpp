#include "exchange/maintenance/ArchiveCopy.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace orva::exchange {

QString archiveCopyTarget(const QString& typed) {
  if (typed.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive)) return typed;
  return typed + QStringLiteral(".MDB");
}

namespace {

QString sqliteWords(sqlite3* db, int code) {
  return QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

}  // namespace

bool copyArchive(const QString& source, const QString& target, QString* error) {
  if (!QFileInfo(source).isFile()) {
    if (error) *error = QStringLiteral("%1: file non trovato").arg(source);
    return false;
  }
  const QString staging = target + QStringLiteral(".copia");
  QFile::remove(staging);
  sqlite3* from = nullptr;
  sqlite3* to = nullptr;
  int rc = sqlite3_open_v2(source.toUtf8().constData(), &from, SQLITE_OPEN_READONLY, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_open_v2(staging.toUtf8().constData(), &to,
                                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  QString words;
  if (rc == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) {
      rc = sqlite3_errcode(to);
      words = sqliteWords(to, rc);
    } else {
      rc = sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
      if (rc == SQLITE_DONE) rc = sqlite3_errcode(to);
      else words = QString::fromUtf8(sqlite3_errstr(rc));
    }
  } else {
    words = sqliteWords(to ? to : from, rc);
  }
  if (rc == SQLITE_OK && words.isEmpty()) {
    // The copy is a file of its own: its log folded into it.
    rc = sqlite3_wal_checkpoint_v2(to, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) words = sqliteWords(to, rc);
  }
  sqlite3_close_v2(from);
  sqlite3_close_v2(to);
  // Whatever the copy made beside the target goes: the copy and the logs
  // SQLite kept for it (a failed copy on a full disk leaves its journal).
  const auto removeLogs = [&staging] {
    for (const char* log : {"-wal", "-shm", "-journal"}) QFile::remove(staging + QLatin1String(log));
  };
  if (!words.isEmpty() || rc != SQLITE_OK) {
    QFile::remove(staging);
    removeLogs();
    if (error) *error = words.isEmpty() ? QString::fromUtf8(sqlite3_errstr(rc)) : words;
    return false;
  }
  removeLogs();
  if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(target).constData()) != 0) {
    if (error) *error = QStringLiteral("%1: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno)));
    QFile::remove(staging);
    return false;
  }
  return true;
}

}  // namespace orva::exchange
