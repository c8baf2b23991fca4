#include <gtest/gtest.h>

#include "documents/DocumentChange.h"

namespace orva::documents {
namespace {

// A change names its document as its kind keys it: the series only where
// the kind has one, so the forms of a kind numbered without series hear
// every writer of the document whatever series it carried.
TEST(DocumentChange, NamesTheDocumentAsItsKindKeysIt) {
  const RecordChange note = documentChange(kDeliveryNotes, {1, 2012, 7, "BA "});
  EXPECT_EQ(note.table, "bolte");
  EXPECT_EQ(note.key, (QVariantList{1, 2012, 7, "BA"}));
  EXPECT_TRUE(changes(note, kDeliveryNotes, {1, 2012, 7, "BA"}));
  EXPECT_FALSE(changes(note, kDeliveryNotes, {1, 2013, 7, "BA"}));
  EXPECT_FALSE(changes(note, kInvoices, {1, 2012, 7, "BA"}));

  const RecordChange order = documentChange(kCustomerOrders, {1, 2012, 3, "OC"});
  EXPECT_TRUE(changes(order, kCustomerOrders, {1, 2012, 3, ""}));
  EXPECT_TRUE(changesKind(order, kCustomerOrders));

  const RecordChange run = documentsChange(kInvoices);
  EXPECT_TRUE(changes(run, kInvoices, {1, 2012, 42, "FA"}));
  EXPECT_FALSE(changes(run, kDeliveryNotes, {1, 2012, 42, "FA"}));
}

}  // namespace
}  // namespace orva::documents
