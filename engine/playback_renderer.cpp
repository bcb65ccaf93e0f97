#include "engine/playback_renderer.h"

#include "engine/engine_settings.h"
#include "engine/sound_bank.h"

namespace corvane {

RenderInputs PlaybackRenderer::TakeInputs() const {
  RenderInputs inputs = RenderInputs::Take(settings_, sounds_, sounds_.OutputRate());
  // A transport master's bars set the tempo and the bars: no practice tool
  // may move or count them.
  if (followedTempo_ > 0) {
    inputs.BPM = followedTempo_;
    inputs.Practice = nullptr;
  }
  // A transport's grid is one tempo and one rhythm: no song on it.
  if (onTransport_) inputs.Song = nullptr;
  return inputs;
}

void PlaybackRenderer::RenderBlock(int16_t* out, uint32_t count) {
  // One pass over the snapshots: what is taken here is let go before it ends.
  const ReadingPass settingsPass(settings_.domain), soundsPass(sounds_.Domain());
  const RenderInputs inputs = TakeInputs();
  showMuted_ = !inputs.Practice || inputs.Practice->showMuted;
  rate_ = inputs.rate;
  // The trainer and a song set the tempo, a song the rhythm, as they go
  // (TempoChanged, BarBegan).
  const bool tempoOwned = (inputs.Trainer() || position.inSong) && position.trainerAnnounced > 0;
  blockBpm_ = tempoOwned ? position.trainerAnnounced : inputs.BPM;
  if (!position.inSong) {
    blockDivisor_ = inputs.BeatDivisor;
    // The bell rings on bars of more than one accented cell, as the mix has it.
    const size_t lastAccent = inputs.Meter ? inputs.Meter->rfind('X') : std::string::npos;
    blockBell_ = inputs.BellOnFirst && lastAccent != std::string::npos && lastAccent > 0;
  }
  MixBlock(position, inputs, out, count, this, inputs.AutoFadeout && !onTransport_);
}

void PlaybackRenderer::TempoChanged(uint32_t /*sampleInBlock*/, double bpm) { blockBpm_ = bpm; }

void PlaybackRenderer::BarBegan(uint32_t /*sampleInBlock*/, const BarPlace& /*place*/, int divisor, bool bell) {
  blockDivisor_ = divisor;
  blockBell_ = bell;
}

}  // namespace corvane
