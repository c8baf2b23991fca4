/*
 * Moves the start-up record between its file and `recavvio` in the working state. One field layout
 * serves both directions, so encoding and decoding agree on where a field sits. Both file calls
 * map the drive-letter path in `pathavv` to a local one, so that path must be set first.
 */
#include "app/StartupFile.h"

#include "app/Context.h"
#include "platform/files/FixedRecord.h"
#include "platform/files/RecordFile.h"

namespace orva {

namespace {

const RecordLayout& startupLayout() {
  // The widths must add up to the record: 128 + 2 + 30 + 2 + 1 + 1 + 128 = 292. A changed width or
  // order shifts the fields after it, and files already written would be misread.
  static const RecordLayout layout = RecordLayout(kStartupRecordSize)
                                         .text(QStringLiteral("avarch"), 128)
                                         .text(QStringLiteral("avflag"), 2)
                                         .text(QStringLiteral("avdes"), 30)
                                         .text(QStringLiteral("avcod"), 2)
                                         .text(QStringLiteral("avst1"), 1)
                                         .text(QStringLiteral("avst2"), 1)
                                         .text(QStringLiteral("avtesti"), 128);
  return layout;
}

}  // namespace

QByteArray encodeStartupRecord(const RecAvvio& rec) {
  FixedRecord r(startupLayout());
  r.setText(u"avarch", rec.avarch.str());
  r.setText(u"avflag", rec.avflag.str());
  r.setText(u"avdes", rec.avdes.str());
  r.setText(u"avcod", rec.avcod.str());
  r.setText(u"avst1", rec.avst1.str());
  r.setText(u"avst2", rec.avst2.str());
  r.setText(u"avtesti", rec.avtesti.str());
  return r.bytes();
}

RecAvvio decodeStartupRecord(const QByteArray& bytes) {
  const FixedRecord r = FixedRecord::fromBytes(startupLayout(), bytes);
  RecAvvio rec;
  rec.avarch = r.text(u"avarch");
  rec.avflag = r.text(u"avflag");
  rec.avdes = r.text(u"avdes");
  rec.avcod = r.text(u"avcod");
  rec.avst1 = r.text(u"avst1");
  rec.avst2 = r.text(u"avst2");
  rec.avtesti = r.text(u"avtesti");
  return rec;
}

bool readStartupFile(Context& ctx) {
  RecordFile file(ctx.drives().toLocal(ctx.ws().pathavv), kStartupRecordSize);
  const std::optional<QByteArray> bytes = file.read(1);
  if (!bytes) return false;
  // Replaced only after a successful read; on failure `recavvio` keeps what it held.
  ctx.ws().recavvio = decodeStartupRecord(*bytes);
  return true;
}

bool writeStartupFile(Context& ctx) {
  RecordFile file(ctx.drives().toLocal(ctx.ws().pathavv), kStartupRecordSize);
  // The whole record is rewritten, fields the caller did not touch included.
  return file.write(1, encodeStartupRecord(ctx.ws().recavvio));
}

}  // namespace orva
