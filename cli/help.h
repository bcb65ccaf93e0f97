#pragma once
// What `corvane-cli --help` and `corvane-cli COMMAND --help` print.
#include <string>
#include <string_view>

namespace corvane::cli {

// The tool's overview: its commands and how to ask for more.
std::string ToolHelp();
// One command's options, each with its range and default; empty for a
// command that does not exist.
std::string CommandHelp(std::string_view command);
// "corvane-cli VERSION".
std::string VersionText();

}  // namespace corvane::cli
