#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "sales/lists/CheckListForm.h"
#include "sales/lists/CheckSelectionForm.h"
#include "sales/lists/FIL01.h"
#include "sales/lists/ResultListForm.h"
#include "sales/lists/fat01.h"
#include "sales/lists/fil03.h"
#include "sales/lists/uti03.h"

namespace orva::sales {

// Registers the invoice list, the sales search and its result lists, the
// two document checks with their lists, and the invoice unlocking.
void registerDocumentListForms(Context& ctx) {
  registerForm<fat01>(ctx, "fat01");
  registerForm<uti03>(ctx, "uti03");
  registerForm<FIL01>(ctx, "FIL01");
  registerForm<bol06>(ctx, "bol06");
  registerForm<bol09>(ctx, "bol09");
  registerForm<bol06a>(ctx, "bol06a");
  registerForm<FIL05>(ctx, "FIL05");
  registerForm<fil03a>(ctx, "fil03a");
  registerForm<FIL02>(ctx, "FIL02");
  registerForm<fil03>(ctx, "fil03");
}

}  // namespace orva::sales
