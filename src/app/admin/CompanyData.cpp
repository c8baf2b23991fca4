/*
 * Opens a company's data database, creating what is missing on the way, and makes sure it holds
 * the company's own row. The row is added through the opened handle, within the transaction the
 * caller holds.
 */
#include "app/admin/CompanyData.h"

#include <QDir>
#include <QFileInfo>

#include "app/admin/StoreRefusals.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::admin {

std::unique_ptr<db::Database> openCompanyData(const QString& localPath, Outcome* refusal) {
  const QFileInfo file(localPath);
  if (file.isDir()) {
    *refusal = Outcome::refused(QStringLiteral("Il percorso dell'archivio dati è una cartella: %1").arg(localPath));
    return nullptr;
  }
  if (!QDir().mkpath(file.absolutePath())) {
    *refusal = Outcome::refused(QStringLiteral("Impossibile creare la cartella %1").arg(file.absolutePath()));
    return nullptr;
  }
  QString why;
  auto opened = db::Database::open(localPath, data::dataSchema(), &why);
  // `refusal` is written only on failure, so callers test the returned pointer first.
  if (!opened) *refusal = openRefusal(localPath, why);
  return opened;
}

RowState ensureCompanyRow(db::Database& data, int code, const QString& name) {
  auto rs = db::Recordset::table(data, QStringLiteral("utenti"), QStringLiteral("codutente"));
  // Makes a repeated call harmless: the second one finds the code and returns Present, even when
  // `name` differs.
  if (rs.seek(code)) return RowState::Present;
  rs.addNew();
  rs.setField(QStringLiteral("codutente"), code);
  rs.setField(QStringLiteral("dscutente"), name);
  return rs.update() ? RowState::Added : RowState::Failed;
}

}  // namespace orva::admin
