#pragma once

#include <QDir>
#include <memory>

#include "app/Context.h"
#include "platform/db/Database.h"
#include "support/TempDir.h"

namespace orva::test {

// A fresh application context over a temporary drive root: scripted message
// boxes (or the program's real modal ones), a fixed list of printers whose
// prints are recorded, a fixed clock.
// `withDataDb()` creates an
// empty data database at ROOT/DATI/dati.mdb and points `pathdati` at it.
class AppFixture {
 public:
  // Scripted: recorded and answered from a queue; Real: the program's own
  // modal boxes, which a test answers with keys.
  enum class Boxes { Scripted, Real };

  explicit AppFixture(QDate today = QDate(2012, 4, 30),
                      QStringList printers = {QStringLiteral("HP-Ufficio"), QStringLiteral("Epson-Magazzino")},
                      Boxes boxes = Boxes::Scripted);
  // Fails the test when a form wrote outside its door (a commit made from
  // one of its handlers with no door open).
  ~AppFixture();

  Context& ctx() { return *ctx_; }
  WorkingState& ws() { return ctx_->ws(); }
  // The scripted boxes (a fixture with Boxes::Scripted only).
  ScriptedMessages& msgs() { return *msgs_; }
  FixedClock& clock() { return *clock_; }
  // Where the context's prints went: a recorder per printer asked for.
  RecordingDestinations& prints() { return *prints_; }
  // The printers the system lists; setPrinters() installs or takes away one
  // while the context runs.
  ListedPrinters& installedPrinters() { return *printers_; }
  // Answers for a print that finds no printer in use (none chosen when
  // it holds none).
  ScriptedPrinterChooser& printerChooser() { return *chooser_; }
  QString root() const { return dir_.path(); }

  // Creates (once) the data database and sets `pathdati` to "C:\DATI\dati.mdb".
  db::Database& withDataDb();
  // Creates (once) the log-in database client.mdb at the root.
  db::Database& withClientDb();
  // Another clerk's connection to the data archive: what it writes is in
  // the file, and this program's forms hear nothing of it.
  db::Database& otherClerk();

 private:
  TempDir dir_;
  ScriptedMessages* msgs_ = nullptr;
  FixedClock* clock_ = nullptr;
  RecordingDestinations* prints_ = nullptr;
  ListedPrinters* printers_ = nullptr;
  ScriptedPrinterChooser* chooser_ = nullptr;
  std::unique_ptr<Context> ctx_;
  std::unique_ptr<db::Database> otherClerk_;
};

}  // namespace orva::test
