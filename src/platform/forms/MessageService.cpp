#include "platform/forms/MessageService.h"

#include <QMessageBox>
#include <QScopedValueRollback>

#include "platform/PlatformMessages.h"

namespace orva {

// Named, not anonymous: the library is built in unity batches, where
// anonymous helpers of different files would meet in one unit.
namespace message_box {

QMessageBox::Icon qtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace message_box

MsgAnswer MessageService::show(const MessageRequest& request) {
  const QScopedValueRollback<int> showing(showing_, showing_ + 1);
  return present(request);
}

MsgAnswer QtMessageService::present(const MessageRequest& request) {
  QMessageBox box;
  box.setIcon(message_box::qtIcon(request.icon));
  // A box without a title of its own carries the program's name, so the
  // clerk sees whose question it is.
  box.setWindowTitle(request.title.isEmpty() ? kProgramTitle : request.title);
  box.setText(request.text);
  MsgAnswer escapeAnswer = MsgAnswer::Ok;
  switch (request.buttons) {
    case MsgButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      box.setDefaultButton(QMessageBox::Ok);
      break;
    case MsgButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(request.defaultAnswer == MsgAnswer::No ? QMessageBox::No : QMessageBox::Yes);
      escapeAnswer = MsgAnswer::No;
      break;
    case MsgButtons::YesOk:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::Ok);
      box.setDefaultButton(request.defaultAnswer == MsgAnswer::Yes ? QMessageBox::Yes : QMessageBox::Ok);
      escapeAnswer = MsgAnswer::Ok;
      break;
    case MsgButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(request.defaultAnswer == MsgAnswer::Cancel ? QMessageBox::Cancel
                                                                      : QMessageBox::Ok);
      escapeAnswer = MsgAnswer::Cancel;
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return escapeAnswer;  // closed from the title bar
  }
}

MsgAnswer ScriptedMessages::present(const MessageRequest& request) {
  shown_.append(request);
  // A box with only OK has nothing to decide: it does not use up an answer.
  if (request.buttons == MsgButtons::Ok) return MsgAnswer::Ok;
  if (answers_.empty()) return request.defaultAnswer;
  const MsgAnswer a = answers_.front();
  answers_.pop_front();
  return a;
}

QStringList ScriptedMessages::texts() const {
  QStringList out;
  out.reserve(shown_.size());
  for (const MessageRequest& r : shown_) out.append(r.text);
  return out;
}

}  // namespace orva
