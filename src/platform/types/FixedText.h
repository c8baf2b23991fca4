#pragma once

#include <QString>
#include <QVariant>

#include "platform/types/TextWidth.h"

namespace orva {

// A text of exactly N characters, as the old program's fixed-length strings:
// assigning left-aligns, pads with blanks and cuts after N (on a whole
// character: one of two code units that would straddle the cut goes and a
// blank takes its place); before its first
// assignment it holds N NUL characters, so it never equals "" nor blanks.
// Comparisons use all N characters.
template <int N>
class FixedText {
  static_assert(N > 0);

 public:
  FixedText() : value_(N, QChar(u'\0')) {}
  FixedText(const QString& s) { assign(s); }                // NOLINT: assignment-like
  FixedText(const char16_t* s) { assign(QString::fromUtf16(s)); }  // NOLINT
  FixedText(const char* s) { assign(QString::fromUtf8(s)); }       // NOLINT

  FixedText& operator=(const QString& s) { assign(s); return *this; }
  FixedText& operator=(const char* s) { assign(QString::fromUtf8(s)); return *this; }
  FixedText& operator=(const char16_t* s) { assign(QString::fromUtf16(s)); return *this; }
  template <int M>
  FixedText& operator=(const FixedText<M>& o) { assign(o.str()); return *this; }

  // Reading a Null database field into a fixed text gives blanks, as the old
  // runtime did when it converted an empty value.
  void assignVariant(const QVariant& v) { assign(v.isNull() ? QString() : v.toString()); }

  static constexpr int size() { return N; }

  // All N characters, blanks and NULs included.
  const QString& str() const { return value_; }
  operator const QString&() const { return value_; }  // NOLINT: reads as the text it is

  // The text it holds, as a column stores it and a print shows it: the N
  // characters assigned, blanks included, and nothing for one never
  // assigned. A NUL is no character of a stored or printed text: those it
  // holds (it was never assigned, or took them from a text never assigned)
  // are left out.
  QString text() const {
    if (!value_.contains(QChar(u'\0'))) return value_;
    QString s = value_;
    return s.remove(QChar(u'\0'));
  }

  // The text it holds without its trailing blanks: a code as a database
  // field or a text box takes it.
  QString trimmed() const {
    const QString s = text();
    qsizetype end = s.size();
    while (end > 0 && s[end - 1] == u' ') --end;
    return s.left(end);
  }

  // All N characters as a box shows them: a text never assigned reads as
  // blanks.
  QString shown() const {
    QString s = value_;
    return s.replace(QChar(u'\0'), QChar(u' '));
  }

  bool isBlank() const {
    for (QChar c : value_) if (c != u' ') return false;
    return true;
  }
  bool neverAssigned() const {
    for (QChar c : value_) if (c != u'\0') return false;
    return true;
  }

  QChar operator[](int i) const { return value_[i]; }

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.value_ == b.value_; }
  friend bool operator==(const FixedText& a, const QString& b) { return a.value_ == b; }
  friend bool operator==(const FixedText& a, const char* b) { return a.value_ == QString::fromUtf8(b); }

 private:
  void assign(const QString& s) {
    value_ = cutToWidth(s, N);
    if (value_.size() < N) value_.append(QString(N - value_.size(), u' '));
  }

  QString value_;
};

}  // namespace orva
