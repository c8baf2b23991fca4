/*
 * Builds the Italian messages and list titles shared by record forms, putting the record's name
 * into fixed sentences.
 */
#include "app/RecordTexts.h"

namespace orva {

// The sentences here use masculine forms ("un", "questo"), so `record` should be a masculine
// singular noun: "cliente" gives "Selezionare prima un cliente ...".
QString chooseFirstText(const QString& record) {
  return QStringLiteral("ATTENZIONE !!!. Selezionare prima un %1 ...").arg(record);
}

QString askDeleteText(const QString& record) {
  return QStringLiteral("Sei sicuro di voler cancellare questo %1 ...").arg(record);
}

QString notDeletableText(const QString& record) {
  return QStringLiteral("Questo %1 non può essere eliminato perchè ha dei movimenti in scadenze ...").arg(record);
}

QString notSavedText(const QString& record) {
  return QStringLiteral("ATTENZIONE !!!. Registrazione del %1 non riuscita. Nessun dato è stato modificato !!!")
      .arg(record);
}

QString stateTitle(const QString& state) {
  // Blanks around the code are ignored but case counts: "A " gives the active title, while "a" or
  // an empty text gives the title for all.
  const QString s = state.trimmed();
  if (s == QStringLiteral("A")) return QStringLiteral("           A T T I V I");
  if (s == QStringLiteral("S")) return QStringLiteral("           S O S P E S I ");
  return QStringLiteral("           T U T T I ");
}

}  // namespace orva
