#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

#include "app/company/CompanyMessages.h"

namespace orva {

class Context;
struct WorkingState;

namespace db {
class Database;
}

// The company record `utenti` as the settings form reads and saves it.

// A text field the settings form edits: its name in `utenti` and the most
// characters the save keeps (0: no limit), in the order the save sets them.
struct CompanyTextField {
  QString field;
  int width = 0;
};
const QList<CompanyTextField>& companyTextFields();

// The numeric fields the settings form shows and never saves: the account
// links (group, account, sub-account of eight rows) and the two causals.
const QStringList& companyAccountFields();

// A company row as read.
struct StoredCompany {
  QHash<QString, QString> text;     // the text fields above; Null reads ""
  QHash<QString, double> numbers;   // the account fields above and the links
                                    // of the working state; Null reads 0
  QString zeriart;
  QString psf;
  int dimart = 0;
};

// The row of company `code`; nothing when there is none.
std::optional<StoredCompany> readCompany(db::Database& data, int code);

// Copies the company's account links and causals into the working state.
void takeAccountLinks(WorkingState& ws, const StoredCompany& company);

// What the settings form holds when it is confirmed.
struct CompanyEdit {
  QHash<QString, QString> text;  // by field name, as typed; missing = empty
  QString dimensione;            // the "Dimensione" box
  QString yearShown;             // the production-year list
  QString receiptPrinter;        // the receipt-printer list's text
};

enum class CompanyRefusal { None, NoName, NoYear, IncompleteDestination };

// The checks of a confirmation, in order; the first that fails.
CompanyRefusal checkCompany(const CompanyEdit& edit);
QString refusalMessage(CompanyRefusal refusal);

// Adds the row of `codsoc` when missing, otherwise edits it: the typed
// fields (cut to their widths), a blank price list and print setting, the
// working years, the goods destination, the layout `prgfat`, the zero
// filling `zerisx` and `lungcod` (which takes the "Dimensione" box, blank
// reading 0), the receipt printer. The account links are left as stored.
// One transaction; false when the store refuses.
bool saveCompany(Context& ctx, const CompanyEdit& edit);

// Writes the company name `dessoc` and code `codsoc` into record 1 of the
// start-up file, keeping its other fields as the file holds them. False
// when the file cannot be read or written.
bool recordCompanyInStartupFile(Context& ctx);

// The description of the company's general sub-account group/account/sub;
// nothing when there is none.
std::optional<QString> subAccountDescription(db::Database& data, int codsoc, int group, int account,
                                             double sub);

// The years offered by the two year lists: those of the installation
// (`anni` of client.mdb), ascending.
QStringList accountingYears(Context& ctx);

}  // namespace orva
