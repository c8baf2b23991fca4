#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace orva::test {

// Sets an environment variable for the life of the object (a null value
// unsets it) and puts back what was there.
class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, const QByteArray& value) : name_(name) {
    had_ = qEnvironmentVariableIsSet(name);
    old_ = qgetenv(name);
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  ~EnvironmentValue() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

 private:
  const char* name_;
  bool had_ = false;
  QByteArray old_;
};

}  // namespace orva::test
