#pragma once

#include <QList>
#include <QString>
#include <deque>

namespace orva {

enum class MsgIcon { None, Information, Warning, Critical, Question };
// YesOk: a question whose text itself says "otherwise click OK": Yes goes
// on, OK stays where it was.
enum class MsgButtons { Ok, YesNo, OkCancel, YesOk };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
  QString text;
  QString title;
  MsgIcon icon = MsgIcon::Information;
  MsgButtons buttons = MsgButtons::Ok;
  MsgAnswer defaultAnswer = MsgAnswer::Ok;
};

// The modal message boxes of the program. The GUI shows QMessageBox; tests
// install ScriptedMessages.
class MessageService {
 public:
  virtual ~MessageService() = default;
  // Shows the message and answers what the clerk chose.
  MsgAnswer show(const MessageRequest& request);
  // True while a message is shown: the clerk is answering it, and what
  // turns of the event loop come meanwhile are the message's own.
  bool showing() const { return showing_ > 0; }

  // Shorthands.
  void info(const QString& text, const QString& title = {}) {
    show({text, title, MsgIcon::Information, MsgButtons::Ok, MsgAnswer::Ok});
  }
  void critical(const QString& text, const QString& title = {}) {
    show({text, title, MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok});
  }
  // Yes/No question; true on Yes.
  bool ask(const QString& text, const QString& title = {}, MsgIcon icon = MsgIcon::Question,
           MsgAnswer defaultAnswer = MsgAnswer::Yes) {
    return show({text, title, icon, MsgButtons::YesNo, defaultAnswer}) == MsgAnswer::Yes;
  }

 protected:
  virtual MsgAnswer present(const MessageRequest& request) = 0;

 private:
  int showing_ = 0;
};

class QtMessageService : public MessageService {
 protected:
  MsgAnswer present(const MessageRequest& request) override;
};

// Test double: records every message and answers from a queue (the default
// answer of the request when the queue is empty).
class ScriptedMessages : public MessageService {
 public:
  void answer(MsgAnswer a) { answers_.push_back(a); }
  const QList<MessageRequest>& shown() const { return shown_; }
  QStringList texts() const;
  QString lastText() const { return shown_.isEmpty() ? QString() : shown_.last().text; }
  void clear() { shown_.clear(); answers_.clear(); }

 protected:
  MsgAnswer present(const MessageRequest& request) override;

 private:
  QList<MessageRequest> shown_;
  std::deque<MsgAnswer> answers_;
};

}  // namespace orva
