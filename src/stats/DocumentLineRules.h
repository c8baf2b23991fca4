#pragma once

#include <QString>
#include <QVariantList>

namespace orva::stats {

// How the statistics read the documents' lines, as SQL over a header and a
// line given by their aliases: one rule for every statistics form, so that
// forms counting the same documents give the same figures. None of these
// holds a value typed by a user.

// " AND" the condition that a sales invoice or credit note, the `fatte`
// header `head`, counts, its value added to `params`: an annulled one gave
// its stock back and counts in no statistic (a delivery note is never
// annulled).
QString countedInvoice(const QString& head, QVariantList& params);

// -1 for a credit note, whose amounts are stored positive and come off the
// sums; 1 for any other document.
QString creditNoteSign(const QString& head);

// What a sales line's amount adds to the sales, as a factor of it: what it
// adds to the taxable amount of the invoice that bills it. A sale (state
// blank or "V...") its amount; free goods ("O...") are given away and come
// off the invoice's taxable amount, so their amount is taken off; any
// other state (a goods discount) adds nothing. Every line of a credit note
// is a sale. The quantity and the cost of a line count whatever its state:
// the goods left the warehouse.
QString saleFactor(const QString& head, const QString& line);

// What a counter-invoice line (`ordinif`) bought: the quantity that came
// (`quanci`; the ordered `quantita` of a line made from a part-received
// order is more than the counter-invoice covers), and, as a factor of its
// amount, what it was charged: a goods discount ("SM") came with the goods
// and is charged nothing, whatever amount the line holds.
QString purchasedQuantity(const QString& line);
QString chargedFactor(const QString& line);

// The item card of a line, beside it: the card `ic`, its group `icg` and
// its supplier `icf` (each may be missing).
QString itemCardJoins(const QString& line);
// A line's group and supplier names: those the line holds, else the item
// card's texts, else the names of the card's group and supplier codes.
QString lineGroup(const QString& line);
QString lineSupplier(const QString& line);

// The agent a sales document (`fatte`, `bolte`) counts for: the one it
// carries, or, when it carries none (an invoice made from a counter sale,
// a credit note), its customer's.
QString documentAgent(const QString& head);
// The condition that a sales document counts for the agent bound at its two
// "?" (the same code twice).
QString countsForAgent(const QString& head);

}  // namespace orva::stats
