#include "app/Context.h"

#include <QFileInfo>

#include "app/FailedWrites.h"
#include "app/forms/prtscr.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"

namespace orva {

Context::Context(DriveMap drives, Services services)
    : drives_(std::move(drives)),
      messages_(std::move(services.messages)),
      printers_(std::move(services.printers)),
      destinations_(std::move(services.destinations)),
      printerChooser_(std::move(services.printerChooser)),
      clock_(std::move(services.clock)),
      settings_(std::move(services.settings)) {
  if (!messages_) messages_ = std::make_unique<QtMessageService>();
  if (!printers_) printers_ = std::make_unique<SystemPrinters>();
  if (!destinations_) destinations_ = std::make_unique<SystemDestinations>(*printers_);
  if (!printerChooser_) printerChooser_ = std::make_unique<PrinterChoiceWindow>(*this);
  if (!clock_) clock_ = std::make_unique<Clock>();
  log_ = std::make_unique<ProgramLog>(drives_.root(), *clock_);
  // No form hears a change while a transaction of the archives is open, nor
  // while the clerk is answering a message (its event loop turns).
  forms_.holdTellingWhile([this] {
    return (data_ && data_->inTransaction()) || (client_ && client_->inTransaction()) ||
           (messages_ && messages_->showing());
  });
}

int Context::workingYear() const { return ws_.annolav != 0 ? ws_.annolav : clock_->today().year(); }

void Context::reportFailedWrite(const QString& form, WriteAction action, db::Database* db,
                                const QString& refusal) {
  orva::reportFailedWrite(*messages_, *log_, form, action, db, refusal);
}

QString Context::printerForPrint(const QString& wanted) {
  return orva::printerForPrint(*printers_, *printerChooser_, wanted, ws_.stpdef);
}

QString Context::printerInUse() const { return orva::printerInUse(*printers_, ws_.stpdef); }

QString Context::proposedPrinter() const { return orva::proposedPrinter(*printers_, ws_.stpdef); }

Context::~Context() {
  forms_.closeAll();
}

void Context::retire(std::unique_ptr<db::Database>& db) {
  if (db) retired_.push_back(std::move(db));
}

QString Context::dataDbPath() const { return drives_.toLocal(ws_.pathdati.trimmed()); }

QString Context::clientDbPath() const {
  return drives_.toLocal(ws_.drvcor.trimmed() + QStringLiteral(":\\client.mdb"));
}

db::Database* Context::dataDb() {
  // A batch run asks for the archive at every read: while neither the name
  // nor the current drive changed, the one opened is the one meant.
  if (data_ && ws_.pathdati.str() == dataOpenedAs_ && drives_.currentDrive() == dataOpenedOn_) return data_.get();
  const QString path = dataDbPath();
  if (data_ && data_->path() == path) {
    dataOpenedAs_ = ws_.pathdati.str();
    dataOpenedOn_ = drives_.currentDrive();
    return data_.get();
  }
  retire(data_);
  // A path that names no file is refused rather than creating an empty
  // archive where the user mistyped one; a file that is no sound archive is
  // left as it is.
  dataProblem_ = {};
  if (ws_.pathdati.trimmed().isEmpty()) {
    dataProblem_.problem = db::FileProblem::Missing;
    return nullptr;
  }
  data_ = db::Database::openExisting(path, data::dataSchema(), &dataProblem_);
  announceWrites(data_.get());
  dataOpenedAs_ = ws_.pathdati.str();
  dataOpenedOn_ = drives_.currentDrive();
  return data_.get();
}

db::Database* Context::clientDb() {
  const QString path = clientDbPath();
  if (client_ && client_->path() == path) return client_.get();
  retire(client_);
  clientProblem_ = {};
  client_ = db::Database::openExisting(path, data::clientSchema(), &clientProblem_);
  announceWrites(client_.get());
  return client_.get();
}

// Every commit of the program's archives tells the open forms what it
// changed.
void Context::announceWrites(db::Database* db) {
  if (db) db->setChangeSink([this](const QList<RecordChange>& changes) { forms_.announceCommitted(changes); });
}

void Context::closeDatabases() {
  retire(data_);
  retire(client_);
}

}  // namespace orva
