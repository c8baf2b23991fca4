#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "app/ProgramLog.h"
#include "app/Settings.h"
#include "platform/db/FileCheck.h"
#include "app/WorkingState.h"
#include "platform/files/DriveMap.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/PrinterService.h"
#include "platform/types/Clock.h"

namespace orva {

namespace db {
class Database;
}

// Everything the run shares: the working state, the open databases, the
// message boxes, the printers and print destinations, the drive map, the clock and the open forms.
// Forms and procedures receive it; tests build a fresh one per test.
class Context : public FormHost {
 public:
  struct Services {
    std::unique_ptr<MessageService> messages;
    std::unique_ptr<PrinterService> printers;
    // Where prints go; the system's printers and PDF files when not given.
    std::unique_ptr<PrintDestinations> destinations;
    // Asks for a printer when a print finds none in use; the printer
    // choice form when not given.
    std::unique_ptr<PrinterChooser> printerChooser;
    std::unique_ptr<Clock> clock;
    Settings settings;
  };

  Context(DriveMap drives, Services services);
  ~Context() override;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  WorkingState& ws() { return ws_; }
  const WorkingState& ws() const { return ws_; }

  MessageService& messages() override { return *messages_; }
  FormRegistry& forms() override { return forms_; }
  // The working year `annolav`; today's year before one is chosen.
  int workingYear() const override;
  // Says why a form's write failed and logs the database's reason
  // (FailedWrites.h).
  void reportFailedWrite(const QString& form, WriteAction action, db::Database* db,
                         const QString& refusal) override;
  // The installation's log file (ROOT/orva.log).
  ProgramLog& log() { return *log_; }
  PrinterService& printers() { return *printers_; }
  // The surfaces prints are drawn on: a printer by name, a PDF file.
  PrintDestinations& destinations() { return *destinations_; }
  // The device name a print goes to (printerForPrint, PrinterChoice.h):
  // `wanted` when the print form names one, else the printer in use, else
  // the one the clerk chooses, once for the run.
  QString printerForPrint(const QString& wanted = {});
  // The printer a print question names before anything was chosen.
  QString proposedPrinter() const;
  // The printer a print form's list shows at opening: the one in use, else
  // the one the main menu last found in use; empty when neither is there.
  QString printerInUse() const;
  const Clock& clock() const { return *clock_; }
  DriveMap& drives() { return drives_; }
  const Settings& settings() const { return settings_; }

  // The data database at `pathdati`, opened on first use and opened again when
  // the path changes. Null when it cannot be opened.
  db::Database* dataDb();
  // The log-in database `client.mdb` at the root of the current drive.
  db::Database* clientDb();
  // Lets go of both (the main menu's load starts by closing every open file);
  // the next dataDb()/clientDb() opens them afresh. Forms still open may hold
  // a pointer to the old ones: those stay open until the context ends, so a
  // pointer never dangles.
  void closeDatabases();

  // The local path of `pathdati` and of the current drive's client.mdb.
  QString dataDbPath() const;
  QString clientDbPath() const;
  // Why the last dataDb()/clientDb() gave none: a file missing, empty, of
  // another kind, damaged or in use. Nothing was written into it.
  const db::FileCheck& dataDbProblem() const { return dataProblem_; }
  const db::FileCheck& clientDbProblem() const { return clientProblem_; }

 private:
  WorkingState ws_;
  DriveMap drives_;
  std::unique_ptr<MessageService> messages_;
  std::unique_ptr<PrinterService> printers_;
  std::unique_ptr<PrintDestinations> destinations_;
  std::unique_ptr<PrinterChooser> printerChooser_;
  std::unique_ptr<Clock> clock_;
  Settings settings_;
  std::unique_ptr<ProgramLog> log_;
  FormRegistry forms_;
  std::unique_ptr<db::Database> data_;
  // The archive name and current drive data_ was found under.
  QString dataOpenedAs_;
  QChar dataOpenedOn_;
  std::unique_ptr<db::Database> client_;
  db::FileCheck dataProblem_;
  db::FileCheck clientProblem_;
  std::vector<std::unique_ptr<db::Database>> retired_;
  void retire(std::unique_ptr<db::Database>& db);
  void announceWrites(db::Database* db);
};

}  // namespace orva
