#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

#include "platform/forms/ChangeDelivery.h"

class QWidget;

namespace orva {

class Form;
enum class WriteAction;
namespace db {
class Database;
}

// The one door through which a form writes the archive: a form opens it
// for the time of its write (`const WriteDoor door(*this);`) and writes
// inside it. While it is open, what commits is the form's own: the form is
// not told of it (it shows its write its own way). When it closes, a write
// that committed stored its record, whatever the form's outcome said beside
// it ("written, no barcode yet" is written): the boxes of the form's save
// (or only the `boxes` the write writes, an entry's header or its line) are
// taken as written, as they show then, after what the form showed once its
// write was done (a card emptied for the next record). A write that did not
// reach the archive is said with `failed`, in the program's words. A commit
// made from a form's handler with no door open is noted against the form
// (FormRegistry::changes().writesOutsideTheDoor), for the tests to fail on.
class WriteDoor {
 public:
  explicit WriteDoor(Form& form);
  WriteDoor(Form& form, const QList<QWidget*>& boxes);
  ~WriteDoor();
  WriteDoor(const WriteDoor&) = delete;
  WriteDoor& operator=(const WriteDoor&) = delete;

  // True once a write through the door committed.
  bool stored() const { return writing_.committed(); }
  // The save or deletion did not reach `db`: said as the form's host says
  // it (the archive's state, or the form's own `refusal`), and logged.
  void failed(WriteAction action, db::Database* db, const QString& refusal) const;

 private:
  QPointer<Form> form_;
  std::optional<QList<QPointer<QWidget>>> boxes_;
  ChangeDelivery::Writing writing_;
};

}  // namespace orva
