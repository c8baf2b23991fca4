/*
 * Builds a trial installation under a root folder. createDemo turns away an existing installation
 * or an unusable password, fills the data database in one transaction, makes the folders,
 * letterheads and counter customer setting, and writes the client database last. That order
 * matters, because the client database is what marks a root as installed. The fill helpers report
 * failure as false and leave it to their caller not to commit.
 */
#include "demo/DemoInstallation.h"

#include <QDir>
#include <QFile>
#include <QVariantMap>

#include "app/Settings.h"
#include "app/admin/ClientRows.h"
#include "app/admin/CompanyData.h"
#include "app/admin/StoreRefusals.h"
#include "demo/DemoCustomers.h"
#include "demo/DemoAgentTurnover.h"
#include "demo/DemoAgents.h"
#include "demo/DemoCodes.h"
#include "demo/DemoDeliveryNotes.h"
#include "demo/DemoFirstNote.h"
#include "demo/DemoInventories.h"
#include "demo/DemoInvoices.h"
#include "demo/DemoLetterheads.h"
#include "demo/DemoItems.h"
#include "demo/DemoPriceLists.h"
#include "demo/DemoRoutes.h"
#include "demo/DemoSheets.h"
#include "demo/DemoSites.h"
#include "demo/DemoSupplierLists.h"
#include "demo/DemoReturns.h"
#include "demo/DemoOrders.h"
#include "demo/DemoSupplierOrders.h"
#include "demo/DemoSuppliers.h"
#include "app/admin/Installation.h"
#include "app/company/CalendarYears.h"
#include "app/company/StandardDocumentTypes.h"
#include "app/company/YearCounters.h"
#include "data/Schemas.h"
#include "demo/LogisticDemo.h"
#include "demo/DemoSupplierRows.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::admin {

