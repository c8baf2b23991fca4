#pragma once

#include <sys/types.h>

#include <QString>

namespace orva::files {

// The lock files the program keeps beside an archive: opened read-write,
// made when missing with the archive's own permissions, so every user who
// may write the archive may take their locks. -1 when it cannot be opened.
int openLockFileBeside(const QString& archive, const QString& suffix);

// Byte `at` of the lock file opened as `fd`, held by that opening
// (F_OFD_SETLK): two openings conflict even within one program, and the
// system drops an opening's bytes when it is closed, a killed program's
// too. Taking is false while another opening holds the byte; an opening
// takes again what it holds already.
bool takeLockByte(int fd, off_t at);
void releaseLockByte(int fd, off_t at);
// Whether another opening holds byte `at` now.
bool lockByteHeldByAnother(int fd, off_t at);

}  // namespace orva::files
