#pragma once

#include <QString>
#include <cstddef>

namespace orva {

// Operator passwords. The log-in compares what the operator types with the
// stored password on 10 characters (the typed text blank-padded or cut to
// 10), so a password is stored as a salted hash of those 10 characters:
// a longer password is accepted whenever its first 10 characters match.

// The cost of one hash. The program stores passwords with `interactive()`,
// libsodium's setting for log-ins; `minimal()` is libsodium's floor and is
// meant only for tests and fixtures, where hundreds of hashes must stay fast.
// A hash records its own cost, so verifying needs no cost.
struct PasswordCost {
  unsigned long long opsLimit;
  std::size_t memLimit;

  static PasswordCost interactive();
  static PasswordCost minimal();
};

// The typed text as the log-in compares it: blank-padded or cut to 10.
QString loginKey(const QString& typed);

// False for a text that is empty or only blanks: its key would be 10 blanks,
// which is the key of "no password", and such an operator cannot log in.
bool isUsablePassword(const QString& plain);

// A salted hash (libsodium crypto_pwhash_str, Argon2id) of loginKey(plain).
// Empty when `plain` is not usable or the hash could not be computed (out of
// memory): callers store a password only when the result is not empty.
QString hashPassword(const QString& plain, PasswordCost cost = PasswordCost::interactive());

// True when `typed` is the password of `storedHash`. False when the stored
// hash is empty (the operator has no password), when the typed text is empty
// (the log-in refuses an empty password box) or when `storedHash` is not a
// hash this function made.
bool verifyPassword(const QString& storedHash, const QString& typed);

}  // namespace orva
