#pragma once

// The agent statistics' sentences, each in its one place.

namespace orva::stats {

inline constexpr const char* kAgentChosenInvoices = "Attendere. Selezionate %1 Fatture";
inline constexpr const char* kAgentChosenNotes = "Attendere. Selezionate %1 Bolle";
inline constexpr const char* kAgentWaitTotals = "Attendere. Selezione dati Totali...";
inline constexpr const char* kAgentChosenDocuments = "Attendere. Selezionati %1 Documenti";
inline constexpr const char* kAgentChosenLines = "Attendere. Selezionati %1 Movimenti";
inline constexpr const char* kAgentChoose = "Selezionare un Agente !!!";
inline constexpr const char* kAgentNoInvoices = "Non ci sono movimenti per questo Agente !!!";
inline constexpr const char* kAgentNotSaved = "ATTENZIONE !!!. Le statistiche agenti non sono state elaborate ...";
inline constexpr const char* kAgentTotalsAskPrinter = "STAMPA CON  :  %1 ...";
inline constexpr const char* kAgentTotalsTitle = "Totali fatturati Agenti  ";
// The name of the totals of the documents whose customer has no agent.
inline constexpr const char* kAgentNone = "SENZA AGENTE";

}  // namespace orva::stats
