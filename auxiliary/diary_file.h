#pragma once
// The diary's file, "ZKUserLog.rtf" in the data folder, shared with whoever
// else writes it (a second window, a word processor, the practice line):
// what was read is remembered, so that a save never writes over a change
// made on disk meanwhile. New diaries are private to the user (mode 600).
#include <filesystem>
#include <optional>
#include <string>

#include "base/file_stamp.h"
#include "auxiliary/rtf.h"

namespace corvane {

inline constexpr const char* kDiaryFileName = "ZKUserLog.rtf";
// Years of daily entries; a larger file is not opened (it would take the
// window minutes and gigabytes), and is left as it is.
inline constexpr uint64_t kMaxDiaryBytes = 16ull << 20;

struct DiaryRead {
  enum class Status { Missing, Read, NotRichText, CannotRead };
  Status status = Status::Missing;
  RtfDocument document;  // Read
  std::string text;      // NotRichText: the bytes, to show as plain text
  std::string error;     // CannotRead: why, to follow the file's name
};

class DiaryFile {
 public:
  explicit DiaryFile(std::filesystem::path file) : file_(std::move(file)) {}

  DiaryRead Load();
  // Another program wrote the file since it was read or written here.
  bool ChangedOnDisk() const { return StampOf(file_) != stamp_; }

  struct Saved {
    bool ok = false;
    std::string error;                 // why not
    std::filesystem::path besideFile;  // the file changed on disk too: ours went here
  };
  // Writes the diary's text. When the file changed on disk since it was read
  // here, both changes are kept: ours goes beside it under a dated name.
  Saved Save(const std::string& rtf);

  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  FileStamp stamp_;
};

// Where the diary's text goes when the data folder cannot take it: the home
// folder, under a name with the date and time (a second rescue keeps the first).
std::filesystem::path RescueName(const std::filesystem::path& home);

}  // namespace corvane
