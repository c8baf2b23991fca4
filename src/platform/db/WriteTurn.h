#pragma once

#include <QString>
#include <chrono>

namespace orva::db {

// The turn of the programs that write one archive. SQLite lets a writer in
// when the lock happens to be free at the moment it looks, so a program
// whose saves follow each other closely kept taking the archive back before
// a waiting one looked again, and the waiting one gave up. A program that
// waits for the archive first holds the turn (a byte of the file
// "<archive>-turno", beside it): the program that has just committed must
// wait for the turn before it begins again, so the one that asked first
// writes first. The turn is held only while waiting for the archive, never
// while writing, and the system drops it with a killed program's file.
class WriteTurn {
 public:
  // `archive` empty (a memory database) takes no turn.
  explicit WriteTurn(const QString& archive);
  ~WriteTurn();
  WriteTurn(const WriteTurn&) = delete;
  WriteTurn& operator=(const WriteTurn&) = delete;

  // Waits until `deadline` for the turn; true once held (or when the
  // archive has no turn file: a folder that cannot be written takes no
  // turn, and its writes are refused by SQLite anyway).
  bool take(std::chrono::steady_clock::time_point deadline);
  void release();
  // Whether another program (or connection) holds the turn now, waiting.
  bool takenByAnother();

 private:
  // Opens the turn file when not yet open; false when there is none.
  bool opened();

  QString path_;
  int fd_ = -1;
  bool held_ = false;
};

// How long a write waits for another program's transaction before the
// archive is said to be in use: seconds, long enough for the other user's
// saves, short enough for a clerk to wait. Tests that hold an archive on
// purpose set a shorter wait for their program.
std::chrono::milliseconds writeWait();
void setWriteWait(std::chrono::milliseconds wait);

}  // namespace orva::db
