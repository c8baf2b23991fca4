#include "exchange/imports/MasterImports.h"

#include <QVariantList>
#include <optional>
#include <vector>

#include "exchange/imports/ImportMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/files/AnsiTextFile.h"
#include "platform/format/ItalianNumber.h"
#include "platform/types/Currency.h"

namespace orva::exchange {

namespace {

using ImportOutcome = ImportResult::Outcome;

// The file's lines, or the outcome that stops the import before it starts.
std::optional<QStringList> importLines(const QString& path, ImportResult& result) {
  std::optional<QStringList> lines = readAnsiLines(path);
  if (!lines) {
    result.outcome = ImportOutcome::NoFile;
    return std::nullopt;
  }
  if (lines->isEmpty()) {
    result.outcome = ImportOutcome::EmptyFile;
    return std::nullopt;
  }
  result.lines = int(lines->size());
  return lines;
}

bool refuseLine(ImportResult& result, int line, const QString& field, const QString& why) {
  result.outcome = ImportOutcome::BadLine;
  result.badLine = line;
  result.badField = field;
  result.why = why;
  return false;
}

// A whole number in a fixed field: blanks, or digits between blanks.
std::optional<int> wholeNumber(const QString& field) {
  const QString digits = field.trimmed();
  if (digits.isEmpty()) return 0;
  bool ok = false;
  const int value = digits.toInt(&ok);
  if (!ok || value < 0 || digits.contains(u'+')) return std::nullopt;
  return value;
}

// One line of the price-list file as the import takes it.
struct ItemLine {
  QString description;  // 30 characters
  QString unit;         // 2
  Currency cost;
  QString ean;          // 13 characters as they stand
};

// One line of a customer or supplier file.
struct PartyLine {
  QString name, address, postcode, town, province, phone1, phone2, fax, vat;
  int agent = 0;
};

struct PartyColumns {
  int postcode, town, province, phone1, phone2, fax, vat, number;  // from 1
};
constexpr PartyColumns kCustomerColumns{78, 86, 106, 109, 121, 133, 145, 158};
constexpr PartyColumns kSupplierColumns{84, 92, 122, 125, 140, 158, 173, 190};

// Columns from `column` (from 1), as many as the line has of them.
QString cut(const QString& line, int column, int width) { return line.mid(column - 1, width); }

ImportResult finish(db::Database& data, db::Transaction& transaction, ImportResult result) {
  if (data.transactionFailed() || !transaction.commit()) {
    result.outcome = ImportOutcome::NotSaved;
    result.added = 0;
  }
  return result;
}

}  // namespace

ImportResult importItems(db::Database& data, const QString& path, const QDate& today,
                         const RunStepReport& progress) {
  ImportResult result;
  const std::optional<QStringList> lines = importLines(path, result);
  if (!lines) return result;

  // Every line is read and checked before anything is written.
  std::vector<std::optional<ItemLine>> items;
  items.reserve(size_t(lines->size()));
  for (int n = 0; n < lines->size(); ++n) {
    const QString line = lines->at(n).left(256).leftJustified(256, u' ');
    if (line[60] == u' ') {
      items.push_back(std::nullopt);
      continue;
    }
    if (lines->at(n).size() < 73) {
      refuseLine(result, n + 1, QStringLiteral("EAN"), kWhyImportShort);
      return result;
    }
    if (line[73].isDigit()) {
      refuseLine(result, n + 1, QStringLiteral("EAN"), kWhyImportTooLong);
      return result;
    }
    const QString costText = cut(line, 51, 10);
    const std::optional<Currency> cost = parseTypedAmount(costText.trimmed());
    if (!cost || *cost < Currency()) {
      refuseLine(result, n + 1, QStringLiteral("costo"), kWhyImportNotNumber.arg(costText.trimmed()));
      return result;
    }
    items.push_back(ItemLine{cut(line, 11, 30), cut(line, 43, 2), *cost, cut(line, 61, 13)});
  }

  db::Transaction transaction(data);
  auto articles = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  auto barcodes = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  int code = 20;
  const int total = int(items.size());
  for (int n = 0; n < total; ++n) {
    const std::optional<ItemLine>& item = items[size_t(n)];
    if (item) {
      result.lastCode = ++code;
      const QString itemCode = QString::number(code);
      if (!articles.seek(QVariant(itemCode))) {
        articles.addNew();
        const QVariantList fields{itemCode, item->description, item->unit, item->unit, 1, QStringLiteral("20"),
                                  QStringLiteral("."), item->cost.toVariant(), item->cost.toVariant()};
        const char* names[] = {"codart", "desart", "umart", "umvrt", "imbart", "ivart", "codafo", "cobart", "cofart"};
        for (size_t k = 0; k < std::size(names); ++k) articles.setField(QString::fromLatin1(names[k]), fields[qsizetype(k)]);
        for (const char* dot : {"codartcli", "codartcl2", "desgru", "dessot", "desfor"})
          articles.setField(QString::fromLatin1(dot), QStringLiteral("."));
        articles.setField(QStringLiteral("tipges"), QStringLiteral("M"));
        articles.setField(QStringLiteral("tipart"), QStringLiteral("1"));
        articles.setField(QStringLiteral("fl2art"), QStringLiteral(" "));
        for (const char* counter : {"qinv", "qacq", "qven", "qres", "qgia"}) articles.setField(QString::fromLatin1(counter), 0);
        articles.setField(QStringLiteral("datreg"), today);
        articles.setField(QStringLiteral("annoco"), today.year());
        if (!articles.update()) {
          result.outcome = ImportOutcome::NotSaved;
          result.added = 0;
          return result;
        }

        // The code's barcode row: a new one, or the one another item had.
        if (barcodes.seek(QVariant(item->ean))) {
          barcodes.edit();
        } else {
          barcodes.addNew();
          barcodes.setField(QStringLiteral("eanare"), item->ean);
        }
        barcodes.setField(QStringLiteral("codare"), itemCode);
        barcodes.setField(QStringLiteral("desfor"), QStringLiteral("."));
        barcodes.setField(QStringLiteral("desart"), item->description);
        barcodes.setField(QStringLiteral("neti"), 1);
        barcodes.setField(QStringLiteral("flagean"), QStringLiteral("S"));
        for (const char* counter : {"einv", "eacq", "even", "eres", "egia"})
          barcodes.setField(QString::fromLatin1(counter), 0);
        barcodes.setField(QStringLiteral("colare"), QStringLiteral("0"));
        barcodes.setField(QStringLiteral("tagliare"), QStringLiteral("0"));
        if (!barcodes.update()) {
          result.outcome = ImportOutcome::NotSaved;
          result.added = 0;
          return result;
        }
        ++result.added;
      }
    }
    if (progress && !progress(n + 1, total, item ? item->description.trimmed() : QString())) {
      result.outcome = ImportOutcome::Stopped;
      result.added = 0;
      return result;
    }
  }
  return finish(data, transaction, result);
}

namespace {

ImportResult importParties(db::Database& data, const QString& path, bool customers, const QDate& today,
                           const RunStepReport& progress) {
  ImportResult result;
  const std::optional<QStringList> lines = importLines(path, result);
  if (!lines) return result;
  const PartyColumns& c = customers ? kCustomerColumns : kSupplierColumns;

  std::vector<PartyLine> parties;
  parties.reserve(size_t(lines->size()));
  for (int n = 0; n < lines->size(); ++n) {
    const QString& line = lines->at(n);
    if (line.trimmed().isEmpty()) {
      refuseLine(result, n + 1, QStringLiteral("ragione sociale"), kWhyImportShort);
      return result;
    }
    PartyLine p{cut(line, 1, 40),           cut(line, 41, 37),        cut(line, c.postcode, 5),
                cut(line, c.town, 20),       cut(line, c.province, 2), cut(line, c.phone1, 11),
                cut(line, c.phone2, 11),     cut(line, c.fax, 11),     cut(line, c.vat, 11)};
    const QString numberText = cut(line, c.number, 3);
    const std::optional<int> number = wholeNumber(numberText);
    if (!number) {
      refuseLine(result, n + 1, customers ? QStringLiteral("agente") : QStringLiteral("numero finale"),
                 kWhyImportNotNumber.arg(numberText.trimmed()));
      return result;
    }
    if (customers && line.size() > c.number + 2 && line[c.number + 2].isDigit()) {
      refuseLine(result, n + 1, QStringLiteral("agente"), kWhyImportTooLong);
      return result;
    }
    p.agent = *number;
    parties.push_back(p);
  }

  db::Transaction transaction(data);
  const QString table = customers ? QStringLiteral("clienti") : QStringLiteral("fornitori");
  const QString key = customers ? QStringLiteral("codcliente") : QStringLiteral("codfornitore");
  auto rows = db::Recordset::table(data, table, QStringLiteral("primary"));
  const int total = int(parties.size());
  for (int n = 0; n < total; ++n) {
    const PartyLine& p = parties[size_t(n)];
    const int code = n + 1;
    result.lastCode = code;
    if (!rows.seek(QVariant(code))) {
      rows.addNew();
      rows.setField(key, code);
      rows.setField(customers ? QStringLiteral("dsccliente") : QStringLiteral("dscfornitore"), p.name);
      const QList<std::pair<const char*, QVariant>> fields{
          {"codfis", p.vat},     {"piva", p.vat},         {"indirizzo", p.address}, {"cap", p.postcode},
          {"citta", p.town},     {"provincia", p.province}, {"nazione", QString("")}, {"telefono1", p.phone1},
          {"telefono2", p.phone2}, {"fax", p.fax},        {"banca", QString("")},  {"abi", QString("")},
          {"cab", QString("")},  {"cc", QString("")},     {"codpagamento", 23},    {"note", QString("")},
          {"stato", "A"},        {"cogru", customers ? 40 : 50}, {"cocon", 1},     {"cosot", 1},
      };
      for (const auto& [name, value] : fields) rows.setField(QString::fromLatin1(name), value);
      if (customers) {
        const QList<std::pair<const char*, QVariant>> own{
            {"codpagamento2", 23}, {"sconto", 0},        {"dtatti", today},       {"codlis", "01"},
            {"agente", p.agent},   {"codfat", 0},        {"desfat", " "},         {"disk", " "},
            {"unica", QString("")}, {"bolli", QString("")}, {"impbol", 0},        {"bofa", "B"},
        };
        for (const auto& [name, value] : own) rows.setField(QString::fromLatin1(name), value);
      }
      if (!rows.update()) {
        result.outcome = ImportOutcome::NotSaved;
        result.added = 0;
        return result;
      }
      ++result.added;
    }
    if (progress && !progress(n + 1, total, p.name.trimmed())) {
      result.outcome = ImportOutcome::Stopped;
      result.added = 0;
      return result;
    }
  }
  return finish(data, transaction, result);
}

}  // namespace

ImportResult importCustomers(db::Database& data, const QString& path, const QDate& today,
                             const RunStepReport& progress) {
  return importParties(data, path, true, today, progress);
}

ImportResult importSuppliers(db::Database& data, const QString& path, const RunStepReport& progress) {
  return importParties(data, path, false, QDate(), progress);
}

}  // namespace orva::exchange
