// The diary's rich text: what editors write reads back with its look, and
// what the diary writes reads back unchanged, with what it keeps of others.
#include <gtest/gtest.h>

#include "base/atomic_file.h"
#include "rtf_looks.h"
#include "auxiliary/rtf.h"

namespace corvane {
namespace {

using testing::Look;

// Shorthands for runs that differ only in bold and italic, all built through Look.
RtfRun Plain(const char* t) { return Look(t, false, false); }
RtfRun Bold(const char* t) { return Look(t, true, false); }
RtfRun Italic(const char* t) { return Look(t, false, true); }

using testing::BoldAndItalic;
using testing::Doc;
using testing::Paragraphs;

TEST(Rtf, ReadsWhatEditorsWrite) {
  struct Case {
    const char* what;
    std::string rtf;
    Paragraphs document;
  };
  const Case cases[] = {
      {"a WordPad-style file",
       "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}\r\n"
       "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
       "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang9 Mon \\b bold\\b0  and \\i italic\\i0  caf\\'e9 \\u8364?\\par\r\n"
       "Second line\\par\r\n}\r\n",
       {{{Plain("Mon "), Bold("bold"), Plain(" and "), Italic("italic"), Plain(" caf\xc3\xa9 \xe2\x82\xac")}},
        {{Plain("Second line")}}}},
      {"a LibreOffice-style file",
       "{\\rtf1\\ansi\\deff4\\adeflang1025\n\\ansicpg1252\\uc1 \\adeff31507\\deff0{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times "
       "New Roman;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}\n{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\n"
       "{\\stylesheet{\\s0\\snext0\\ql\\widctlpar\\cf0\\kerning1\\fs24\\lang2057 Normal;}}\n"
       "{\\*\\generator LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2}{\\info{\\creatim\\yr2026\\mo12\\dy11}}"
       "\\formshade\\paperh16838{\\*\\ftnsep\\chftnsep}\\pgndec\\pard\\plain \\s0\\ql\\ltrpar\\cf0\\loch\\f3{\\rtlch \\ltrch\\loch\n"
       "Scales at }{\\b\\rtlch \\ltrch\\loch\n120}{\\rtlch \\ltrch\\loch\n BPM, }{\\i\\rtlch \\ltrch\\loch\ntired}\n"
       "\\par \\pard\\plain \\s0\\ql{\\rtlch \\ltrch\\loch\n\\u8364\\'3f 5 \\'e9t\\'e9}\n\\par }",
       {{{Plain("Scales at "), Bold("120"), Plain(" BPM, "), Italic("tired")}}, {{Plain("\xe2\x82\xac 5 \xc3\xa9t\xc3\xa9")}}}},
      {"nested groups keep and restore the look",
       "{\\rtf1 a{\\b b{\\i c}d}e\\par}", {{{Plain("a"), Bold("b"), Look("c", true, true), Bold("d"), Plain("e")}}}},
      {"\\b0, \\plain, \\i1", "{\\rtf1\\b x\\b0 y\\i1\\b z\\plain w}", {{{Bold("x"), Plain("y"), Look("z", true, true), Plain("w")}}}},
      {"escaped characters, tab, line and dashes",
       "{\\rtf1 \\{a\\}\\\\b\\tab c\\line d\\emdash e\\~f}", {{{Plain("{a}\\b\tc\nd\xe2\x80\x94" "e\xc2\xa0" "f")}}}},
      {"\\uc with longer and no stand-ins", "{\\rtf1\\uc2 \\u233\\'65\\'65x\\uc0 \\u233 y}",
       {{{Plain("\xc3\xa9x\xc3\xa9y")}}}},
      {"a character beyond 16 bits in two halves", "{\\rtf1\\u-10179?\\u-8704?}", {{{Plain("\xf0\x9f\x98\x80")}}}},
      {"another code page", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}", {{{Plain("\xd0\x9f\xd1\x80\xd0\xb8")}}}},
      {"unknown destinations and words are skipped",
       "{\\rtf1{\\*\\mystery hidden}{\\*\\bkmkstart x}shown\\frobnicate7 too\\par}", {{{Plain("showntoo")}}}},
      {"empty paragraphs between", "{\\rtf1 a\\par\\par b\\par}", {{{Plain("a")}}, {}, {{Plain("b")}}}},
      {"pictures are not text", "{\\rtf1 x{\\pict\\pngblip 89504e47}y}", {{{Plain("xy")}}}},
  };
  // ReadRtf returns something that tests false on refusal, so the ASSERT stops a case before it is
  // dereferenced.
  for (const Case& c : cases) {
    const auto read = ReadRtf(c.rtf);
    ASSERT_TRUE(read) << c.what;
    EXPECT_EQ(BoldAndItalic(*read), c.document) << c.what;
  }
}

TEST(Rtf, ReadsTheDiaryBackFromLibreOffice) {
  // What WriteRtf wrote, opened in LibreOffice Writer and saved there as RTF.
  std::string bytes;
  // CORVANE_FIXTURES is the fixture directory given to the build, and ReadWholeFile reports
  // failure through its result.
  ASSERT_TRUE(ReadWholeFile(CORVANE_FIXTURES "/libreoffice-diary.rtf", bytes));
  const auto read = ReadRtf(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(BoldAndItalic(*read), (Paragraphs{{Bold("Mon 7 Dec")},
                                             {Plain("Scales "), Bold("C major"), Plain(" at 96 BPM "),
                                              Italic("steady caf\xc3\xa9 \xe2\x82\xac")},
                                             {},
                                             {Plain("tab\there")}}));
  // Arial 11 pt, as LibreOffice wrote it, and its tables and style sheet.
  EXPECT_EQ(read->paragraphs[0].runs[0].font, 4);
  // Fonts are keyed by their \f number, and at() makes a missing entry a test error.
  EXPECT_EQ(read->fonts.at(4), "Arial");
  EXPECT_EQ(read->fonts.at(3), "Liberation Serif");
  EXPECT_EQ(read->paragraphs[0].runs[0].halfPoints, 22);
  EXPECT_EQ(read->defaultFont, 3);
  // Each entry of the colour table counts, including the empty first one.
  EXPECT_EQ(read->colours.size(), 17u);
  ASSERT_FALSE(read->header.empty());
  // Groups that ReadRtf does not model, such as the style sheet, are kept verbatim in header.
  EXPECT_EQ(read->header[0].substr(0, 12), "{\\stylesheet");
  // Compares whole documents, not just the text: fonts, colours, header and run looks must all
  // survive the write and the second read.
  EXPECT_EQ(ReadRtf(WriteRtf(*read)), read);  // and all of it comes back
}

TEST(Rtf, KeepsTheLookAndTheGroupsItDoesNotShow) {
  const std::string rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times{\\*\\falt Serif};}}"
      "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
      "{\\stylesheet{\\s0 Normal;}}{\\*\\generator Writer;}{\\info{\\title Practice}}"
      "\\pard\\qc\\f1\\fs32\\cf1 Centred red\\par"
      "\\pard\\qr\\plain\\ul under{\\*\\bkmkstart here}\\ulnone  line\\par"
      "\\pard\\qj\\cf2\\b blue{\\pict\\pngblip 89504e47}bold\\par}";
  const auto read = ReadRtf(rtf);
  ASSERT_TRUE(read);
  const auto& p = read->paragraphs;
  ASSERT_EQ(p.size(), 3u);
  // The \f1\fs32\cf1 before the text gives font 1, 32 half-points (16 pt) and colour 1.
  EXPECT_EQ(p[0].align, RtfAlign::Centre);
  RtfRun red = Look("Centred red", false, false);
  red.font = 1;
  red.halfPoints = 32;
  red.colour = 1;
  EXPECT_EQ(p[0].runs[0], red);
  EXPECT_EQ(p[1].align, RtfAlign::Right);
  RtfRun under = Look("under", false, false);
  under.underline = true;
  EXPECT_EQ(p[1].runs[0], under);
  // An unknown destination group becomes a raw run at its own place, so it is written back where
  // it stood without adding any text.
  EXPECT_EQ(p[1].runs[1].raw, "{\\*\\bkmkstart here}");  // where it stood
  EXPECT_EQ(p[1].runs[2].text, " line");
  EXPECT_EQ(p[2].align, RtfAlign::Justified);
  EXPECT_EQ(p[2].runs[1].raw, "{\\pict\\pngblip 89504e47}");
  RtfRun blue = Look("bold", true, false);
  blue.colour = 2;
  // Only the run after the picture is compared in full. \cf2 and \b, given before "blue", still
  // hold for it.
  EXPECT_EQ(p[2].runs[2], blue);
  // The name ends at the semicolon, and the nested \falt group is not part of it.
  EXPECT_EQ(read->fonts.at(1), "Times");
  EXPECT_EQ(read->colours[1], (RtfColour{255, 0, 0, false}));
  // Entry 0 is the empty one before the first ';', marked automatic instead of carrying a colour.
  EXPECT_TRUE(read->colours[0].automatic);
  // Only the style sheet and info groups remain, in file order. The generator is not kept, and the
  // font and colour tables are parsed into their own fields.
  EXPECT_EQ(read->header, (std::vector<std::string>{"{\\stylesheet{\\s0 Normal;}}", "{\\info{\\title Practice}}"}));
  const std::string written = WriteRtf(*read);
  EXPECT_EQ(ReadRtf(written), read);
  // The generator group read in was dropped, so "Writer" cannot reappear.
  EXPECT_EQ(written.find("Writer"), std::string::npos);  // the generator is the writer's own
}

TEST(Rtf, WhatIsNotRtfIsRefused) {
  // Every input here is refused: text with no {\rtf1, an unclosed group, a stray inner group left
  // open, an empty string, and 501 balanced levels of nesting, which is past the depth ReadRtf
  // takes.
  for (std::string text : {std::string("plain words"), std::string("{\\rtf1 open"), std::string("{\\rtf1 {a}"),
                           std::string(""), std::string(500, '{').insert(0, "{\\rtf1") + std::string(501, '}')})
    EXPECT_FALSE(ReadRtf(text)) << text.substr(0, 20);
}

TEST(Rtf, WhatFollowsTheDocumentIsIgnored) {
  // The explicit length 12 keeps the embedded NUL, so the CR LF, the NUL and the stray brace after
  // the closing brace are all present and all ignored.
  EXPECT_EQ(BoldAndItalic(*ReadRtf(std::string("{\\rtf1 a}\r\n\0}", 12))), (Paragraphs{{Plain("a")}}));
}

TEST(Rtf, WhatTheDiaryWritesReadsBackUnchanged) {
  // The empty braces in the middle make an empty paragraph, matching the "{}" that ReadRtf gives
  // for \par\par.
  const RtfDocument diary = Doc({
      {Bold("11.12.2026"), Plain(" scales at "), Look("96\xe2\x80\x93" "120 BPM", true, true)},
      {},
      {Plain("{braces} \\ back\tslash\nnew line "), Italic("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\xa5\x81 \xe6\x97\xa5")},
  });
  const std::string rtf = WriteRtf(diary);
  // Every character beyond ASCII, here up to four UTF-8 bytes long, must be written as an escape.
  for (unsigned char c : rtf) ASSERT_LT(c, 0x80) << "the file is ASCII";
  EXPECT_EQ(rtf.substr(0, 6), "{\\rtf1");
  const auto read = ReadRtf(rtf);
  ASSERT_TRUE(read);
  // Only the paragraphs are compared, since reading also fills in the font table and other fields
  // that the diary's document leaves at their defaults.
  EXPECT_EQ(read->paragraphs, diary.paragraphs);
  // Writing is stable: a document read from the diary's own output writes the same bytes again.
  EXPECT_EQ(WriteRtf(*read), rtf);  // the diary's own font table, written again as it was
  // A default document still writes a file that reads back, with no paragraphs.
  EXPECT_TRUE(ReadRtf(WriteRtf({}))->paragraphs.empty());
}

}  // namespace
}  // namespace corvane
