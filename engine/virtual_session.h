#pragma once
// A network session without a network, for tests: members of one
// VirtualSessionNetwork share its tempo, its timeline and its start/stop
// state exactly, read at the heard times the devices give (no smoothing).
// Each member counts beats from its own start, as a real member does.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/session_timeline.h"

namespace corvane {

class VirtualSessionMember;

class VirtualSessionNetwork {
 public:
  // A new member; its tempo is taken when nobody else is there.
  std::unique_ptr<VirtualSessionMember> Join(double bpm, bool shareStartStop = true);
  // Another program's change, at a moment on the steady clock.
  void SetTempo(double bpm, int64_t atNs);
  void SetPlaying(bool playing, int64_t atNs);
  double BeatAt(int64_t ns) const;  // on the network's own count
  double Tempo() const;
  bool Playing() const;

 private:
  friend class VirtualSessionMember;
  void Leave(VirtualSessionMember* member);
  void TellAll();  // outside the lock
  double BeatAtLocked(int64_t ns) const { return originBeat_ + (ns - originNs_) * bpm_ / 60e9; }

  mutable std::mutex mutex_;
  std::vector<VirtualSessionMember*> members_;
  double bpm_ = 120, originBeat_ = 0;
  int64_t originNs_ = 0;
  bool playing_ = false;
  int64_t playingSinceNs_ = 0;
};

class VirtualSessionMember final : public SessionTimeline {
 public:
  VirtualSessionMember(VirtualSessionNetwork& network, bool shareStartStop)
      : network_(network), shares_(shareStartStop) {}
  ~VirtualSessionMember() override;

  SessionMoment Capture(uint64_t frame, int64_t heardNs, uint32_t rate, double quantum) override;
  SessionMoment Start(double quantum) override;
  void Stop() override;
  void SetTempo(double bpm) override;
  double Tempo() const override { return network_.Tempo(); }
  size_t Peers() const override;
  void ShareStartStop(bool on) override { shares_ = on; }
  bool SharesStartStop() const override { return shares_; }
  void OnChange(std::function<void()> changed) override { changed_ = std::move(changed); }

  int64_t lastHeardNs = 0;  // of the last Capture

 private:
  friend class VirtualSessionNetwork;
  SessionMoment MomentLocked() const;

  VirtualSessionNetwork& network_;
  bool shares_;
  std::function<void()> changed_;
  double offset_ = 0;  // our beat count less the network's, a whole number of quanta apart
  double quantum_ = 4;
  int64_t capturedNs_ = 0;
};

}  // namespace corvane
