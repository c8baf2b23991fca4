/*
 * Turns the words of an `orva-admin` command line into calls on one Installation and then into an
 * exit code. runAdminCommand takes the options out, insists on a command word and a root folder
 * that is not blank, and builds the Installation and the CommandRunner that refers to it. The
 * runner picks a handler by the first word, and the handler picks the operation by the second.
 * Failure travels in two ways: a malformed command line throws UsageError and ends in exit code 2,
 * while a well-formed command that is turned down comes back as an Outcome and ends in 1. Tables
 * and reports go straight to io.out, whereas closing messages ride in the Outcome and are printed
 * once at the end.
 */
#include "admin/AdminCommand.h"

#include "app/ArchiveProblem.h"
#include "app/ProgramLog.h"
#include "app/Settings.h"
#include "platform/db/FileCheck.h"

#include <QTextStream>
#include <algorithm>

#include "demo/DemoInstallation.h"
#include "app/admin/Installation.h"
#include "app/admin/Rules.h"
#include "platform/types/Clock.h"

namespace orva::admin {

namespace {

// Thrown by the helpers and handlers below and caught in runAdminCommand, which adds the usage
// text. A refusal that the usage text would not help with is returned as an Outcome instead.
struct UsageError {
  QString message;
};

// Accepts a whole decimal number within 64 bits: "12" gives 12, while "12a", an empty text or an
// overflowing number throws. `what` is the argument's name as the usage text spells it. The range
// is not judged here.
qint64 numberArg(const QString& text, const QString& what) {
  bool ok = false;
  const qint64 n = text.toLongLong(&ok);
  if (!ok) throw UsageError{QStringLiteral("%1 non numerico: \"%2\"").arg(what, text)};
  return n;
}

// For commands with a fixed number of words; `args` no longer holds the group or the verb.
// Commands that take a name of several words test a minimum instead.
void expectArgs(const QStringList& args, qsizetype count) {
  if (args.size() != count) throw UsageError{QStringLiteral("Numero di argomenti errato.")};
}

// Runs one command. Throws UsageError for a command line that does not say
// what to do; returns the outcome otherwise.
class CommandRunner {
 public:
  CommandRunner(Installation& inst, AdminIo& io) : inst_(inst), io_(io) {}

  // The groups `init`, `check` and `demo` have no verb, so they must be matched before the first
  // remaining word is taken as one.
  Outcome run(const QString& group, const QStringList& rest) {
    if (group == u"init") {
      expectArgs(rest, 0);
      return inst_.init();
    }
    if (group == u"check") {
      expectArgs(rest, 0);
      return runCheck();
    }
    if (group == u"demo") {
      expectArgs(rest, 0);
      // The demo password comes from `io_`, so this command asks nothing of the password reader.
      return createDemo(inst_.root(), io_.demoPassword, io_.clock.today(), io_.cost);
    }
    // Guards the first() below, which needs a non-empty list. It also decides which message an
    // unknown group gets: "foo" alone is reported as incomplete, "foo x" as unknown.
    if (rest.isEmpty()) throw UsageError{QStringLiteral("Comando incompleto.")};
    const QString verb = rest.first();
    const QStringList args = rest.mid(1);
    if (group == u"operator") return runOperator(verb, args);
    if (group == u"company") return runCompany(verb, args);
    if (group == u"year") return runYear(verb, args);
    if (group == u"settings") return runSettings(verb, args);
    throw UsageError{QStringLiteral("Comando sconosciuto: %1").arg(group)};
  }

