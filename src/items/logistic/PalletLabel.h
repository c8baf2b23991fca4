#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "items/barcodes/Gs1.h"

namespace orva {
class PrintSurface;
namespace db {
class Database;
}
}  // namespace orva

namespace orva::items {

// The company header of the pallet label, from `utenti`.
struct PalletCompany {
  QString name;      // dscutente
  QString address;   // indirizzo
  QString postcode;  // cap
  QString town;      // località
  QString province;  // pr
};
// The row of `company`; nothing when there is none.
std::optional<PalletCompany> readPalletCompany(db::Database& db, int company);

// What one pallet label carries, as the logistic item card holds it.
struct PalletLabel {
  QString company;      // the company name, 30 characters blank-padded
  QString address;
  QString place;        // postcode, town and province, one blank between
  QString extension;    // the SSCC's extension digit
  QString serial;       // its serial reference, as the card shows it
  QString itemCode;
  QString description;
  QString pieces;       // boxes as typed: printed as whole numbers
  QString layers;
  QString content;      // the indicator digit immediately followed by the trade item's code
  QString bestBefore;   // as the card shows it
  QString batch;
  QString count;
  QString sscc18;                        // the 18 digits of the SSCC
  QList<Gs1Element> contentElements;     // (02) (15) (10) (37)
};

// The number formats of the label: the serial with at least seven digits
// (a text that is not a number as it stands); the item code as a number
// without leading zeros (nothing for a code that does not start with one);
// pieces and layers as whole numbers of at least one digit.
QString palletSerialText(const QString& serial);
QString palletItemNumberText(const QString& itemCode);
QString palletWholeText(const QString& number);

// Draws the label: one landscape page, 650 x 450 units, two copies side by
// side, each with the company header, the pallet's serial, the item, pieces
// and layers, the SSCC and content data, and two GS1-128 symbols (the
// content's element strings and the SSCC) drawn as bars at the device's
// resolution, with their human-readable lines. Ends the document; false when
// the device could not take it.
bool printPalletLabel(PrintSurface& surface, const PalletLabel& label);

}  // namespace orva::items
