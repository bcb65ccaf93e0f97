/*
 * Reads and writes settings in the text format of registry exports. Parse accepts UTF-8, with or
 * without its byte-order mark, or UTF-16, joins continued lines, and keeps only the values under
 * kKeyPath. It stores them in values_ in file order and indexes them by name regardless of case. A
 * read returns the file's value when its kind fits, otherwise the default, which it records. A
 * write goes through Written, which marks the name as changed or as a fill and saves unless a
 * Batch is open; Flush parses the file again into a scratch store, lays those names over it and
 * writes it atomically.
 */
#include "settings/settings_store.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

#include "base/aside_name.h"
#include "base/atomic_file.h"
#include "base/diagnostics.h"
#include "base/user_file.h"
#include "base/utf8.h"

namespace corvane {
namespace fs = std::filesystem;

namespace {

// Serialize always writes this header; Parse also accepts REGEDIT4.
constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    // Used for the key path only; std::tolower follows the current C locale.
    if (std::tolower(x) != std::tolower(y)) return false;
  }
  return true;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// The lower-case names are the keys of changed_, fills_ and defaultsSeen_, so each holds one entry
// per name whatever its letter case.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// UTF-16 text (after its byte-order mark) as UTF-8; unpaired halves are U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size() / 2);
  auto unit = [&](size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
  };
  // A last odd byte is dropped.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    // A high half followed by a low one makes one code point: D83D DE00 gives 0x10000 + (0x3D <<
    // 10) + 0x200 = 0x1F600.
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = kReplacementCharacter;
    }
    AppendUtf8(out, c);
  }
  return out;
}

// Only the end loses a carriage return, which lines ending in CR LF leave behind.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Reads a quoted string at the start of s, undoing \\ and \" escapes.
std::optional<std::string> ReadQuoted(std::string_view& s) {
  if (s.empty() || s.front() != '"') return std::nullopt;
  std::string out;
  for (size_t i = 1; i < s.size(); ++i) {
    char c = s[i];
    // Any character after a backslash is taken as it is, so a backslash before n reads as a plain
    // n. An unclosed string gives nothing and leaves s unchanged.
    if (c == '\\' && i + 1 < s.size()) {
      out += s[++i];
    } else if (c == '"') {
      s.remove_prefix(i + 1);
      return out;
    } else {
      out += c;
    }
  }
  return std::nullopt;
}

