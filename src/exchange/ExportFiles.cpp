/*
 * Gathers one run's text files and turns amounts into text. The first failed open is kept in
 * failure_, while write errors are asked of the writers. Either makes commit() discard every file
 * before closing any.
 */
#include "exchange/ExportFiles.h"

#include "exchange/ExchangeMessages.h"

namespace orva::exchange {

AnsiTextWriter* StagedFiles::open(const QString& path) {
  auto writer = std::make_unique<AnsiTextWriter>();
  if (!writer->open(path)) {
    if (failure_.isEmpty()) failure_ = kMsgExportFileFailed.arg(path, writer->errorString());
    return nullptr;
  }
  files_.push_back({path, std::move(writer)});
  return files_.back().writer.get();
}

QString StagedFiles::failure() const {
  if (!failure_.isEmpty()) return failure_;
  for (const Staged& f : files_)
    if (!f.writer->ok()) return kMsgExportFileFailed.arg(f.path, f.writer->errorString());
  return {};
}

bool StagedFiles::commit() {
  if (!failure().isEmpty()) {
    discard();
    return false;
  }
  for (Staged& f : files_) {
    // close() runs for each writer even after a failure; the first error is copied because clear()
    // destroys the writer holding it.
    if (!f.writer->close() && failure_.isEmpty())
      failure_ = kMsgExportFileFailed.arg(f.path, f.writer->errorString());
  }
  files_.clear();
  return failure_.isEmpty();
}

void StagedFiles::discard() {
  for (Staged& f : files_) f.writer->discard();
  files_.clear();
}

QString maskedAmount(Currency amount, bool zeroWhole) {
  const int64_t raw = amount.round2AwayFromZero().raw();
  const bool negative = raw < 0;
  // Raw counts ten-thousandths, and negating as unsigned keeps the lowest int64 from overflowing:
  // -1234.5 is raw -12345000, so 123450 cents, written "-1234,50".
  const uint64_t cents = (negative ? uint64_t(0) - uint64_t(raw) : uint64_t(raw)) / 100;
  const uint64_t whole = cents / 100;
  QString text = negative && cents != 0 ? QStringLiteral("-") : QString();
  if (whole != 0 || zeroWhole) text += QString::number(whole);
  text += u',' + QString::number(cents % 100).rightJustified(2, u'0');
  return text;
}

}  // namespace orva::exchange
