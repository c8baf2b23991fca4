#pragma once

// The turnover statistics' sentences, each in its one place.

namespace orva::stats {

inline constexpr const char* kTurnoverWaitInvoices = "Attendere. Selezione dati Fatture...";
inline constexpr const char* kTurnoverWaitNotes = "Attendere. Selezione dati Bolle ...";
inline constexpr const char* kTurnoverTotalsInvoices = "Attendere. Calcolo Totali Fatture per Articolo ...";
inline constexpr const char* kTurnoverTotalsNotes = "Attendere. Calcolo Totali Bolle per Articolo ...";
inline constexpr const char* kTurnoverNoMovements = "Attenzione !!! Per questa selezione non ci sono movimenti";
inline constexpr const char* kTurnoverBadDate = "La data inserita non è corretta !!!";
inline constexpr const char* kTurnoverStopped = "Elaborazione interrotta: le statistiche restano quelle di prima.";
inline constexpr const char* kTurnoverNotSaved = "ATTENZIONE !!!. Le statistiche non sono state elaborate ...";
inline constexpr const char* kTurnoverAskPrint = "Confermi la selezione di Stampa ...";
inline constexpr const char* kTurnoverAllGroups = "T U T T I";

}  // namespace orva::stats
