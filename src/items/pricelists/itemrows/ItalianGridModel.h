#pragma once

#include <QDate>
#include <functional>

#include "items/barcodes/CaptionedGrid.h"
#include "platform/types/Decimal.h"

namespace orva::items {

// A table edited in place as the price-list forms show it: columns headed by
// their captions (arrangeGridColumns), numbers with the decimal comma as
// stored (12,5), dates as dd/mm/yyyy. A date is typed as the date fields take it ("ddmm" takes the
// working year); one that is no date is refused with the date fields'
// message and the cell keeps its value. Numbers are typed as in every grid.
class ItalianGridModel : public CaptionedTableModel {
  Q_OBJECT

 public:
  ItalianGridModel(Store store, const QString& table, MessageService& messages, std::function<int()> workingYear,
                   QObject* parent = nullptr);

  // A row's values as they are held (a pending edit included).
  QVariant value(int row, const QString& field) const;
  QString text(int row, const QString& field) const;
  // A number field as the decimal it was written from; none reads as 0.
  Decimal decimal(int row, const QString& field) const;
  QDate date(int row, const QString& field) const;     // none is a null date

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 private:
  db::ColumnType typeOf(int column) const;

  MessageService& messages_;
  std::function<int()> workingYear_;
};

// A stored number as the price-list forms show it: the decimal comma, no
// fixed decimals (12,5); none is an empty text.
QString plainNumber(const QVariant& value);

// The date fields' refusal.
inline const QString kMsgGridBadDate = QStringLiteral("La data inserita non è corretta !!!");

}  // namespace orva::items
