#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

#include "master/blocks/PartyFields.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::master {

// One row of `clienti`, with the column names as member names. Text columns
// read Null as empty; the numeric columns whose Null the customer card shows
// differently from 0 are optional.
struct CustomerRecord : TaxFields, AddressFields, BankFields {
  int32_t codcliente = 0;
  QString dsccliente, descli2;
  QString nazione;  // the customer's e-mail address
  std::optional<int32_t> codpagamento;
  int32_t codpagamento2 = 0;
  QString note;
  std::optional<int> sconto;
  QDate dtatti;  // invalid = none
  QString stato;
  QString codlis;
  int32_t agente = 0;
  int32_t codfat = 0;
  QString desfat;
  QString disk, unica, bolli;
  std::optional<Currency> impbol;
  std::optional<CounterAccount> contropartita;  // Null cogru = none shown
  std::optional<Currency> fido;
  std::optional<int32_t> sgiro;
  QString contratto;
  QString bofa;
};

// The longest name the card stores; longer names keep their start.
inline constexpr int kCustomerNameWidth = 100;

// The code a new customer is offered: the highest code plus one, 1 for an
// empty table.
int32_t nextCustomerCode(db::Database& data);

// The customer with `code`, or nothing when no row has it.
std::optional<CustomerRecord> readCustomer(db::Database& data, int32_t code);

// The customer's stored row itself, standing on it, for readers that take
// every column as stored with its Null (the prints, the route table);
// nothing when no row has `code`. The record above is read from it.
std::optional<db::Recordset> customerRow(db::Database& data, int32_t code);

// The name of the customer with `code`; nothing when no row has it.
std::optional<QString> customerName(db::Database& data, int32_t code);

// The stamp duty the customer's invoices carry: its amount when the
// customer pays it ("S"), none otherwise.
Currency invoiceStampDuty(const CustomerRecord& customer);

// Adds the row when no customer has the record's code, otherwise rewrites
// the row found; every field is written, the names cut to 100 characters.
// False when the store refuses (its reason in `error`); the caller holds
// the transaction.
bool writeCustomer(db::Database& data, const CustomerRecord& record, QString* error = nullptr);

}  // namespace orva::master
