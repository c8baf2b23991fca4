#pragma once

// The van stock's sentences, each in its one place.

namespace orva::stats {

inline constexpr const char* kVanWaitInvoices = "Attendere. Selezione dati Fatture...";
inline constexpr const char* kVanWaitNotes = "Attendere. Selezione dati Bolle...";
inline constexpr const char* kVanWaitLoads = "Attendere. Selezione dati DDT...";
inline constexpr const char* kVanNoticeInside =
    "La data dell'ultimo inventario è differente dalla data inserita. La ricerca avverrà dalla data ";
inline constexpr const char* kVanNoticeBefore =
    "La data dell'ultimo inventario è antecedente alla data inserita. La ricerca avverrà dalla data ";
inline constexpr const char* kVanNoInventory = "Inventario non presente. Crearne uno e riprovare. ";
inline constexpr const char* kVanChooseCarrier = "Selezionare un Trasportatore !!!";
inline constexpr const char* kVanBadDate = "La data inserita non è corretta !!!";
inline constexpr const char* kVanNothingToShow = "No ci sono movimenti per questo Agente !!!";
inline constexpr const char* kVanStopped = "Elaborazione interrotta: il magazzino del trasportatore resta quello di prima.";
inline constexpr const char* kVanNotSaved = "ATTENZIONE !!!. Il magazzino del trasportatore non è stato elaborato ...";
inline constexpr const char* kVanAskPrinter = "STAMPA CON  :   %1 ...";

}  // namespace orva::stats
