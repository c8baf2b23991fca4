#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

#include "platform/forms/FormWidgets.h"

namespace orva {

class Form;

namespace db {
class Database;
}

// The lists of the code-table forms and the cards: a combo box whose rows
// show a name and are bound to a code. `sql` selects the columns `code` and
// `shown`, in the order to list; a null database gives an empty list. No
// row is shown after filling. `BlankRow::First` puts a row without a name,
// bound to code 0, first: a choice the list may leave empty.
enum class BlankRow { None, First };
void fillCodeList(QComboBox* list, db::Database* db, const QString& sql, BlankRow blank = BlankRow::None);
// The banks and the cash, by name: the list of the payment-mode forms.
inline const QString kBankListSql =
    QStringLiteral("SELECT codbanca AS code, dscbanca AS shown FROM banche ORDER BY dscbanca");

// The same for codes that are texts ("PZ", "22"): bound to the code without
// its trailing blanks; `params` are bound into `sql`.
void fillTextCodeList(QComboBox* list, db::Database* db, const QString& sql, const QVariantList& params = {});

// The row bound to `code`, -1 when none.
int rowOfCode(const QComboBox* list, qint64 code);
// The row bound to the text code `code` (letter case and trailing blanks
// aside), -1 when none.
int rowOfTextCode(const QComboBox* list, const QString& code);
// Shows the row bound to `code` when the list has one with a name;
// otherwise the list stays as it is.
void showCode(QComboBox* list, qint64 code);
void showTextCode(QComboBox* list, const QString& code);
// A row picked in a card's list: the list lights up alone among the card's
// fields. The row's code; nothing when there is no such row.
std::optional<QVariant> pickedCode(Form& card, QComboBox* list, int row);
// The code bound to the row shown, 0 when none is.
qint64 shownCode(const QComboBox* list);
// A combo box whose text can be typed over: nothing is completed or added
// to the list as the user types.
void makeTypable(QComboBox* list, int maxLength = 0);

}  // namespace orva
