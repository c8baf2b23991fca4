#pragma once

// The sentences several statistics forms say alike, each in its one place;
// a form's own sentences stay in its own messages header, the date refusal
// and what other subsystems say too in the shared headers.

namespace orva::stats {

inline constexpr const char* kStatsWaitInvoices = "Attendere. Selezione dati Fatture...";
inline constexpr const char* kStatsWaitNotes = "Attendere. Selezione dati Bolle...";
inline constexpr const char* kStatsTotalsInvoices = "Attendere. Calcolo Totali Fatture per Articolo ...";
// A sum of the selection past the largest amount kept: nothing is written.
inline constexpr const char* kStatsAmountOutOfRange =
    "ATTENZIONE !!!! Importo troppo elevato: un totale della selezione supera il massimo consentito "
    "(al massimo 11 cifre intere e 4 decimali). Le statistiche non sono state elaborate ...";
inline constexpr const char* kStatsNoMovements = "Attenzione !!! Per questa selezione non ci sono movimenti";
inline constexpr const char* kStatsNothingForAgent = "No ci sono movimenti per questo Agente !!!";
inline constexpr const char* kStatsStopped = "Elaborazione interrotta: le statistiche restano quelle di prima.";
inline constexpr const char* kStatsAskPrint = "Confermi la selezione di Stampa ...";
inline constexpr const char* kStatsAskPrinter = "STAMPA CON  :   %1 ...";

}  // namespace orva::stats