namespace {

// Serves as the operator's code, the company's code in the client database and codutente in the
// data database. The company is the same in both databases only while these agree.
constexpr int kDemoCode = 1;
const char16_t kDemoOperator[] = u"ADMIN";
const char16_t kDemoCompany[] = u"ORVA DEMO S.R.L.";
// Stored in the client database in this Windows form; createDemo passes it through
// installation.localPath before touching the disk.
const char16_t kDemoDataPath[] = u"C:\\DATI\\dati.mdb";
const char16_t kDemoPdfFolder[] = u"C:\\DATI\\PDF";
// The folders the exports write into (the accounting exports, CIPAC) and
// the imports read from (the price list, the customers and suppliers).
const char16_t* const kDemoExchangeFolders[] = {u"C:\\orva", u"C:\\brix", u"C:\\qem"};

// percent is stored in perce, where the first note's rateOf reads it back for its VAT rows,
// falling back on the number in the code when there is none.
struct VatRate {
  const char16_t* code;
  const char16_t* description;
  const char16_t* shortText;
  int percent;
};

// Code 22 is also the ivatra of demoCompanyRow, so taking it out would leave that field naming a
// code this table does not supply.
constexpr VatRate kVatRates[] = {
    {u"04", u"IVA 4% aliquota minima", u"IVA 4%", 4},
    {u"05", u"IVA 5% aliquota ridotta", u"IVA 5%", 5},
    {u"10", u"IVA 10% aliquota ridotta", u"IVA 10%", 10},
    {u"22", u"IVA 22% aliquota ordinaria", u"IVA 22%", 22},
};

QString str(const char16_t* s) { return QString::fromUtf16(s); }

// AlreadyThere also stands for a table or key column the schema lacks, so callers can treat it as
// success. Only Failed means a refused row.
enum class Added { Yes, AlreadyThere, Failed };

// Adds `row` to `table` unless a row with the same values in `keyColumns`
// is there. Fields the table does not declare are left out, so a table
// owned by another part of the program is filled as far as it goes. A table
// the data schema does not declare is passed over.
Added addWhenMissing(db::Database& store, const QString& table, const QStringList& keyColumns,
                     const QVariantMap& row) {
  // A table without an index is passed over too, because the recordset below is opened on the
  // first index.
  const db::TableDef* def = data::dataSchema().table(table);
  if (!def || def->indexes.isEmpty()) return Added::AlreadyThere;
  QStringList where;
  QVariantList keys;
  for (const QString& column : keyColumns) {
    // Without one of its key columns a row could not be recognised on a later run, so nothing is
    // written.
    if (!def->column(column)) return Added::AlreadyThere;
    where << column + QStringLiteral(" = ?");
    keys << row.value(column);
  }
  // Table and column names come from this file, never from input.
  const QString sql = QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE %2").arg(table, where.join(QStringLiteral(" AND ")));
  // Only the keys are compared: a VAT row found under code 22 with another description stays as it
  // is.
  if (store.scalar(sql, keys).toInt() > 0) return Added::AlreadyThere;

  auto rs = db::Recordset::table(store, table, def->indexes.first().name);
  rs.addNew();
  for (auto it = row.cbegin(); it != row.cend(); ++it) {
    if (def->column(it.key())) rs.setField(it.key(), it.value());
  }
  return rs.update() ? Added::Yes : Added::Failed;
}

// The iban is put together from the other bank fields: IT, check digits 71, cin J, abi 01234, cab
// 01600 and ccbanca 000000123456. Changing one of them means changing the iban and its check
// digits too.
QVariantMap demoCompanyRow(int currentYear) {
  return {
      {QStringLiteral("codutente"), kDemoCode},
      {QStringLiteral("dscutente"), str(kDemoCompany)},
      {QStringLiteral("codfis"), QStringLiteral("01234567897")},
      {QStringLiteral("piva"), QStringLiteral("01234567897")},
      {QStringLiteral("indirizzo"), QStringLiteral("Via Roma, 1")},
      {QStringLiteral("cap"), QStringLiteral("20121")},
      {QStringLiteral("località"), QStringLiteral("Milano")},
      {QStringLiteral("pr"), QStringLiteral("MI")},
      {QStringLiteral("attività"), QStringLiteral("Commercio all'ingrosso")},
      {QStringLiteral("note"), QString()},
      {QStringLiteral("codlis"), QStringLiteral(" ")},
      {QStringLiteral("banca"), QStringLiteral("Banca Demo")},
      {QStringLiteral("abi"), QStringLiteral("01234")},
      {QStringLiteral("cab"), QStringLiteral("01600")},
      {QStringLiteral("cc"), str(kDemoPdfFolder)},
      {QStringLiteral("cin"), QStringLiteral("J")},
      {QStringLiteral("stampa"), QStringLiteral(" ")},
      {QStringLiteral("annoc"), currentYear},
      {QStringLiteral("annok"), currentYear},
      {QStringLiteral("psf"), QStringLiteral("1")},
      {QStringLiteral("telefono1"), QStringLiteral("02 12345678")},
      {QStringLiteral("telefono2"), QString()},
      {QStringLiteral("fax"), QStringLiteral("02 12345679")},
      {QStringLiteral("email"), QStringLiteral("info@orvademo.example")},
      {QStringLiteral("sito"), QStringLiteral("www.orvademo.example")},
      {QStringLiteral("iban"), QStringLiteral("IT71J0123401600000000123456")},
      {QStringLiteral("ccbanca"), QStringLiteral("000000123456")},
      {QStringLiteral("zeriart"), QStringLiteral("N")},
      {QStringLiteral("dimart"), 0},
      {QStringLiteral("stampap"), QString()},
      {QStringLiteral("ivatra"), QStringLiteral("22")},
  };
}

// Stops at the first step that fails; rows written before it remain in createDemo's transaction,
// which is then not committed. Has to run before the other demo records, as the invoices look up
// the document types and company row filled here.
bool fillDemoData(db::Database& data, int currentYear) {
  const auto add = [&data](const QString& table, const QStringList& keys, const QVariantMap& row) {
    return addWhenMissing(data, table, keys, row) != Added::Failed;
  };
  const QString codutente = QStringLiteral("codutente");
  if (!add(QStringLiteral("utenti"), {codutente}, demoCompanyRow(currentYear))) return false;

  // The accountant export's protocol counter, which the export moves but
  // never creates: no protocol given yet.
  if (!add(QStringLiteral("parametri"), {QStringLiteral("tipo")},
           {{QStringLiteral("tipo"), QStringLiteral("01A")}, {QStringLiteral("cliente"), 0}}))
    return false;

  // The document types and series every installation starts from.
  if (!app::seedStandardDocumentTypes(data)) return false;

  for (const VatRate& v : kVatRates) {
    const QVariantMap row{
        {QStringLiteral("codali"), str(v.code)},
        {QStringLiteral("dscaliquo"), str(v.description)},
        {QStringLiteral("dscbreve"), str(v.shortText)},
        {QStringLiteral("perce"), v.percent},
    };
    if (!add(QStringLiteral("aliquote"), {QStringLiteral("codali")}, row)) return false;
  }

  // The demo years are open for numbering, as the new year's run opens them,
  // and have their calendar, as the archive set-up gives the years offered.
  QList<int> years;
  // For 2025 this opens 2023, 2024, 2025 and 2026. fillDemoClient inserts the same four years, so
  // the two loops have to change together.
  for (int year = currentYear - 2; year <= currentYear + 1; ++year) {
    if (!app::createYearCounters(data, kDemoCode, year)) return false;
    years.append(year);
  }
  return app::fillCalendarYears(data, years);
}

// Makes no lookup for existing rows first, since createDemo comes here only when no installation
// exists. The password arrives already hashed.
bool fillDemoClient(db::Database& client, const QString& passwordHash, int currentYear) {
  if (!insertOperator(client, kDemoCode, str(kDemoOperator), passwordHash)) return false;
  if (!insertCompany(client, kDemoCode, str(kDemoCompany), str(kDemoDataPath))) return false;
  for (int year = currentYear - 2; year <= currentYear + 1; ++year) {
    if (!insertYear(client, year)) return false;
  }
  return true;
}

// The suffixes are SQLite's companion files: the write-ahead log, its shared memory index and the
// rollback journal. One left behind could be taken as belonging to a new database of the same
// name. The empty suffix stands for the database itself, and a file that is not there is no error.
void removeDatabaseFiles(const QString& path) {
  for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
    QFile::remove(path + suffix);
  }
}

}  // namespace

