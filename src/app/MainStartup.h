#pragma once

#include <optional>

#include <QString>

namespace orva {

class Context;
struct WorkingState;

// What the main menu's load found.
enum class MainStartupResult {
  Loaded,        // the company's settings are in the working state
  NoDataPath,    // the data path holds neither "DATI" nor "dati"
  DataDbMissing, // the path has the word but names no file
  DataDbUnusable,// the file is there but is no sound archive (Context::dataDbProblem)
};

// Rebuilds the company part of the working state, as every load of the main
// menu does: blanks the per-run selections, checks the data path, copies the
// company's settings from `utenti` and `parametri`, reads the working years
// back from the last log-in, and refills `stampanti` from the system's
// printers. Shows nothing; the form acts on the result.
MainStartupResult loadWorkingState(Context& ctx);

// The main menu's caption: "ORVA - Gestionale", the company code, the
// company name (all 30 characters) and the working year, two blanks apart.
QString mainCaption(const WorkingState& ws);

// The version label of the main menu.
QString versionLabel();

// Refills `stampanti` of client.mdb from the system's printer list and sets
// `stpdef`, `nstpdef` and `nstpscon`. One transaction.
void refillPrinters(Context& ctx);
// The same refill, keeping `stpdef`: the print forms' lists, read when they
// open so that a printer installed while the program runs is offered, and
// the positions `nstpdef` and `nstpscon` follow the names of the printers.
void refreshPrinterList(Context& ctx);
// The same refill of `stampanti` alone (the counter sale's load): a row per
// installed printer, `codice` from 0 in the system's order. One transaction.
void refillPrinterList(Context& ctx);

// The `stampanti.codice` of the first printer listed under `name`; 0 when
// none is (the same value as the first printer's).
int printerCode(Context& ctx, const QString& name);
// The same; none when no printer is listed under `name`.
std::optional<int> listedPrinterCode(Context& ctx, const QString& name);

}  // namespace orva
