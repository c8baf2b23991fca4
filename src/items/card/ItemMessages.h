#pragma once

#include <QString>
#include "app/SharedMessages.h"
#include "platform/PlatformMessages.h"

namespace orva::items {

// The messages of the item card and of the item list, as the users know them.

// Saving the card: the required fields, in the order they are checked.
inline const QString kMsgDescriptionRequired =
    QStringLiteral("ATTENZIONE !!!.Il Descrizione articolo deve essere inserito !!!");
inline const QString kMsgCodeRequired = QStringLiteral("ATTENZIONE !!!. Il codice articolo non può essere nullo...");
inline const QString kMsgVatRequired = QStringLiteral("ATTENZIONE !!!. L'aliquota iva  non può essere nulla...");
inline const QString kMsgUnitRequired = QStringLiteral("ATTENZIONE !!!. L'unità di Misura non può essere blanks...");
// A goods discount "a+b" whose two numbers add up to zero.
inline const QString kMsgGoodsDiscountInvalid =
    QStringLiteral("ATTENZIONE !!!. Sconto merce non valido: la somma dei pezzi non può essere zero ...");
// A box that does not read as its field, a code another item has. (A save
// the archive does not take is said as every form says it.)
inline const QString kMsgDataNotValid = QStringLiteral("ATTENZIONE !!! Dati immessi non corretti ...");
// A box that does not read as its number: %1 its caption.
inline const QString kMsgDataNotValidIn = QStringLiteral("ATTENZIONE !!! Dati immessi non corretti nel campo %1 ...");
// The item was written but has no barcode yet: the copies stop there.
inline const QString kMsgNoBarcode = QStringLiteral("ATTENZIONE !!!. Codice EAN del prodotto non esiste ...");

// Deleting (the logistic list and card ask alike).
inline const QString kMsgConfirmDelete = QStringLiteral("Sei sicuro di voler cancellare questo Articolo ...");
inline const QString kMsgItemMoved =
    QStringLiteral("Questo Articolo  non può essere eliminato perchè è movimentato ...");

// The code typed on the card is another item's.
inline const QString kMsgItemCodeTaken =
    QStringLiteral("ATTENZIONE !!! Il Codice Articolo inserito è già assegnato ad un altro articolo ...");
// The registration date shown does not read as a date (information icon).
inline const QString kMsgRegistrationDate = QStringLiteral("La data registrazione inserita non è corretta !!!");

// The item list.
inline const QString kMsgBarcodeMissing = QStringLiteral("ATTENZIONE !!! Codice Ean non esiste ...");
inline const QString kMsgSelectItemFirst = QStringLiteral("ATTENZIONE !!!. Selezionare prima un articolo ...");
inline const QString kMsgSupplierMissing = QStringLiteral("ATTENZIONE !!!. Il Fornitore non è stato inserito !!!");
// The barcode form and the price-list forms word the same refusal with a
// different last word.
inline const QString kMsgDescriptionMissingForBarcodes =
    QStringLiteral("ATTENZIONE !!!.La Descrizione articolo deve essere inserito !!!");
inline const QString kMsgDescriptionMissingForPriceLists =
    QStringLiteral("ATTENZIONE !!!.La Descrizione articolo deve essere inserita !!!");

}  // namespace orva::items
