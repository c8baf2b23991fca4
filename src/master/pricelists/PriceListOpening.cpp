/*
 * Packs the working list's fields by position, in PriceListOpening's member order.
 */
#include "master/pricelists/PriceListOpening.h"

#include "app/WorkingState.h"

namespace orva {

PriceListOpening workingListOpening(const WorkingState& ws) { return {ws.lisatt, ws.dlisatt, ws.perlisatt}; }

}  // namespace orva