 private:
  Outcome runOperator(const QString& verb, const QStringList& args) {
    if (verb == u"list") {
      expectArgs(args, 0);
      QList<OperatorEntry> rows;
      const Outcome o = inst_.listOperators(&rows);
      // The heading is printed only once the list has been read, so a failure shows its message
      // without an empty table above it.
      if (o.ok) {
        io_.out << QStringLiteral("%1  %2  %3\n").arg(QStringLiteral("Codice"), 6).arg(QStringLiteral("Nome"), -30).arg(QStringLiteral("Password"));
        for (const OperatorEntry& r : rows) {
          // Width 6 aligns the code to the right and -30 the name to the left, padded to 30
          // characters. Longer texts are not cut; they push the rest of the row along.
          io_.out << QStringLiteral("%1  %2  %3\n")
                         .arg(r.code, 6)
                         .arg(r.name, -30)
                         .arg(r.hasPassword ? QStringLiteral("sì") : QStringLiteral("no (non può accedere)"));
        }
      }
      return o;
    }
    if (verb == u"add") {
      if (args.size() < 2) throw UsageError{QStringLiteral("Numero di argomenti errato.")};
      const qint64 code = numberArg(args[0], QStringLiteral("CODICE"));
      // The words after the code are joined with single spaces, so `5 Mario Rossi` needs no quotes
      // and gives the name "Mario Rossi".
      const QString name = args.mid(1).join(u' ');
      // Refusals that need no password come before the password is asked.
      if (QString why = checkOperatorCode(code); !why.isEmpty()) return Outcome::refused(why);
      if (QString why = checkName(name); !why.isEmpty()) return Outcome::refused(why);
      // A successful outcome here only means "go on" and is dropped; just a failure is returned.
      if (Outcome o = requireOperator(code, false); !o.ok) return o;
      const PasswordInput pw = io_.passwords.read();
      if (!pw.ok) return Outcome::refused(pw.error);
      return inst_.addOperator(code, name, pw.password);
    }
    if (verb == u"passwd") {
      expectArgs(args, 1);
      const qint64 code = numberArg(args[0], QStringLiteral("CODICE"));
      if (QString why = checkOperatorCode(code); !why.isEmpty()) return Outcome::refused(why);
      // The same order as in `add`, but here the code must already exist, so nobody types a
      // password twice for an operator that is not there.
      if (Outcome o = requireOperator(code, true); !o.ok) return o;
      const PasswordInput pw = io_.passwords.read();
      if (!pw.ok) return Outcome::refused(pw.error);
      return inst_.setOperatorPassword(code, pw.password);
    }
    if (verb == u"rename") {
      if (args.size() < 2) throw UsageError{QStringLiteral("Numero di argomenti errato.")};
      // No password is involved, so there is nothing to check ahead of time and Installation's own
      // outcome is returned as it is.
      return inst_.renameOperator(numberArg(args[0], QStringLiteral("CODICE")), args.mid(1).join(u' '));
    }
    if (verb == u"remove") {
      expectArgs(args, 1);
      return inst_.removeOperator(numberArg(args[0], QStringLiteral("CODICE")));
    }
    throw UsageError{QStringLiteral("Comando sconosciuto: operator %1").arg(verb)};
  }

  // Refuses before the password is typed: an operator code already taken
  // (`mustExist` false) or not there (`mustExist` true).
  Outcome requireOperator(qint64 code, bool mustExist) {
    // Existence is found by reading the whole list and searching it by code. If the list cannot be
    // read, that failure is returned rather than being taken for "not found".
    QList<OperatorEntry> rows;
    const Outcome o = inst_.listOperators(&rows);
    if (!o.ok) return o;
    const bool found = std::any_of(rows.cbegin(), rows.cend(), [code](const OperatorEntry& r) { return r.code == code; });
    // With only operator 5 present, `add 5` is refused here and `passwd 9` on the next line, while
    // `add 9` and `passwd 5` reach the end and go on.
    if (found && !mustExist) return Outcome::refused(QStringLiteral("Esiste già un operatore con codice %1.").arg(code));
    if (!found && mustExist) return Outcome::refused(QStringLiteral("Operatore %1 non trovato.").arg(code));
    return Outcome::unchanged({});
  }

