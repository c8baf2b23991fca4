/*
 * Fills combo boxes with rows that show a name and carry a code as item data, then translates
 * between the two. Number codes are held as 64-bit integers and text codes as trimmed strings, so
 * a list has to be searched with the function that matches the way it was filled. A filled list
 * starts with no row shown until showCode(), showTextCode() or the user picks one.
 */
#include "master/codes/CodeLists.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/Form.h"

namespace orva {

void fillCodeList(QComboBox* list, db::Database* db, const QString& sql, BlankRow blank) {
  list->clear();
  // Code 0 is also what shownCode() gives when no row is shown, so a caller reads both cases as no
  // choice.
  if (blank == BlankRow::First) list->addItem(QString(), QVariant::fromValue<qlonglong>(0));
  if (db) {
    for (auto rs = db::Recordset::query(*db, sql); !rs.eof(); rs.moveNext())
      list->addItem(rs.text(QStringLiteral("shown")), QVariant::fromValue<qlonglong>(rs.number(QStringLiteral("code"))));
  }
  // Qt makes the first row added to an empty combo box current, so the selection has to be taken
  // back after filling.
  list->setCurrentIndex(-1);
}

void fillTextCodeList(QComboBox* list, db::Database* db, const QString& sql, const QVariantList& params) {
  list->clear();
  if (!db) return;
  for (auto rs = db::Recordset::query(*db, sql, params); !rs.eof(); rs.moveNext())
    list->addItem(rs.text(QStringLiteral("shown")), rs.text(QStringLiteral("code")).trimmed());
  list->setCurrentIndex(-1);
}

int rowOfTextCode(const QComboBox* list, const QString& code) {
  const QString wanted = code.trimmed();
  for (int row = 0; row < list->count(); ++row) {
    // Only the wanted code is trimmed here, since the rows were trimmed when filled: "pz " finds
    // "PZ".
    if (list->itemData(row).toString().compare(wanted, Qt::CaseInsensitive) == 0) return row;
  }
  return -1;
}

int rowOfCode(const QComboBox* list, qint64 code) {
  for (int row = 0; row < list->count(); ++row) {
    if (list->itemData(row).toLongLong() == code) return row;
  }
  return -1;
}

namespace code_lists {

void showNamedRow(QComboBox* list, int row) {
  // The nameless first row is passed over too, so asking for code 0 does not move the list to it.
  if (row >= 0 && !list->itemText(row).isEmpty()) list->setCurrentIndex(row);
}

}  // namespace code_lists

void showCode(QComboBox* list, qint64 code) { code_lists::showNamedRow(list, rowOfCode(list, code)); }

void showTextCode(QComboBox* list, const QString& code) { code_lists::showNamedRow(list, rowOfTextCode(list, code)); }

std::optional<QVariant> pickedCode(Form& card, QComboBox* list, int row) {
  if (row < 0 || row >= list->count()) return std::nullopt;
  card.chiaro();
  paintBox(list, Form::yellow());
  return list->itemData(row);
}

qint64 shownCode(const QComboBox* list) {
  const int row = list->currentIndex();
  return row < 0 ? 0 : list->itemData(row).toLongLong();
}

void makeTypable(QComboBox* list, int maxLength) {
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  // An editable combo box comes with a completer, so this has to follow setEditable(), as does
  // lineEdit(), which is null before it.
  list->setCompleter(nullptr);
  if (maxLength > 0) list->lineEdit()->setMaxLength(maxLength);
}

}  // namespace orva
