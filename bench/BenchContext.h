#pragma once

// The program as the benchmarks of its forms and runs start it: one
// context over a temporary folder, its data archive empty and open.

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "app/Context.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/forms/MessageService.h"
#include "platform/print/PrinterService.h"
#include "platform/types/Clock.h"

namespace bench_context {

// A context over `dir` as drive C: scripted message boxes, the clock at
// `today`, the one printer "PDF", and an empty data archive at
// C:\DATI\dati.mdb, open. Null when the archive does not open. No form is
// registered: a benchmark registers what it opens.
inline std::unique_ptr<orva::Context> open(const QTemporaryDir& dir, const QDate& today) {
  orva::Context::Services services;
  services.messages = std::make_unique<orva::ScriptedMessages>();
  services.clock = std::make_unique<orva::FixedClock>(today);
  services.printers = std::make_unique<orva::ListedPrinters>(QStringList{QStringLiteral("PDF")}, QStringLiteral("PDF"));
  auto ctx = std::make_unique<orva::Context>(orva::DriveMap(dir.path(), u'C'), std::move(services));
  ctx->ws().drvcor = "C";
  QDir(dir.path()).mkpath(QStringLiteral("DATI"));
  ctx->ws().pathdati = "C:\\DATI\\dati.mdb";
  { auto created = orva::db::Database::open(ctx->dataDbPath(), orva::data::dataSchema()); }
  if (!ctx->dataDb()) return nullptr;
  return ctx;
}

}  // namespace bench_context
