#pragma once

namespace orva {

class Context;
struct CallerMarks;

// The delivery-site look-up's hand-off (`anagr`), on `clisel` and `sedsel`:
//  1. the customer's current name and price list go to `dclisel` and
//     `lisatt` (left as they were when the customer is gone);
//  2. when the customer has a site of that number, its name, number and, for
//     some callers, address go to every caller of siteLookupCallers()
//     marked in `callers`;
//  3. the description of `lisatt` goes to the callers that show it, whether
//     or not a site was found.
// It does not test whether the customer is suspended. Callers that are not
// open receive nothing.
void handOverSite(Context& ctx, const CallerMarks& callers);

}  // namespace orva
