/*
 * Gives price list tests short ways to fill listini, gruppi, articoli and listi01 and to read
 * single values back. The add methods write straight to the tables, past the code under test, and
 * the readers query them afresh, so a check sees what is stored rather than what a form holds.
 */
#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

#include "items/card_fixture.h"

namespace orva::test {

// Sale price lists with their items, groups and rows.
class PriceListsTest : public ItemFormsTest {
 protected:
  void addList(const QString& code, const QString& description, double markup = 0) {
    addRow(*data, QStringLiteral("listini"),
           {{QStringLiteral("codlis"), code}, {QStringLiteral("dsclistino"), description},
            {QStringLiteral("perce"), markup}, {QStringLiteral("datval"), QDate(2012, 1, 1)}});
  }
  // The markup is a QVariant so that a test can store a null one, which differs from 0 in the
  // table.
  void addGroupWithMarkup(int code, const QString& description, const QVariant& markup) {
    addRow(*data, QStringLiteral("gruppi"),
           {{QStringLiteral("codgru"), code}, {QStringLiteral("dscgruppo"), description},
            {QStringLiteral("ricarica"), markup}});
  }
  // A list item (`tipart` "1") of a group, with its finished cost.
  void addListItem(const QString& code, const QString& description, int group, const QString& groupName,
                   double cost, const QString& vat, const QString& kind = QStringLiteral("1")) {
    // Passing another kind, such as "2", gives an item that list generation by group skips.
    addItem(*data, code,
            {{QStringLiteral("desart"), description}, {QStringLiteral("tipart"), kind},
             {QStringLiteral("codgru"), group}, {QStringLiteral("desgru"), groupName},
             {QStringLiteral("cofart"), cost}, {QStringLiteral("ivart"), vat}, {QStringLiteral("umart"), "PZ"},
             {QStringLiteral("imbart"), 6}, {QStringLiteral("codafo"), "F-" + code},
             {QStringLiteral("desfor"), QStringLiteral("FORNITORE SPA")}});
  }
  // list, item and price overwrite the same keys in more, while a desart given there is kept. more
  // is a copy, so the caller's map stays as it was.
  void addListRow(const QString& list, const QString& item, double price, QVariantMap more = {}) {
    more.insert(QStringLiteral("codlis"), list);
    more.insert(QStringLiteral("codart"), item);
    more.insert(QStringLiteral("przart"), price);
    if (!more.contains(QStringLiteral("desart"))) more.insert(QStringLiteral("desart"), "RIGA " + item);
    addRow(*data, QStringLiteral("listi01"), more);
  }
  int rowsOf(const QString& list) {
    return value(*data, QStringLiteral("SELECT COUNT(*) FROM listi01 WHERE codlis = ?"), {list}).toInt();
  }
  int rowsOf(const QString& list, const QString& item) {
    return value(*data, QStringLiteral("SELECT COUNT(*) FROM listi01 WHERE codlis = ? AND codart = ?"), {list, item})
        .toInt();
  }
  // The column name is put into the SQL text because a placeholder can stand for a value only;
  // pass a literal column name. The list and item are bound.
  QVariant rowField(const QString& list, const QString& item, const QString& field) {
    return value(*data, QStringLiteral("SELECT %1 FROM listi01 WHERE codlis = ? AND codart = ?").arg(field),
                 {list, item});
  }
  QVariant headerField(const QString& list, const QString& field) {
    return value(*data, QStringLiteral("SELECT %1 FROM listini WHERE codlis = ?").arg(field), {list});
  }
};

}  // namespace orva::test
