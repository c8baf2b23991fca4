#pragma once

#include <QString>
#include <functional>

namespace orva {

class MessageService;

// A deletion the user confirms: `question` is asked without an icon, Yes by
// default; on Yes `remove` runs and answers whether the record went; when
// it did not, `refusal` is shown and the form stays as it is. True when the
// record went.
bool deleteConfirmed(MessageService& messages, const QString& question, const QString& refusal,
                     const std::function<bool()>& remove);

}  // namespace orva
