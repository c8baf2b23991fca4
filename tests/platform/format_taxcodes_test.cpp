#include <gtest/gtest.h>

#include "platform/format/TaxCodes.h"

namespace orva {
namespace {

struct TaxNumberCase {
  const char* text;
  TaxCodeCheck vat;     // as a partita IVA
  TaxCodeCheck fiscal;  // as a codice fiscale
};

// Numbers of firms and the tax authority as published on their own papers,
// the textbook codice fiscale of "Mario Rossi", and those numbers with one
// character changed.
constexpr TaxNumberCase kTaxNumbers[] = {
    {"06363391001", TaxCodeCheck::Valid, TaxCodeCheck::Valid},  // Agenzia delle Entrate: a firm's tax code is its VAT number
    {"00905811006", TaxCodeCheck::Valid, TaxCodeCheck::Valid},
    {"00488410010", TaxCodeCheck::Valid, TaxCodeCheck::Valid},
    {" 00905811006 ", TaxCodeCheck::Valid, TaxCodeCheck::Valid},  // blanks around it
    {"00905811007", TaxCodeCheck::WrongCheck, TaxCodeCheck::WrongCheck},
    {"07854120963", TaxCodeCheck::WrongCheck, TaxCodeCheck::WrongCheck},  // its check digit is 6
    {"04128830963", TaxCodeCheck::WrongCheck, TaxCodeCheck::WrongCheck},  // its check digit is 7
    {"04128830967", TaxCodeCheck::Valid, TaxCodeCheck::Valid},
    {"0785412096A", TaxCodeCheck::BadShape, TaxCodeCheck::BadShape},  // a letter
    {"0785412096", TaxCodeCheck::BadShape, TaxCodeCheck::BadShape},   // ten digits
    {"078541209633", TaxCodeCheck::BadShape, TaxCodeCheck::BadShape},
    {"DE123456789", TaxCodeCheck::Foreign, TaxCodeCheck::BadShape},  // another country's VAT number
    {"IT0785412096", TaxCodeCheck::BadShape, TaxCodeCheck::BadShape},
    {"IT00905811006", TaxCodeCheck::Valid, TaxCodeCheck::BadShape},  // with the country's letters
    {"ATU12345678", TaxCodeCheck::Foreign, TaxCodeCheck::BadShape},
    {"RSSMRA80A01H501U", TaxCodeCheck::BadShape, TaxCodeCheck::Valid},
    {"rssmra80a01h501u", TaxCodeCheck::BadShape, TaxCodeCheck::Valid},  // typed in small letters
    {"MRTMTT25D09F205Z", TaxCodeCheck::BadShape, TaxCodeCheck::Valid},
    {"RSSMRA85T10A562S", TaxCodeCheck::BadShape, TaxCodeCheck::Valid},
    {"RSSMRA80A01H50MM", TaxCodeCheck::BadShape, TaxCodeCheck::Valid},  // a shared code: a digit's letter
    {"RSSMRA80A01H501X", TaxCodeCheck::BadShape, TaxCodeCheck::WrongCheck},
    {"NREGLI80A41F704S", TaxCodeCheck::BadShape, TaxCodeCheck::WrongCheck},  // its check letter is P
    {"NREGLI80A41F704P", TaxCodeCheck::BadShape, TaxCodeCheck::Valid},
    {"RSSMRA80Z01H501U", TaxCodeCheck::BadShape, TaxCodeCheck::BadShape},  // no month Z
    {"RSSMRA8XA01H501U", TaxCodeCheck::BadShape, TaxCodeCheck::BadShape},  // X is no digit's letter
    {"RSSMRA80A01H501", TaxCodeCheck::BadShape, TaxCodeCheck::BadShape},   // fifteen characters
    {"1SSMRA80A01H501U", TaxCodeCheck::BadShape, TaxCodeCheck::BadShape},
    {"", TaxCodeCheck::Empty, TaxCodeCheck::Empty},
    {"   ", TaxCodeCheck::Empty, TaxCodeCheck::Empty},
};

TEST(TaxCodes, PartitaIvaAndCodiceFiscaleAreCheckedByShapeAndCheckCharacter) {
  for (const TaxNumberCase& c : kTaxNumbers) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(checkPartitaIva(QString::fromLatin1(c.text)), c.vat);
    EXPECT_EQ(checkCodiceFiscale(QString::fromLatin1(c.text)), c.fiscal);
  }
}

}  // namespace
}  // namespace orva
