#include "master/codes/CodeLists.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva {

void fillCodeList(QComboBox* list, db::Database* db, const QString& sql) {
  list->clear();
  if (!db) return;
  for (auto rs = db::Recordset::query(*db, sql); !rs.eof(); rs.moveNext())
    list->addItem(rs.text(QStringLiteral("shown")), QVariant::fromValue<qlonglong>(rs.number(QStringLiteral("code"))));
  list->setCurrentIndex(-1);
}

void fillTextCodeList(QComboBox* list, db::Database* db, const QString& sql) {
  list->clear();
  if (!db) return;
  for (auto rs = db::Recordset::query(*db, sql); !rs.eof(); rs.moveNext())
    list->addItem(rs.text(QStringLiteral("shown")), rs.text(QStringLiteral("code")).trimmed());
  list->setCurrentIndex(-1);
}

int rowOfTextCode(const QComboBox* list, const QString& code) {
  const QString wanted = code.trimmed();
  for (int row = 0; row < list->count(); ++row) {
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

qint64 shownCode(const QComboBox* list) {
  const int row = list->currentIndex();
  return row < 0 ? 0 : list->itemData(row).toLongLong();
}

void makeTypable(QComboBox* list, int maxLength) {
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  list->setCompleter(nullptr);
  if (maxLength > 0) list->lineEdit()->setMaxLength(maxLength);
}

}  // namespace orva
