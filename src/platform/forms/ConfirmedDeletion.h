#pragma once

#include <QString>
#include <functional>

namespace orva {

class Form;
namespace db {
class Database;
}

// A deletion the user confirms: `question` is asked without an icon, Yes by
// default; on Yes `remove` runs (on `db`) and answers whether the record
// went; when it did not, the form reports it (Form::reportFailedWrite: its
// `refusal`, or why the archive failed) and stays as it is. `refusal` is
// read once `remove` has run, so `remove` may set it to what kept the
// record. The deletion goes through the form's door (its own write); what
// the form shows once the record went is its own to show. True when the
// record went.
bool deleteConfirmed(Form& form, const QString& question, const QString& refusal, db::Database* db,
                     const std::function<bool()>& remove);

}  // namespace orva
