#include "engine/playback_renderer.h"

#include "engine/engine_settings.h"

namespace corvane {

void PlaybackRenderer::StartState() {
  position.Reset();
  dsbufpos = 0;
  notf.clear();
  notb.clear();
}

void PlaybackRenderer::FillMemBuffer(int16_t* w1, uint32_t size1) {
  // One pass over the snapshots: what is taken here is let go before it ends.
  const ReadingPass settingsPass(settings_.domain), soundsPass(sounds_.Domain());
  const RenderInputs inputs = RenderInputs::Take(settings_, sounds_);
  MixBlock(position, inputs, w1, size1 / 2, this, inputs.AutoFadeout);
  showMuted_ = !inputs.Practice || inputs.Practice->showMuted;
}

void PlaybackRenderer::BeatNotification(uint32_t sampleInBlock, uint32_t code) {
  notf.push_back(dsbufpos + 2 * sampleInBlock);
  notb.push_back(code);
}

}  // namespace corvane
