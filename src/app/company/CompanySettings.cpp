/*
 * Moves a company's row of `utenti` between the database, the settings form and the shared working
 * state. Reading yields a StoredCompany, whose links takeAccountLinks copies into `contisoc`.
 * Saving takes the typed texts from a CompanyEdit, but the company code, years, layout and zero
 * filling from the working state. saveCompany does not run checkCompany, so a caller has to do
 * that first. The text field list drives both directions: a field added there is read and saved
 * alike.
 */
#include "app/company/CompanySettings.h"

#include <algorithm>

#include "app/Context.h"
#include "app/StartupFile.h"
#include "app/company/ArchiveTables.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/Val.h"

namespace orva {

namespace company_settings {

// Width 0 means no limit, so the text passes whole; width 2 turns "MIL" into "MI".
QString cut(const QString& text, int width) { return width > 0 ? text.left(width) : text; }

// The links the working state keeps, by field name.
void setLink(ContiSoc& c, const QString& field, double v) {
  // The three sub-accounts take `v` itself, the other links this whole part of it. A name outside
  // the chain changes nothing.
  const int i = static_cast<int>(v);
  if (field == u"grcli") c.grcli = i;
  else if (field == u"cocli") c.cocli = i;
  else if (field == u"grfor") c.grfor = i;
  else if (field == u"cofor") c.cofor = i;
  else if (field == u"grban") c.grban = i;
  else if (field == u"coban") c.coban = i;
  else if (field == u"soban") c.soban = v;
  else if (field == u"grcas") c.grcas = i;
  else if (field == u"cocas") c.cocas = i;
  else if (field == u"socas") c.socas = v;
  else if (field == u"grarr") c.grarr = i;
  else if (field == u"coarr") c.coarr = i;
  else if (field == u"soarr") c.soarr = v;
  else if (field == u"cauinc") c.cauinc = i;
  else if (field == u"caupag") c.caupag = i;
}

// Each name here needs its branch in setLink; without one the value would be read from the row and
// then silently dropped.
const QStringList& workingStateLinks() {
  static const QStringList fields{"grcli", "cocli", "grfor", "cofor", "grban", "coban", "soban", "grcas",
                                  "cocas", "socas", "cauinc", "caupag", "grarr", "coarr", "soarr"};
  return fields;
}

}  // namespace company_settings

const QList<CompanyTextField>& companyTextFields() {
  static const QList<CompanyTextField> fields{
      {"dscutente", 45}, {"codfis", 16},   {"piva", 11},   {"indirizzo", 45}, {"cap", 5},
      {"località", 20},  {"pr", 2},        {"attività", 45}, {"note", 0},     {"banca", 0},
      {"abi", 0},        {"cab", 0},       {"cc", 0},      {"cin", 5},        {"dest", 50},
      {"dcap", 5},       {"dpr", 2},       {"dloc", 20},   {"dint", 50},      {"telefono1", 0},
      {"telefono2", 0},  {"fax", 0},       {"email", 50},  {"sito", 50},      {"iban", 50},
      {"ccbanca", 20},   {"marchio", 30},  {"tracciab", 60}, {"targhe", 60},
  };
  return fields;
}

const QStringList& companyAccountFields() {
  static const QStringList fields{
      "grban", "coban", "soban", "grcas", "cocas", "socas", "grarr", "coarr", "soarr",
      "grarf", "coarf", "soarf", "grric", "coric", "soric", "gracq", "coacq", "soacq",
      "grbol", "cobol", "sobol", "grtra", "cotra", "sotra", "cauinc", "caupag",
  };
  return fields;
}

std::optional<StoredCompany> readCompany(db::Database& data, int code) {
  auto rs = db::Recordset::table(data, QStringLiteral("utenti"), QStringLiteral("codutente"));
  if (!rs.seek(code)) return std::nullopt;
  StoredCompany c;
  for (const CompanyTextField& f : companyTextFields()) c.text.insert(f.field, rs.text(f.field));
  for (const QString& f : companyAccountFields()) c.numbers.insert(f, rs.real(f));
  // This list overlaps the one before, and a shared name such as `grban` just gets the same value
  // again. The pass is still needed: `grcli`, `cocli`, `grfor` and `cofor` appear only here.
  for (const QString& f : company_settings::workingStateLinks()) c.numbers.insert(f, rs.real(f));
  c.zeriart = rs.text(QStringLiteral("zeriart"));
  c.psf = rs.text(QStringLiteral("psf"));
  c.dimart = static_cast<int>(rs.number(QStringLiteral("dimart")));
  return c;
}

void takeAccountLinks(WorkingState& ws, const StoredCompany& company) {
  // A link missing from `numbers` reads as 0, so it overwrites the one left by the previous
  // company rather than keeping it.
  for (const QString& f : company_settings::workingStateLinks())
    company_settings::setLink(ws.contisoc, f, company.numbers.value(f));
}

CompanyRefusal checkCompany(const CompanyEdit& edit) {
  // A name of blanks names no company: it would stand in the list as an
  // empty row.
  if (edit.text.value(QStringLiteral("dscutente")).trimmed().isEmpty()) return CompanyRefusal::NoName;
  if (edit.yearShown.trimmed().isEmpty()) return CompanyRefusal::NoYear;
  const auto filled = [&edit](const char* field) {
    return !edit.text.value(QString::fromUtf8(field)).trimmed().isEmpty();
  };
  // One of the three is enough: "dest" with only "dpr" filled passes, "dest" alone is refused.
  // With "dest" blank the other three are not looked at.
  if (filled("dest") && !filled("dcap") && !filled("dpr") && !filled("dloc")) {
    return CompanyRefusal::IncompleteDestination;
  }
  return CompanyRefusal::None;
}

QString refusalMessage(CompanyRefusal refusal) {
  switch (refusal) {
    case CompanyRefusal::NoName: return kMsgCompanyNoName;
    case CompanyRefusal::NoYear: return kMsgCompanyNoYear;
    case CompanyRefusal::IncompleteDestination: return kMsgCompanyIncompleteDestination;
    case CompanyRefusal::None: break;
  }
  return {};
}

// The working state supplies the key, so `codsoc` must already be that of the company being
// edited.
bool saveCompany(Context& ctx, const CompanyEdit& edit) {
  db::Database* data = ctx.dataDb();
  if (!data) return false;
  WorkingState& ws = ctx.ws();
  const int dimensione = static_cast<int>(val(edit.dimensione));

  db::Transaction tx(*data);
  auto rs = db::Recordset::table(*data, QStringLiteral("utenti"), QStringLiteral("codutente"));
  // Only a new row gets its key set; an existing one keeps the `codutente` it was found by.
  if (rs.seek(ws.codsoc)) {
    rs.edit();
  } else {
    rs.addNew();
    rs.setField(QStringLiteral("codutente"), ws.codsoc);
  }
  const auto setText = [&rs, &edit](const QString& field, int width) {
    // A field missing from `edit.text` yields an empty text and blanks the stored one, so the edit
    // has to carry all the text fields, not just the changed ones.
    rs.setField(field, company_settings::cut(edit.text.value(field), width));
  };
  for (const CompanyTextField& f : companyTextFields()) setText(f.field, f.width);
  // Nothing reads these two any more; every save blanks them.
  rs.setField(QStringLiteral("codlis"), QStringLiteral(" "));
  rs.setField(QStringLiteral("stampa"), QStringLiteral(" "));
  // The record keeps the years the company is worked in, not those shown.
  rs.setField(QStringLiteral("annoc"), ws.annolav);
  rs.setField(QStringLiteral("annok"), ws.annosec);
  rs.setField(QStringLiteral("psf"), ws.prgfat.trimmed());
  rs.setField(QStringLiteral("zeriart"), ws.zerisx.trimmed());
  rs.setField(QStringLiteral("dimart"), dimensione);
  rs.setField(QStringLiteral("stampap"), edit.receiptPrinter);
  // A failed update returns before any commit is tried.
  if (!rs.update() || !tx.commit()) return false;
  // Set only after the commit, so a refused save leaves the working state at the old length.
  ws.lungcod = dimensione;
  return true;
}

bool recordCompanyInStartupFile(Context& ctx) {
  WorkingState& ws = ctx.ws();
  // The other fields belong to the archive selection: keep what the file has.
  if (!readStartupFile(ctx)) return false;
  // A reference, so the assignments below change the working state itself; they stay there even
  // when the writing then fails. Reading after them would lose them.
  RecAvvio& rec = ws.recavvio;
  rec.avdes = ws.dessoc.str();
  rec.avcod = QString::number(ws.codsoc);
  rec.avst1 = " ";
  rec.avst2 = " ";
  return writeStartupFile(ctx);
}

std::optional<QString> subAccountDescription(db::Database& data, int codsoc, int group, int account,
                                             double sub) {
  // Without the table the query could not run; the caller gets the same answer as for an unknown
  // sub-account.
  if (!tableExists(data, QStringLiteral("pconti"))) return std::nullopt;
  auto rs = db::Recordset::query(
      data,
      QStringLiteral("SELECT descrizione FROM pconti WHERE codutente = ? AND gruppo = ? AND conto = ? "
                     "AND sottoco = ? AND stato = 'S' LIMIT 1"),
      {codsoc, group, account, sub});
  if (rs.eof()) return std::nullopt;
  return rs.text(QStringLiteral("descrizione"));
}

QStringList accountingYears(Context& ctx) {
  QList<int> years;
  // Without the client database the list still offers the working years.
  if (db::Database* client = ctx.clientDb()) {
    auto rs = db::Recordset::query(*client, QStringLiteral("SELECT anno FROM anni ORDER BY anno"));
    for (; !rs.eof(); rs.moveNext()) years << static_cast<int>(rs.number(QStringLiteral("anno")));
  }
  // The years the company is being worked in are always offered.
  for (int y : {ctx.ws().annolav, ctx.ws().annosec})
    if (y != 0 && !years.contains(y)) years << y;
  // The working years were appended at the end, so the order has to be restored: 2021, 2023 plus a
  // working year 2022 comes out as 2021, 2022, 2023. A working year of 0 counts as unset and is
  // left out.
  std::sort(years.begin(), years.end());
  QStringList out;
  for (int y : years) out << QString::number(y);
  return out;
}

}  // namespace orva
