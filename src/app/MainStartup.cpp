/*
 * Rebuilds the working state for the current company by reading the data database, then the client
 * database, then the system's printers. The helpers share `ctx.ws()` and leave a target untouched
 * when its row or field is missing, so values from an earlier load can remain. Company settings
 * are read before the printers because the printer positions are looked up from names, one of
 * which comes from those settings. The printer functions can also run alone, when the list has to
 * be refreshed outside a full load.
 */
#include "app/MainStartup.h"

#include "app/Context.h"
#include "app/DataPath.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/Val.h"

namespace orva {

namespace {

// A fixed text takes a field's value only when the field is not Null.
template <int N>
void copyText(FixedText<N>& target, const db::Recordset& rs, const QString& field) {
  // A Null keeps what the target already holds, so a target that must not carry over has to be
  // blanked before the copy, as `lisatt` is.
  if (!rs.isNull(field)) target = rs.text(field);
}

void copyInt(int& target, const db::Recordset& rs, const QString& field) {
  if (!rs.isNull(field)) target = static_cast<int>(rs.number(field));
}

void copyDouble(double& target, const db::Recordset& rs, const QString& field) {
  if (!rs.isNull(field)) target = rs.real(field);
}

void loadCompanySettings(Context& ctx, db::Database& data) {
  WorkingState& ws = ctx.ws();
  auto rs = db::Recordset::table(data, QStringLiteral("utenti"), QStringLiteral("codutente"));
  // `codsoc` must be set before this runs: it is the key sought in `utenti`. With no such row,
  // every setting below keeps its earlier value.
  if (!rs.seek(ws.codsoc)) return;
  ContiSoc& c = ws.contisoc;
  copyText(ws.lisatt, rs, QStringLiteral("codlis"));
  copyInt(c.grcli, rs, QStringLiteral("grcli"));
  copyInt(c.cocli, rs, QStringLiteral("cocli"));
  copyInt(c.grfor, rs, QStringLiteral("grfor"));
  copyInt(c.cofor, rs, QStringLiteral("cofor"));
  copyInt(c.grban, rs, QStringLiteral("grban"));
  copyInt(c.coban, rs, QStringLiteral("coban"));
  copyDouble(c.soban, rs, QStringLiteral("soban"));
  copyInt(c.grcas, rs, QStringLiteral("grcas"));
  copyInt(c.cocas, rs, QStringLiteral("cocas"));
  copyDouble(c.socas, rs, QStringLiteral("socas"));
  copyInt(c.cauinc, rs, QStringLiteral("cauinc"));
  copyInt(c.caupag, rs, QStringLiteral("caupag"));
  copyInt(c.grarr, rs, QStringLiteral("grarr"));
  copyInt(c.coarr, rs, QStringLiteral("coarr"));
  copyDouble(c.soarr, rs, QStringLiteral("soarr"));
  copyText(ws.ivabolli, rs, QStringLiteral("ivabol"));
  copyText(ws.ivatrasp, rs, QStringLiteral("ivatra"));
  copyText(ws.zerisx, rs, QStringLiteral("zeriart"));
  copyInt(ws.lungcod, rs, QStringLiteral("dimart"));
  copyText(ws.prgfat, rs, QStringLiteral("psf"));
  copyText(ws.telsoc1, rs, QStringLiteral("telefono1"));
  // `refreshPrinterList()` later turns this name into `nstpscon`, so it has to be read before the
  // printers are refilled.
  if (!rs.isNull(QStringLiteral("stampap"))) ws.stpscon = rs.text(QStringLiteral("stampap"));
  copyText(ws.faxsoc, rs, QStringLiteral("fax"));
}

// Reads the company's number of copies, trying the current key first and the legacy one only when
// the current key has no row. A current row whose `sesso` is Null therefore ends the search and
// leaves `ncopie` unchanged.
void loadCopies(Context& ctx, db::Database& data) {
  WorkingState& ws = ctx.ws();
  if (ws.codsoc == 0) return;
  const QString sql = QStringLiteral("SELECT sesso FROM parametri WHERE tipo = ?");
  auto rs = db::Recordset::query(data, sql, {companyParameterKey(ws.codsoc)});
  if (rs.eof()) {
    const std::optional<QString> legacy = legacyCompanyParameterKey(ws.codsoc);
    if (!legacy) return;
    rs = db::Recordset::query(data, sql, {*legacy});
  }
  if (rs.eof() || rs.isNull(QStringLiteral("sesso"))) return;
  ws.ncopie = static_cast<int>(val(rs.text(QStringLiteral("sesso"))));
}

// The row is chosen by operator and company together, so both codes must be set beforehand.
// Without a row the years and the company name stay as they were.
void loadLastLogin(Context& ctx, db::Database& client) {
  WorkingState& ws = ctx.ws();
  auto rs = db::Recordset::query(
      client, QStringLiteral("SELECT annox, annoy, desute FROM inizio WHERE codope = ? AND codute = ?"),
      {ws.codoper, ws.codsoc});
  if (rs.eof()) return;
  ws.annolav = static_cast<int>(rs.number(QStringLiteral("annox")));
  ws.annosec = static_cast<int>(rs.number(QStringLiteral("annoy")));
  ws.dessoc = rs.text(QStringLiteral("desute"));
}

}  // namespace

// Gives none without a client database too, a case `printerCode()` also turns into 0. When two
// rows share a name, the lowest rowid wins, which is the one inserted first.
std::optional<int> listedPrinterCode(Context& ctx, const QString& name) {
  db::Database* client = ctx.clientDb();
  if (!client) return std::nullopt;
  const QVariant code =
      client->scalar(QStringLiteral("SELECT codice FROM stampanti WHERE descrizione = ? ORDER BY rowid LIMIT 1"),
                     {name});
  if (!code.isValid()) return std::nullopt;
  return code.toInt();
}

int printerCode(Context& ctx, const QString& name) { return listedPrinterCode(ctx, name).value_or(0); }

void refillPrinterList(Context& ctx) {
  db::Database* client = ctx.clientDb();
  if (!client) return;
  // The delete and the inserts are committed together, so the emptied table is never the committed
  // state.
  db::Transaction tx(*client);
  client->exec(QStringLiteral("DELETE FROM stampanti"));
  QSqlQuery& insert = client->prepared(QStringLiteral("INSERT INTO stampanti (codice, descrizione) VALUES (?, ?)"));
  const QStringList names = ctx.printers().printers();
  for (int i = 0; i < names.size(); ++i) {
    // The code is the position in the system's list: with three printers the rows get 0, 1 and 2.
    // Codes can shift when a printer is added or removed, so they are looked up again by name
    // after a refill.
    insert.bindValue(0, i);
    insert.bindValue(1, names[i]);
    insert.exec();
  }
  tx.commit();
}

void refreshPrinterList(Context& ctx) {
  if (!ctx.clientDb()) return;
  refillPrinterList(ctx);
  WorkingState& ws = ctx.ws();
  ws.nstpdef = printerCode(ctx, ws.stpdef);
  ws.nstpscon = printerCode(ctx, ws.stpscon);
}

void refillPrinters(Context& ctx) {
  // Set before the refresh, which derives `nstpdef` from this name. Without a client database the
  // name still changes, but both positions keep their old values.
  ctx.ws().stpdef = ctx.printers().current();
  refreshPrinterList(ctx);
}

MainStartupResult loadWorkingState(Context& ctx) {
  WorkingState& ws = ctx.ws();
  ctx.closeDatabases();
  ws.docbol = "";
  // Blanked because a Null `codlis` is skipped by the copy and would otherwise leave the previous
  // company's value.
  ws.lisatt = "";
  ws.drvcor = QString(ctx.drives().currentDrive());
  ws.ape128 = "";
  // With C as the current drive this gives C:\ovdati.txt.
  ws.pathavv = ws.drvcor.str() + QStringLiteral(":\\ovdati.txt");

  // From here an early return leaves the settings, printers and `docsel` as they were, though the
  // databases are already closed and the fields above already reset.
  if (!hasDataWord(ws.pathdati)) return MainStartupResult::NoDataPath;
  db::Database* data = ctx.dataDb();
  if (!data)
    return ctx.dataDbProblem().problem == db::FileProblem::Missing ? MainStartupResult::DataDbMissing
                                                                   : MainStartupResult::DataDbUnusable;

  loadCompanySettings(ctx, *data);
  loadCopies(ctx, *data);
  // The client database is optional here: without it the load still ends as Loaded, with the
  // earlier years and company name.
  if (db::Database* client = ctx.clientDb()) loadLastLogin(ctx, *client);
  refillPrinters(ctx);
  ws.docsel = "";
  return MainStartupResult::Loaded;
}

QString mainCaption(const WorkingState& ws) {
  const QString gap = QStringLiteral("  ");
  // A never-assigned company name shows as blanks, not as NUL characters.
  QString name = ws.dessoc.str();
  name.replace(QChar(u'\0'), QChar(u' '));
  return kProgramTitle + gap + QString::number(ws.codsoc) + gap + name + gap +
         QString::number(ws.annolav);
}

QString versionLabel() { return QStringLiteral("    Versione 2.0.8   del  30.04.12"); }

}  // namespace orva
