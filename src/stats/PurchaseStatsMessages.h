#pragma once

// The sentences of the supplier statistics, the purchases by item and the
// ABC purchase list, each in its one place.

namespace orva::stats {

inline constexpr const char* kAbcWaitSelection = "Attendere. Selezione dati ...";
inline constexpr const char* kSupplierWait = "Attendere. Elaborazione Fornitori ...";
inline constexpr const char* kSupplierNotSaved = "ATTENZIONE !!!. Le statistiche fornitori non sono state elaborate ...";
inline constexpr const char* kAbcNotSaved = "ATTENZIONE !!!. La lista ABC non è stata elaborata ...";
inline constexpr const char* kAbcCostsNotSaved = "ATTENZIONE !!!. I Costi Medi Ponderati non sono stati aggiornati ...";
inline constexpr const char* kAbcCostsStopped = "Aggiornamento interrotto: i Costi Medi Ponderati restano quelli di prima.";
inline constexpr const char* kAbcAskCosts =
    "Sei sicuro di voler aggiornare i Costi Medi Ponderati su tutti i prodotti ...";
inline constexpr const char* kSupplierCodeNotNumber = "Il codice fornitore deve essere un numero !!!";

}  // namespace orva::stats
