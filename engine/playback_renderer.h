#pragma once
// What live playback renders: the playback's start state and its blocks,
// each from the settings and sounds taken once at its start.
#include <cstdint>

#include "engine/renderer.h"

namespace corvane {

struct EngineSettings;
class SoundBank;

class PlaybackRenderer : public RenderListener {
 public:
  PlaybackRenderer(EngineSettings& settings, SoundBank& sounds) : settings_(settings), sounds_(sounds) {}

  // The state a playback starts from: position reset, fade-out divisor
  // 1.0001; the first block announces cell 1 at sample 0.
  void StartState() { position.Reset(); }

  // Renders count samples into out.
  void RenderBlock(int16_t* out, uint32_t count);
  // The inputs of a block; a playback that follows a transport master's
  // bars plays at its tempo, without the practice tools.
  RenderInputs TakeInputs() const;

  bool FadeoutFinished() const { return position.fadeoutEnded; }

  RenderPosition position;

 protected:
  void FadeoutEnded() override {}
  // The tempo, divisor and bell the MIDI clock and notes follow.
  void TempoChanged(uint32_t sampleInBlock, double bpm) override;
  void BarBegan(uint32_t sampleInBlock, const BarPlace& place, int divisor, bool bell) override;

  EngineSettings& settings_;
  SoundBank& sounds_;
  bool showMuted_ = true;  // whether muted beats are shown, as of the block being rendered
  uint32_t rate_ = kSampleRate;  // samples a second, as of the block being rendered
  double blockBpm_ = 120;        // the tempo, divisor and bell, as of the block being rendered
  int blockDivisor_ = 1;
  bool blockBell_ = false;
  bool onTransport_ = false;     // placed by a transport: no fade-out, no count-in
  double followedTempo_ = 0;     // a transport master's tempo for our cells, or 0
};

}  // namespace corvane
