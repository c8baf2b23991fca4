#include "master/blocks/PartyFields.h"

#include <utility>

#include "platform/db/Recordset.h"

namespace orva::master {

namespace party_fields {

// Each part's columns beside the members that hold them.
template <class Part>
using Column = std::pair<const char*, QString Part::*>;

constexpr Column<AddressFields> kAddress[] = {
    {"indirizzo", &AddressFields::indirizzo}, {"cap", &AddressFields::cap},
    {"citta", &AddressFields::citta},         {"provincia", &AddressFields::provincia},
    {"telefono1", &AddressFields::telefono1}, {"telefono2", &AddressFields::telefono2},
    {"fax", &AddressFields::fax}};
constexpr Column<TaxFields> kTax[] = {{"codfis", &TaxFields::codfis}, {"piva", &TaxFields::piva}};
constexpr Column<BankFields> kBank[] = {
    {"banca", &BankFields::banca}, {"abi", &BankFields::abi}, {"cab", &BankFields::cab}, {"cc", &BankFields::cc}};

template <class Part, size_t N>
void read(const db::Recordset& rs, Part& part, const Column<Part> (&columns)[N]) {
  for (const auto& [column, member] : columns) part.*member = rs.text(QString::fromLatin1(column));
}

template <class Part, size_t N>
void write(db::Recordset& rs, const Part& part, const Column<Part> (&columns)[N]) {
  for (const auto& [column, member] : columns) rs.setField(QString::fromLatin1(column), part.*member);
}

}  // namespace party_fields

void readAddress(const db::Recordset& rs, AddressFields& fields) { party_fields::read(rs, fields, party_fields::kAddress); }

void writeAddress(db::Recordset& rs, const AddressFields& fields) {
  party_fields::write(rs, fields, party_fields::kAddress);
}

void readTaxNumbers(const db::Recordset& rs, TaxFields& fields) { party_fields::read(rs, fields, party_fields::kTax); }

void writeTaxNumbers(db::Recordset& rs, const TaxFields& fields) { party_fields::write(rs, fields, party_fields::kTax); }

void readBank(const db::Recordset& rs, BankFields& fields) { party_fields::read(rs, fields, party_fields::kBank); }

void writeBank(db::Recordset& rs, const BankFields& fields) { party_fields::write(rs, fields, party_fields::kBank); }

std::optional<CounterAccount> readCounterAccount(const db::Recordset& rs) {
  if (rs.isNull(QStringLiteral("cogru"))) return std::nullopt;
  return CounterAccount{static_cast<int>(rs.number(QStringLiteral("cogru"))),
                        static_cast<int>(rs.number(QStringLiteral("cocon"))), rs.real(QStringLiteral("cosot"))};
}

void writeCounterAccount(db::Recordset& rs, const std::optional<CounterAccount>& account) {
  rs.setField(QStringLiteral("cogru"), account ? QVariant(account->cogru) : QVariant());
  rs.setField(QStringLiteral("cocon"), account ? QVariant(account->cocon) : QVariant());
  rs.setField(QStringLiteral("cosot"), account ? QVariant(account->cosot) : QVariant());
}

}  // namespace orva::master