  Outcome runCompany(const QString& verb, const QStringList& args) {
    if (verb == u"list") {
      expectArgs(args, 0);
      QList<CompanyEntry> rows;
      const Outcome o = inst_.listCompanies(&rows);
      if (o.ok) {
        io_.out << QStringLiteral("%1  %2  %3\n").arg(QStringLiteral("Codice"), 6).arg(QStringLiteral("Nome"), -30).arg(QStringLiteral("Archivio dati"));
        for (const CompanyEntry& r : rows) {
          // The path is shown as it is stored; runCheck is the one that converts it with localPath
          // before opening the file.
          io_.out << QStringLiteral("%1  %2  %3\n").arg(r.code, 6).arg(r.name, -30).arg(r.dataPath);
        }
      }
      return o;
    }
    if (verb == u"add") {
      // The least that makes sense is a code, one word of name and a path.
      if (args.size() < 3) throw UsageError{QStringLiteral("Numero di argomenti errato.")};
      // The first word is the code, the last the path, and whatever lies between is the name. For
      // `3 Rossi e Figli C:\DATI\dati.mdb` there are 5 words, so mid(1, 3) gives "Rossi e Figli".
      // A path containing spaces must therefore arrive as a single argument.
      return inst_.addCompany(numberArg(args[0], QStringLiteral("CODICE")), args.mid(1, args.size() - 2).join(u' '),
                              args.last());
    }
    if (verb == u"set-path") {
      // Exactly two words, since nothing here joins a path back together: one with spaces has to
      // be quoted in the shell.
      expectArgs(args, 2);
      return inst_.setCompanyPath(numberArg(args[0], QStringLiteral("CODICE")), args[1]);
    }
    if (verb == u"rename") {
      if (args.size() < 2) throw UsageError{QStringLiteral("Numero di argomenti errato.")};
      return inst_.renameCompany(numberArg(args[0], QStringLiteral("CODICE")), args.mid(1).join(u' '));
    }
    if (verb == u"remove") {
      expectArgs(args, 1);
      return inst_.removeCompany(numberArg(args[0], QStringLiteral("CODICE")));
    }
    throw UsageError{QStringLiteral("Comando sconosciuto: company %1").arg(verb)};
  }

  Outcome runYear(const QString& verb, const QStringList& args) {
    if (verb == u"list") {
      expectArgs(args, 0);
      QList<int> years;
      const Outcome o = inst_.listYears(&years);
      if (o.ok) {
        for (int y : years) io_.out << y << '\n';
      }
      return o;
    }
    if (verb == u"add") {
      expectArgs(args, 1);
      // Only the number's form is checked at this point; whether the year is acceptable is left to
      // Installation.
      return inst_.addYear(numberArg(args[0], QStringLiteral("ANNO")));
    }
    if (verb == u"remove") {
      expectArgs(args, 1);
      return inst_.removeYear(numberArg(args[0], QStringLiteral("ANNO")));
    }
    throw UsageError{QStringLiteral("Comando sconosciuto: year %1").arg(verb)};
  }

  // The full check of every archive of the installation, read-only: a
  // damaged file is reported, never repaired or rewritten.
  Outcome runCheck() {
    // Shared with the lambda by reference. Once one archive fails it stays false, whatever the
    // later ones say.
    bool sound = true;
    const auto report = [&](const QString& label, const QString& path) {
      const db::FileCheck check = db::checkDatabaseFile(path, true);
      sound = sound && check.ok();
      io_.out << label << ": " << path << '\n';
      // The verdict is chosen by ok() because archiveProblemMessage returns an empty text when
      // there is no problem.
      io_.out << "    " << (check.ok() ? QStringLiteral("integro") : archiveProblemMessage(check, path)) << '\n';
      for (const QString& d : check.details) io_.out << "    " << d << '\n';
      return check.ok();
    };
    // client.mdb comes first because the list of companies is kept in it; if it fails, there is no
    // point in reading on. The refusal carries no message, as the report has already been printed.
    if (!report(QStringLiteral("client.mdb"), inst_.clientPath())) return Outcome::refused({});
    QList<CompanyEntry> companies;
    const Outcome listed = inst_.listCompanies(&companies);
    if (!listed.ok) return listed;
    QStringList seen;
    for (const CompanyEntry& c : companies) {
      const QString path = inst_.localPath(c.dataPath);
      // Several companies may share one archive, which is then checked once, under the first
      // company's name. The comparison is made on the converted path, so two stored spellings that
      // convert to the same text count as one.
      if (seen.contains(path)) continue;
      seen << path;
      // The returned value is not needed here: `sound` keeps it, and the loop continues so that
      // one bad archive does not hide the state of the others.
      report(QStringLiteral("società %1 %2").arg(c.code).arg(c.name), path);
    }
    return sound ? Outcome::unchanged({}) : Outcome::refused({});
  }