// The inverse of ReadQuoted: only backslashes and double quotes are escaped.
std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::vector<uint8_t>> ParseHexBytes(std::string_view s) {
  std::vector<uint8_t> bytes;
  s = Trim(s);
  while (!s.empty()) {
    // Digits come in pairs separated by commas, with spaces allowed around them: 0a, ff gives 10
    // and 255. A lone digit fails, empty text gives no bytes, and a trailing comma is accepted.
    if (s.size() < 2) return std::nullopt;
    int hi = HexDigit(s[0]), lo = HexDigit(s[1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
    s.remove_prefix(2);
    s = Trim(s);
    if (!s.empty()) {
      if (s.front() != ',') return std::nullopt;
      s.remove_prefix(1);
      s = Trim(s);
    }
  }
  return bytes;
}

// Line breaks cannot stand inside a quoted value of this format, so strings
// holding them are written as UTF-16 bytes (hex(1)), as registry exports do.
bool NeedsHexString(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

std::vector<uint8_t> Utf8ToUtf16Bytes(std::string_view s) {
  std::vector<uint8_t> out;
  auto put = [&](uint32_t u) {
    out.push_back(static_cast<uint8_t>(u & 0xFF));
    out.push_back(static_cast<uint8_t>(u >> 8));
  };
  // The result is UTF-16 little-endian with a closing NUL unit, which Utf16BytesToUtf8 reads back:
  // U+1F600 becomes the units D83D DE00, so the bytes are 3D D8 00 DE and then 00 00 for the NUL.
  for (size_t i = 0; i < s.size();) {
    uint32_t cp = NextCodePoint(s, i);  // not UTF-8: U+FFFD, so that a value settles after one writing
    if (cp >= 0x10000) {
      cp -= 0x10000;
      put(0xD800 + (cp >> 10));
      put(0xDC00 + (cp & 0x3FF));
    } else {
      put(cp);
    }
  }
  put(0);
  return out;
}

// Up to the first NUL, as the registry reads a string; a surrogate without
// its partner reads as U+FFFD.
std::string Utf16BytesToUtf8(const std::vector<uint8_t>& bytes) {
  std::string out;
  auto unit = [&](size_t i) { return static_cast<uint32_t>(bytes[i] | (bytes[i + 1] << 8)); };
  // Reads little-endian only, the order Utf8ToUtf16Bytes writes; a last odd byte is ignored.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    uint32_t cp = unit(i);
    if (cp == 0) break;
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacementCharacter;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

std::string HexList(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Writes one line of lowercase pairs joined by commas with no spaces; Serialize never splits
    // it with continuations.
    if (i) out += ',';
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

// The text's lines, with those continued by a trailing backslash (long hex
// values) joined; a line needs no copy unless it continues.
class LogicalLines {
 public:
  explicit LogicalLines(std::string_view text) : text_(text) {}
  bool Next(std::string_view* line) {
    // start_ passes the text's size only after its last line, so a text ending in a newline yields
    // a last empty line, which Parse skips.
    if (start_ > text_.size()) return false;
    joined_.clear();
    bool continuing = false;
    while (start_ <= text_.size()) {
      size_t end = text_.find('\n', start_);
      if (end == std::string_view::npos) end = text_.size();
      std::string_view piece = text_.substr(start_, end - start_);
      start_ = end + 1;
      if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
      // Pieces after the first lose their indent: a line ending in 01,02, and a backslash,
      // followed by an indented 03, joins to 01,02,03.
      if (continuing) piece = Trim(piece);
      const bool continues = !piece.empty() && piece.back() == '\\';
      if (continues) piece.remove_suffix(1);
      // A line that is not continued is returned as a view into the text. Joined lines are a view
      // into joined_, valid until the next call.
      if (!continues && !continuing) {
        *line = piece;
        return true;
      }
      // A continued line that ends the text is returned as joined so far.
      joined_ += piece;
      continuing = continues;
      if (!continuing) break;
    }
    *line = joined_;
    return true;
  }

 private:
  std::string_view text_;
  size_t start_ = 0;
  std::string joined_;
};

}  // namespace

SettingsStore::SettingsStore(fs::path file) : path_(std::move(file)) {
  // With an empty path nothing is read, and Flush only drops its marks.
  if (path_.empty()) return;
  FileRead read = ReadUserFile(path_, kMaxFileBytes);
  if (read.status == FileRead::Status::Missing) return;
  if (read.Ok() && Parse(read.bytes, *this)) return;
  // Parse may have stored values before it failed; none of them are used.
  values_.clear();
  index_.Clear();
  if (!read.Ok()) {
    // Not a file to read (a folder, a pipe) or not ours to read: it stays.
    loadProblem_ = "\"" + path_.string() + "\" " + read.error + ".";
  } else if (const fs::path aside = MoveAside(path_); !aside.empty()) {
    loadProblem_ = "\"" + path_.string() + "\" is not a settings file; it was kept as \"" + aside.string() + "\".";
  } else {
    loadProblem_ = "\"" + path_.string() + "\" is not a settings file.";
  }
  DebugStr(loadProblem_ + " The defaults are used.");
}

fs::path SettingsStore::DefaultPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  fs::path base;
  // A relative XDG_CONFIG_HOME is ignored; with no HOME the folder is ./.config.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = fs::path(home && *home ? home : ".") / ".config";
  }
  return base / "Corvane Software" / "Metronome.reg";
}

bool SettingsStore::Parse(std::string_view text, SettingsStore& into) {
  if (StartsWith(text, "\xFF\xFE") || StartsWith(text, "\xFE\xFF")) {
    // FF FE marks little-endian text and FE FF big-endian; the rest is parsed again as UTF-8.
    const std::string utf8 = Utf16ToUtf8(text.substr(2), text[0] == '\xFE');
    return Parse(utf8, into);
  }
  if (StartsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
  bool sawHeader = false;
  bool inOurKey = false;
  // Each value needs at least one line, so the line count is an upper bound; values_ and the index
  // are sized once instead of growing through millions of lines.
  const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  into.values_.reserve(into.values_.size() + lines);
  into.index_.Reserve(into.values_.size() + lines);
  LogicalLines logical(text);
  for (std::string_view full; logical.Next(&full);) {
    std::string_view line = Trim(full);
    if (line.empty() || line.front() == ';') continue;
    if (!sawHeader) {
      // The first line that is neither blank nor a comment must be a header; anything else means
      // the text is not a settings file.
      if (line != kHeader && line != "REGEDIT4") return false;
      sawHeader = true;
      continue;
    }
    if (line.front() == '[') {
      if (line.back() != ']') return false;
      // Trailing backslashes are dropped, so a key written with one still matches kKeyPath.
      std::string_view key = line.substr(1, line.size() - 2);
      while (!key.empty() && key.back() == '\\') key.remove_suffix(1);
      inOurKey = EqualsNoCase(key, kKeyPath);
      continue;
    }
    std::string name;
    // The at sign names the key's default value, stored with an empty name.
    if (line.front() == '@') {
      line.remove_prefix(1);
    } else {
      auto quoted = ReadQuoted(line);
      if (!quoted) return false;
      name = *quoted;
    }
    line = Trim(line);
    if (line.empty() || line.front() != '=') return false;
    line = Trim(line.substr(1));
    if (line.empty()) return false;
    // A deletion mark: the value is skipped, not stored.
    if (line == "-") continue;

    Value v;
    v.name = name;
    if (line.front() == '"') {
      std::string_view rest = line;
      auto s = ReadQuoted(rest);
      if (!s || !Trim(rest).empty()) return false;
      v.kind = ValueKind::String;
      v.data = std::move(*s);
    } else if (StartsWith(line, "dword:")) {
      // Up to eight hex digits are allowed: dword:0000000a gives 10.
      std::string_view digits = line.substr(6);
      if (digits.empty() || digits.size() > 8) return false;
      uint32_t d = 0;
      for (char c : digits) {
        int h = HexDigit(c);
        if (h < 0) return false;
        d = d * 16 + static_cast<uint32_t>(h);
      }
      v.kind = ValueKind::Dword;
      v.dword = d;
    } else if (StartsWith(line, "hex:")) {
      auto bytes = ParseHexBytes(line.substr(4));
      if (!bytes) return false;
      v.kind = ValueKind::Binary;
      v.data.assign(bytes->begin(), bytes->end());
    } else if (StartsWith(line, "hex(1):")) {
      auto bytes = ParseHexBytes(line.substr(7));
      if (!bytes) return false;
      v.kind = ValueKind::String;
      v.data = Utf16BytesToUtf8(*bytes);
    } else if (StartsWith(line, "hex(")) {
      size_t close = line.find("):");
      if (close == std::string_view::npos || !ParseHexBytes(line.substr(close + 2))) return false;
      v.kind = ValueKind::Other;
      v.data = line;
    } else {
      return false;
    }
    // Values under other keys are checked but dropped. A name repeated in any letter case takes
    // the later value, spelling included, at the first one's position.
    if (inOurKey) into.Slot(v.name) = std::move(v);
  }
  // Text with no header at all, such as empty text or only comments, is not a settings file.
  return sawHeader;
}

std::string SettingsStore::Serialize() const {
  std::string out;
  out += kHeader;
  // Only this one key is written; values under other keys were never kept.
  out += "\n\n[";
  out += kKeyPath;
  out += "]\n";
  for (const Value& v : values_) {
    out += Quote(v.name);
    out += '=';
    switch (v.kind) {
      case ValueKind::String:
        if (NeedsHexString(v.data)) {
          out += "hex(1):" + HexList(Utf8ToUtf16Bytes(v.data));
        } else {
          out += Quote(v.data);
        }
        break;
      case ValueKind::Dword: {
        char buf[16];
        // Eight lowercase hex digits, so 10 is written as dword:0000000a, the form Parse reads.
        std::snprintf(buf, sizeof buf, "dword:%08x", v.dword);
        out += buf;
        break;
      }
      case ValueKind::Binary:
        out += "hex:" + HexList(std::vector<uint8_t>(v.data.begin(), v.data.end()));
        break;
      case ValueKind::Other:
        // Other kinds hold their right-hand side as read, so it goes back verbatim.
        out += v.data;
        break;
    }
    out += '\n';
  }
  return out;
}

const SettingsStore::Value* SettingsStore::Find(std::string_view name) const {
  // The index calls back for a stored name only when its hash matches.
  const int64_t at = index_.Find(name, [this](uint32_t i) { return std::string_view(values_[i].name); });
  return at < 0 ? nullptr : &values_[static_cast<size_t>(at)];
}

SettingsStore::Value& SettingsStore::Slot(std::string_view name) {
  const auto next = static_cast<uint32_t>(values_.size());
  // The index records next before values_ has that element; it asks for that name only in later
  // lookups, after the push_back below.
  const uint32_t at = index_.FindOrAdd(name, next, [this](uint32_t i) { return std::string_view(values_[i].name); });
  if (at == next) {
    values_.push_back(Value{});
    values_.back().name = std::string(name);
  }
  return values_[at];
}

SettingsStore::Value SettingsStore::Dword(uint32_t d) {
  Value v;
  v.kind = ValueKind::Dword;
  v.dword = d;
  return v;
}
SettingsStore::Value SettingsStore::Binary(double d) {
  Value v;
  v.kind = ValueKind::Binary;
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  v.data.resize(8);
  // The bytes go from the lowest up, so the file holds the double's bits little-endian whatever
  // the host's byte order; ReadFloatDef reassembles them from the eighth byte down.
  for (size_t i = 0; i < 8; ++i) v.data[i] = static_cast<char>(static_cast<uint8_t>(bits >> (8 * i)));
  return v;
}
SettingsStore::Value SettingsStore::String(std::string_view text) {
  Value v;
  v.kind = ValueKind::String;
  v.data = std::string(text);
  return v;
}

// Reads are const but record defaults, so the map is mutable. A later write of the same value then
// counts as a fill, not a change.
void SettingsStore::SeenDefault(std::string_view name, Value value) const { defaultsSeen_[Lower(name)] = std::move(value); }

int32_t SettingsStore::ReadIntDef(std::string_view name, int32_t def) const {
  const Value* v = Find(name);
  // A value of another kind is treated as absent: the default is returned and recorded.
  if (v && v->kind == ValueKind::Dword) return static_cast<int32_t>(v->dword);
  SeenDefault(name, Dword(static_cast<uint32_t>(def)));
  return def;
}

bool SettingsStore::ReadBoolDef(std::string_view name, bool def) const {
  const Value* v = Find(name);
  // Any nonzero dword reads as true.
  if (v && v->kind == ValueKind::Dword) return v->dword != 0;
  SeenDefault(name, Dword(def ? 1 : 0));
  return def;
}

double SettingsStore::ReadFloatDef(std::string_view name, double def) const {
  const Value* v = Find(name);
  if (v && v->kind == ValueKind::Binary && v->data.size() == sizeof(double)) {
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<uint8_t>(v->data[static_cast<size_t>(i)]);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
  if (v && v->kind == ValueKind::Binary) {
    // A binary of another length is no double; start with the default
    // instead of failing in the middle of start-up.
    DebugStr("Setting \"" + std::string(name) + "\" is not an 8-byte number; the default is used.");
  }
  SeenDefault(name, Binary(def));
  return def;
}

std::string SettingsStore::ReadStrDef(std::string_view name, const std::string& def) const {
  const Value* v = Find(name);
  if (v && v->kind == ValueKind::String) return v->data;
  SeenDefault(name, String(def));
  return def;
}

void SettingsStore::WriteInt(std::string_view name, int32_t value) { Written(name, Dword(static_cast<uint32_t>(value))); }

void SettingsStore::WriteBool(std::string_view name, bool value) { WriteInt(name, value ? 1 : 0); }

void SettingsStore::WriteFloat(std::string_view name, double value) { Written(name, Binary(value)); }

void SettingsStore::WriteStr(std::string_view name, std::string_view value) { Written(name, String(value)); }

const SettingsStore::Value* SettingsStore::Known(std::string_view name) const {
  // The file's value comes first; the default a read gave counts only for names the file lacks.
  if (const Value* v = Find(name)) return v;
  const auto seen = defaultsSeen_.find(Lower(name));
  return seen == defaultsSeen_.end() ? nullptr : &seen->second;
}

void SettingsStore::Written(std::string_view name, const Value& value) {
  // A value written as this run knew it is no change of this run's: it
  // fills a gap in the file, but never goes over what another program saved.
  const Value* known = Known(name);
  // Example: ReadIntDef gave 120 for a name the file lacks, and WriteInt then writes 120. That is
  // no change but a fill, saved only if the file on disk still lacks the name. Writing the file's
  // own value is neither and saves nothing.
  const bool changed = !known || !known->SameAs(value);
  const bool fills = !changed && !Find(name);
  Value& slot = Slot(name);
  // The stored spelling of the name is kept, so a write in other letter case does not rename it.
  const std::string keepName = slot.name;
  slot = value;
  slot.name = keepName;
  if (changed) changed_.insert(Lower(name));
  if (fills) fills_.insert(Lower(name));
  dirty_ = dirty_ || changed || fills;
  // Inside a Batch, the end of the outermost Batch saves instead.
  if (batchDepth_ == 0 && dirty_) Flush();
}

bool SettingsStore::ReadDisk(SettingsStore& into, std::string* why) const {
  FileRead read = ReadUserFile(path_, kMaxFileBytes);
  // A missing file counts as empty, so this run's names go into a new one.
  if (read.status == FileRead::Status::Missing) return true;
  if (!read.Ok()) {
    *why = read.error;
    return false;
  }
  // A failed parse may have stored part of the file; those values are cleared below.
  if (Parse(read.bytes, into)) return true;
  // Broken since we read it: kept aside, and our values written anew.
  into.values_.clear();
  into.index_.Clear();
  const fs::path aside = MoveAside(path_);
  DebugStr("Settings file " + path_.string() + " had become unreadable; it was kept as " + aside.string() + ".");
  return true;
}

bool SettingsStore::Flush() {
  if (path_.empty()) {
    // Memory only: the marks are dropped, as there is nowhere to save.
    dirty_ = false;
    changed_.clear();
    fills_.clear();
    return true;
  }
  // What other programs wrote since stays; what this run changed goes on top.
  SettingsStore disk{fs::path()};
  std::string error;
  if (ReadDisk(disk, &error)) {
    for (const Value& ours : values_) {  // in this run's order
      const std::string name = Lower(ours.name);
      // Changes overwrite the disk's value, while fills only take a place the disk leaves empty.
      // New names are appended in this run's order.
      if (changed_.count(name) || (fills_.count(name) && !disk.Find(ours.name))) disk.Slot(ours.name) = ours;
    }
    if (WriteFileAtomically(path_, disk.Serialize(), &error)) {
      // This run's own view stays what it read and wrote: a value another
      // program saved is no change of this run's to write back later.
      changed_.clear();
      fills_.clear();
      dirty_ = false;
      return true;
    }
  }
  // On failure changed_, fills_ and dirty_ stay as they are, so the next write or Batch end tries
  // the same names again.
  CheckHR(rc::FileWriteFailed, "Cannot save the settings to " + path_.string() + " (" + error + ")");
  if (saveFailed_) saveFailed_(error);
  return false;
}

bool SettingsStore::CanSave(std::string* why) const {
  // For a bare file name nothing is checked.
  if (path_.empty() || !path_.has_parent_path()) return true;
  std::error_code ec;
  fs::create_directories(path_.parent_path(), ec);
  // access checks the folder for write permission; its errno goes into ec before another call can
  // change it.
  if (!ec && ::access(path_.parent_path().c_str(), W_OK) != 0) ec.assign(errno, std::generic_category());
  if (!ec) return true;
  if (why) *why = ec.message();
  return false;
}

}  // namespace corvane
