#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>

#include "items/barcodes/ean01.h"
#include "platform/forms/FormRegistry.h"

namespace orva::test {

// What a button that opens the barcode form handed it: the item, its
// description, the supplier and the supplier's own code, and the boxes
// that show them.
struct HandedBarcodes {
  QString item;
  QString description;
  QString supplier;
  QString supplierItem;
};

inline void expectBarcodesOpenedOn(const FormRegistry& forms, const HandedBarcodes& handed) {
  const auto* barcodes = forms.findAs<items::ean01>(QStringLiteral("ean01"));
  ASSERT_NE(barcodes, nullptr);
  const items::BarcodeOpening& opening = barcodes->opening();
  EXPECT_EQ(opening.item.trimmed(), handed.item);
  EXPECT_EQ(opening.description.trimmed(), handed.description);
  EXPECT_EQ(opening.supplier.trimmed(), handed.supplier);
  EXPECT_EQ(opening.supplierItem.trimmed(), handed.supplierItem);
  EXPECT_EQ(barcodes->codarw->text(), handed.item);
  EXPECT_EQ(barcodes->desarw->text(), handed.description);
}

}  // namespace orva::test
