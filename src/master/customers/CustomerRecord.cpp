/*
 * Carries one row of `clienti` between the database and a CustomerRecord, column by column. Reads
 * follow one path: customerRow finds the row, readCustomer copies it out and customerName takes
 * the name from that copy. writeCustomer goes the other way and seeks the row itself. The two
 * column lists must stay in step: a column written but not read would be overwritten with the
 * record's default when a customer is read and saved again.
 */
#include "master/customers/CustomerRecord.h"

#include "master/codes/CodeStore.h"
#include "platform/db/Database.h"
#include "platform/db/NullableFields.h"
#include "platform/db/Recordset.h"
#include "platform/types/TextWidth.h"

namespace orva::master {

namespace customer_record {

const QString kTable = QStringLiteral("clienti");
const QString kPrimary = QStringLiteral("primary");

}  // namespace customer_record

int32_t nextCustomerCode(db::Database& data) {
  return nextTableCode(data, customer_record::kTable, QStringLiteral("codcliente"));
}

// Seeks on the unique `primary` key, so at most one row can match; the recordset returned still
// stands on it.
std::optional<db::Recordset> customerRow(db::Database& data, int32_t code) {
  using namespace customer_record;
  auto rs = db::Recordset::table(data, kTable, kPrimary);
  if (!rs.seek(QVariant(code))) return std::nullopt;
  return rs;
}

std::optional<CustomerRecord> readCustomer(db::Database& data, int32_t code) {
  using db::optionalMoney, db::optionalNumber;
  const std::optional<db::Recordset> row = customerRow(data, code);
  if (!row) return std::nullopt;
  const db::Recordset& rs = *row;
  CustomerRecord c;
  c.codcliente = static_cast<int32_t>(rs.number(QStringLiteral("codcliente")));
  c.dsccliente = rs.text(QStringLiteral("dsccliente"));
  c.descli2 = rs.text(QStringLiteral("descli2"));
  readTaxNumbers(rs, c);
  readAddress(rs, c);
  readBank(rs, c);
  c.nazione = rs.text(QStringLiteral("nazione"));
  // Here a Null stays distinct from 0. The plain numbers, such as codpagamento2, agente and
  // codfat, can't hold that difference: writeCustomer stores a number for them even where the row
  // had Null.
  c.codpagamento = optionalNumber<int32_t>(rs, QStringLiteral("codpagamento"));
  c.codpagamento2 = static_cast<int32_t>(rs.number(QStringLiteral("codpagamento2")));
  c.note = rs.text(QStringLiteral("note"));
  c.sconto = optionalNumber<int>(rs, QStringLiteral("sconto"));
  c.dtatti = rs.date(QStringLiteral("dtatti"));
  c.stato = rs.text(QStringLiteral("stato"));
  c.codlis = rs.text(QStringLiteral("codlis"));
  c.agente = static_cast<int32_t>(rs.number(QStringLiteral("agente")));
  c.codfat = static_cast<int32_t>(rs.number(QStringLiteral("codfat")));
  c.desfat = rs.text(QStringLiteral("desfat"));
  c.disk = rs.text(QStringLiteral("disk"));
  c.unica = rs.text(QStringLiteral("unica"));
  c.bolli = rs.text(QStringLiteral("bolli"));
  c.impbol = optionalMoney(rs, QStringLiteral("impbol"));
  c.contropartita = readCounterAccount(rs);
  c.fido = optionalMoney(rs, QStringLiteral("fido"));
  c.sgiro = optionalNumber<int32_t>(rs, QStringLiteral("sgiro"));
  c.contratto = rs.text(QStringLiteral("contratto"));
  c.bofa = rs.text(QStringLiteral("bofa"));
  return c;
}

// A customer with a blank name still gives a value, an empty text; only a missing row gives
// nothing. saveCustomer relies on this to tell a taken code from a free one.
std::optional<QString> customerName(db::Database& data, int32_t code) {
  const std::optional<CustomerRecord> customer = readCustomer(data, code);
  if (!customer) return std::nullopt;
  return customer->dsccliente;
}

// Blanks around the "S" don't matter, but a lower-case "s" counts as not paying. With "S" and an
// amount of 2.00 the result is 2.00; with "S" and a Null amount, or any other mark, it is zero.
Currency invoiceStampDuty(const CustomerRecord& customer) {
  return customer.bolli.trimmed() == u"S" ? customer.impbol.value_or(Currency()) : Currency();
}

bool writeCustomer(db::Database& data, const CustomerRecord& c, QString* error) {
  using namespace customer_record;
  using db::nullable;
  auto rs = db::Recordset::table(data, kTable, kPrimary);
  // The key is set on a new row only; an existing row was found by that same code and keeps it.
  if (rs.seek(QVariant(c.codcliente))) {
    rs.edit();
  } else {
    rs.addNew();
    rs.setField(QStringLiteral("codcliente"), c.codcliente);
  }
  rs.setField(QStringLiteral("dsccliente"), cutToWidth(c.dsccliente, kCustomerNameWidth));
  rs.setField(QStringLiteral("descli2"), cutToWidth(c.descli2, kCustomerNameWidth));
  writeTaxNumbers(rs, c);
  writeAddress(rs, c);
  writeBank(rs, c);
  rs.setField(QStringLiteral("nazione"), c.nazione);
  rs.setField(QStringLiteral("codpagamento"), nullable(c.codpagamento));
  rs.setField(QStringLiteral("codpagamento2"), c.codpagamento2);
  rs.setField(QStringLiteral("note"), c.note);
  rs.setField(QStringLiteral("sconto"), nullable(c.sconto));
  // An invalid date means none and is stored as Null.
  rs.setField(QStringLiteral("dtatti"), c.dtatti.isValid() ? QVariant(c.dtatti) : QVariant());
  rs.setField(QStringLiteral("stato"), c.stato);
  rs.setField(QStringLiteral("codlis"), c.codlis);
  rs.setField(QStringLiteral("agente"), c.agente);
  rs.setField(QStringLiteral("codfat"), c.codfat);
  rs.setField(QStringLiteral("desfat"), c.desfat);
  rs.setField(QStringLiteral("disk"), c.disk);
  rs.setField(QStringLiteral("unica"), c.unica);
  rs.setField(QStringLiteral("bolli"), c.bolli);
  rs.setField(QStringLiteral("impbol"), nullable(c.impbol));
  writeCounterAccount(rs, c.contropartita);
  rs.setField(QStringLiteral("fido"), nullable(c.fido));
  rs.setField(QStringLiteral("sgiro"), nullable(c.sgiro));
  rs.setField(QStringLiteral("contratto"), c.contratto);
  rs.setField(QStringLiteral("bofa"), c.bofa);
  // The fields set above, including those of the shared tax, address and bank blocks, are stored
  // by this one call.
  if (rs.update()) return true;
  if (error) *error = rs.lastError();
  return false;
}

}  // namespace orva::master
