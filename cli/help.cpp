/*
 * Builds the text printed for the tool's help, for each command's help and for the version. The
 * option blocks that several commands share (rhythm, length and common options) are kept once and
 * joined onto each command's own lines. Every text begins as a std::string wrapped around its
 * first run of literals, so the following + can append the const char* blocks. An empty result
 * from CommandHelp is how main recognises an unknown command, so each command must have a
 * non-empty branch.
 */
#include "cli/help.h"

#include "corvane_version.h"

namespace corvane::cli {

namespace {

// Appended to the help of render, export and play. The ranges and defaults shown here are only
// text. The option parsers check the values, and their error messages must say the same: Export's
// --bars message and the --bars line below both say 1 to 9999.
constexpr const char* kRhythmOptions =
    "Rhythm and sound:\n"
    "  --tempo BPM            tempo, 1 to 999 (default 120)\n"
    "  --meter PATTERN        one cell per character: X accented, x plain, _ rest;\n"
    "                         1 to 99 cells (default Xxxx); or a formula such as\n"
    "                         2+2+3 or 5/2, which brings its divisor\n"
    "  --divisor N            cells per beat, 1 to 99 (default 1)\n"
    "  --subbeats PATTERN     subdivision of every beat: s sounding, _ silent;\n"
    "                         up to 99 symbols (default none)\n"
    "  --gains D,B,S,BELL     linear gains of the accented, plain, subbeat and bell\n"
    "                         sounds, 0 or more (default 1,0.56,0.18,0.35)\n"
    "  --mix-with-beat        accented cells sound the plain sound as well\n"
    "  --no-bell              no bell on the first beat of a complex meter\n"
    "  --boost                +6 dB on every sound\n"
    "  --sound1 FILE          accented and subbeat sound, .wav or .mwav\n"
    "                         (default the shipped \"Click 02b.mwav\")\n"
    "  --sound2 FILE          plain and tap sound (default \"Clave 01 Hi.mwav\")\n"
    "  --bell FILE            bell sound (default \"bell.mwav\")\n"
    "  --seed N               0 to 4294967295: the same seed gives the same dither\n"
    "                         (default: from the clock)\n"
    "\n"
    "Practice (all off by default):\n"
    "  --ramp S:T:STEP/N      tempo trainer: from S to T BPM by STEP every N bars\n"
    "                         (or every N seconds with /Ns), changing on a bar\n"
    "  --ramp-restart         after the target's N bars, start over from S\n"
    "                         (default: hold the target)\n"
    "  --gap PLAY:MUTE        play PLAY bars, then mute MUTE bars, 1 to 99 each\n"
    "  --mute-chance P        mute each beat with chance P, 0 to 1 (repeats with --seed)\n"
    "  --count-in BARS        0 to 2 bars of accents before the rhythm (or the song)\n"
    "\n"
    "Songs (instead of the tempo and rhythm above):\n"
    "  --song FILE            play a song to its end: a songs file of the metronome's\n"
    "                         (zksongs.xml) or a tempo map, one section a line:\n"
    "                         [LABEL:] BARS [BEATS/TYPE] TEMPO[-END] [PATTERN] [VOLUME]\n"
    "  --name SONG            the song of a songs file that holds several\n";

// Used by render and export only. Play lists its own --seconds and --samples lines and has no
// --rate. In render, an indented default line follows this block as a continuation of its last
// entry.
constexpr const char* kLengthOptions =
    "  --seconds S            length in seconds, 0 to 48000\n"
    "  --samples N            length in samples, 0 to 2147483629\n"
    "  --rate HZ              samples a second: 44100 (default), 48000 or 96000\n";

// Ends every help text. main answers -h, --help and --version before any command reads its
// options, so these work for every command.
constexpr const char* kCommonOptions =
    "  -h, --help             this help\n"
    "  --version              the version\n";

}  // namespace

// main prints this to standard output when help is asked for, and to standard error when no
// command is given.
std::string ToolHelp() {
  return std::string(
             "usage: corvane-cli COMMAND [OPTIONS]\n"
             "Renders, exports and plays rhythms as Corvane Metronome does, without a window.\n"
             "\n"
             "Commands:\n"
             "  render    render a rhythm to a WAV file, sample for sample as it plays\n"
             "  export    export a loopable bar, some bars or some seconds to WAV or MP3\n"
             "  play      play a rhythm on a sound device, printing each beat as it is heard\n"
             "  devices   list the sound output devices\n"
             "  formula   show the meter formula of a pattern\n"
             "  layout    turn a meter formula into a pattern and a beat divisor\n"
             "\n"
             "Run 'corvane-cli COMMAND --help' for a command's options.\n"
             "\n"
             "Options:\n") +
         kCommonOptions;
}

// The commands here must match main's dispatch. A name missing from this list is rejected as
// unknown before it can reach Play.
std::string CommandHelp(std::string_view command) {
  if (command == "render")
    return std::string(
               "usage: corvane-cli render -o OUT.wav [OPTIONS]\n"
               "Renders the rhythm to a mono 16-bit WAV file (44,100 Hz unless --rate).\n"
               "\n"
               "  -o, --output FILE      the WAV file to write (required)\n"
               "  --format wav           write WAV whatever the file's name ends in\n") +
           kLengthOptions +
           "                         (default 10 seconds; a song to its end)\n"
           "  --fadeout              fade out as the metronome's automatic fade-out does;\n"
           "                         the file ends with the fade\n"
           "  --block N              samples rendered at a time, 1 to 1048576 (default 8192)\n"
           "  --notifications FILE   also write each beat's sample and code, one a line\n" +
           kRhythmOptions + kCommonOptions;
  // Export's help has no --fadeout or --notifications, because Export refuses both. Its --loop
  // line notes WAV only, matching the check that refuses --loop for MP3.
  if (command == "export")
    return std::string(
               "usage: corvane-cli export -o OUT.wav|OUT.mp3 (--loop | --bars N | --seconds S | --song FILE) [OPTIONS]\n"
               "Exports as the Export dialog does.\n"
               "\n"
               "  -o, --output FILE      the file to write (required)\n"
               "  --format wav|mp3       the file's format (default: from its name)\n"
               "  --loop                 one bar, marked as a loop (WAV only)\n"
               "  --bars N               this many bars, 1 to 9999\n") +
           kLengthOptions + kRhythmOptions + kCommonOptions;
  // The --device, JACK, MIDI and Link lines describe options that only Play parses. The rhythm
  // block follows them.
  if (command == "play")
    return std::string(
               "usage: corvane-cli play [OPTIONS]\n"
               "Plays until the time is up or Ctrl+C, and prints ELAPSED_MS CELL KIND for\n"
               "each beat when it is heard (kind 1 accented, 2 plain, 3 subbeat, 0 other).\n"
               "\n"
               "  --device ID            a device from 'corvane-cli devices' (default: the default);\n"
               "                         jack plays through a running JACK server at its rate\n"
               "  --jack-name NAME       the JACK client's name (default corvane)\n"
               "  --no-connect           leave the JACK port unconnected (default: to the first\n"
               "                         two physical playback ports)\n"
               "  --transport MODE       off (default); follow: JACK's transport starts, stops\n"
               "                         and places the rhythm (frame 0 is bar 1, beat 1);\n"
               "                         lead: the same, and we roll it and publish our bars,\n"
               "                         beats and tempo\n"
               "  --midi-clock           send MIDI clock (24 a beat, Start, Stop, Song Position)\n"
               "                         on JACK's port corvane:midi_out, with the clicks' frames,\n"
               "                         or with any other device on the ALSA sequencer's\n"
               "                         corvane:out, when its sound is heard\n"
               "  --midi-notes           send each click as a note on channel 10 there\n"
               "  --midi-out PORT        connect our MIDI output to that port (JACK's name, or\n"
               "                         the ALSA sequencer's client:port)\n"
               "  --midi-delay MS        send the MIDI that many milliseconds after its sound\n"
               "                         (0 to 250), for a receiver that sounds sooner\n"
               "  --midi-follow          follow the MIDI clock on corvane:midi_in (ALSA: corvane:in):\n"
               "                         its tempo, Start, Stop, Continue and Song Position\n"
               "  --midi-in PORT         connect that MIDI output port to our MIDI input\n"
               "  --link                 join the Ableton Link session on the local network:\n"
               "                         its tempo, and our bars on its quantum boundaries;\n"
               "                         we start and stop with it\n"
               "  --link-follow          the same, and wait for the session to start us\n"
               "  --quantum N            beats to Link's quantum, 1 to 64 (default: our bar)\n"
               "  --no-start-stop-sync   start and stop by ourselves, not with the session\n"
               "  --seconds S            how long to play, 0 to 48000 (default: until Ctrl+C)\n"
               "  --samples N            how long to play, in samples\n"
               "  --buffer-factor N      buffer size factor, 2 to 7 (default 4): the device\n"
               "                         period, 256 frames at 2, doubling with each step\n"
               "  --volume V             hundredths of a decibel, -10000 to 0 (default 0)\n"
               "  --pan P                -10000 (left) to 10000 (right) (default 0)\n"
               "  --idle-after S         then stay ready, stopped, this long, 0 to 3600 (default 0)\n"
               "  --fadeout              the metronome's automatic fade-out\n") +
           kRhythmOptions + kCommonOptions;
  // Devices takes no options, so its text has only the common block.
  if (command == "devices")
    return std::string(
               "usage: corvane-cli devices\n"
               "Lists the sound output devices, one a line: ID NAME.\n"
               "\n") +
           kCommonOptions;
  // Formula accepts nothing but --divisor after the pattern, which is why only that option is
  // listed.
  if (command == "formula")
    return std::string(
               "usage: corvane-cli formula PATTERN [--divisor N]\n"
               "Prints the meter formula of a pattern, such as 3+2 for XxxXx.\n"
               "\n"
               "  --divisor N            cells per beat, 1 to 99 (default 1)\n") +
           kCommonOptions;
  // Layout accepts exactly one argument, so no options besides the common ones are listed.
  if (command == "layout")
    return std::string(
               "usage: corvane-cli layout FORMULA\n"
               "Prints the pattern and the beat divisor a meter formula lays out, such as\n"
               "\"XxXxXxx 2\" for 2+2+3/2.\n"
               "\n") +
           kCommonOptions;
  // Empty means "no such command". main checks for this before any parsing.
  return {};
}

// kVersion comes from corvane_version.h. The trailing newline lets callers print the text with
// fputs as it is.
std::string VersionText() { return std::string("corvane-cli ") + kVersion + "\n"; }

}  // namespace corvane::cli
