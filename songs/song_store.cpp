/*
 * Makes each edit of the songs file a locked read-modify-write. Change takes an exclusive flock on
 * a ".lock" file beside the songs file and reloads the songs from disk. It then applies the
 * caller's edit and saves, and only after that does FileLock's destructor release the lock. The
 * four public edits are lambdas over PutNamed and RemoveNamed, which match songs and set lists by
 * their name field.
 */
#include "songs/song_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace corvane {

namespace {

// Held while a change is read, made and written: a second program waits.
class FileLock {
 public:
  // The folder is created first, so the lock file can be made on first use.
  explicit FileLock(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // The lock lives on a separate file because the songs file itself is replaced by a rename on
    // save, and a lock on it would stay on the replaced file. O_NOFOLLOW refuses a symbolic link
    // at the lock's path.
    fd_ = open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // flock waits until no other process holds the lock. If it fails, the descriptor is closed so
    // that Held() reports false.
    if (fd_ >= 0 && flock(fd_, LOCK_EX) != 0) {
      close(fd_);
      fd_ = -1;
    }
    // errno is read at once, so it comes from whichever call failed.
    if (fd_ < 0) error_ = std::strerror(errno);
  }
  // Closing the descriptor also releases the flock.
  ~FileLock() {
    if (fd_ >= 0) close(fd_);
  }
  bool Held() const { return fd_ >= 0; }
  const std::string& Error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

template <typename T>
void PutNamed(std::vector<T>& list, const T& item) {
  const auto at = std::find_if(list.begin(), list.end(), [&](const T& t) { return t.name == item.name; });
  // An item with the same name is replaced in place and keeps its position; otherwise the item is
  // appended.
  if (at == list.end())
    list.push_back(item);
  else
    *at = item;
}

template <typename T>
void RemoveNamed(std::vector<T>& list, const std::string& name) {
  // Every item with that name is removed; if none matches, the list stays as it was.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const T& t) { return t.name == name; }), list.end());
}

}  // namespace

bool SongStore::Change(const std::function<void(SongBook&)>& change, SongBook* now, std::string* error) {
  const FileLock lock(file_);
  if (!lock.Held()) {
    *error = "the songs file could not be locked: " + lock.Error();
    return false;
  }
  SongFileLoad disk = LoadSongFile(file_);
  // An unreadable file that could not be moved aside stops the change, because saving would
  // overwrite what it holds.
  if (disk.status == SongFileLoad::Status::Unreadable && disk.keptAs.empty()) {
    *error = "the songs file can no longer be read: " + disk.error;
    return false;
  }
  // Unreadable and moved aside: it starts anew, the old one kept as .bad.
  SongBook book = std::move(disk.book);
  change(book);
  // *now is set only after a successful save, so on failure the caller's copy is left alone.
  if (!SaveSongFile(file_, book, error)) return false;
  *now = std::move(book);
  return true;
}

bool SongStore::PutSong(const Song& song, SongBook* now, std::string* error) {
  return Change([&](SongBook& b) { PutNamed(b.songs, song); }, now, error);
}

bool SongStore::RemoveSong(const std::string& name, SongBook* now, std::string* error) {
  return Change([&](SongBook& b) { RemoveNamed(b.songs, name); }, now, error);
}

bool SongStore::PutSetList(const SetList& list, SongBook* now, std::string* error) {
  return Change([&](SongBook& b) { PutNamed(b.setLists, list); }, now, error);
}

bool SongStore::RemoveSetList(const std::string& name, SongBook* now, std::string* error) {
  return Change([&](SongBook& b) { RemoveNamed(b.setLists, name); }, now, error);
}

}  // namespace corvane