  Outcome runSettings(const QString& verb, const QStringList& args) {
    if (verb == u"list") {
      expectArgs(args, 0);
      const QList<QPair<QString, QString>> stored = storedSettings(inst_.root());
      // Goes through the known keys rather than the stored ones, so settings never written are
      // listed too, with an empty value, and a stored key that is not known is not shown.
      for (const SettingKey& k : settingKeys()) {
        QString value;
        // If a key is stored more than once, the last value is the one shown.
        for (const auto& [key, v] : stored)
          if (key == k.key) value = v;
        io_.out << QStringLiteral("%1 = %2\n    %3\n").arg(k.key, value, k.description);
      }
      return Outcome::unchanged({});
    }
    if (verb == u"set" || verb == u"unset") {
      // `set` takes a key and a value, `unset` the key alone; the test on the verb also keeps
      // args[1] from being read when it does not exist.
      expectArgs(args, verb == u"set" ? 2 : 1);
      // An unknown key is a refusal, exit code 1, and not a usage error. Checking it first keeps
      // it from reaching storeSetting.
      if (!settingKey(args[0])) return Outcome::refused(QStringLiteral("Impostazione sconosciuta: %1").arg(args[0]));
      // `unset` goes through the same call as `set`, with a null QString in place of the value.
      if (!storeSetting(inst_.root(), args[0], verb == u"set" ? args[1] : QString()))
        return Outcome::refused(QStringLiteral("Impossibile scrivere il file delle impostazioni."));
      return Outcome::done({});
    }
    throw UsageError{QStringLiteral("Comando sconosciuto: settings %1").arg(verb)};
  }

