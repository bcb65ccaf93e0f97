#pragma once
// Named, typed settings kept in one text file in the format of registry
// exports, so that every value keeps the type it was written with.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "settings/name_index.h"

namespace corvane {

enum class ValueKind { Dword, Binary, String, Other };

class SettingsStore {
 public:
  static constexpr std::string_view kKeyPath =
      "HKEY_CURRENT_USER\\Software\\Corvane Software\\Metronome";

  // Loads the file when it exists; an empty path keeps values in memory only.
  // A file that cannot be parsed is moved aside (a dated ".bad" copy) and the
  // store starts empty (all defaults); one that cannot be read at all (a
  // folder, a pipe, no permission) is left where it is. LoadProblem() then
  // says so, for the user.
  explicit SettingsStore(std::filesystem::path file);

  // Why the file's values are not in use (empty when they are).
  const std::string& LoadProblem() const { return loadProblem_; }

  // Files larger than this are not settings files.
  static constexpr uint64_t kMaxFileBytes = 256ull << 20;

  // $XDG_CONFIG_HOME/Corvane Software/Metronome.reg (default ~/.config/...).
  static std::filesystem::path DefaultPath();

  const std::filesystem::path& Path() const { return path_; }

  int32_t ReadIntDef(std::string_view name, int32_t def) const;
  bool ReadBoolDef(std::string_view name, bool def) const;
  double ReadFloatDef(std::string_view name, double def) const;
  std::string ReadStrDef(std::string_view name, const std::string& def) const;

  // Each write is saved at once unless a Batch is open.
  void WriteInt(std::string_view name, int32_t value);
  void WriteBool(std::string_view name, bool value);
  void WriteFloat(std::string_view name, double value);
  void WriteStr(std::string_view name, std::string_view value);

  // Saves now (atomically): the values this run changed, merged into the
  // file as it is on disk, so that two programs sharing the file keep each
  // other's changes. False, with a diagnostic line, when it failed; the
  // failure handler then hears why.
  bool Flush();
  void SetSaveFailureHandler(std::function<void(const std::string& why)> handler) {
    saveFailed_ = std::move(handler);
  }
  // Whether the file's folder exists, or can be made, and takes new files;
  // why not in *why. A cheap check at start, before anything is saved.
  bool CanSave(std::string* why) const;

  // Groups many writes into one save at its end.
  class Batch {
   public:
    explicit Batch(SettingsStore& store) : store_(store) { ++store_.batchDepth_; }
    ~Batch() {
      if (--store_.batchDepth_ == 0 && store_.dirty_) store_.Flush();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    SettingsStore& store_;
  };

  // The file's text for the current values (what Flush writes).
  std::string Serialize() const;
  // Parses text into values; false when the text is not a settings file.
  // Text in UTF-16 (with its byte-order mark, as the registry editor of
  // Windows exports it) is read too.
  static bool Parse(std::string_view text, SettingsStore& into);

 private:
  struct Value {
    std::string name;
    ValueKind kind = ValueKind::Other;
    uint32_t dword = 0;
    // A string's text (UTF-8), a binary's bytes, or, for kinds not
    // interpreted, the right-hand side as read: one member keeps a file of
    // millions of values small.
    std::string data;
    bool SameAs(const Value& o) const { return kind == o.kind && dword == o.dword && data == o.data; }
  };
  static Value Dword(uint32_t d);
  static Value Binary(double d);
  static Value String(std::string_view text);
  const Value* Find(std::string_view name) const;
  Value& Slot(std::string_view name);
  // What this run last knew of a value: as read from the file, or the
  // default a read gave for it; nothing when it never knew it.
  const Value* Known(std::string_view name) const;
  void Written(std::string_view name, const Value& value);
  void SeenDefault(std::string_view name, Value value) const;
  // The file on disk, parsed (empty when missing); false when it cannot be
  // read at all.
  bool ReadDisk(SettingsStore& into, std::string* why) const;

  std::filesystem::path path_;
  std::vector<Value> values_;  // in file order
  NameIndex index_;  // positions in values_, by name regardless of case
  std::set<std::string> changed_;  // names (lower case) this run set to a new value: saved over the file's
  std::set<std::string> fills_;    // names written as they were known: saved where the file lacks them
  mutable std::unordered_map<std::string, Value> defaultsSeen_;  // by name in lower case
  std::string loadProblem_;
  int batchDepth_ = 0;
  bool dirty_ = false;
  std::function<void(const std::string&)> saveFailed_;
};

}  // namespace corvane
