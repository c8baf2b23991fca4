/*
 * Registers the forms of the items area with the context, each class under a string name. The
 * name, not the class, is what a form is asked for by, so code that opens one need not include its
 * header.
 */
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "items/card/art20.h"
#include "items/list/art06.h"
#include "items/lookup/Art14.h"
#include "items/lookup/Art14b.h"
#include "items/menu/lis01.h"
#include "items/pricelists/lis06.h"
#include "items/pricelists/lis07.h"
#include "items/pickgrids/art07.h"
#include "items/pickgrids/art07i.h"
#include "items/pickgrids/art08.h"
#include "items/pickgrids/art11.h"
#include "items/pricelists/printing/prt12.h"
#include "items/linesearch/art07o.h"
#include "items/listlookup/Art16.h"
#include "items/listlookup/lis08.h"
#include "items/lookup15/Art15.h"
#include "items/supplierrows/ord12.h"
#include "items/pricelists/groups/ali03.h"
#include "items/pricelists/itemrows/art13.h"
#include "items/pricelists/itemrows/lis04.h"
#include "items/pricelists/itemrows/lis05.h"
#include "items/pricelists/rows/art12.h"
#include "platform/forms/RegisterForm.h"

namespace orva::items {

// A new form needs both its include and a line here. The compiler does not compare the string with
// the class, so a misspelled name would still build.
void registerItemForms(Context& ctx) {
  registerForm<art20>(ctx, "art20");
  registerForm<art06>(ctx, "art06");
  registerForm<Art14>(ctx, "Art14");
  registerForm<Art14b>(ctx, "Art14b");
  registerForm<lis01>(ctx, "lis01");
  registerForm<lis06>(ctx, "lis06");
  registerForm<lis07>(ctx, "lis07");
  // The pick grids, opened by name by the document forms that feed them.
  registerForm<art07>(ctx, "art07");
  registerForm<art07i>(ctx, "art07i");
  registerForm<art08>(ctx, "art08");
  registerForm<art11>(ctx, "art11");
  registerForm<prt12>(ctx, "prt12");
  registerForm<art07o>(ctx, "art07o");
  registerForm<Art16>(ctx, "Art16");
  registerForm<lis08>(ctx, "lis08");
  registerForm<ord12>(ctx, "ord12");
  registerForm<Art15>(ctx, "Art15");
  // `Art15f` has no include line bearing its name; its declaration comes in through one of the
  // headers above.
  registerForm<Art15f>(ctx, "Art15f");
  registerForm<ali03>(ctx, "ali03");
  registerForm<lis04>(ctx, "lis04");
  registerForm<lis05>(ctx, "lis05");
  registerForm<art13>(ctx, "art13");
  // The class lives in the nested namespace `pricerows`, but its registered name carries no
  // prefix.
  registerForm<pricerows::art12>(ctx, "art12");
}

}  // namespace orva::items
