#pragma once

#include <QString>

namespace orva {

class Clock;

// The installation's log, `orva.log` in the installation folder: one line
// per event, appended, with the date and time, the form, the operation and
// the database's own words. The user is told in the program's words; what
// the database said is kept here for whoever looks after the installation,
// and shown nowhere else.
class ProgramLog {
 public:
  static constexpr const char* kFileName = "orva.log";

  // The log of the installation in `root`.
  ProgramLog(const QString& root, const Clock& clock);

  const QString& path() const { return path_; }
  // Appends "yyyy-MM-dd hh:mm:ss<TAB>form<TAB>operation<TAB>message"; line
  // breaks inside the texts become blanks. False when the file cannot be
  // written (the program goes on without it).
  bool append(const QString& form, const QString& operation, const QString& message);

 private:
  QString path_;
  const Clock& clock_;
};

}  // namespace orva
