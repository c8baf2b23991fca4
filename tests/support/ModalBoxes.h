#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace orva::test {

// Answers the real modal message boxes that come up while it lives, with
// keys typed as the user types them: a question (a box with a Yes button)
// with the key of its Yes button, any other box with Return. A box still
// up a while after its key did not take it: it is closed from outside and
// counted as stuck, so a box that answers no key fails the test instead of
// hanging it.
class BoxAnswerer {
 public:
  BoxAnswerer() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start();
  }

  // The texts of the boxes that took their key, in order.
  const QStringList& answered() {
    settle();
    return answered_;
  }
  // The texts of the boxes that did not.
  const QStringList& stuck() const { return stuck_; }

 private:
  static constexpr qint64 kPatienceMs = 2000;

  // The box keyed last, once it is gone, took its key.
  void settle() {
    if (pending_ && (current_.isNull() || !current_->isVisible())) {
      answered_ << currentText_;
      pending_ = false;
    }
  }

  void look() {
    settle();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    if (pending_ && box == current_) {
      if (keyed_.elapsed() > kPatienceMs) {
        stuck_ << currentText_;
        pending_ = false;
        // Hidden, not closed: a close would be held back as the key was.
        box->hide();
      }
      return;
    }
    current_ = box;
    currentText_ = box->text();
    pending_ = true;
    keyed_.start();
    if (QAbstractButton* yes = box->button(QMessageBox::Yes))
      QTest::keyClick(box, yes->shortcut()[0].key());
    else
      QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
  }

  QTimer timer_;
  QPointer<QMessageBox> current_;
  QString currentText_;
  QElapsedTimer keyed_;
  bool pending_ = false;
  QStringList answered_;
  QStringList stuck_;
};

}  // namespace orva::test
