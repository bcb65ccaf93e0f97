#pragma once
// Names for a copy kept beside a file (an unreadable file set aside, a
// rescued diary): they carry the date and time, and never name a copy that
// is already there, so that a second one the same day keeps the first.
#include <filesystem>
#include <string>

namespace corvane {

// path with ".YYYY-MM-DD_HH-MM-SS" and then `ending` added ("file.2026-12-13_05-59-10.bad"),
// and "-2", "-3"... before the ending while such a file exists.
std::filesystem::path AsideName(const std::filesystem::path& path, const std::string& ending);

// Moves a regular file aside under AsideName(path, ".bad"); what it was
// moved to, or nothing when it could not be (or is no regular file).
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace corvane
