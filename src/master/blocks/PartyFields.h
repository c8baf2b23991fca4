#pragma once

#include <QString>
#include <optional>

namespace orva::db {
class Recordset;
}

namespace orva::master {

// The fields the master records share, under the same column names in
// every table that has them: customers, suppliers and carriers have the
// address, the tax numbers and the bank, a delivery site the address only;
// customers and suppliers have a counter-account. A record derives from its
// parts, so its fields keep their column names.

// Address and phones.
struct AddressFields {
  QString indirizzo, cap, citta, provincia;
  QString telefono1, telefono2, fax;
};

// Tax code and VAT number.
struct TaxFields {
  QString codfis, piva;
};

// The bank: its name, ABI, CAB and account number.
struct BankFields {
  QString banca, abi, cab, cc;
};

// The counter-account of a customer or a supplier: one of the company's
// general sub-accounts, kept in the columns `cogru`, `cocon`, `cosot`.
struct CounterAccount {
  int cogru = 0;
  int cocon = 0;
  double cosot = 0;
};

// Read from the current row (Null reads as an empty text) and written as
// they are into a row being added or edited.
void readAddress(const db::Recordset& rs, AddressFields& fields);
void writeAddress(db::Recordset& rs, const AddressFields& fields);
void readTaxNumbers(const db::Recordset& rs, TaxFields& fields);
void writeTaxNumbers(db::Recordset& rs, const TaxFields& fields);
void readBank(const db::Recordset& rs, BankFields& fields);
void writeBank(db::Recordset& rs, const BankFields& fields);
// The row's counter-account; nothing when its group is Null. Written Null
// for none.
std::optional<CounterAccount> readCounterAccount(const db::Recordset& rs);
void writeCounterAccount(db::Recordset& rs, const std::optional<CounterAccount>& account);

}  // namespace orva::master
