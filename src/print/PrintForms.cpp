/*
 * Makes the document print forms known to the program by registering each class in the context
 * under its own name as text. Registering a further form takes a call here and a header that
 * declares its class.
 */
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "platform/forms/RegisterForm.h"
#include "print/ddc05.h"
#include "print/ddc05a.h"
#include "print/prt08.h"
#include "print/prt09.h"
#include "print/prt10.h"
#include "print/prt10a.h"
#include "print/prt10b.h"
#include "print/prt10c.h"
#include "print/prt10e.h"
#include "print/prt10r.h"
#include "print/prt11.h"
#include "print/prt11b.h"
#include "print/prt11c.h"
#include "print/prt11e.h"
#include "print/SupplierOrderPrintForm.h"
#include "print/tosk01.h"
#include "print/prt13.h"
#include "print/prt14.h"
#include "print/vindo01.h"
#include "print/vindo04.h"

namespace orva::print {

// Registers the document print forms.
void registerPrintForms(Context& ctx) {
  // The compiler checks the class but not the text beside it, so the two have to be kept in step
  // by hand when a form is renamed.
  registerForm<prt08>(ctx, "prt08");
  registerForm<prt09>(ctx, "prt09");
  registerForm<prt10>(ctx, "prt10");
  registerForm<prt10a>(ctx, "prt10a");
  registerForm<prt10b>(ctx, "prt10b");
  registerForm<prt10c>(ctx, "prt10c");
  registerForm<prt10e>(ctx, "prt10e");
  registerForm<prt10r>(ctx, "prt10r");
  registerForm<tosk01>(ctx, "tosk01");
  registerForm<vindo01>(ctx, "vindo01");
  // No header named after this class is included above, nor one for prt15, vindo02 or vindo02b:
  // they are declared through the other headers, so an include that looks unused may be needed.
  registerForm<brix01>(ctx, "brix01");
  registerForm<ddc05>(ctx, "ddc05");
  registerForm<ddc05a>(ctx, "ddc05a");
  registerForm<prt11>(ctx, "prt11");
  registerForm<prt11b>(ctx, "prt11b");
  registerForm<prt11c>(ctx, "prt11c");
  registerForm<prt11e>(ctx, "prt11e");
  registerForm<prt13>(ctx, "prt13");
  registerForm<prt14>(ctx, "prt14");
  registerForm<vindo04>(ctx, "vindo04");
  registerForm<prt15>(ctx, "prt15");
  registerForm<vindo02>(ctx, "vindo02");
  registerForm<vindo02b>(ctx, "vindo02b");
}

}  // namespace orva::print
