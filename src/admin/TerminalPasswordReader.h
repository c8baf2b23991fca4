#pragma once

#include "admin/AdminCommand.h"

namespace orva::admin {

// Reads a password from standard input. On a terminal it asks twice, on the
// standard error, with the echo off, and refuses when the two differ;
// Ctrl-C or Ctrl-D abandons. Otherwise (a pipe, a file) it reads one line.
class TerminalPasswordReader : public PasswordReader {
 public:
  PasswordInput read() override;
};

}  // namespace orva::admin
