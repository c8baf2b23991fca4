/*
 * Holds the sentences shown around a van stock run; their accented letters need decoding as UTF-8,
 * as vanText() does.
 */
#pragma once

// The van stock's sentences, each in its one place.

namespace orva::stats {

inline constexpr const char* kVanWaitLoads = "Attendere. Selezione dati DDT...";
// The text stops after "dalla data " so that the date can follow; the trailing blank here and in
// kVanNoticeBefore separates the two.
inline constexpr const char* kVanNoticeInside =
    "La data dell'ultimo inventario è differente dalla data inserita. La ricerca avverrà dalla data ";
inline constexpr const char* kVanNoticeBefore =
    "La data dell'ultimo inventario è antecedente alla data inserita. La ricerca avverrà dalla data ";
inline constexpr const char* kVanNoInventory = "Inventario non presente. Crearne uno e riprovare. ";
inline constexpr const char* kVanChooseCarrier = "Selezionare un Trasportatore !!!";
inline constexpr const char* kVanStopped = "Elaborazione interrotta: il magazzino del trasportatore resta quello di prima.";
inline constexpr const char* kVanNotSaved = "ATTENZIONE !!!. Il magazzino del trasportatore non è stato elaborato ...";

}  // namespace orva::stats
