#pragma once

namespace orva {

class Context;

// Registers every form built so far with the context's form registry. A form
// not registered here is not part of this build, and the main-menu entries
// that would open it stay disabled.
void registerForms(Context& ctx);

// Each subsystem registers its own forms.
namespace app {
void registerStartupForms(Context& ctx);     // log-in, main menu, archive selection, printer choice
void registerCompanyForms(Context& ctx);     // companies, operators
void registerNumberingForms(Context& ctx);   // numbering counters and series, document types
}  // namespace app
namespace master {
void registerCustomerForms(Context& ctx);    // customers and their look-up
void registerSiteForms(Context& ctx);        // delivery sites and their look-up
}  // namespace master

}  // namespace orva