namespace demo_installation {

// Code tables first: customers, suppliers and items refer to them.
bool addDemoRecords(db::Database& data, int currentYear, const QDate& today) {
  // Each step runs only if the one before it succeeded, all in the caller's transaction. The first
  // note is built from the invoice headers, so it follows addDemoInvoices; the inventories and the
  // handheld count work on item rows, so they follow addDemoItems.
  return fillDemoData(data, currentYear) && addDemoCodes(data) && addDemoCustomers(data, kDemoCode, currentYear) &&
         addDemoAgentCommissions(data) && addDemoSites(data) && addDemoSuppliers(data, kDemoCode) &&
         addDemoSupplierLists(data, currentYear) && addDemoItems(data, kDemoCode, currentYear) &&
         addDemoPriceLists(data, currentYear) && addDemoSupplierRows(data, currentYear) &&
         addDemoLogisticItems(data, kDemoCode, currentYear) && addDemoTransportCodes(data) &&
         addDemoDeliveryNotes(data, kDemoCode, currentYear) && addDemoRoutes(data) &&
         addDemoInvoices(data, kDemoCode, currentYear) && addDemoOrders(data, kDemoCode, currentYear) &&
         addDemoSheets(data, kDemoCode, today) && addDemoSupplierOrders(data, kDemoCode, currentYear) &&
         addDemoReturns(data, kDemoCode, currentYear) && addDemoAgentTurnover(data, kDemoCode, currentYear) &&
         addDemoFirstNote(data, kDemoCode, currentYear) && addDemoInventories(data, kDemoCode, currentYear) &&
         addDemoHandheldCount(data);
}

// New counter sales start from the demo's counter customer, unless the
// installation already names one.
bool nameCounterCustomer(const QString& root) {
  const QString counterKey = QStringLiteral("cliente_banco");
  bool counterNamed = false;
  // Goes by the key alone, so a stored value that is empty still counts as named.
  for (const auto& [key, value] : storedSettings(root)) counterNamed = counterNamed || key == counterKey;
  return counterNamed || storeSetting(root, counterKey, QString::number(kDemoCounterCustomer));
}

}  // namespace demo_installation

