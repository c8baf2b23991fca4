/*
 * Obtains a password from standard input, by one of two routes chosen by whether that input is a
 * terminal. On a terminal, promptHidden runs twice, each time under its own EchoOff guard, and the
 * entries must match; otherwise readLine takes a single line. Both hand back raw bytes, or nothing
 * when there was no entry, and read() decodes them and wipes the byte buffers.
 */
#include "admin/TerminalPasswordReader.h"

#include <sodium.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <cstdio>
#include <optional>

namespace orva::admin {

namespace {

// Keeps the terminal's settings and puts them back however the reading ends.
class EchoOff {
 public:
  explicit EchoOff(int fd) : fd_(fd) {
    // On failure `active_` stays false, so the destructor does not write back settings that were
    // never read.
    if (tcgetattr(fd_, &saved_) != 0) return;
    termios raw = saved_;
    // Byte by byte, no echo, and Ctrl-C read as a byte rather than a signal,
    // so the settings are always restored.
    raw.c_lflag &= ~tcflag_t(ECHO | ICANON | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // TCSAFLUSH discards input not yet read, so keys pressed before the switch do not end up in
    // the password.
    active_ = tcsetattr(fd_, TCSAFLUSH, &raw) == 0;
  }
  ~EchoOff() {
    if (active_) tcsetattr(fd_, TCSAFLUSH, &saved_);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  int fd_;
  termios saved_{};
  bool active_ = false;
};

void wipe(QByteArray& bytes) {
  // sodium_memzero is not optimised away as a plain memset may be. It has to run before clear(),
  // which gives up the buffer.
  if (!bytes.isEmpty()) sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
  bytes.clear();
}

// One line typed on the terminal without echo; nothing when abandoned.
std::optional<QByteArray> promptHidden(const char* prompt) {
  std::fputs(prompt, stderr);
  std::fflush(stderr);
  QByteArray line;
  bool done = false;
  {
    // The inner block ends the guard's life before the newline is written and the function
    // returns.
    EchoOff guard(STDIN_FILENO);
    unsigned char c = 0;
    while (::read(STDIN_FILENO, &c, 1) == 1) {
      if (c == '\r' || c == '\n') {
        done = true;
        break;
      }
      if (c == 0x03 || c == 0x04) break;  // Ctrl-C, Ctrl-D
      // For "è", bytes C3 A8, the loop drops the continuation byte A8 and the next chop drops C3.
      if (c == 0x7f || c == 0x08) {       // backspace: one whole UTF-8 character
        while (!line.isEmpty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) line.chop(1);
        if (!line.isEmpty()) line.chop(1);
        continue;
      }
      if (c == 0x15) {  // Ctrl-U
        wipe(line);
        continue;
      }
      line.append(static_cast<char>(c));
    }
  }
  // Enter was not echoed, so the cursor is still on the prompt's line.
  std::fputc('\n', stderr);
  // End of input and read errors also arrive here, and count as abandoned.
  if (!done) {
    wipe(line);
    return std::nullopt;
  }
  return line;
}

std::optional<QByteArray> readLine() {
  QByteArray line;
  int c = 0;
  bool any = false;
  while ((c = std::fgetc(stdin)) != EOF) {
    any = true;
    if (c == '\n') break;
    line.append(static_cast<char>(c));
  }
  // Immediate end of input gives nothing, but a bare newline gives an empty line.
  if (!any) return std::nullopt;
  if (line.endsWith('\r')) line.chop(1);
  return line;
}

}  // namespace

PasswordInput TerminalPasswordReader::read() {
  PasswordInput input;
  if (!isatty(STDIN_FILENO)) {
    auto line = readLine();
    if (!line) {
      input.error = QStringLiteral("Nessuna password sullo standard input.");
      return input;
    }
    input.ok = true;
    input.password = QString::fromLocal8Bit(*line);
    wipe(*line);
    return input;
  }
  auto first = promptHidden("Password: ");
  if (!first) {
    input.error = QStringLiteral("Inserimento della password annullato.");
    return input;
  }
  auto second = promptHidden("Ripetere la password: ");
  if (!second) {
    wipe(*first);
    input.error = QStringLiteral("Inserimento della password annullato.");
    return input;
  }
  // Compared as bytes, before any decoding.
  if (*first != *second) {
    input.error = QStringLiteral("Le due password non coincidono.");
  } else {
    input.ok = true;
    input.password = QString::fromLocal8Bit(*first);
  }
  wipe(*first);
  wipe(*second);
  return input;
}

}  // namespace orva::admin
