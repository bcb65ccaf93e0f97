#pragma once
#include "cli/cli_args.h"

namespace corvane::cli {

// "export": a WAV or MP3 file of one loopable bar, a number of bars or a
// duration, written as the program's export dialog writes it.
int Export(ArgReader& args);

}  // namespace corvane::cli
