/*
 * Enters the supplier selections, lists and purchase search into the form registry, each under the
 * name by which other forms find it.
 */
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "purchase/lists/CounterSelectionForms.h"
#include "purchase/lists/FIL04.h"
#include "purchase/lists/ord03.h"
#include "purchase/lists/ord05.h"
#include "purchase/lists/ord10.h"
#include "purchase/lists/ord14.h"
#include "purchase/lists/ord15.h"

namespace orva::purchase {

// Registers the supplier documents' selections and lists, and the
// purchase search.
void registerSupplierListForms(Context& ctx) {
  // These strings are lookup keys: `ord03` tests for "ord05" before enabling "Gestione" and opens
  // the list by it.
  registerForm<ord03>(ctx, "ord03");
  registerForm<ord14>(ctx, "ord14");
  registerForm<ord05>(ctx, "ord05");
  registerForm<ord15>(ctx, "ord15");
  registerForm<ord10>(ctx, "ord10");
  registerForm<ord09>(ctx, "ord09");
  registerForm<fat05>(ctx, "fat05");
  registerForm<FIL04>(ctx, "FIL04");
}

}  // namespace orva::purchase
