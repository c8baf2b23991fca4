#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <memory>

#include "app/Passwords.h"
#include "app/admin/Outcome.h"

namespace orva::db {
class Database;
}

namespace orva::admin {

struct OperatorEntry {
  int code = 0;
  QString name;
  bool hasPassword = false;  // the hash itself is never handed out
};

struct CompanyEntry {
  int code = 0;
  QString name;
  QString dataPath;  // as stored: "C:\DATI\dati.mdb"
};

// The administration of one installation: the log-in database client.mdb at
// the root folder, and the companies' data databases it points at. Every
// command that writes is one transaction on client.mdb: a refusal or a
// failure leaves it as it was. Commands other than init() refuse to run when
// client.mdb is missing, so a mistyped root creates nothing.
class Installation {
 public:
  // `cost` is the cost of the password hashes written (tests pass
  // PasswordCost::minimal()).
  explicit Installation(QString root, PasswordCost cost = PasswordCost::interactive());

  const QString& root() const { return root_; }
  QString clientPath() const;
  bool exists() const;
  // The local file of a data path as the old program writes it.
  QString localPath(const QString& oldPath) const;

  // Creates client.mdb with its empty tables; an existing one is brought up
  // to the current schema and otherwise left as it is.
  Outcome init();

  Outcome addOperator(qint64 code, const QString& name, const QString& password);
  Outcome setOperatorPassword(qint64 code, const QString& password);
  Outcome renameOperator(qint64 code, const QString& name);
  // Also forgets the operator's last log-ins.
  Outcome removeOperator(qint64 code);
  Outcome listOperators(QList<OperatorEntry>* rows);

  // Adding a company, or moving it to another data path, creates the data
  // database when missing and the company's `utenti` row when missing, and
  // fills its calendar for the years offered at log-in and the current
  // calendar year. The
  // data database is prepared first: when client.mdb then refuses the
  // change, the prepared file stays, as a harmless empty archive.
  Outcome addCompany(qint64 code, const QString& name, const QString& dataPath);
  Outcome setCompanyPath(qint64 code, const QString& dataPath);
  // The name offered at log-in; the company's letterhead (`utenti`) is kept
  // by the company settings.
  Outcome renameCompany(qint64 code, const QString& name);
  // Removes the company from the log-in, with its last log-ins. Its data
  // database is not touched: other companies may share it, and its documents
  // are the firm's records.
  Outcome removeCompany(qint64 code);
  Outcome listCompanies(QList<CompanyEntry>* rows);

  // A year offered at log-in; every company's data database that is there
  // gets the year's calendar first (a missing one is left to its set-up).
  Outcome addYear(qint64 year);
  Outcome removeYear(qint64 year);
  Outcome listYears(QList<int>* years);

 private:
  std::unique_ptr<db::Database> openClient(Outcome* refusal) const;
  // Runs `body` on client.mdb inside one transaction, committed only when
  // the body's outcome is ok.
  Outcome writeClient(const std::function<Outcome(db::Database&)>& body) const;
  Outcome prepareCompanyData(db::Database& client, int code, const QString& name, const QString& dataPath) const;

  QString root_;
  PasswordCost cost_;
};

}  // namespace orva::admin
