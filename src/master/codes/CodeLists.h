#pragma once

#include <QString>
#include <QtGlobal>

class QComboBox;

namespace orva {

namespace db {
class Database;
}

// The lists of the code-table forms: a combo box whose rows show a name and
// are bound to a code. `sql` selects the columns `code` and `shown`, in the
// order to list; a null database gives an empty list.
void fillCodeList(QComboBox* list, db::Database* db, const QString& sql);
// The banks and the cash, by name: the list of the payment-mode forms.
inline const QString kBankListSql =
    QStringLiteral("SELECT codbanca AS code, dscbanca AS shown FROM banche ORDER BY dscbanca");

// The same for codes that are texts ("PZ", "22"): bound to the code without
// its trailing blanks.
void fillTextCodeList(QComboBox* list, db::Database* db, const QString& sql);

// The row bound to `code`, -1 when none.
int rowOfCode(const QComboBox* list, qint64 code);
// The row bound to the text code `code` (letter case and trailing blanks
// aside), -1 when none.
int rowOfTextCode(const QComboBox* list, const QString& code);
// The code bound to the row shown, 0 when none is.
qint64 shownCode(const QComboBox* list);
// A combo box whose text can be typed over: nothing is completed or added
// to the list as the user types.
void makeTypable(QComboBox* list, int maxLength = 0);

}  // namespace orva
