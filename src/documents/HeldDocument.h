#pragma once

#include <cstdint>

#include "documents/DocumentStore.h"
#include "documents/DocumentTables.h"

namespace orva::documents {

// The document a window writes into, as the window holds it. A stored one
// (the window loaded it, or an earlier write of the window made its header)
// must still be there when the window writes: another program may have
// deleted it since, and a write that made its header again would bring back
// a document nobody keeps (a fiscal number issued twice, lines under no
// header). A new one has no header yet: this write makes it and takes its
// number, as only the window that took the number does.
struct HeldDocument {
  HeldDocument() = default;
  // A document the caller holds stored under `key` (the caller of a
  // deletion or a change of a document it loaded), or, `stored` false, one
  // whose window holds no header (a new one, or lines left under no header).
  HeldDocument(const DocumentKey& key, bool stored = true) : key(key), stored(stored) {}

  DocumentKey key;     // stored: the header's key; new: the document as the window shows it
  bool stored = true;  // false: the window holds no header; a write makes it
};

// The window's document shown as `shown`: stored under `heldNumber` when
// the window holds a header (not 0), else new.
inline HeldDocument heldDocument(DocumentKey shown, int32_t heldNumber) {
  if (heldNumber == 0) return {shown, false};
  shown.number = heldNumber;
  return {shown, true};
}

// Whether the window's stored document is gone: its header is no longer in
// `store`. Never for a new one. Read inside the transaction that writes, so
// another user's deletion either comes first and is seen, or waits for the
// write and deletes what it wrote with the rest.
inline bool documentGone(const DocumentStore& store, const HeldDocument& held) {
  return held.stored && !store.headerExists(held.key);
}
inline bool documentGone(db::Database& data, const DocumentTables& tables, const HeldDocument& held) {
  return documentGone(DocumentStore(data, tables), held);
}

}  // namespace orva::documents
