/*
 * Lays out the fixed-width records of the Prassi transfer and makes their head. Each layout is
 * built once, on first use, and then shared by reference; records are filled through the field
 * names given here, so a renamed field must be renamed where it is set too. The head starts with
 * zero Z1 and U1 counts, which a second step replaces in a copy.
 */
#include "exchange/PrassiRecords.h"

namespace orva::exchange {

namespace {

const QString kZeros6 = QStringLiteral("000000");

}  // namespace

const RecordLayout& prassiHeadLayout() {
  static const RecordLayout layout = [] {
    RecordLayout l(kPrassiRecordLength);
    // The first field ends at 2 and the next is placed at 25, leaving a gap. The year has four
    // places but prassiHead() gives it two digits. The two zero fields are 36 and 54 wide because
    // they take kZeros6 six and nine times: a new width needs a new repeat count.
    l.text(QStringLiteral("one"), 2).at(25).text(QStringLiteral("001"), 3).text(QStringLiteral("yy"), 4)
        .text(QStringLiteral("mm"), 2).text(QStringLiteral("dd"), 2).text(QStringLiteral("kinds"), 11)
        .number(QStringLiteral("parties"), 6).number(QStringLiteral("z1"), 6).number(QStringLiteral("u1"), 6)
        .text(QStringLiteral("zeros6"), 36).filler(9).text(QStringLiteral("zeros9"), 54);
    return l;
  }();
  return layout;
}

const RecordLayout& prassiPartyLayout() {
  static const RecordLayout layout = [] {
    RecordLayout l(kPrassiRecordLength);
    l.text(QStringLiteral("type"), 2).text(QStringLiteral("kind"), 1).number(QStringLiteral("code"), 6).filler(6)
        .text(QStringLiteral("zero1"), 1).text(QStringLiteral("name"), 30).text(QStringLiteral("name2"), 20)
        .text(QStringLiteral("piva"), 11).text(QStringLiteral("codfis"), 16).text(QStringLiteral("address"), 35)
        .text(QStringLiteral("cap"), 5).text(QStringLiteral("city"), 20).text(QStringLiteral("prov"), 2)
        .text(QStringLiteral("phone"), 12).text(QStringLiteral("zero2"), 1).filler(10)
        .text(QStringLiteral("zero3"), 1).text(QStringLiteral("zeros"), 6);
    return l;
  }();
  return layout;
}

const RecordLayout& prassiVatLayout() {
  static const RecordLayout layout = [] {
    RecordLayout l(kPrassiRecordLength);
    // Type, protocol, a two-place counter and the filler take 15 places, as they do at the start
    // of a Z1 record.
    l.text(QStringLiteral("type"), 2).number(QStringLiteral("protocol"), 6).number(QStringLiteral("sequence"), 2)
        .filler(5).number(QStringLiteral("party"), 6).implied(QStringLiteral("taxable"), 11, 2)
        .number(QStringLiteral("code"), 2).implied(QStringLiteral("vat"), 9, 2).text(QStringLiteral("kind"), 2)
        .text(QStringLiteral("account"), 10);
    return l;
  }();
  return layout;
}

const RecordLayout& prassiLineLayout(bool collections) {
  // One function makes both variants, so a change to a field reaches both. The amount ends at 108;
  // the last "0" is placed by position and does not move when an earlier field is widened.
  static const auto make = [](int zeroAt) {
    RecordLayout l(kPrassiRecordLength);
    l.text(QStringLiteral("type"), 2).number(QStringLiteral("protocol"), 6).number(QStringLiteral("line"), 2)
        .filler(5).text(QStringLiteral("ryy"), 2).text(QStringLiteral("rmm"), 2).text(QStringLiteral("rdd"), 2)
        .text(QStringLiteral("zero1"), 1).text(QStringLiteral("dyy"), 2).text(QStringLiteral("dmm"), 2)
        .text(QStringLiteral("ddd"), 2).text(QStringLiteral("number"), 7).text(QStringLiteral("register"), 1)
        .number(QStringLiteral("protocol5"), 5).text(QStringLiteral("causal"), 3).text(QStringLiteral("text"), 30)
        .text(QStringLiteral("account"), 10).text(QStringLiteral("side"), 1).text(QStringLiteral("counter"), 10)
        .filler(2).implied(QStringLiteral("amount"), 11, 2).at(zeroAt).text(QStringLiteral("zero2"), 1);
    return l;
  };
  static const RecordLayout sales = make(217);
  static const RecordLayout cash = make(218);
  return collections ? cash : sales;
}

FixedRecord prassiHead(const QDate& today, int parties, bool linesOnly) {
  FixedRecord head(prassiHeadLayout());
  head.setText(u"one", u" 1");
  head.setText(u"001", u"001");
  head.setText(u"yy", today.toString(QStringLiteral("yy")));
  head.setText(u"mm", today.toString(QStringLiteral("MM")));
  head.setText(u"dd", today.toString(QStringLiteral("dd")));
  head.setText(u"kinds", linesOnly ? QStringLiteral("  Z") : QStringLiteral("  AZU"));
  head.setInteger(u"parties", parties);
  head.setInteger(u"z1", 0);
  head.setInteger(u"u1", 0);
  head.setText(u"zeros6", kZeros6.repeated(6));
  head.setText(u"zeros9", kZeros6.repeated(9));
  return head;
}

QByteArray prassiTransferHead(const QByteArray& head, int z1, int u1) {
  // Reading the bytes back through the head's own layout keeps the date, kinds and parties; the
  // caller's bytes stay untouched.
  FixedRecord record = FixedRecord::fromBytes(prassiHeadLayout(), head);
  record.setInteger(u"z1", z1);
  record.setInteger(u"u1", u1);
  return record.bytes();
}

}  // namespace orva::exchange
