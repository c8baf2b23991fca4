/*
 * Builds a complete application context for form tests without touching real printers, the system
 * clock or a user's files. build() hands the test doubles over to the context but keeps raw
 * pointers to the ones tests inspect, then creates the database, opens it through the context and
 * registers the forms. Tests seed rows with exec() and its helpers, open forms by name and look at
 * messages, prints and tables afterwards. The helper at the end writes a shell script to be used
 * as the print command.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "app/Context.h"
#include "app/FormCatalog.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace orva::test {

// A context over a temporary drive root with a data database at
// C:\DATI\dati.mdb, scripted messages, a fixed clock (30/04/2012), two
// printers, every form registered and, when asked, a label printer writing
// to a file of the temporary folder.
class ItemsFormTest : public ::testing::Test {
 protected:
  void SetUp() override { build(); }

  // Tests that need another print command call this again. That makes a new context and sets
  // msgs_, prints_ and data anew, so references taken before must not be used. The folder stays
  // the same, which is why the tables below are created only if absent.
  void build(const QString& lpCommand = QStringLiteral("lp")) {
    Context::Services services;
    auto msgs = std::make_unique<ScriptedMessages>();
    // The pointer is taken before the move, which leaves msgs empty; the object itself stays where
    // it is.
    msgs_ = msgs.get();
    services.messages = std::move(msgs);
    services.clock = std::make_unique<FixedClock>(QDate(2012, 4, 30));
    auto printers = std::make_unique<ListedPrinters>(
        QStringList{QStringLiteral("HP-Ufficio"), QStringLiteral("Epson-Magazzino")}, QStringLiteral("HP-Ufficio"));
    // This must come before printers is moved below, since dereferencing the emptied pointer would
    // be undefined.
    auto destinations = std::make_unique<RecordingDestinations>(*printers);
    prints_ = destinations.get();
    services.printers = std::move(printers);
    services.destinations = std::move(destinations);
    services.settings.labelPrinter = labelFile();
    services.settings.lpCommand = lpCommand;
    ctx_ = std::make_unique<Context>(DriveMap(dir_.path(), u'C'), std::move(services));
    ws().drvcor = "C";
    QDir(dir_.path()).mkpath(QStringLiteral("DATI"));
    // The drive and this path have to be set before the context is asked for its database path.
    ws().pathdati = "C:\\DATI\\dati.mdb";
    { auto created = db::Database::open(ctx_->dataDbPath(), data::dataSchema()); }
    // The handle that created the schema is gone at the end of its block, so the context opens a
    // finished database of its own.
    data = ctx_->dataDb();
    ASSERT_NE(data, nullptr);
    // The code tables of other subsystems, as far as these forms read them.
    ASSERT_TRUE(data->exec("CREATE TABLE IF NOT EXISTS colori (codcol INTEGER, dsccolore TEXT)"));
    ASSERT_TRUE(data->exec("CREATE TABLE IF NOT EXISTS fornitori (codfornitore INTEGER, dscfornitore TEXT)"));
    ASSERT_TRUE(data->exec("CREATE TABLE IF NOT EXISTS unitam (coduni TEXT, dscunita TEXT)"));
    ws().codsoc = 1;
    ws().annolav = 2012;
    ws().dessoc = "ALIMENTARI ROSSI SRL";
    registerForms(*ctx_);
  }

  // Forms are closed while the context they were made with is still alive.
  void TearDown() override { ctx_->forms().closeAll(); }

  Context& ctx() { return *ctx_; }
  WorkingState& ws() { return ctx_->ws(); }
  ScriptedMessages& msgs() { return *msgs_; }
  // Where the context's prints went.
  RecordingDestinations& prints() { return *prints_; }
  QString labelFile() const { return dir_.file(QStringLiteral("etichette.prn")); }
  QString folder(const QString& name) const { return dir_.file(name); }
  QByteArray labelBytes() const { return fileBytes(labelFile()); }

  template <class F>
  F* open(const char* name) {
    // Gives null both when nothing was shown and when the name is registered to another class.
    return dynamic_cast<F*>(ctx_->forms().show(QString::fromLatin1(name)));
  }
  bool isOpen(const char* name) const { return ctx_->forms().isOpen(QString::fromLatin1(name)); }

  // A failed ASSERT returns from this helper only: the test is marked failed but carries on after
  // the call.
  void exec(const QString& sql, const QVariantList& params = {}) {
    ASSERT_TRUE(data->exec(sql, params)) << data->lastError().toStdString() << " in " << sql.toStdString();
  }
  QVariant scalar(const QString& sql, const QVariantList& params = {}) { return data->scalar(sql, params); }

  void addItem(const QString& code, const QString& description, const QString& unit = QStringLiteral("PZ")) {
    exec("INSERT INTO articoli (codart, desart, umart) VALUES (?, ?, ?)", {code, description, unit});
  }
  // The numbers go to the columns in the same order: neti, egia, even, eacq, einv, eres. Passing
  // 2, 10, 3 stores neti 2, egia 10 and even 3, and the rest 0.
  void addBarcode(const QString& code, const QString& item, int labels = 1, double onHand = 0, double sold = 0,
                  double received = 0, double counted = 0, double returned = 0, const QString& state = "B") {
    exec("INSERT INTO codean (eanare, codare, colare, tagliare, neti, egia, even, eacq, einv, eres, stato) "
         "VALUES (?, ?, 'UNICO', 'VAR', ?, ?, ?, ?, ?, ?, ?)",
         {code, item, labels, onHand, sold, received, counted, returned, state});
  }

  // Declared before ctx_ and so destroyed after it: the folder outlives the context working in it.
  test::TempDir dir_;
  ScriptedMessages* msgs_ = nullptr;
  RecordingDestinations* prints_ = nullptr;
  std::unique_ptr<Context> ctx_;
  db::Database* data = nullptr;
};

// A stand-in for CUPS' lp in a folder of its own: it keeps each job it is
// given as job-N.
inline QString writeRecordingLp(const QString& folder) {
  QDir().mkpath(folder);
  const QString path = folder + QStringLiteral("/lp");
  QFile script(path);
  if (!script.open(QIODevice::WriteOnly)) return {};
  // The job number is the count of job- files already there, so the first call writes args-0 and
  // job-0, the next args-1 and job-1. The arguments go one to a line, the document comes from
  // standard input.
  script.write(
      "#!/bin/sh\n"
      "dir=$(dirname \"$0\")\n"
      "n=$(ls \"$dir\" | grep -c '^job-')\n"
      "printf '%s\\n' \"$@\" > \"$dir/args-$n\"\n"
      "cat > \"$dir/job-$n\"\n");
  script.close();
  script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return path;
}

}  // namespace orva::test
