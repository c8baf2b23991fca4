#pragma once

// The sentences of the supplier statistics, the purchases by item and the
// ABC purchase list, each in its one place.

namespace orva::stats {

inline constexpr const char* kPurchaseBadDate = "La data inserita non è corretta !!!";
inline constexpr const char* kSupplierNoMovements = "ATTENZIONE !!!! Per questa selezione non ci sono movimenti ...";
inline constexpr const char* kAbcNoMovements = "Attenzione !!! Per questa selezione non ci sono movimenti";
inline constexpr const char* kAbcWaitSelection = "Attendere. Selezione dati ...";
inline constexpr const char* kAbcWaitTotals = "Attendere. Calcolo Totali Fatture per Articolo ...";
inline constexpr const char* kSupplierWait = "Attendere. Elaborazione Fornitori ...";
inline constexpr const char* kPurchaseStopped = "Elaborazione interrotta: le statistiche restano quelle di prima.";
inline constexpr const char* kSupplierNotSaved = "ATTENZIONE !!!. Le statistiche fornitori non sono state elaborate ...";
inline constexpr const char* kAbcNotSaved = "ATTENZIONE !!!. La lista ABC non è stata elaborata ...";
inline constexpr const char* kAbcCostsNotSaved = "ATTENZIONE !!!. I Costi Medi Ponderati non sono stati aggiornati ...";
inline constexpr const char* kAbcCostsStopped = "Aggiornamento interrotto: i Costi Medi Ponderati restano quelli di prima.";
inline constexpr const char* kAbcAskCosts =
    "Sei sicuro di voler aggiornare i Costi Medi Ponderati su tutti i prodotti ...";
inline constexpr const char* kPurchaseAskPrint = "Confermi la selezione di Stampa ...";
inline constexpr const char* kSupplierCodeNotNumber = "Il codice fornitore deve essere un numero !!!";

}  // namespace orva::stats
