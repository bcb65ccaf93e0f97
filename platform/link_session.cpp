#include "platform/link_session.h"

#include <ableton/Link.hpp>
#include <ableton/link/HostTimeFilter.hpp>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <optional>

namespace corvane {
namespace {

using std::chrono::microseconds;

// The host-time filter reads its clock when it is given a frame count; this
// clock answers with the moment the device said that frame is heard, so
// that the filter smooths the device's own heard times.
thread_local double tHeardMicros = 0;
struct HeardClock {
  microseconds micros() const { return microseconds(std::llround(tHeardMicros)); }
};

int64_t ClockNs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return int64_t{ts.tv_sec} * 1000000000 + ts.tv_nsec;
}

class LinkSession final : public SessionTimeline {
 public:
  LinkSession(double bpm, bool shareStartStop) : link_(bpm) {
    link_.enableStartStopSync(shareStartStop);
    link_.setNumPeersCallback([this](std::size_t) { Changed(); });
    link_.setTempoCallback([this](double) { Changed(); });
    link_.setStartStopCallback([this](bool) { Changed(); });
    link_.enable(true);
  }
  ~LinkSession() override {
    link_.enable(false);
    std::lock_guard lock(changedMutex_);
    changed_ = nullptr;
  }

  SessionMoment Capture(uint64_t frame, int64_t heardNs, uint32_t rate, double quantum) override {
    // Link's clock is the raw monotonic one; the device's times are on the
    // steady clock: the two are read together to carry one to the other.
    const int64_t toLink = ClockNs(CLOCK_MONOTONIC_RAW) - ClockNs(CLOCK_MONOTONIC);
    const double heard = static_cast<double>(heardNs + toLink) / 1000.0;
    // Smoothed from the start of an unbroken stream, counted from there so
    // that the filter's sums keep their precision.
    const bool broken = !filtering_ || rate != rate_ || frame < firstFrame_ || frame - firstFrame_ > kRebase ||
                        std::fabs(heard - Predicted(frame, rate)) > kGapMicros;
    if (broken) {
      filter_.reset();
      filtering_ = true;
      rate_ = rate;
      firstFrame_ = frame;
      baseMicros_ = heard;
    }
    lastFrame_ = frame;
    lastHeard_ = heard;
    tHeardMicros = heard - baseMicros_;
    const double smoothed =
        static_cast<double>(filter_.sampleTimeToHostTime(static_cast<double>(frame - firstFrame_)).count()) +
        baseMicros_;
    time_ = microseconds(static_cast<int64_t>(std::floor(smoothed)));
    fraction_ = smoothed - std::floor(smoothed);
    state_.emplace(link_.captureAudioSessionState());
    quantum_ = quantum;
    SessionMoment m = Moment();
    m.heardNs = static_cast<int64_t>(std::llround(smoothed * 1000.0)) - toLink;
    return m;
  }

  SessionMoment Start(double quantum) override {
    quantum_ = quantum;
    if (link_.isStartStopSyncEnabled())
      state_->setIsPlayingAndRequestBeatAtTime(true, time_, 0, quantum);
    else
      state_->requestBeatAtTime(0, time_, quantum);
    link_.commitAudioSessionState(*state_);
    return Moment();
  }

  void Stop() override {
    if (!link_.isStartStopSyncEnabled()) return;
    state_->setIsPlaying(false, time_);
    link_.commitAudioSessionState(*state_);
  }

  void SetTempo(double bpm) override {
    auto state = link_.captureAppSessionState();
    if (std::fabs(state.tempo() - bpm) < 1e-9) return;
    state.setTempo(bpm, link_.clock().micros());
    link_.commitAppSessionState(state);
  }
  double Tempo() const override { return link_.captureAppSessionState().tempo(); }
  size_t Peers() const override { return link_.numPeers(); }
  void ShareStartStop(bool on) override { link_.enableStartStopSync(on); }
  bool SharesStartStop() const override { return link_.isStartStopSyncEnabled(); }
  void OnChange(std::function<void()> changed) override {
    std::lock_guard lock(changedMutex_);
    changed_ = std::move(changed);
  }

 private:
  // A re-based filter after this many frames (about 25 minutes at
  // 44,100 Hz); its sums lose precision as the counts grow.
  static constexpr uint64_t kRebase = uint64_t{1} << 26;
  // A heard time this far from where the stream says is a new stream.
  static constexpr double kGapMicros = 50000;

  double Predicted(uint64_t frame, uint32_t rate) const {
    return lastHeard_ + static_cast<double>(frame - lastFrame_) * 1e6 / rate;
  }

  SessionMoment Moment() const {
    SessionMoment m;
    m.bpm = state_->tempo();
    // Link counts in microseconds; the rest of the moment is added here.
    m.beat = state_->beatAtTime(time_, quantum_) + fraction_ * m.bpm / 60e6;
    m.playing = state_->isPlaying();
    m.startBeat = state_->beatAtTime(state_->timeForIsPlaying(), quantum_);
    return m;
  }

  void Changed() {
    std::lock_guard lock(changedMutex_);
    if (changed_) changed_();
  }

  // The audio thread's.
  ableton::link::BasicHostTimeFilter<HeardClock, double, 512> filter_;
  bool filtering_ = false;
  uint32_t rate_ = 0;
  uint64_t firstFrame_ = 0, lastFrame_ = 0;
  double baseMicros_ = 0, lastHeard_ = 0;
  microseconds time_{0};
  double fraction_ = 0;
  double quantum_ = 4;
  std::optional<ableton::Link::SessionState> state_;
  std::mutex changedMutex_;
  std::function<void()> changed_;
  // Last, so that it is gone, its threads with it, before what its
  // callbacks use.
  ableton::Link link_;
};

}  // namespace

std::unique_ptr<SessionTimeline> JoinLinkSession(double bpm, bool shareStartStop) {
  return std::make_unique<LinkSession>(bpm, shareStartStop);
}

}  // namespace corvane
