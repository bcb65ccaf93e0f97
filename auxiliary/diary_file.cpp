/*
 * Reads and writes the diary's file, remembering its stamp at each load and own save so that a
 * later save can tell whether another program changed it meanwhile. Load parses RTF or falls back
 * to the raw bytes; Save writes atomically, or beside the file when it changed.
 */
#include "auxiliary/diary_file.h"

#include "base/aside_name.h"
#include "base/atomic_file.h"
#include "base/user_file.h"

namespace corvane {

DiaryRead DiaryFile::Load() {
  DiaryRead read;
  FileRead file = ReadUserFile(file_, kMaxDiaryBytes);
  // Stamped whatever the outcome, so a diary missing now counts as unchanged while it stays
  // missing.
  stamp_ = StampOf(file_);
  switch (file.status) {
    case FileRead::Status::Missing:
      return read;
    case FileRead::Status::Failed:
      read.status = DiaryRead::Status::CannotRead;
      read.error = file.error;
      return read;
    case FileRead::Status::Read:
      break;
  }
  if (std::optional<RtfDocument> rtf = ReadRtf(file.bytes)) {
    read.status = DiaryRead::Status::Read;
    read.document = std::move(*rtf);
  } else {
    read.status = DiaryRead::Status::NotRichText;
    read.text = std::move(file.bytes);
  }
  return read;
}

DiaryFile::Saved DiaryFile::Save(const std::string& rtf) {
  Saved saved;
  std::filesystem::path target = file_;
  // A changed file that has since vanished is written in place: nothing remains to overwrite.
  if (ChangedOnDisk() && StampOf(file_).exists) target = AsideName(file_.parent_path() / file_.stem(), ".rtf");
  if (!WriteFileAtomically(target, rtf, &saved.error, 0600)) return saved;
  saved.ok = true;
  // A write beside leaves the stamp alone, so the next save also goes beside.
  if (target != file_)
    saved.besideFile = target;
  else
    stamp_ = StampOf(file_);
  return saved;
}

std::filesystem::path RescueName(const std::filesystem::path& home) {
  return AsideName(home / "ZKUserLog-unsaved", ".rtf");
}

}  // namespace corvane
