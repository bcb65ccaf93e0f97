// The presets file's exact bytes, its reading from files written by hand or
// damaged, the organiser's list, and what applying a preset changes.
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/engine_settings.h"
#include "presets/name_collation.h"
#include "presets/preset_file.h"
#include "presets/preset_list.h"
#include "presets/preset_store.h"
#include "presets/preset_rhythm.h"
#include "base/atomic_file.h"
#include "test_support.h"

namespace corvane {
namespace {

using testing::EngineTest;

// The XML declaration with a CRLF, which every written file starts with.
const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// Builds one preset element in the writer's layout: two spaces before <preset>, four before each
// field, CRLF after each line, and an empty value as a self-closing element. Values must be passed
// already escaped.
std::string PresetLines(const char* name, const char* tempo, const char* meter, const char* submeter,
                        const char* beatdiv) {
  auto field = [](const char* element, const char* value) {
    return std::string("    ") +
           (*value ? "<" + std::string(element) + ">" + value + "</" + element + ">" : "<" + std::string(element) + " />") +
           "\r\n";
  };
  return "  <preset>\r\n" + field("name", name) + field("tempo", tempo) + field("meter", meter) +
         field("submeter", submeter) + field("beatdiv", beatdiv) + "  </preset>\r\n";
}

// The cases fix the entity escaping of & < > " and ', the list order (not sorted), the dropping of
// bytes XML cannot hold, and the empty-list form. That form is a self-closing root, and like every
// case it has no line end after the root.
TEST(PresetFile, ExactBytes) {
  struct Case {
    const char* what;
    std::vector<Preset> presets;
    std::string text;
  };
  const Case cases[] = {
      {"one preset, no subdivisions", {{"Four", "120", "Xxxx", "", "1"}},
       kHead + "<userpresets>\r\n" + PresetLines("Four", "120", "Xxxx", "", "1") + "</userpresets>"},
      {"entities", {{"Rock & <Roll> \"live\" 'n'", "97.5", "XxxXx", "s_s", "2"}},
       kHead + "<userpresets>\r\n" +
           PresetLines("Rock &amp; &lt;Roll&gt; &quot;live&quot; &apos;n&apos;", "97.5", "XxxXx", "s_s", "2") +
           "</userpresets>"},
      {"two, in list order", {{"b", "1", "x", "", "1"}, {"a", "2", "X", "ss", "3"}},
       kHead + "<userpresets>\r\n" + PresetLines("b", "1", "x", "", "1") + PresetLines("a", "2", "X", "ss", "3") +
           "</userpresets>"},
      {"characters XML cannot hold are dropped", {{"bell\x07 \xff\xfeok\xc3\xa9\xef\xbf\xbe", "", "", "", "1"}},
       kHead + "<userpresets>\r\n" + PresetLines("bell ok\xc3\xa9", "", "", "", "1") + "</userpresets>"},
      {"an empty list", {}, kHead + "<userpresets />"},
  };
  for (const Case& c : cases) EXPECT_EQ(PresetFileText(c.presets), c.text) << c.what;
}

// Leading and trailing spaces, an empty name, markup characters and multi-byte text all survive
// writing and reading.
TEST(PresetFile, WhatIsWrittenReadsBackUnchanged) {
  const std::vector<Preset> presets = {{"Rock & <Roll>", "97.5", "XxxXx", "", "2"},
                                       {"  spaced  ", "120", "X_x_x", "s__s", "4"},
                                       {"\xc3\x89tude \xe2\x82\xac", "60", "x", "ss", "1"},
                                       {"", "", "", "", "1"}};
  std::vector<Preset> read;
  std::string error;
  ASSERT_TRUE(ParsePresetFile(PresetFileText(presets), &read, &error)) << error;
  EXPECT_EQ(read, presets);
}

// A missing or empty beatdiv reads as "1", and of duplicate fields the first wins (B, not C). A
// byte-order mark before the root is skipped.
TEST(PresetFile, ReadsFilesWrittenByHand) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<Preset> presets;
  };
  const Case cases[] = {
      {"fields in any order, beatdiv missing",
       "<userpresets><preset><meter>Xx</meter><tempo>90</tempo><name>A</name><submeter>s</submeter></preset></userpresets>",
       {{"A", "90", "Xx", "s", "1"}}},
      {"unknown elements, attributes, comments and later duplicates ignored",
       "<?xml version=\"1.0\"?><userpresets v=\"2\"><!-- mine --><folder/><preset id=\"7\"><name>B</name><name>C</name>"
       "<colour>red</colour><tempo>100</tempo><meter>X</meter><submeter/><beatdiv></beatdiv></preset></userpresets>",
       {{"B", "100", "X", "", "1"}}},
      {"no name", "<userpresets><preset><tempo>80</tempo><beatdiv>3</beatdiv></preset></userpresets>",
       {{"", "80", "", "", "3"}}},
      {"white space kept as a value", "<userpresets><preset><name>  </name></preset></userpresets>",
       {{"  ", "", "", "", "1"}}},
      {"a root without children", "<userpresets/>", {}},
      {"UTF-8 with a byte-order mark", "\xef\xbb\xbf<userpresets><preset><name>\xc3\xa9</name></preset></userpresets>",
       {{"\xc3\xa9", "", "", "", "1"}}},
  };
  for (const Case& c : cases) {
    std::vector<Preset> read;
    std::string error;
    ASSERT_TRUE(ParsePresetFile(c.text, &read, &error)) << c.what << ": " << error;
    EXPECT_EQ(read, c.presets) << c.what;
  }
  // Empty text, an unclosed element, plain text, mismatched tags and a declaration without a root
  // each fail and leave an error message.
  for (const char* broken : {"", "<userpresets><preset>", "not xml at all", "<a></b>", "<?xml version=\"1.0\"?>"}) {
    std::vector<Preset> read;
    std::string error;
    EXPECT_FALSE(ParsePresetFile(broken, &read, &error)) << broken;
    EXPECT_FALSE(error.empty());
  }
}

