#pragma once
// The one offline render loop: the click track from the playback start
// state, block by block through MixBlock, on a position of its own, with the
// beat events at their absolute sample positions. Export, corvane-cli render
// and the tests all render through it, so they cannot drift apart from each
// other or from live playback.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/renderer.h"

namespace corvane {

class SoundBank;
struct EngineSettings;

struct BeatEvent {
  uint64_t sample;  // from the start of the rendering
  uint32_t code;    // NotificationCode
  bool operator==(const BeatEvent&) const = default;
};

class OfflineRender : public RenderListener {
 public:
  // Each block's inputs: the engine's live values, read once per block, at
  // kSampleRate or at the sounds' output rate (SoundBank::SetOutputRate).
  OfflineRender(const EngineSettings& settings, const SoundBank& sounds, uint32_t rate = kSampleRate);
  // Each block's inputs from a function (tests give fixed inputs).
  explicit OfflineRender(std::function<RenderInputs()> inputs);

  // Whether the automatic fade-out divides the samples and ends the track
  // (live playback and render --fadeout do; an export never does).
  void SetFadeout(bool on) { fadeout_ = on; }
  // Whether the beat events are kept (an export needs none: its memory must
  // not grow with the track's length).
  void SetKeepEvents(bool on) { keepEvents_ = on; }
  // Whether the practice tools play (a loop export is the pattern's bar alone).
  void SetPracticeAllowed(bool on) { practiceAllowed_ = on; }
  // The dither's sequence from `start` rather than the program's next one:
  // two renderings that must agree sample for sample.
  void SetDitherStart(uint32_t start) {
    position_.dither = start;
    position_.ditherStarted = true;
  }

  // The next count samples. The events of the start (cell 1 at sample 0)
  // and of every cell and sounding subbeat begun collect in Events().
  void Next(int16_t* out, uint32_t count);

  uint64_t Rendered() const { return rendered_; }
  bool FadeoutFinished() const { return position_.fadeoutEnded; }
  // Where a song's last bar ended, counted from the start, once it has.
  std::optional<uint64_t> SongEnd() const { return songEnd_; }
  const std::vector<BeatEvent>& Events() const { return events_; }
  std::vector<BeatEvent> TakeEvents();

 private:
  void BeatNotification(uint32_t sampleInBlock, uint32_t code) override;
  void FadeoutEnded() override {}
  void SongEnded(uint32_t sampleInBlock) override { songEnd_ = rendered_ + sampleInBlock; }

  std::function<RenderInputs()> inputs_;
  RenderPosition position_;
  uint64_t rendered_ = 0;
  bool fadeout_ = false;
  bool keepEvents_ = true;
  bool practiceAllowed_ = true;
  std::vector<BeatEvent> events_;
  std::optional<uint64_t> songEnd_;
};

// Renders total samples in blocks of block samples, handing each to sink.
// Ends early when sink returns false (cancelled, or its write failed), when
// the fade-out has run out (its block is the last) or when a song has ended
// (at its last bar's end). Returns the samples rendered.
uint64_t RenderOffline(OfflineRender& render, uint64_t total, uint32_t block,
                       const std::function<bool(std::span<const int16_t>)>& sink);

// The samples a song lasts to its last bar's end with the dither from
// `dither` (at most `limit`): rendered and thrown away.
uint64_t SongSamples(const std::function<RenderInputs()>& inputs, uint32_t dither, uint64_t limit);

}  // namespace corvane
