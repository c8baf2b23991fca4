/*
 * Builds the cards' base, with `code_` 0 until a card sets it.
 */
#include "master/blocks/RecordCard.h"

#include "app/Context.h"

namespace orva::master {

RecordCard::RecordCard(Context& ctx, const QString& name) : Form(ctx, name), ctx_(ctx) {}

}  // namespace orva::master
