#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "card_fixture.h"
#include "items/pricelists/printing/PriceListRows.h"
#include "platform/print/PrintRecorder.h"

namespace orva::test {

// A row of a sale price list: the given fields over a plain row of `list`.
inline void addListRow(db::Database& data, const QString& list, const QString& item, QVariantMap fields = {}) {
  fields.insert(QStringLiteral("codlis"), list);
  fields.insert(QStringLiteral("codart"), item);
  if (!fields.contains(QStringLiteral("desart"))) fields.insert(QStringLiteral("desart"), "ARTICOLO " + item);
  addRow(data, QStringLiteral("listi01"), fields);
}

// A barcode of an item with its label count (an invalid QVariant: Null).
inline void addLabelBarcode(db::Database& data, const QString& item, const QString& ean, const QVariant& labels) {
  addRow(data, QStringLiteral("codean"),
         {{QStringLiteral("eanare"), ean}, {QStringLiteral("codare"), item}, {QStringLiteral("neti"), labels}});
}

// A supplier price-list row of an item.
inline void addSupplierRow(db::Database& data, const QString& list, const QString& item, const QString& description,
                           const QVariant& cost) {
  addRow(data, QStringLiteral("listi02"),
         {{QStringLiteral("codlis"), list}, {QStringLiteral("codart"), item},
          {QStringLiteral("dsclistino"), description}, {QStringLiteral("cofart"), cost}});
}

// The ruled boxes of a page whose left edge is `x1` and right edge `x2`,
// top to bottom.
inline QList<PrintItem> boxesAt(const PrintRecorder& page, int pageNo, double x1, double x2) {
  QList<PrintItem> found;
  for (const PrintItem& i : page.itemsOnPage(pageNo))
    if (i.kind == PrintItem::Kind::Box && std::abs(i.at.x() - x1) < 0.01 && std::abs(i.to.x() - x2) < 0.01)
      found.append(i);
  return found;
}

// The text items of a page that start at `x`.
inline QList<PrintItem> textsAt(const PrintRecorder& page, int pageNo, double x) {
  QList<PrintItem> found;
  for (const PrintItem& i : page.itemsOnPage(pageNo))
    if (i.kind == PrintItem::Kind::Text && std::abs(i.x() - x) < 0.01) found.append(i);
  return found;
}

// The text item on `pageNo` equal to `text`; a failed expectation when none.
inline PrintItem textOnPage(const PrintRecorder& page, int pageNo, const QString& text) {
  for (const PrintItem& i : page.itemsOnPage(pageNo))
    if (i.kind == PrintItem::Kind::Text && i.text == text) return i;
  ADD_FAILURE() << "no text \"" << text.toStdString() << "\" on page " << pageNo;
  return {};
}

// A PDF file as a reader would take it: its header, its end and its pages.
inline int pdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
  if (!bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF")) return -1;
  return int(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// The prints of list 01 "LISTINO BASE" of ALIMENTARI ROSSI SRL DI MARIO
// ROSSI, on 30/04/2012, drawn on a recorder.
class PriceListPrintTest : public ItemFormsTest {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    heading.listCode = "01";
    heading.listDescription = QString("LISTINO BASE").leftJustified(25);
    heading.company = QString("ALIMENTARI ROSSI SRL DI MARIO ROSSI").left(30);
    heading.today = QDate(2012, 4, 30);
    selection.listCode = "01";
  }

  items::PriceListSelection selection;
  items::PriceListHeading heading;
  PrintRecorder page;
};

}  // namespace orva::test
