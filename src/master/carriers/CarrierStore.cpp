#include "master/carriers/CarrierStore.h"

#include "master/suppliers/TableReferences.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::master {

namespace carrier_store {

const QString kOneCarrier = QStringLiteral("SELECT * FROM trasportatori WHERE codtra = ?");

QString padded(const QString& code) { return code.left(kDocumentTypeWidth).leftJustified(kDocumentTypeWidth, u' '); }

}  // namespace carrier_store

std::optional<CarrierRecord> readCarrier(db::Database& data, int32_t code) {
  auto rs = db::Recordset::query(data, carrier_store::kOneCarrier, {code});
  if (rs.eof()) return std::nullopt;
  const auto t = [&rs](const char* field) { return rs.text(QString::fromLatin1(field)); };
  CarrierRecord c;
  c.codtra = int32_t(rs.number(QStringLiteral("codtra")));
  c.dsctraspo = t("dsctraspo");
  c.targa = t("targa");
  c.codfis = t("codfis");
  c.piva = t("piva");
  c.indirizzo = t("indirizzo");
  c.cap = t("cap");
  c.citta = t("citta");
  c.provincia = t("provincia");
  c.banca = t("banca");
  c.abi = t("abi");
  c.cab = t("cab");
  c.cc = t("cc");
  c.cin = t("cin");
  c.note = t("note");
  c.telefono1 = t("telefono1");
  c.telefono2 = t("telefono2");
  c.fax = t("fax");
  c.email = t("email");
  c.tipdocbo = t("tipdocbo");
  c.tipdocfa = t("tipdocfa");
  c.codclitra = rs.number(QStringLiteral("codclitra"));
  return c;
}

bool saveCarrier(db::Database& data, const CarrierRecord& c) {
  using carrier_store::padded;
  db::Transaction tx(data);
  auto rs = db::Recordset::query(data, carrier_store::kOneCarrier, {c.codtra});
  if (rs.eof()) {
    rs.addNew();
    rs.setField(QStringLiteral("codtra"), c.codtra);
  } else {
    rs.edit();
  }
  rs.setField(QStringLiteral("dsctraspo"), c.dsctraspo.left(kCarrierNameWidth));
  rs.setField(QStringLiteral("codfis"), c.codfis);
  rs.setField(QStringLiteral("piva"), c.piva);
  rs.setField(QStringLiteral("indirizzo"), c.indirizzo);
  rs.setField(QStringLiteral("cap"), c.cap);
  rs.setField(QStringLiteral("citta"), c.citta);
  rs.setField(QStringLiteral("provincia"), c.provincia);
  rs.setField(QStringLiteral("note"), c.note);
  rs.setField(QStringLiteral("banca"), c.banca);
  rs.setField(QStringLiteral("abi"), c.abi);
  rs.setField(QStringLiteral("cab"), c.cab);
  rs.setField(QStringLiteral("cc"), c.cc);
  rs.setField(QStringLiteral("cin"), c.cin);
  rs.setField(QStringLiteral("tipdocbo"), padded(c.tipdocbo));
  rs.setField(QStringLiteral("tipdocfa"), padded(c.tipdocfa));
  rs.setField(QStringLiteral("codclitra"), QVariant::fromValue<qint64>(c.codclitra));
  rs.setField(QStringLiteral("targa"), c.targa);
  rs.setField(QStringLiteral("telefono1"), c.telefono1);
  rs.setField(QStringLiteral("telefono2"), c.telefono2);
  rs.setField(QStringLiteral("fax"), c.fax);
  rs.setField(QStringLiteral("email"), c.email);
  return rs.update() && tx.commit();
}

int32_t nextCarrierCode(db::Database& data) {
  const QVariant highest = data.scalar(QStringLiteral("SELECT MAX(codtra) FROM trasportatori"));
  return highest.isNull() ? 1 : int32_t(highest.toLongLong() + 1);
}

CarrierDeletion deleteCarrier(db::Database& data, int32_t code) {
  db::Transaction tx(data);
  // The document headers that carry a carrier code.
  QList<TableReference> documents;
  for (const char* table : {"bolte", "fatte", "testa", "ddctes"}) {
    documents.append({QString::fromLatin1(table), {QStringLiteral("codtra")}, QStringLiteral("codtra = ?"), {code}});
  }
  const auto used = isReferenced(data, documents);
  if (!used) return CarrierDeletion::Failed;
  if (*used) return CarrierDeletion::InUse;
  auto rs = db::Recordset::query(data, carrier_store::kOneCarrier, {code});
  if (rs.eof()) return CarrierDeletion::Missing;
  if (!rs.remove() || !tx.commit()) return CarrierDeletion::Failed;
  return CarrierDeletion::Deleted;
}

}  // namespace orva::master