class PresetFiles : public EngineTest {};

// Three paths are covered: a missing file, a file cut short, and a save that cannot write its
// temporary file.
TEST_F(PresetFiles, AnUnreadableFileIsKeptAsBadAndAFailedSaveKeepsTheOldFile) {
  const auto file = dir / kPresetFileName;
  EXPECT_EQ(LoadPresetFile(file).status, PresetFileLoad::Status::Missing);

  ASSERT_TRUE(WriteFileAtomically(file, "<userpresets><preset><name>A"));  // cut short
  const PresetFileLoad broken = LoadPresetFile(file);
  EXPECT_EQ(broken.status, PresetFileLoad::Status::Unreadable);
  EXPECT_TRUE(broken.presets.empty());
  EXPECT_FALSE(broken.error.empty());
  // rfind with position 0 only matches at the start, so this checks that keptAs begins with the
  // file's path followed by ".2".
  EXPECT_EQ(broken.keptAs.rfind(file.string() + ".2", 0), 0u);  // dated
  EXPECT_EQ(broken.keptAs.substr(broken.keptAs.size() - 4), ".bad");
  // The unreadable file is moved aside, not left in place; its bytes are kept unchanged under
  // keptAs.
  EXPECT_FALSE(std::filesystem::exists(file));
  std::string kept;
  ASSERT_TRUE(ReadWholeFile(broken.keptAs, kept));
  EXPECT_EQ(kept, "<userpresets><preset><name>A");

  const std::vector<Preset> one = {{"One", "120", "Xxxx", "", "1"}};
  std::string error;
  ASSERT_TRUE(SavePresetFile(file, one, &error)) << error;
  const PresetFileLoad read = LoadPresetFile(file);
  EXPECT_EQ(read.status, PresetFileLoad::Status::Read);
  EXPECT_EQ(read.presets, one);
  // A folder where the temporary file would go makes the save fail.
  std::filesystem::create_directories(file.string() + ".tmp" + std::to_string(::getpid()));
  EXPECT_FALSE(SavePresetFile(file, {}, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(LoadPresetFile(file).presets, one);
}

TEST(PresetStore, ChangesGoIntoTheFileAsItIsOnDisk) {
  // Two windows on one file: each change joins what the other saved.
  NameCollation collation("en_US");
  // The process id in the name keeps test runs in separate processes off each other's file.
  // Removing the file first makes both stores start from a missing one.
  const auto file = std::filesystem::temp_directory_path() / ("corvane-presets-" + std::to_string(::getpid()) + ".xml");
  std::filesystem::remove(file);
  PresetStore a(file, collation), b(file, collation);
  a.Load();
  b.Load();
  std::vector<Preset> now;
  std::string error;
  const Preset one{"One", "100", "Xxx", "", "1"}, two{"Two", "90", "Xx", "", "1"}, three{"Three", "80", "X", "", "1"};
  ASSERT_TRUE(a.Apply({PresetChange::Kind::Add, {}, one}, &now, &error)) << error;
  // a's save is visible to b only as a change on disk; b has not reloaded.
  EXPECT_TRUE(b.ChangedOnDisk());
  // b applies its change to the file as it is now, so the result holds a's preset as well as its
  // own.
  ASSERT_TRUE(b.Apply({PresetChange::Kind::Add, {}, two}, &now, &error));
  EXPECT_EQ(now, (std::vector<Preset>{one, two}));
  Preset faster = one;
  faster.tempo = "120";
  // Replace and Remove name the preset as the window last showed it.
  ASSERT_TRUE(a.Apply({PresetChange::Kind::Replace, one, faster}, &now, &error));
  EXPECT_EQ(now, (std::vector<Preset>{faster, two}));
  ASSERT_TRUE(b.Apply({PresetChange::Kind::Remove, two, {}}, &now, &error));
  EXPECT_EQ(now, std::vector<Preset>{faster});
  // A hand edit in between is kept too.
  ASSERT_TRUE(SavePresetFile(file, {faster, three}, &error));
  ASSERT_TRUE(a.Apply({PresetChange::Kind::Add, {}, two}, &now, &error));
  // The added preset is appended after the file's current entries, so the file keeps the order
  // written by hand instead of being sorted.
  EXPECT_EQ(LoadPresetFile(file).presets, (std::vector<Preset>{faster, three, two}));
  std::filesystem::remove(file);
}

// WithChange(disk, change) applies one change to the presets read from disk. A Replace whose old
// preset is gone matches by name, or is appended when the name is gone too. A Remove deletes only
// an exact match. The second case shows the result may hold two equal presets.
TEST(PresetStore, AChangeMeetsWhatOthersDid) {
  const Preset a{"A", "1", "X", "", "1"}, a2{"A", "2", "X", "", "1"}, b{"B", "1", "X", "", "1"};
  struct Case {
    const char* what;
    std::vector<Preset> disk;
    PresetChange change;
    std::vector<Preset> result;
  };
  const Case cases[] = {
      {"edit as shown", {a, b}, {PresetChange::Kind::Replace, a, a2}, {a2, b}},
      {"edit of one changed elsewhere: by name", {a2, b}, {PresetChange::Kind::Replace, a, b}, {b, b}},
      {"edit of one removed elsewhere: added", {b}, {PresetChange::Kind::Replace, a, a2}, {b, a2}},
      {"delete of one changed elsewhere: kept", {a2, b}, {PresetChange::Kind::Remove, a, {}}, {a2, b}},
      {"delete as shown", {a, b}, {PresetChange::Kind::Remove, b, {}}, {a}},
  };
  for (const Case& c : cases) EXPECT_EQ(WithChange(c.disk, c.change), c.result) << c.what;
}

TEST(PresetList, SortedByNameInTheLocalesOrderCaseSensitive) {
  NameCollation collation("en_US");
  PresetList list(collation);
  auto named = [](const char* name) { return Preset{name, "", "", "", "1"}; };
  // Assign sorts through the collation, accents before case and lower case before upper.
  list.Assign({named("zebra"), named("Banana"), named("apple"), named("\xc3\x84pfel"), named("banana"), named("Apple")});
  std::vector<std::string> names;
  for (const Preset& p : list.Presets()) names.push_back(p.name);
  // Letters first, then accents, then case: lower case before upper case.
  EXPECT_EQ(names, (std::vector<std::string>{"\xc3\x84pfel", "apple", "Apple", "banana", "Banana", "zebra"}));
  // Add returns the sorted index of the new entry: Cherry goes before zebra, at 5.
  EXPECT_EQ(list.Add(named("Cherry")), 5u);
  // Replacing the entry at 0 removes it and inserts zz at the end of seven entries.
  EXPECT_EQ(list.Replace(0, named("zz")), 6u);  // sorted anew
  EXPECT_EQ(list.At(0).name, "apple");
  // FindName ignores case but needs the whole name, returning the lowest index among equal names.
  EXPECT_EQ(list.FindName("BANANA"), 2u);  // equal but for case: the first such
  // No entry matches, since the one accented name was replaced at index 0 above.
  EXPECT_EQ(list.FindName("\xc3\xa4PFEL"), std::nullopt);
  EXPECT_EQ(list.FindName("APPLE"), 0u);
  EXPECT_EQ(list.FindName("Banan"), std::nullopt);
  // Removing apple moves Apple to the front.
  list.Remove(0);
  EXPECT_EQ(list.At(0).name, "Apple");
}

// Search(text, selected) looks, without regard to case, for a name containing text. It starts
// after the selected entry, wraps round, and checks the selected entry last.
TEST(PresetList, SearchMovesOnToTheNextName) {
  NameCollation collation("en_US");
  PresetList list(collation);
  list.Assign({{"Alpha", "", "", "", "1"}, {"Beta", "", "", "", "1"}, {"Gamma", "", "", "", "1"}});
  struct Case {
    const char* text;
    std::optional<size_t> selected, expected;
  };
  const Case cases[] = {
      {"a", std::nullopt, 1},  // selects Alpha first, then looks after it
      {"am", 1, 2},
      {"AL", 2, 0},            // wraps round; case does not matter
      {"alpha", 0, 0},         // up to and including the selected one
      {"xyz", 1, 1},           // no name contains it: the selection stays
      {"xyz", std::nullopt, 0},
      {"", 1, std::nullopt},   // an empty box clears the selection
  };
  for (const Case& c : cases) EXPECT_EQ(list.Search(c.text, c.selected), c.expected) << c.text;
  PresetList empty(collation);
  // An empty list has nothing to select, whatever the text.
  EXPECT_EQ(empty.Search("a", std::nullopt), std::nullopt);
}

// RhythmOfPreset either rejects the whole preset with a reason in why, or returns it with tempo
// and meter each optional. Only a rejected beatdiv or meter rejects the preset. An unreadable
// tempo or an empty meter just leaves that part unchanged, and a beatdiv outside 1..99 is clamped.
TEST(PresetRhythm, WhatApplyingAPresetChanges) {
  struct Case {
    Preset preset;
    const char* decimalPoint;
    bool applies;
    std::optional<double> tempo;
    std::optional<std::string> meter;
    int divisor;
  };
  const Case cases[] = {
      {{"a", "120", "Xxxx", "", "1"}, ".", true, 120, "Xxxx", 1},
      {{"a", "97.5", "XxxXx", "s_s", "2"}, ".", true, 97.5, "XxxXx", 2},  // decimal tempos apply
      {{"a", "97,5", "X", "", "1"}, ",", true, 97.5, "X", 1},             // in the user's own notation
      {{"a", "97.5", "X", "", "1"}, ",", true, 97.5, "X", 1},             // and with '.'
      {{"a", "97,5", "X", "", "1"}, ".", true, 97.5, "X", 1},             // a comma in every locale
      {{"a", "1,097.5", "X", "", "1"}, ".", true, std::nullopt, "X", 1},  // no thousands
      {{"a", "fast", "", "ss", "1"}, ".", true, std::nullopt, std::nullopt, 1},  // tempo and meter stay
      {{"a", "nan", "X", "", "1"}, ".", true, std::nullopt, "X", 1},
      {{"a", "120", "X", "", "2.5"}, ".", false, std::nullopt, std::nullopt, 1},  // nothing at all
      {{"a", "120", "X", "", "two"}, ".", false, std::nullopt, std::nullopt, 1},
      {{"a", "120", "X", "", "99999999999999999999"}, ".", false, std::nullopt, std::nullopt, 1},
      {{"a", "120", "X", "", "0"}, ".", true, 120, "X", 1},      // held within 1..99
      {{"a", "120", "X", "", "500"}, ".", true, 120, "X", 99},
      {{"a", "120", "3+2", "", "2"}, ".", true, 120, "XxxXx", 1},  // a formula brings its divisor
      {{"a", "120", "5/2", "", "1"}, ".", true, 120, "X_x_x", 2},
      {{"a", "120", "7/8x", "", "1"}, ".", false, std::nullopt, std::nullopt, 1},  // would play silence
      {{"a", "120", "Xox", "", "1"}, ".", false, std::nullopt, std::nullopt, 1},
  };
  for (const Case& c : cases) {
    std::string why;
    const auto rhythm = RhythmOfPreset(c.preset, c.decimalPoint, &why);
    ASSERT_EQ(rhythm.has_value(), c.applies) << c.preset.tempo << " " << c.preset.beatdiv;
    if (!rhythm) {
      // When the meter is the valid "X", the reason must quote the rejected beatdiv; otherwise it
      // must quote the meter and say it is not a meter.
      EXPECT_NE(why.find(c.preset.meter == "X" ? c.preset.beatdiv : "\"" + c.preset.meter + "\" is not a meter"),
                std::string::npos) << why;
      continue;
    }
    EXPECT_EQ(rhythm->tempo, c.tempo) << c.preset.tempo;
    EXPECT_EQ(rhythm->meter, c.meter) << c.preset.meter;
    EXPECT_EQ(rhythm->subbeats, c.preset.submeter);
    EXPECT_EQ(rhythm->beatDivisor, c.divisor) << c.preset.beatdiv;
  }
}

TEST(PresetRhythm, SaveAsStoresTheCurrentRhythmWithAPoint) {
  EngineSettings s;
  s.BPM = 97.5;
  s.SetMeter("X_x_x");
  s.SetSubbeats("s_s");
  s.SetBeatDivisor(2);
  EXPECT_EQ(PresetOfRhythm("Song", s), (Preset{"Song", "97.5", "X_x_x", "s_s", "2"}));
  // Whole tempos are written without a fraction, and others to 15 significant digits, with '.' as
  // the decimal point.
  for (const auto& [bpm, text] : {std::pair{120.0, "120"}, {1.0 / 3, "0.333333333333333"}, {999.0, "999"}})
    EXPECT_EQ(FormatPresetTempo(bpm), text);
}

}  // namespace
}  // namespace corvane
