#pragma once

#include <QString>
#include <QStringList>

namespace orva {

// The system's printers and the printer "in use" of the run (the old printer
// object): the main menu lists them into `stampanti`, print forms select one.
class PrinterService {
 public:
  virtual ~PrinterService() = default;
  // Device names in the system's order.
  virtual QStringList printers() const = 0;
  // The printer in use: the system's default until select() chose another.
  virtual QString current() const = 0;
  // Makes the printer at `position` of printers() the one in use; false when
  // there is no such position.
  virtual bool select(int position) = 0;
};

// CUPS printers through Qt.
class SystemPrinters : public PrinterService {
 public:
  QStringList printers() const override;
  QString current() const override;
  bool select(int position) override;

 private:
  QString selected_;
};

// A fixed list, for tests and machines without printers.
class ListedPrinters : public PrinterService {
 public:
  explicit ListedPrinters(QStringList names, QString current = {})
      : names_(std::move(names)), current_(std::move(current)) {}
  QStringList printers() const override { return names_; }
  QString current() const override { return current_; }
  bool select(int position) override {
    if (position < 0 || position >= names_.size()) return false;
    current_ = names_[position];
    return true;
  }
  // The printers installed change (one added or taken away while the
  // program runs); the printer in use keeps its name.
  void setPrinters(QStringList names) { names_ = std::move(names); }
  // No printer in use: the system has no default and none was chosen.
  void useNone() { current_.clear(); }

 private:
  QStringList names_;
  QString current_;
};

}  // namespace orva
