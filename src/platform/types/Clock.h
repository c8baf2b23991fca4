#pragma once

#include <QDate>
#include <QDateTime>

namespace orva {

// "Today" and "now" come from here, so tests can fix the date.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDate today() const { return QDate::currentDate(); }
  virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(QDateTime at) : at_(std::move(at)) {}
  explicit FixedClock(QDate day) : at_(day.startOfDay()) {}
  QDate today() const override { return at_.date(); }
  QDateTime now() const override { return at_; }
  void set(QDateTime at) { at_ = std::move(at); }

 private:
  QDateTime at_;
};

}  // namespace orva
