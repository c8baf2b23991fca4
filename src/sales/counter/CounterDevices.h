#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/types/Currency.h"
#include "sales/counter/CounterSale.h"

namespace orva::sales {

// What the receipt and the cash register read of a sale: its lines by
// number.
struct CounterSaleLine {
  QString ean, description, vat;
  Currency quantity, price, total;  // `quantita`, `prezzo`, `totrig`
};
std::vector<CounterSaleLine> counterSaleLines(db::Database& data, const CounterSale& sale);

// The letterhead of the receipt: the company's row of `utenti`.
struct ReceiptLetterhead {
  QString name;  // `dessoc`
  QString address, postcode, town, phone, email;
};
ReceiptLetterhead receiptLetterhead(db::Database& data, int company, const QString& companyName);

// The receipt as the receipt printer prints it, 48 columns: the
// letterhead, " Vendita Nr.  N  Del  DATE", each line's barcode and then
// its description (35), quantity and price with the euro sign, and the
// total as the form shows it.
QStringList receiptText(const ReceiptLetterhead& head, int32_t number, const QString& date,
                        const std::vector<CounterSaleLine>& lines, const QString& total);

// Where the receipt goes: the installation's receipt-printer setting when it
// names one (a device, a file or "cups:QUEUE"), else the receipt printer the
// company's settings chose among the system's printers (its CUPS queue);
// empty when neither names one.
QString receiptPrinterTarget(const QString& setting, const QString& companyPrinter);

// The VAT codes the cash register takes, each with its department suffix
// (the `reparti_cassa` setting: "20=H1R,10=H2R,04=H3R").
using CashDepartments = QList<QPair<QString, QString>>;
CashDepartments parseCashDepartments(const QString& setting);

// The commands that send a sale to the cash register: per line a sale
// command (a double quote, the 20-character description, a double quote,
// the amount in cents, the department suffix) or, for a negative amount,
// "0M", the cents and the suffix; then the closing "1T". A line whose VAT
// code has no department stops everything: `missingCode` names it and no
// byte is to be sent.
struct CashRegisterCommands {
  QByteArray bytes;
  QString missingCode;
};
CashRegisterCommands cashRegisterCommands(const std::vector<CounterSaleLine>& lines, const CashDepartments& departments);

}  // namespace orva::sales
