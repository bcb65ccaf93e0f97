#pragma once
// One playback: its render position, its notifications and its fade-out,
// rendered period by period on the sound device's thread.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/playback_renderer.h"

namespace corvane {

class EngineUi;
class MidiOut;

// What the engine publishes about its playback.
struct PlaybackStatus {
  std::atomic<bool> Stopped{true};
  // When the playback's first sample is heard (steady clock ticks).
  std::atomic<std::chrono::steady_clock::rep> PlayStartTicks{0};
};

// Everything one playback works with, handed over by StartPlayback.
struct StreamingContext {
  EngineSettings& settings;
  SoundBank& sounds;
  PlaybackStatus& status;
  EngineUi* ui = nullptr;
  uint32_t serial = 0;  // which playback this is, for the fade-out's report
  bool onTransport = false;  // placed by a device's transport (RenderCycle)
  MidiOut* midi = nullptr;   // what it sends as MIDI, from the device's thread
};

class TStreamingBuffer : public PlaybackRenderer {
 public:
  // The most frames rendered as one block; a device asking for more gets
  // several.
  static constexpr uint32_t kMaxBlockFrames = 8192;

  explicit TStreamingBuffer(const StreamingContext& context);

  // The device's thread: adds the playback's next frames to out, the first
  // heard at heardNs. Nothing once the fade-out has ended.
  void Render(float* out, uint32_t frames, int64_t heardNs);
  bool Ended() const { return ended_.load(std::memory_order_acquire); }
  // The device will pull no more: the playback ends, and the user is told
  // that there is no sound (EngineUi::PlaybackFailed).
  void Lost();

  // Placed by a transport: silent while it stands; while it rolls, at the
  // position of its frame, placed again whenever the frame is not the one
  // that follows the last period or the grid changed (tempo, rhythm).
  void RenderCycle(float* out, uint32_t frames, int64_t heardNs, const TransportCycle& cycle);
  // The device's thread, as RenderCycle (a transport's timebase callback).
  bool BarBeatAt(uint64_t frame, BarBeat* out);
  // Where the next Render call's first frame lies in the device's period
  // (a period may be rendered in parts): MIDI is sent at frames of it.
  void SetPeriodOffset(uint32_t frames) { periodOffset_ = frames; }

 private:
  void BeatNotification(uint32_t sampleInBlock, uint32_t code) override;
  void FadeoutEnded() override;
  void TempoChanged(uint32_t sampleInBlock, double bpm) override;
  void BarBegan(uint32_t sampleInBlock, const BarPlace& place, int divisor, bool bell) override;
  void SongEnded(uint32_t sampleInBlock) override;
  // The playback ends after that sample of the block: silence follows.
  void EndAt(uint32_t sampleInBlock);
  int64_t HeardAt(uint64_t sampleInBlock) const;
  void SendMidi(uint32_t frame, uint32_t code);  // frame: of the device's period
  // At `offset` frames from the grid's origin.
  void Place(uint64_t offset, const RenderInputs& in);
  void AnnounceCell(const RenderInputs& in, bool starting);
  // Where a transport master's bar began, and our tempo for its bars; false
  // when the cycle gives no usable bars.
  bool MastersBar(const TransportCycle& cycle, uint64_t* barStart);
  // Whether the playback stands at least `frames` from every onset of its
  // cell (the cell's and its subbeats').
  bool BetweenOnsets(const RenderInputs& in, const CellGrid& grid, uint64_t frames) const;

  // What the grid is made of: a change places the playback again.
  struct GridKey {
    double bpm = 0;
    int divisor = 0;
    size_t cells = 0, subbeats = 0;
    uint32_t rate = 0;
    TempoTrainer trainer;  // when on; the tempo is then the trainer's
    bool operator==(const GridKey&) const = default;
  };
  static GridKey KeyOf(const RenderInputs& in);

  PlaybackStatus& status_;
  EngineUi* ui_;
  const uint32_t serial_;
  std::array<int16_t, kMaxBlockFrames> block_{};
  uint64_t blockStart_ = 0;   // samples rendered before the current block
  uint32_t blockFrames_ = 0;  // the current block's length
  int64_t blockHeardNs_ = 0;  // when its first sample is heard
  bool rendered_ = false;     // the first block has been rendered
  bool rolling_ = false;      // the transport rolled in the last period
  uint64_t nextFrame_ = 0;    // the frame that follows the last period
  uint64_t gridOrigin_ = 0;   // the transport frame of the grid's cell 0
  GridKey grid_;
  bool heldTempo_ = false;  // the master's tempo lies beyond the user's limits
  std::optional<TrainerStretch> stretch_;     // where the last placing found the trainer, on grid_
  GridKey barGrid_;                           // the grid BarBeatAt last walked
  std::optional<TrainerStretch> barStretch_;  // and where it stood
  std::atomic<bool> ended_{false};
  MidiOut* midi_;
  uint32_t periodOffset_ = 0;  // of the current Render call's first frame
  uint32_t blockOffset_ = 0;   // of the current block's, in the period
  bool announcing_ = false;    // a cell told again after a placing: no onset
};

}  // namespace corvane
