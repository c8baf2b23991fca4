/*
 * Registers two barcode forms and two logistic forms in the application context, each under a
 * string equal to the name of its class.
 */
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "items/barcodes/ean01.h"
#include "items/barcodes/ean02.h"
#include "items/logistic/e128a.h"
#include "items/logistic/e128b.h"
#include "platform/forms/RegisterForm.h"

namespace orva::items {

void registerBarcodeForms(Context& ctx) {
  registerForm<ean01>(ctx, "ean01");
  registerForm<ean02>(ctx, "ean02");
  registerForm<e128b>(ctx, "e128b");
  registerForm<e128a>(ctx, "e128a");
}

}  // namespace orva::items
