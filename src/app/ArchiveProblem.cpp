/*
 * Translates the outcome of an archive check into the Italian sentence shown to the user, with the
 * archive's path inserted. It only reads the check's `problem` field and touches no file.
 */
#include "app/ArchiveProblem.h"

namespace orva {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new FileProblem that lacks a message.
QString archiveProblemMessage(const db::FileCheck& check, const QString& path) {
  switch (check.problem) {
    case db::FileProblem::None: return {};
    case db::FileProblem::Missing:
      return QStringLiteral("ATTENZIONE !!!. Archivio non trovato: %1").arg(path);
    case db::FileProblem::Empty:
      return QStringLiteral("ATTENZIONE !!!. L'archivio %1 è vuoto (0 byte): non contiene dati. "
                            "Non è stato modificato ...").arg(path);
    case db::FileProblem::NotDatabase:
      return QStringLiteral("ATTENZIONE !!!. Il file %1 non è un archivio del programma. "
                            "Non è stato modificato ...").arg(path);
    case db::FileProblem::Damaged:
      return QStringLiteral("ATTENZIONE !!!. L'archivio %1 è danneggiato e non può essere usato. "
                            "Non è stato modificato: farlo controllare prima di continuare ...").arg(path);
    case db::FileProblem::InUse:
      return QStringLiteral("ATTENZIONE !!!. L'archivio %1 è in uso da un altro programma. "
                            "Riprovare più tardi ...").arg(path);
    case db::FileProblem::Unreadable:
      return QStringLiteral("ATTENZIONE !!!. L'archivio %1 non può essere aperto. "
                            "Controllare i permessi del file ...").arg(path);
  }
  // Reached only by a value outside the listed cases; it gives the same empty text as None.
  return {};
}

}  // namespace orva
