#pragma once

#include <QDate>
#include <QString>

#include "exchange/maintenance/MaintenanceRun.h"

namespace orva::db {
class Database;
struct AccessRows;
}  // namespace orva::db

namespace orva::exchange {

// The three Access files the conversions read, as the old installations
// named them (mapped through the drive map).
inline const QString kItemsArchivePath = QStringLiteral("c:\\kelvo\\dati.mdb");
inline const QString kSuppliersArchivePath = QStringLiteral("d:\\melvana\\melvaana.mdb");
inline const QString kCustomersArchivePath = QStringLiteral("g:\\soluzione7.mdb");

// Items, their sale price-list rows and their barcodes from another
// installation's `listi01` and `codean`. One item per code (the first row
// of the code), one price-list row per source row in the source row's own
// list ("01" when it names none), one barcode per source row in list "01".
// Codes the archive already holds are left as they were and named in
// `kept`. One transaction.
MaintenanceRun convertItems(db::Database& data, const db::AccessRows& priceRows, const db::AccessRows& barcodes,
                            const RunStepReport& progress = {});

// Suppliers from another program's `fornito`, numbered on from the highest
// supplier code the archive holds. One transaction.
MaintenanceRun convertSuppliers(db::Database& data, const db::AccessRows& suppliers,
                                const RunStepReport& progress = {});

// Customers from another program's `clienti`, under their own numbers
// (`id tabella`); a number the archive already holds is left as it was and
// named in `kept`. `today` is their activation date. One transaction.
MaintenanceRun convertCustomers(db::Database& data, const db::AccessRows& customers, const QDate& today,
                                const RunStepReport& progress = {});

// The item code of a barcode written with at least five digits: a code of
// plain digits becomes its number zero-filled to five ("7" 00007,
// "0000123" 00123, "123456" as it is), any other code stays; the result is
// left-aligned in 15 characters.
QString zeroFilledItemCode(const QString& code);

// Rewrites the item code of every barcode by zeroFilledItemCode, only where
// the new code is an item the archive holds: a code that would name no
// item stays, and is named in `kept`. `lastCode` takes the last code
// written. One transaction.
MaintenanceRun repairItemCodes(db::Database& data, QString* lastCode = nullptr, const RunStepReport& progress = {});

}  // namespace orva::exchange
