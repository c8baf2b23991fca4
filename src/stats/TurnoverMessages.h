#pragma once

// The turnover statistics' sentences, each in its one place.

namespace orva::stats {

inline constexpr const char* kTurnoverWaitNotes = "Attendere. Selezione dati Bolle ...";
inline constexpr const char* kTurnoverTotalsNotes = "Attendere. Calcolo Totali Bolle per Articolo ...";
inline constexpr const char* kTurnoverNotSaved = "ATTENZIONE !!!. Le statistiche non sono state elaborate ...";
inline constexpr const char* kTurnoverAllGroups = "T U T T I";

}  // namespace orva::stats