  // Both are references: the Installation and the AdminIo must outlive the runner, as they do in
  // runAdminCommand.
  Installation& inst_;
  AdminIo& io_;
};

}  // namespace

// Printed on io.out when help is asked for and on io.err after a usage error. The text is written
// by hand, so a verb added to or changed in CommandRunner has to be changed here as well, and so
// do the exit codes.
QString adminUsage() {
  return QStringLiteral(
      "Uso: orva-admin [--root CARTELLA] <comando>\n"
      "\n"
      "Amministra l'installazione: operatori, società e anni offerti all'accesso\n"
      "(client.mdb nella cartella radice) e gli archivi dati delle società.\n"
      "Cartella radice predefinita: $ORVA_ROOT, altrimenti la cartella dati dell'utente.\n"
      "\n"
      "Comandi:\n"
      "  init                              crea client.mdb\n"
      "  demo                              crea un'installazione dimostrativa, se manca\n"
      "                                    (password dell'operatore ADMIN: variabile\n"
      "                                    ORVA_DEMO_PASSWORD, altrimenti \"demo\")\n"
      "  operator add CODICE NOME          aggiunge un operatore (chiede la password)\n"
      "  operator passwd CODICE            cambia la password di un operatore\n"
      "  operator rename CODICE NOME       cambia il nome di un operatore\n"
      "  operator list                     elenca gli operatori\n"
      "  operator remove CODICE            elimina un operatore\n"
      "  company add CODICE NOME PERCORSO  aggiunge una società; PERCORSO come\n"
      "                                    \"C:\\DATI\\dati.mdb\" (crea l'archivio se manca)\n"
      "  company set-path CODICE PERCORSO  cambia l'archivio dati di una società\n"
      "  company rename CODICE NOME        cambia il nome di una società\n"
      "  company list                      elenca le società\n"
      "  company remove CODICE             toglie una società (l'archivio dati resta)\n"
      "  year add ANNO                     aggiunge un anno contabile\n"
      "  year list                         elenca gli anni\n"
      "  year remove ANNO                  toglie un anno\n"
      "  check                             controlla l'integrità di client.mdb e degli\n"
      "                                    archivi dati delle società (senza modificarli)\n"
      "  settings list                     elenca le impostazioni dell'installazione\n"
      "  settings set CHIAVE VALORE        scrive un'impostazione (file impostazioni.ini\n"
      "                                    nella cartella radice)\n"
      "  settings unset CHIAVE             toglie un'impostazione\n"
      "\n"
      "Le password non si scrivono mai sulla riga di comando: da terminale sono\n"
      "chieste due volte senza eco, altrimenti si legge una riga dallo standard input.\n"
      "Codici e anni: numeri; codici da 1 a 32767.\n"
      "Uscita: 0 eseguito, 1 rifiutato, 2 uso errato.\n");
}

int runAdminCommand(const QStringList& args, AdminIo& io) {
  QString root = io.defaultRoot;
  QStringList rest;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    // Help wins wherever it stands, even after a command, and returns before anything is opened.
    if (a == u"-h" || a == u"--help") {
      io.out << adminUsage();
      io.out.flush();
      return kExitOk;
    }
    if (a == u"--root") {
      if (i + 1 >= args.size()) {
        io.err << QStringLiteral("--root senza cartella.\n\n") << adminUsage();
        return kExitUsage;
      }
      // The increment consumes the folder, so the loop does not take it for a command word. When
      // --root is repeated, the last one counts.
      root = args[++i];
    } else if (a.startsWith(u"--root=")) {
      // Skips the 7 characters of `--root=`, so `--root=/srv/orva` gives "/srv/orva".
      root = a.mid(7);
    } else if (a.startsWith(u"--") && rest.isEmpty()) {
      // Unknown options are refused only ahead of the command; after its first word, a text
      // beginning with two dashes is kept as an ordinary argument.
      io.err << QStringLiteral("Opzione sconosciuta: %1\n\n").arg(a) << adminUsage();
      return kExitUsage;
    } else {
      rest << a;
    }
  }
  if (rest.isEmpty()) {
    io.err << adminUsage();
    return kExitUsage;
  }
  // Reached with a blank default root as well as with an empty `--root=`. Trimming serves the test
  // only; the folder is used as given.
  if (root.trimmed().isEmpty()) {
    io.err << QStringLiteral("Cartella radice non indicata.\n");
    return kExitUsage;
  }

  Installation inst(root, io.cost);
  CommandRunner runner(inst, io);
  Outcome outcome;
  try {
    outcome = runner.run(rest.first(), rest.mid(1));
  } catch (const UsageError& e) {
    io.err << e.message << QStringLiteral("\n\n") << adminUsage();
    io.err.flush();
    return kExitUsage;
  }
  // Lists and checks that have already written their results leave the message empty, and then
  // nothing is added. The logged text is handled apart from it, labelled with the first two
  // command words only, such as "operator add", without the arguments.
  if (!outcome.message.isEmpty()) (outcome.ok ? io.out : io.err) << outcome.message << '\n';
  // The database's own words go to the installation's log, as the
  // program's do.
  if (!outcome.logged.isEmpty())
    ProgramLog(root, io.clock).append(QStringLiteral("orva-admin"), rest.mid(0, 2).join(u' '), outcome.logged);
  io.out.flush();
  io.err.flush();
  return outcome.ok ? kExitOk : kExitRefused;
}

}  // namespace orva::admin