// The checks come before the writes, so a refusal for an existing installation or an empty
// password changes nothing. Once the data transaction is committed, a later failure does not undo
// it: the data rows stay for the next run.
Outcome createDemo(const QString& root, const QString& password, const QDate& today, PasswordCost cost) {
  const int currentYear = today.year();
  Installation installation(root, cost);
  if (installation.exists()) {
    return Outcome::unchanged(
        QStringLiteral("Installazione già presente in %1: lasciata com'è.").arg(installation.clientPath()));
  }
  if (!isUsablePassword(password)) {
    return Outcome::refused(QStringLiteral("La password dell'operatore dimostrativo non può essere vuota."));
  }
  const QString hash = hashPassword(password, cost);
  if (hash.isEmpty()) return Outcome::refused(QStringLiteral("Calcolo della password non riuscito."));

  {
    // Locals are destroyed in reverse order, so the end of this block finishes the transaction
    // first and then lets go of the data database.
    Outcome refusal;
    auto data = openCompanyData(installation.localPath(str(kDemoDataPath)), &refusal);
    if (!data) return refusal;
    db::Transaction tx(*data);
    if (!demo_installation::addDemoRecords(*data, currentYear, today) || !tx.commit()) return writeRefusal(*data);
  }
  QDir().mkpath(installation.localPath(str(kDemoPdfFolder)));
  for (const char16_t* folder : kDemoExchangeFolders) QDir().mkpath(installation.localPath(str(folder)));
  if (!writeDemoLetterheads(installation.localPath(str(kDemoDataPath)))) {
    return Outcome::refused(QStringLiteral("Scrittura delle carte intestate dimostrative non riuscita."));
  }
  if (!demo_installation::nameCounterCustomer(root)) {
    return Outcome::refused(QStringLiteral("Scrittura delle impostazioni dell'installazione non riuscita."));
  }

  const QString clientPath = installation.clientPath();
  // Declared outside the block so that it outlives the client database. The files are removed only
  // after the block has closed them, as Windows may refuse to delete a file held open.
  Outcome refusal;
  {
    QString why;
    auto client = db::Database::open(clientPath, data::clientSchema(), &why);
    if (client) {
      db::Transaction tx(*client);
      if (fillDemoClient(*client, hash, currentYear) && tx.commit()) {
        // %2 stands twice and one arg fills both, giving operator 1 and company 1.
        return Outcome::done(QStringLiteral("Installazione dimostrativa creata in %1: operatore %2 \"%3\", società %2 \"%4\".")
                                 .arg(root)
                                 .arg(kDemoCode)
                                 .arg(str(kDemoOperator), str(kDemoCompany)));
      }
      refusal = writeRefusal(*client);
    } else {
      refusal = openRefusal(clientPath, why);
    }
  }
  // Without its client.mdb the root is no installation: a later run builds
  // it again from the start.
  removeDatabaseFiles(clientPath);
  return refusal;
}

}  // namespace orva::admin
