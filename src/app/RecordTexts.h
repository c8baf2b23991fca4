#pragma once

#include <QString>

namespace orva {

// The fixed sentences the lists and cards of master records say about
// their kind of record, named as the sentence names it ("Cliente",
// "Fornitore", "Trasportatore", "Utente"): one wording for every kind.

// "ATTENZIONE !!!. Selezionare prima un <record> ..."
QString chooseFirstText(const QString& record);
// "Sei sicuro di voler cancellare questo <record> ..."
QString askDeleteText(const QString& record);
// "Questo <record> non può essere eliminato perchè ha dei movimenti in scadenze ..."
QString notDeletableText(const QString& record);
// "ATTENZIONE !!!. Registrazione del <record> non riuscita. Nessun dato è stato modificato !!!"
QString notSavedText(const QString& record);

// What a list's title box says it shows: the records of `state` ("A"
// active, "S" suspended), or all of them when it is blank.
QString stateTitle(const QString& state);

}  // namespace orva
