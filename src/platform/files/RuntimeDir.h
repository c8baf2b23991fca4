#pragma once

#include <QString>

namespace orva {

// Gives the run a private runtime folder when the session has none
// (XDG_RUNTIME_DIR unset or empty, as under a plain `su`, ssh or a bare X
// server): Qt would otherwise warn at every start that it picks one itself.
// The folder is TMP/orva-runtime-UID, made with mode 0700; one that is not
// ours, not a folder or not private is never used (a fresh one is made
// instead). Call it before the application object is built. Returns the
// folder XDG_RUNTIME_DIR names afterwards (empty when none could be made).
QString ensurePrivateRuntimeDir();

}  // namespace orva
