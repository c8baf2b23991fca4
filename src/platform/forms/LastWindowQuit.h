#pragma once

#include <QObject>
#include <functional>

namespace orva {

// Ends the program when its last window is gone, however it went: closed,
// or hidden as a dialog hides when it is answered. The toolkit alone quits
// only when the last window is closed, so a program whose last visible
// window was hidden would stay alive with nothing on screen. Installed once
// by the program's main; `quit` (the application's quit unless given) is
// called once no window is left shown.
class LastWindowQuit : public QObject {
 public:
  explicit LastWindowQuit(std::function<void()> quit = {});
  ~LastWindowQuit() override;
  LastWindowQuit(const LastWindowQuit&) = delete;
  LastWindowQuit& operator=(const LastWindowQuit&) = delete;

  // Whether a window of the program is shown.
  static bool anyWindowShown();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void check();

  std::function<void()> quit_;
  bool checkPending_ = false;
};

}  // namespace orva
