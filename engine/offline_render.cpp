/*
 * Drives MixBlock block by block. Each Next fetches fresh inputs, mixes into the caller's buffer
 * and advances the sample count, while the listener callbacks record beat events and a song's end
 * at absolute positions. RenderOffline loops Next and hands blocks to a sink, cutting the block
 * where a song ended. SongSamples measures a song by rendering into a sink that keeps nothing.
 */
#include "engine/offline_render.h"

#include <algorithm>

#include "engine/engine_settings.h"
#include "engine/sound_bank.h"

namespace corvane {

OfflineRender::OfflineRender(const EngineSettings& settings, const SoundBank& sounds, uint32_t rate)
    : OfflineRender([&settings, &sounds, rate] { return RenderInputs::Take(settings, sounds, rate); }) {}

OfflineRender::OfflineRender(std::function<RenderInputs()> inputs) : inputs_(std::move(inputs)) {}

void OfflineRender::Next(int16_t* out, uint32_t count) {
  RenderInputs in = inputs_();
  // Practice tools are dropped for this block by clearing its Practice input.
  if (!practiceAllowed_) in.Practice = nullptr;
  // The fade-out applies only when this render and the inputs both enable it.
  MixBlock(position_, in, out, count, this, fadeout_ && in.AutoFadeout);
  rendered_ += count;
}

void OfflineRender::BeatNotification(uint32_t sampleInBlock, uint32_t code) {
  // rendered_ is advanced only after MixBlock returns, so here it still marks this block's start.
  if (keepEvents_) events_.push_back({rendered_ + sampleInBlock, code});
}

std::vector<BeatEvent> OfflineRender::TakeEvents() {
  std::vector<BeatEvent> taken;
  taken.swap(events_);
  return taken;
}

uint64_t RenderOffline(OfflineRender& render, uint64_t total, uint32_t block,
                       const std::function<bool(std::span<const int16_t>)>& sink) {
  block = std::max<uint32_t>(block, 1);
  // The buffer holds at most one block and at least one sample, even when total is 0.
  std::vector<int16_t> buffer(static_cast<size_t>(std::min<uint64_t>(block, std::max<uint64_t>(total, 1))));
  const uint64_t start = render.Rendered();
  while (render.Rendered() - start < total) {
    const auto n = static_cast<uint32_t>(std::min<uint64_t>(buffer.size(), total - (render.Rendered() - start)));
    const uint64_t before = render.Rendered();
    render.Next(buffer.data(), n);
    if (const auto end = render.SongEnd()) {
      // With before 8192, n 8192 and a song end at 10000, only the first 1808 samples are sent;
      // the sink's answer no longer matters.
      const auto kept = static_cast<size_t>(std::clamp<uint64_t>(*end, before, before + n) - before);
      sink(std::span<const int16_t>(buffer.data(), kept));
      // The count is up to the song's end, not everything rendered.
      return std::max(*end, start) - start;
    }
    if (!sink(std::span<const int16_t>(buffer.data(), n))) break;
    if (render.FadeoutFinished()) break;
  }
  return render.Rendered() - start;
}

uint64_t SongSamples(const std::function<RenderInputs()>& inputs, uint32_t dither, uint64_t limit) {
  OfflineRender dry(inputs);
  dry.SetKeepEvents(false);
  dry.SetDitherStart(dither);
  // The sink discards every block and always continues, so only the count returned is used.
  return RenderOffline(dry, limit, 8192, [](std::span<const int16_t>) { return true; });
}

}  // namespace corvane
