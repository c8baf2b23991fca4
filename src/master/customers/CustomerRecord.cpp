#include "master/customers/CustomerRecord.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::master {

namespace customer_record {

const QString kTable = QStringLiteral("clienti");
const QString kPrimary = QStringLiteral("primary");

template <class T>
std::optional<T> optionalNumber(const db::Recordset& rs, const QString& field) {
  if (rs.isNull(field)) return std::nullopt;
  return static_cast<T>(rs.number(field));
}

std::optional<Currency> optionalMoney(const db::Recordset& rs, const QString& field) {
  if (rs.isNull(field)) return std::nullopt;
  return rs.money(field);
}

QVariant nullable(const std::optional<Currency>& v) { return v ? v->toVariant() : QVariant(); }

template <class T>
QVariant nullable(const std::optional<T>& v) {
  return v ? QVariant::fromValue(static_cast<qlonglong>(*v)) : QVariant();
}

}  // namespace customer_record

int32_t nextCustomerCode(db::Database& data) {
  const QVariant highest = data.scalar(QStringLiteral("SELECT MAX(codcliente) FROM clienti"));
  return highest.isNull() ? 1 : static_cast<int32_t>(highest.toLongLong() + 1);
}

std::optional<CustomerRecord> readCustomer(db::Database& data, int32_t code) {
  using namespace customer_record;
  auto rs = db::Recordset::table(data, kTable, kPrimary);
  if (!rs.seek(QVariant(code))) return std::nullopt;
  CustomerRecord c;
  c.codcliente = static_cast<int32_t>(rs.number(QStringLiteral("codcliente")));
  c.dsccliente = rs.text(QStringLiteral("dsccliente"));
  c.descli2 = rs.text(QStringLiteral("descli2"));
  c.codfis = rs.text(QStringLiteral("codfis"));
  c.piva = rs.text(QStringLiteral("piva"));
  c.indirizzo = rs.text(QStringLiteral("indirizzo"));
  c.cap = rs.text(QStringLiteral("cap"));
  c.citta = rs.text(QStringLiteral("citta"));
  c.provincia = rs.text(QStringLiteral("provincia"));
  c.nazione = rs.text(QStringLiteral("nazione"));
  c.telefono1 = rs.text(QStringLiteral("telefono1"));
  c.telefono2 = rs.text(QStringLiteral("telefono2"));
  c.fax = rs.text(QStringLiteral("fax"));
  c.banca = rs.text(QStringLiteral("banca"));
  c.abi = rs.text(QStringLiteral("abi"));
  c.cab = rs.text(QStringLiteral("cab"));
  c.cc = rs.text(QStringLiteral("cc"));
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
  if (!rs.isNull(QStringLiteral("cogru"))) {
    c.contropartita = CounterAccount{static_cast<int>(rs.number(QStringLiteral("cogru"))),
                                     static_cast<int>(rs.number(QStringLiteral("cocon"))),
                                     rs.real(QStringLiteral("cosot"))};
  }
  c.fido = optionalMoney(rs, QStringLiteral("fido"));
  c.sgiro = optionalNumber<int32_t>(rs, QStringLiteral("sgiro"));
  c.contratto = rs.text(QStringLiteral("contratto"));
  c.bofa = rs.text(QStringLiteral("bofa"));
  return c;
}

std::optional<QString> customerName(db::Database& data, int32_t code) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT dsccliente FROM clienti WHERE codcliente = ?"), {code});
  if (rs.eof()) return std::nullopt;
  return rs.text(QStringLiteral("dsccliente"));
}

bool writeCustomer(db::Database& data, const CustomerRecord& c, QString* error) {
  using namespace customer_record;
  auto rs = db::Recordset::table(data, kTable, kPrimary);
  if (rs.seek(QVariant(c.codcliente))) {
    rs.edit();
  } else {
    rs.addNew();
    rs.setField(QStringLiteral("codcliente"), c.codcliente);
  }
  rs.setField(QStringLiteral("dsccliente"), c.dsccliente.left(kCustomerNameWidth));
  rs.setField(QStringLiteral("descli2"), c.descli2.left(kCustomerNameWidth));
  rs.setField(QStringLiteral("codfis"), c.codfis);
  rs.setField(QStringLiteral("piva"), c.piva);
  rs.setField(QStringLiteral("indirizzo"), c.indirizzo);
  rs.setField(QStringLiteral("cap"), c.cap);
  rs.setField(QStringLiteral("citta"), c.citta);
  rs.setField(QStringLiteral("provincia"), c.provincia);
  rs.setField(QStringLiteral("nazione"), c.nazione);
  rs.setField(QStringLiteral("telefono1"), c.telefono1);
  rs.setField(QStringLiteral("telefono2"), c.telefono2);
  rs.setField(QStringLiteral("fax"), c.fax);
  rs.setField(QStringLiteral("banca"), c.banca);
  rs.setField(QStringLiteral("abi"), c.abi);
  rs.setField(QStringLiteral("cab"), c.cab);
  rs.setField(QStringLiteral("cc"), c.cc);
  rs.setField(QStringLiteral("codpagamento"), nullable(c.codpagamento));
  rs.setField(QStringLiteral("codpagamento2"), c.codpagamento2);
  rs.setField(QStringLiteral("note"), c.note);
  rs.setField(QStringLiteral("sconto"), nullable(c.sconto));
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
  const CounterAccount counter = c.contropartita.value_or(CounterAccount{});
  rs.setField(QStringLiteral("cogru"), c.contropartita ? QVariant(counter.cogru) : QVariant());
  rs.setField(QStringLiteral("cocon"), c.contropartita ? QVariant(counter.cocon) : QVariant());
  rs.setField(QStringLiteral("cosot"), c.contropartita ? QVariant(counter.cosot) : QVariant());
  rs.setField(QStringLiteral("fido"), nullable(c.fido));
  rs.setField(QStringLiteral("sgiro"), nullable(c.sgiro));
  rs.setField(QStringLiteral("contratto"), c.contratto);
  rs.setField(QStringLiteral("bofa"), c.bofa);
  if (rs.update()) return true;
  if (error) *error = rs.lastError();
  return false;
}

}  // namespace orva::master
