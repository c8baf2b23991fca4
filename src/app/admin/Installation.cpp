/*
 * Administers an installation: its operators, its companies with their data databases, and the
 * years offered at log-in. A change to those rows checks its arguments, then runs a body through
 * writeClient(), which opens the client database and commits only when the body reports success.
 * The listings open the same database without a transaction. Adding a company or a year, or
 * changing a company's path, also writes to data databases: these are separate files outside the
 * client transaction, written before the client row, so a later failure there does not undo them.
 */
#include "app/admin/Installation.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "app/admin/ClientRows.h"
#include "app/admin/CompanyData.h"
#include "app/admin/Rules.h"
#include "app/admin/StoreRefusals.h"
#include "app/company/CalendarYears.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/files/DriveMap.h"

namespace orva::admin {

namespace {

QString passwordRefusal() {
  return QStringLiteral("La password non può essere vuota: un operatore senza password non può accedere.");
}

}  // namespace

Installation::Installation(QString root, PasswordCost cost) : root_(std::move(root)), cost_(cost) {}

// Found whatever its letter case, as the log-in finds it.
QString Installation::clientPath() const { return DriveMap(root_).toLocal(QStringLiteral(":\\client.mdb")); }

// A folder of that name does not count as an installation.
bool Installation::exists() const { return QFileInfo(clientPath()).isFile(); }

QString Installation::localPath(const QString& oldPath) const { return DriveMap(root_).toLocal(oldPath.trimmed()); }

std::unique_ptr<db::Database> Installation::openClient(Outcome* refusal) const {
  // Opening would create a missing file, as init() relies on; without this test a mistyped root
  // would get a new, empty database instead of a refusal.
  if (!exists()) {
    *refusal = Outcome::refused(
        QStringLiteral("Archivio %1 non trovato: creare l'installazione con \"orva-admin init\".").arg(clientPath()));
    return nullptr;
  }
  QString why;
  auto client = db::Database::open(clientPath(), data::clientSchema(), &why);
  if (!client) *refusal = openRefusal(clientPath(), why);
  return client;
}

// Every row change of the client database passes through here, so a body needs no commit of its
// own: it returns a refusal to have its writes dropped, or a success to have them kept. A failed
// commit replaces the body's success with a refusal.
Outcome Installation::writeClient(const std::function<Outcome(db::Database&)>& body) const {
  Outcome refusal;
  auto client = openClient(&refusal);
  if (!client) return refusal;
  // Declared after `client` so that it is destroyed before the database it works on.
  db::Transaction tx(*client);
  Outcome outcome = body(*client);
  // Leaves without a commit, so what the body wrote before refusing is not kept.
  if (!outcome.ok) return outcome;
  if (!tx.commit()) return writeRefusal(*client);
  return outcome;
}

Outcome Installation::init() {
  // Taken before the open below, which creates the file: asked afterwards, the answer would be
  // true for a new installation too.
  const bool existed = exists();
  if (!QDir().mkpath(root_)) return Outcome::refused(QStringLiteral("Impossibile creare la cartella %1").arg(root_));
  QString why;
  // Run for an existing installation as well, so one that cannot be opened is refused rather than
  // reported as already there.
  auto client = db::Database::open(clientPath(), data::clientSchema(), &why);
  if (!client) return openRefusal(clientPath(), why);
  return existed ? Outcome::unchanged(QStringLiteral("Installazione già presente: %1").arg(clientPath()))
                 : Outcome::done(QStringLiteral("Installazione creata: %1").arg(clientPath()));
}

// ---- operators ----

Outcome Installation::addOperator(qint64 code, const QString& name, const QString& password) {
  // The code arrives as 64 bits and is checked at that width; the int(code) casts further down
  // rely on this check having passed.
  if (QString why = checkOperatorCode(code); !why.isEmpty()) return Outcome::refused(why);
  if (QString why = checkName(name); !why.isEmpty()) return Outcome::refused(why);
  if (!isUsablePassword(password)) return Outcome::refused(passwordRefusal());
  return writeClient([&](db::Database& client) {
    // Tested inside the transaction that inserts, not before it is opened.
    if (operatorExists(client, int(code))) {
      return Outcome::refused(QStringLiteral("Esiste già un operatore con codice %1.").arg(code));
    }
    // Hashed only once the code is known to be free, so a refused call does not pay for the
    // computation. An empty hash means the computation failed and must not be stored:
    // listOperators() would show the operator as having no password.
    const QString hash = hashPassword(password, cost_);
    if (hash.isEmpty()) return Outcome::refused(QStringLiteral("Calcolo della password non riuscito."));
    if (!insertOperator(client, int(code), name.trimmed(), hash)) return writeRefusal(client);
    return Outcome::done(QStringLiteral("Operatore %1 \"%2\" aggiunto.").arg(code).arg(name.trimmed()));
  });
}

// Overwrites the stored hash whatever it was, so it also gives a password to an operator who has
// none.
Outcome Installation::setOperatorPassword(qint64 code, const QString& password) {
  if (QString why = checkOperatorCode(code); !why.isEmpty()) return Outcome::refused(why);
  if (!isUsablePassword(password)) return Outcome::refused(passwordRefusal());
  return writeClient([&](db::Database& client) {
    if (!operatorExists(client, int(code))) {
      return Outcome::refused(QStringLiteral("Operatore %1 non trovato.").arg(code));
    }
    const QString hash = hashPassword(password, cost_);
    if (hash.isEmpty()) return Outcome::refused(QStringLiteral("Calcolo della password non riuscito."));
    if (!client.exec(QStringLiteral("UPDATE operatori SET password = ? WHERE codope = ?"), {hash, int(code)})) {
      return writeRefusal(client);
    }
    return Outcome::done(QStringLiteral("Password dell'operatore %1 cambiata.").arg(code));
  });
}

// Changes the name only; code and password stay. The `adminUser` setting is compared with the
// operator's name, so after renaming that operator the setting has to follow, or the operators
// form no longer admits them.
Outcome Installation::renameOperator(qint64 code, const QString& name) {
  if (QString why = checkOperatorCode(code); !why.isEmpty()) return Outcome::refused(why);
  if (QString why = checkName(name); !why.isEmpty()) return Outcome::refused(why);
  return writeClient([&](db::Database& client) {
    if (!operatorExists(client, int(code))) {
      return Outcome::refused(QStringLiteral("Operatore %1 non trovato.").arg(code));
    }
    if (!client.exec(QStringLiteral("UPDATE operatori SET desope = ? WHERE codope = ?"), {name.trimmed(), int(code)})) {
      return writeRefusal(client);
    }
    return Outcome::done(QStringLiteral("Operatore %1 rinominato \"%2\".").arg(code).arg(name.trimmed()));
  });
}

Outcome Installation::removeOperator(qint64 code) {
  if (QString why = checkOperatorCode(code); !why.isEmpty()) return Outcome::refused(why);
  return writeClient([&](db::Database& client) {
    if (!operatorExists(client, int(code))) {
      return Outcome::refused(QStringLiteral("Operatore %1 non trovato.").arg(code));
    }
    // The operator's `inizio` rows go first, then the operator. The first failure skips the second
    // statement, and the transaction keeps both deletions or neither.
    if (!client.exec(QStringLiteral("DELETE FROM inizio WHERE codope = ?"), {int(code)}) ||
        !client.exec(QStringLiteral("DELETE FROM operatori WHERE codope = ?"), {int(code)})) {
      return writeRefusal(client);
    }
    return Outcome::done(QStringLiteral("Operatore %1 eliminato.").arg(code));
  });
}

Outcome Installation::listOperators(QList<OperatorEntry>* rows) {
  // Emptied before anything can fail, so after a refusal the caller holds no rows from an earlier
  // call.
  rows->clear();
  Outcome refusal;
  auto client = openClient(&refusal);
  if (!client) return refusal;
  auto rs = db::Recordset::query(*client, QStringLiteral("SELECT codope, desope, password FROM operatori ORDER BY codope"));
  for (; !rs.eof(); rs.moveNext()) {
    // The hash itself is not handed out, only whether there is one.
    rows->append({int(rs.number(QStringLiteral("codope"))), rs.text(QStringLiteral("desope")).trimmed(),
                  !rs.text(QStringLiteral("password")).isEmpty()});
  }
  return Outcome::unchanged({});
}

// ---- companies ----

namespace {

// The years a company's calendar covers: those offered at log-in and the
// current calendar year, on which the agendas open.
QList<int> calendarYearsOffered(db::Database& client) {
  // The current year comes first and may come again from the table: in 2026, with 2025 and 2026 on
  // file, the list is 2026, 2025, 2026. Whoever takes it must accept repeats and not expect
  // ascending order.
  QList<int> years{QDate::currentDate().year()};
  auto rs = db::Recordset::query(client, QStringLiteral("SELECT anno FROM anni ORDER BY anno"));
  for (; !rs.eof(); rs.moveNext()) years.append(int(rs.number(QStringLiteral("anno"))));
  return years;
}

}  // namespace

// Makes the database at `dataPath` ready for the company, whether it is new or already in use.
// `client` is only read here, for the years; the writes go to the data database under a
// transaction of its own, so the company's row and its calendar are kept together or not at all.
Outcome Installation::prepareCompanyData(db::Database& client, int code, const QString& name,
                                         const QString& dataPath) const {
  Outcome refusal;
  auto data = openCompanyData(localPath(dataPath), &refusal);
  if (!data) return refusal;
  db::Transaction tx(*data);
  const RowState row = ensureCompanyRow(*data, code, name);
  if (row == RowState::Failed) return writeRefusal(*data);
  if (!app::fillCalendarYears(*data, calendarYearsOffered(client))) return writeRefusal(*data);
  if (!tx.commit()) return writeRefusal(*data);
  // Tells a new row from one already there, though both callers look only at `ok` and write their
  // own message.
  return row == RowState::Added ? Outcome::done({}) : Outcome::unchanged({});
}

Outcome Installation::addCompany(qint64 code, const QString& name, const QString& dataPath) {
  if (QString why = checkCompanyCode(code); !why.isEmpty()) return Outcome::refused(why);
  if (QString why = checkName(name); !why.isEmpty()) return Outcome::refused(why);
  if (QString why = checkDataPath(dataPath); !why.isEmpty()) return Outcome::refused(why);
  return writeClient([&](db::Database& client) {
    if (companyExists(client, int(code))) {
      return Outcome::refused(QStringLiteral("Esiste già una società con codice %1.").arg(code));
    }
    // Done before the company is inserted, so that none is offered whose archive could not be
    // opened or filled.
    const Outcome data = prepareCompanyData(client, int(code), name.trimmed(), dataPath);
    if (!data.ok) return data;
    // The path is stored trimmed, in the form it was typed; the local path appears only in the
    // message, and is worked out again from the root at each use.
    if (!insertCompany(client, int(code), name.trimmed(), dataPath.trimmed())) return writeRefusal(client);
    return Outcome::done(QStringLiteral("Società %1 \"%2\" aggiunta, archivio dati %3.")
                           .arg(code)
                           .arg(name.trimmed(), localPath(dataPath)));
  });
}

// Points the company at another database without moving or copying data: the old file is left
// alone, and the new one is opened, or created when missing.
Outcome Installation::setCompanyPath(qint64 code, const QString& dataPath) {
  if (QString why = checkCompanyCode(code); !why.isEmpty()) return Outcome::refused(why);
  if (QString why = checkDataPath(dataPath); !why.isEmpty()) return Outcome::refused(why);
  return writeClient([&](db::Database& client) {
    if (!companyExists(client, int(code))) {
      return Outcome::refused(QStringLiteral("Società %1 non trovata.").arg(code));
    }
    // The name comes from the client row because the database at the new path may lack the
    // company's row and need one added.
    const Outcome data = prepareCompanyData(client, int(code), companyName(client, int(code)).trimmed(), dataPath);
    if (!data.ok) return data;
    if (!client.exec(QStringLiteral("UPDATE \"società\" SET \"database\" = ? WHERE codute = ?"),
                      {dataPath.trimmed(), int(code)})) {
      return writeRefusal(client);
    }
    return Outcome::done(QStringLiteral("Società %1: archivio dati %2.").arg(code).arg(localPath(dataPath)));
  });
}

// Only the client row changes. The name in the company's own `utenti` row is not touched, and
// ensureCompanyRow() does not overwrite it later either.
Outcome Installation::renameCompany(qint64 code, const QString& name) {
  if (QString why = checkCompanyCode(code); !why.isEmpty()) return Outcome::refused(why);
  if (QString why = checkName(name); !why.isEmpty()) return Outcome::refused(why);
  return writeClient([&](db::Database& client) {
    if (!companyExists(client, int(code))) {
      return Outcome::refused(QStringLiteral("Società %1 non trovata.").arg(code));
    }
    if (!client.exec(QStringLiteral("UPDATE \"società\" SET desute = ? WHERE codute = ?"), {name.trimmed(), int(code)})) {
      return writeRefusal(client);
    }
    return Outcome::done(QStringLiteral("Società %1 rinominata \"%2\".").arg(code).arg(name.trimmed()));
  });
}

Outcome Installation::removeCompany(qint64 code) {
  if (QString why = checkCompanyCode(code); !why.isEmpty()) return Outcome::refused(why);
  return writeClient([&](db::Database& client) {
    if (!companyExists(client, int(code))) {
      return Outcome::refused(QStringLiteral("Società %1 non trovata.").arg(code));
    }
    // Same order as for an operator: the `inizio` rows that carry the code, then the company, both
    // within one transaction.
    if (!client.exec(QStringLiteral("DELETE FROM inizio WHERE codute = ?"), {int(code)}) ||
        !client.exec(QStringLiteral("DELETE FROM \"società\" WHERE codute = ?"), {int(code)})) {
      return writeRefusal(client);
    }
    return Outcome::done(QStringLiteral("Società %1 eliminata; l'archivio dati non è stato toccato.").arg(code));
  });
}

Outcome Installation::listCompanies(QList<CompanyEntry>* rows) {
  rows->clear();
  Outcome refusal;
  auto client = openClient(&refusal);
  if (!client) return refusal;
  auto rs = db::Recordset::query(*client,
                                 QStringLiteral("SELECT codute, desute, \"database\" FROM \"società\" ORDER BY codute"));
  for (; !rs.eof(); rs.moveNext()) {
    // The path is returned as stored, not mapped to a local one.
    rows->append({int(rs.number(QStringLiteral("codute"))), rs.text(QStringLiteral("desute")).trimmed(),
                  rs.text(QStringLiteral("database")).trimmed()});
  }
  return Outcome::unchanged({});
}

// ---- years ----

Outcome Installation::addYear(qint64 year) {
  if (QString why = checkYear(year); !why.isEmpty()) return Outcome::refused(why);
  return writeClient([&](db::Database& client) {
    if (yearExists(client, int(year))) return Outcome::refused(QStringLiteral("L'anno %1 è già presente.").arg(year));
    // The companies' calendars first: a year the agendas cannot show is
    // not offered.
    auto companies = db::Recordset::query(client, QStringLiteral("SELECT \"database\" FROM \"società\""));
    for (; !companies.eof(); companies.moveNext()) {
      const QString path = localPath(companies.text(QStringLiteral("database")));
      // A company whose archive is not there is passed over, since openCompanyData() would create
      // an empty database in its place. It gets its years from prepareCompanyData() when its path
      // is set again.
      if (path.isEmpty() || !QFileInfo(path).isFile()) continue;
      Outcome refusal;
      auto data = openCompanyData(path, &refusal);
      // The first archive that cannot be opened or filled ends the whole call, and the year is not
      // offered for any company. Calendars filled earlier in the loop are not taken back.
      if (!data) return refusal;
      if (!app::fillCalendarYears(*data, {int(year)})) return writeRefusal(*data);
    }
    if (!insertYear(client, int(year))) return writeRefusal(client);
    return Outcome::done(QStringLiteral("Anno %1 aggiunto.").arg(year));
  });
}

Outcome Installation::removeYear(qint64 year) {
  if (QString why = checkYear(year); !why.isEmpty()) return Outcome::refused(why);
  return writeClient([&](db::Database& client) {
    if (!yearExists(client, int(year))) return Outcome::refused(QStringLiteral("Anno %1 non presente.").arg(year));
    // Withdraws the year from log-in only; the companies' calendars and documents are not touched.
    if (!client.exec(QStringLiteral("DELETE FROM anni WHERE anno = ?"), {int(year)})) return writeRefusal(client);
    return Outcome::done(QStringLiteral("Anno %1 eliminato.").arg(year));
  });
}

Outcome Installation::listYears(QList<int>* years) {
  years->clear();
  Outcome refusal;
  auto client = openClient(&refusal);
  if (!client) return refusal;
  auto rs = db::Recordset::query(*client, QStringLiteral("SELECT anno FROM anni ORDER BY anno"));
  for (; !rs.eof(); rs.moveNext()) years->append(int(rs.number(QStringLiteral("anno"))));
  return Outcome::unchanged({});
}

}  // namespace orva::admin
