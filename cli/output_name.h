#pragma once
// What the command line writes to: a folder that exists (nothing is created
// on the way), and a name whose ending says a format the command can write.
#include <string>
#include <vector>

namespace corvane::cli {

// The file's ending in lower case, without the dot ("" when it has none).
std::string EndingOf(const std::string& file);

// Whether two names are one file (an existing one by its identity).
bool SameFile(const std::string& a, const std::string& b);

// Throws UsageError unless the folder of file exists.
void RequireFolder(const std::string& file);

// The format of an output: `format` when the user gave one (it must be one
// of `formats`), else the name's ending, which must be one of `formats` or
// none (then the first of them). Throws UsageError otherwise.
std::string OutputFormat(const std::string& file, const std::string& format, const std::vector<std::string>& formats);

}  // namespace corvane::cli
