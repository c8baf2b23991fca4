#pragma once

#include <QString>

#include "documents/DocumentVariants.h"

namespace orva::stock {

// The two kinds of inventory. Their entry forms are one form; everything
// in which they differ is one row of this table.
enum class InventoryKind { SingleItems = 0, Whole = 2 };

struct InventoryKindRules {
  InventoryKind kind;
  QString form;        // the entry form's name
  int cliente;         // the kind as the header stores it
  // The line amount and the value by VAT code.
  const documents::DocumentVariants* variants;
  // The confirmation: "A" adds the counts to stock, "Z" sets stock to them.
  QString confirmMode;
  // The date of the header: the one typed, or the day of each write.
  bool headerDateTyped;
  // A barcode typed in the entry row gives the line its item.
  bool barcodeGivesItem;
  // An item code missing from the items is said (else the row waits in the
  // quantity without a word).
  bool saysItemMissing;
  // The grid shows the stock on hand and takes the count and cost typed in
  // place; the line buttons wait disabled rather than hidden.
  bool gridEditable;
};

inline const InventoryKindRules kSingleItemsInventory{InventoryKind::SingleItems,
                                                      QStringLiteral("inv02"),
                                                      0,
                                                      &documents::kSingleInventoryVariants,
                                                      QStringLiteral("A"),
                                                      true,
                                                      true,
                                                      true,
                                                      false};
inline const InventoryKindRules kWholeInventory{InventoryKind::Whole,
                                                QStringLiteral("inv02a"),
                                                2,
                                                &documents::kWholeInventoryVariants,
                                                QStringLiteral("Z"),
                                                false,
                                                false,
                                                false,
                                                true};

// The rules of the kind a header stores; none for any other value.
const InventoryKindRules* inventoryKindOf(int cliente);
// The rules of the kind an entry form (or a confirmation mode) names.
const InventoryKindRules& inventoryKindOfForm(const QString& form);

}  // namespace orva::stock
