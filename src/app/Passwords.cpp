#include "app/Passwords.h"

#include <sodium.h>

#include <QByteArray>
#include <algorithm>

namespace orva {

namespace {

constexpr int kLoginKeyLength = 10;

// libsodium must be initialised once before its first use; sodium_init()
// is itself thread-safe, and the static makes it run once per process.
bool sodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

}  // namespace

PasswordCost PasswordCost::interactive() {
  return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordCost PasswordCost::minimal() {
  return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

QString loginKey(const QString& typed) {
  return typed.left(kLoginKeyLength).leftJustified(kLoginKeyLength, u' ');
}

bool isUsablePassword(const QString& plain) {
  return !loginKey(plain).trimmed().isEmpty();
}

QString hashPassword(const QString& plain, PasswordCost cost) {
  if (!isUsablePassword(plain) || !sodiumReady()) return {};
  QByteArray key = loginKey(plain).toUtf8();
  char out[crypto_pwhash_STRBYTES];
  const int rc = crypto_pwhash_str(out, key.constData(), static_cast<unsigned long long>(key.size()),
                                   cost.opsLimit, cost.memLimit);
  sodium_memzero(key.data(), static_cast<size_t>(key.size()));
  return rc == 0 ? QString::fromLatin1(out) : QString();
}

bool verifyPassword(const QString& storedHash, const QString& typed) {
  if (storedHash.isEmpty() || typed.isEmpty() || !sodiumReady()) return false;
  const QByteArray stored = storedHash.toLatin1();
  // crypto_pwhash_str_verify reads a NUL-terminated string of at most
  // crypto_pwhash_STRBYTES bytes; anything longer is not one of our hashes.
  if (stored.size() >= crypto_pwhash_STRBYTES) return false;
  char str[crypto_pwhash_STRBYTES] = {};
  std::copy(stored.cbegin(), stored.cend(), str);
  QByteArray key = loginKey(typed).toUtf8();
  const bool match =
      crypto_pwhash_str_verify(str, key.constData(), static_cast<unsigned long long>(key.size())) == 0;
  sodium_memzero(key.data(), static_cast<size_t>(key.size()));
  return match;
}

}  // namespace orva
