#pragma once

namespace orva {

class Context;

// Registers every form built so far with the context's form registry. A form
// not registered here is not part of this build, and the main-menu entries
// that would open it stay disabled.
void registerForms(Context& ctx);

}  // namespace orva
