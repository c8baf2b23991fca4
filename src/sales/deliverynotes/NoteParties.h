#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace orva::db {
class Database;
}

namespace orva::sales {

// What the header of a delivery note shows of its customer, site, price
// list and carrier (`anagr`), read afresh from the archives: opening a note
// and every confirmation of those fields take the customer's current list,
// payment terms and agent.
struct NoteCustomer {
  QString name;          // `dsccliente`
  int discount = 0;      // `sconto`
  QString priceList;     // `codlis`
  int32_t agent = 0;     // `agente`
  int32_t payment = 0;   // `codpagamento`
  int32_t payment2 = 0;  // `codpagamento2`
};
struct NoteSite {
  QString name;          // `desede`
  QString address;       // `indirizzo`
  QString customerCode;  // `codclicli`; empty when Null
};

std::optional<NoteCustomer> readNoteCustomer(db::Database& data, int32_t customer);
std::optional<NoteSite> readNoteSite(db::Database& data, int32_t customer, int site);
// The list's name; none when the list does not exist.
std::optional<QString> readPriceListName(db::Database& data, const QString& list);
// The name of the note's carrier: a carrier of `trasportatori`, or else an
// agent of `agenti`, since the carrier box is filled from the agents'
// look-up and card (agents drive the delivery vans). None when neither
// has the code.
std::optional<QString> readCarrierName(db::Database& data, int32_t carrier);

}  // namespace orva::sales
