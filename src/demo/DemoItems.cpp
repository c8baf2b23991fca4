/*
 * Fills the archive from two fixed tables: the goods groups first, then for each item its own row,
 * one or two barcode rows and a price-list row, and at the end the item counter. The discounted
 * cost, the opening stock and the supplier name come from shared helpers, so the rows written for
 * one item agree with each other. Each insert goes through addRowUnlessThere, and the first
 * refusal stops the run with false. Rows written before that stay in the caller's transaction,
 * which has to be rolled back to be rid of them.
 */
#include "demo/DemoItems.h"

#include "demo/DemoRows.h"

#include <QDate>
#include <QVariantMap>

#include "app/company/DocumentTypes.h"
#include "documents/Numbering.h"
#include "app/procedures/Ean.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"

namespace orva::admin {

namespace demo_items {


// Items point to a group by `code`. `markup` is a percentage put on the discounted cost, so 25
// multiplies it by 1.25.
struct Group {
  int code;
  const char16_t* description;
  double markup;
};

constexpr Group kGroups[] = {
    {1, u"ALIMENTARI", 25},
    {2, u"BEVANDE", 30},
    {3, u"DETERSIVI", 35},
    {4, u"CANCELLERIA", 40},
};

// `code` is text but has to hold a whole number, because addDemoItems reads it with toInt to find
// the last code used. `vat` serves both as the stored code and, through vatPercent, as the rate,
// so it has to be numeric too. `discount` is a percentage off `baseCost`.
struct DemoItem {
  const char* code;
  const char16_t* description;
  const char* unit;
  int packaging;
  const char* vat;
  double baseCost;
  double discount;
  int group;
  const char* management;  // tipges
  const char* perishable;  // dep
  const char* vanSale;     // tv
  const char* variant;     // a second barcode's model, or empty
  int supplier;            // a demo supplier's code; 0 = none
};

// The demo orders, returns and routes name these items by code, and the routes repeat the
// descriptions as well. Renumbering or renaming an entry here means changing those tables too.
constexpr DemoItem kItems[] = {
    {"1", u"PASTA DI SEMOLA SPAGHETTI 500 G", "PZ", 24, "04", 0.62, 5, 1, "M", "N", "S", "", 1},
    {"2", u"PASSATA DI POMODORO 700 G", "PZ", 12, "04", 0.71, 0, 1, "M", "N", "S", "", 1},
    {"3", u"OLIO EXTRAVERGINE DI OLIVA 1 L", "PZ", 12, "04", 5.40, 10, 1, "M", "N", " ", "", 1},
    {"4", u"PARMIGIANO REGGIANO 24 MESI", "KG", 1, "04", 14.80, 0, 1, "M", "S", " ", "", 2},
    {"5", u"ACQUA MINERALE NATURALE 1,5 L", "PZ", 6, "22", 0.19, 0, 2, "M", "N", "S", "", 3},
    {"6", u"VINO ROSSO DOC 0,75 L", "PZ", 6, "22", 3.90, 5, 2, "M", "N", " ", "BIANCO", 3},
    {"7", u"DETERSIVO PIATTI LIMONE 1 L", "PZ", 12, "22", 0.95, 0, 3, "M", "N", " ", "", 0},
    {"8", u"RISME CARTA A4 80 G", "CF", 5, "22", 2.60, 0, 4, "D", "N", " ", "", 4},
    // Sold by the carton on the delivery routes: the truck load totals its cartons.
    {"9", u"UOVA FRESCHE CAT. A 30 PZ", "CT", 1, "04", 3.20, 0, 1, "M", "S", "S", "", 2},
    // The nine eggs of the monthly delivery sheets, a column each.
    {"10", u"UOVA CONFEZIONE 6 PZ GRANDI", "CF", 1, "10", 1.30, 0, 1, "M", "S", "S", "", 2},
    {"11", u"UOVA CONFEZIONE 6 PZ MEDIE", "CF", 1, "10", 1.15, 0, 1, "M", "S", "S", "", 2},
    {"12", u"UOVA SFUSE GRANDI", "PZ", 1, "10", 0.20, 0, 1, "M", "S", "S", "", 2},
    {"13", u"UOVA BABY CONFEZIONE 3X4", "CF", 1, "10", 2.10, 0, 1, "M", "S", "S", "", 2},
    {"14", u"UOVA EXTRA FRESCHE DA DEPOSIZIONE", "CF", 1, "10", 1.60, 0, 1, "M", "S", "S", "", 2},
    {"15", u"UOVA MAXI DA DEPOSIZIONE", "CF", 1, "10", 1.70, 0, 1, "M", "S", "S", "", 2},
    {"16", u"UOVA DA GALLINE ALLEVATE A TERRA", "CF", 1, "10", 1.45, 0, 1, "M", "S", "S", "", 2},
    {"17", u"UOVA MEDIE CONFEZIONE 10 PZ", "CF", 10, "10", 1.90, 0, 1, "M", "S", "S", "", 2},
    {"18", u"UOVA A PASTA GIALLA", "CF", 1, "10", 1.55, 0, 1, "M", "S", "S", "", 2},
};

// What the shop has on its shelves when the demo starts, by the unit the
// item is sold in.
double openingStock(const DemoItem& item) {
  // A unit not tested below falls through to 120, which in this table happens only for "PZ".
  const QString unit = QString::fromLatin1(item.unit);
  if (unit == u"KG") return 20;
  if (unit == u"CT") return 60;
  if (unit == u"CF") return 50;
  return 120;
}

QString groupName(int code) {
  for (const Group& g : kGroups)
    if (g.code == code) return demoText(g.description);
  return {};
}

// "04" gives 4 and "22" gives 22. Text that is no number gives 0, and the public price would then
// equal the net one.
double vatPercent(const char* code) { return QString::fromLatin1(code).toDouble(); }

// The name of a demo supplier, when the suppliers are there to name it.
QString supplierName(db::Database& data, int code) {
  // An empty name stands for three cases: no supplier wanted, no supplier table, or no such
  // supplier. The table is tested before the read, so an archive without one still gets its items.
  if (code == 0 || !data.schema().table(QStringLiteral("fornitori"))) return {};
  const std::optional<master::SupplierRecord> supplier = master::readSupplier(data, code);
  return supplier ? supplier->dscfornitore : QString();
}

// Holds what the first barcode and a variant's barcode have in common. It carries no stock: the
// caller adds that to the one row that should have it.
QVariantMap barcodeRow(const QString& ean, const DemoItem& item, const QString& model, const QString& variant,
                       const QString& supplier) {
  return {
      {QStringLiteral("desfor"), supplier.left(45)},
      {QStringLiteral("eanare"), ean},
      {QStringLiteral("codare"), QString::fromLatin1(item.code)},
      {QStringLiteral("colare"), model},
      {QStringLiteral("tagliare"), variant},
      {QStringLiteral("codlis"), QStringLiteral("01")},
      {QStringLiteral("desart"), demoText(item.description).left(35)},
      {QStringLiteral("codafo"), QString::fromLatin1(item.code)},
      {QStringLiteral("stato"), QStringLiteral("B")},
      {QStringLiteral("neti"), 1},
  };
}

// The base cost less the supplier's discount, to three decimals.
double finishedCost(const DemoItem& item) { return roundHalfEven(item.baseCost * (100 - item.discount) / 100, 3); }

bool addGroups(db::Database& data) {
  for (const Group& g : kGroups) {
    // A group already stored keeps its own markup, while addBaseListRow prices from kGroups and
    // never reads the stored row.
    const QVariantMap row{{QStringLiteral("codgru"), g.code},
                          {QStringLiteral("dscgruppo"), demoText(g.description)},
                          {QStringLiteral("ricarica"), g.markup}};
    if (!addRowUnlessThere(data, QStringLiteral("gruppi"), QStringLiteral("codgru"), {g.code}, row)) return false;
  }
  return true;
}

// The item's row, its stock opening at its count.
bool addItem(db::Database& data, const DemoItem& item, const QString& supplier, const QDate& registered,
             int currentYear) {
  const QString code = QString::fromLatin1(item.code);
  // For item 1, 0.62 less 5 % is 0.589. Three decimals keep that discount visible where two would
  // round it to 0.59.
  const double finished = finishedCost(item);
  // The supplier's code is written only when a name was found, and is 0 otherwise, so the item
  // does not refer to a supplier that could not be read. The stock value uses the discounted cost:
  // item 1 opens with 120 pieces at 0.589, which makes 70.68.
  const QVariantMap row{
      {QStringLiteral("codart"), code},
      {QStringLiteral("desart"), demoText(item.description)},
      {QStringLiteral("umart"), QString::fromLatin1(item.unit)},
      {QStringLiteral("umvrt"), QString::fromLatin1(item.unit)},
      {QStringLiteral("imbart"), item.packaging},
      {QStringLiteral("ivart"), QString::fromLatin1(item.vat)},
      {QStringLiteral("datreg"), registered},
      {QStringLiteral("datval"), registered},
      {QStringLiteral("cobart"), item.baseCost},
      {QStringLiteral("sc1art"), item.discount},
      {QStringLiteral("cofart"), finished},
      {QStringLiteral("scomag"), QString()},
      {QStringLiteral("cosmp"), finished},
      {QStringLiteral("tipart"), QStringLiteral("1")},
      {QStringLiteral("desgru"), groupName(item.group)},
      {QStringLiteral("codgru"), item.group},
      {QStringLiteral("desfor"), supplier.left(35)},
      {QStringLiteral("codfor"), supplier.isEmpty() ? 0 : item.supplier},
      {QStringLiteral("codafo"), code},
      {QStringLiteral("fl2art"), QString()},
      {QStringLiteral("tipges"), QString::fromLatin1(item.management)},
      {QStringLiteral("tv"), QString::fromLatin1(item.vanSale)},
      {QStringLiteral("fl3art"), QStringLiteral("S")},
      {QStringLiteral("dep"), QString::fromLatin1(item.perishable)},
      {QStringLiteral("annoco"), currentYear},
      // The stock the year starts from is its count: the inventory
      // counter holds it, so that stock is always count + receipts -
      // sales - returns, as the recount of moved quantities finds it.
      {QStringLiteral("qinv"), openingStock(item)},
      {QStringLiteral("qgia"), openingStock(item)},
      {QStringLiteral("valgia"), roundHalfEven(openingStock(item) * finished, 2)},
  };
  // An item already stored under this code is kept whole, its stock and costs included.
  return addRowUnlessThere(data, QStringLiteral("articoli"), QStringLiteral("primary"), {code}, row);
}

// The barcode the barcode form proposes for the item code, and the
// variant's own when the item has one.
bool addItemBarcodes(db::Database& data, const DemoItem& item, const QString& supplier) {
  const QString code = QString::fromLatin1(item.code);
  // The demo returns derive their barcodes with this same function, so their lines by barcode meet
  // the row written here.
  const QString ean = caleanCode(code);
  QVariantMap barcode = barcodeRow(ean, item, QStringLiteral("UNICO"), QStringLiteral("VAR"), supplier);
  // The first barcode takes the item's whole opening stock, so the barcode's count equals the one
  // on the item's row.
  barcode.insert(QStringLiteral("einv"), openingStock(item));
  barcode.insert(QStringLiteral("egia"), openingStock(item));
  if (!addRowUnlessThere(data, QStringLiteral("codean"), QStringLiteral("keyean"), {ean}, barcode)) {
    return false;
  }
  if (item.variant[0] != '\0') {
    // Eight fixed digits and the code padded to four make the twelve that an EAN-13 has before its
    // check digit: item 6 gives 800123450006. A code longer than four digits would not be cut, and
    // the body would come out too long.
    const QString body = QStringLiteral("80012345") + code.rightJustified(4, u'0');
    const QString variantEan = body + ean13CheckDigit(body);
    // Same item code, but a different barcode and model. No stock is set on this row, since the
    // first barcode already holds all of it and a second count would double the item's total.
    return addRowUnlessThere(
        data, QStringLiteral("codean"), QStringLiteral("keyean"), {variantEan},
        barcodeRow(variantEan, item, QString::fromLatin1(item.variant), QStringLiteral("VAR"), supplier));
  }
  return true;
}

// The item in the base price list, at its group's markup.
bool addBaseListRow(db::Database& data, const DemoItem& item, const QString& supplier, const QDate& registered) {
  const QString code = QString::fromLatin1(item.code);
  const double finished = finishedCost(item);
  // Stays 0 when no group matches, and the price is then the plain discounted cost.
  double markup = 0;
  for (const Group& g : kGroups)
    if (g.code == item.group) markup = g.markup;
  // Item 1 costs 0.589, and 25 % on it gives 0.73625, rounded to 0.74. The public price starts
  // from this rounded figure: 0.74 with 4 % VAT is 0.7696, stored as 0.77.
  const double price = roundHalfEven(finished * (100 + markup) / 100, 2);
  const QVariantMap listRow{
      {QStringLiteral("codlis"), QStringLiteral("01")},
      {QStringLiteral("codart"), code},
      {QStringLiteral("desart"), demoText(item.description)},
      {QStringLiteral("umart"), QString::fromLatin1(item.unit)},
      {QStringLiteral("imbart"), item.packaging},
      {QStringLiteral("ivart"), QString::fromLatin1(item.vat)},
      {QStringLiteral("datreg"), registered},
      {QStringLiteral("datval"), registered},
      {QStringLiteral("cofart"), finished},
      {QStringLiteral("codafo"), code},
      {QStringLiteral("desfor"), supplier.left(45)},
      {QStringLiteral("desgru"), groupName(item.group)},
      {QStringLiteral("dessot"), QStringLiteral(".")},
      {QStringLiteral("przart"), price},
      {QStringLiteral("ricart"), markup},
      {QStringLiteral("przpub"), roundHalfEven(price * (100 + vatPercent(item.vat)) / 100, 2)},
      {QStringLiteral("dsclistino"), QStringLiteral("LISTINO BASE")},
      {QStringLiteral("tipges"), QString::fromLatin1(item.management)},
      {QStringLiteral("tv"), QString::fromLatin1(item.vanSale)},
  };
  // The key names the item first and the list second, so the same item may stand in other lists. A
  // price already there for list "01" is kept.
  return addRowUnlessThere(data, QStringLiteral("listi01"), QStringLiteral("primary"), {code, QStringLiteral("01")},
                           listRow);
}

}  // namespace demo_items

bool addDemoItems(db::Database& data, int company, int currentYear) {
  namespace d = demo_items;
  // Groups go in before the items that carry their codes.
  if (!d::addGroups(data)) return false;

  const QDate registered(currentYear, 1, 2);
  int32_t lastCode = 0;
  for (const d::DemoItem& item : d::kItems) {
    // Compared as numbers, because as text "9" would rank above "18". Items already in the archive
    // count too, so a second run arrives at the same last code.
    lastCode = std::max(lastCode, QString::fromLatin1(item.code).toInt());
    // Read once for each item and handed to the three writers, which cut it to the width of their
    // own column: 35 characters on the item, 45 on the barcode and the list row.
    const QString supplier = d::supplierName(data, item.supplier);
    // The item's row comes first, and a refusal at one step keeps the later ones from running.
    if (!d::addItem(data, item, supplier, registered, currentYear) || !d::addItemBarcodes(data, item, supplier) ||
        !d::addBaseListRow(data, item, supplier, registered)) {
      return false;
    }
  }

  // New items on the card carry on after the demo codes.
  if (const auto type = app::readDocumentType(data, app::doccode::kNumArt); type && !type->series.isNull()) {
    const documents::CounterKey key{company, type->series.toString().trimmed(), currentYear};
    // With the present table the counter is told that 18 was saved. Only Failed is an error here;
    // another outcome leaves the result true.
    if (documents::Numbering(data).afterSave(key, lastCode) == documents::CounterChange::Failed) return false;
  }
  return true;
}

}  // namespace orva::admin
