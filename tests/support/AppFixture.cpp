#include "support/AppFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <gtest/gtest.h>

#include "data/Schemas.h"
#include "platform/db/Database.h"

namespace orva::test {

AppFixture::AppFixture(QDate today, QStringList printers, Boxes boxes) {
  Context::Services services;
  if (boxes == Boxes::Real) {
    services.messages = std::make_unique<QtMessageService>();
  } else {
    auto msgs = std::make_unique<ScriptedMessages>();
    msgs_ = msgs.get();
    services.messages = std::move(msgs);
  }
  auto clock = std::make_unique<FixedClock>(today);
  clock_ = clock.get();
  services.clock = std::move(clock);
  const QString current = printers.isEmpty() ? QString() : printers.first();
  auto listed = std::make_unique<ListedPrinters>(printers, current);
  auto destinations = std::make_unique<RecordingDestinations>(*listed);
  prints_ = destinations.get();
  printers_ = listed.get();
  services.printers = std::move(listed);
  services.destinations = std::move(destinations);
  auto chooser = std::make_unique<ScriptedPrinterChooser>();
  chooser_ = chooser.get();
  services.printerChooser = std::move(chooser);
  ctx_ = std::make_unique<Context>(DriveMap(dir_.path(), u'C'), std::move(services));
  ctx_->ws().drvcor = "C";
}

AppFixture::~AppFixture() {
  // A commit made from a form's handler with no door open: the form wrote
  // outside its door, so it would hear its own write as another's and keep
  // what it stored as unsaved.
  for (const auto& outside : ctx_->forms().changes().writesOutsideTheDoor())
    ADD_FAILURE() << outside.form.toStdString() << " wrote " << outside.tables.join(u',').toStdString()
                  << " outside its door";
}

namespace app_fixture {

// Making an archive's tables is most of what a fixture costs: each empty
// archive is made once per test program, in a folder of its own, and each
// fixture gets a copy of the file (its schema is the same, and the program
// opens it as it opens any archive of its schema).
void makeEmptyArchive(const QString& path, const db::Schema& schema) {
  static std::map<const db::Schema*, std::unique_ptr<QTemporaryDir>> made;
  auto& dir = made[&schema];
  if (!dir) {
    dir = std::make_unique<QTemporaryDir>();
    auto created = db::Database::open(dir->filePath(QStringLiteral("archivio.mdb")), schema);
  }
  const QString empty = dir->filePath(QStringLiteral("archivio.mdb"));
  if (!QFileInfo::exists(empty) || !QFile::copy(empty, path)) {
    auto created = db::Database::open(path, schema);
  }
}

}  // namespace app_fixture

db::Database& AppFixture::withDataDb() {
  QDir(dir_.path()).mkpath(QStringLiteral("DATI"));
  ws().pathdati = "C:\\DATI\\dati.mdb";
  const QString path = ctx_->dataDbPath();
  if (!QFileInfo::exists(path)) app_fixture::makeEmptyArchive(path, data::dataSchema());
  return *ctx_->dataDb();
}

db::Database& AppFixture::otherClerk() {
  if (!otherClerk_) otherClerk_ = db::Database::open(withDataDb().path(), data::dataSchema());
  return *otherClerk_;
}

db::Database& AppFixture::withClientDb() {
  const QString path = ctx_->clientDbPath();
  if (!QFileInfo::exists(path)) app_fixture::makeEmptyArchive(path, data::clientSchema());
  return *ctx_->clientDb();
}

}  // namespace orva::test
