/*
 * An in-process shared session: the network holds one tempo, a straight-line beat timeline
 * anchored at originNs_ and originBeat_, and a playing flag, all under one mutex that members lock
 * directly. Each member reads that state at the time of its last Capture and adds the offset_
 * chosen in Start, a whole number of quanta. Every change ends with TellAll, which copies the
 * members' callbacks under the lock and calls them after releasing it, so a callback may call back
 * into the network without deadlocking.
 */
#include "engine/virtual_session.h"

#include <algorithm>
#include <cmath>

namespace corvane {

std::unique_ptr<VirtualSessionMember> VirtualSessionNetwork::Join(double bpm, bool shareStartStop) {
  auto member = std::make_unique<VirtualSessionMember>(*this, shareStartStop);
  {
    std::lock_guard lock(mutex_);
    if (members_.empty()) bpm_ = bpm;
    members_.push_back(member.get());
  }
  TellAll();
  return member;
}

void VirtualSessionNetwork::Leave(VirtualSessionMember* member) {
  {
    std::lock_guard lock(mutex_);
    std::erase(members_, member);
  }
  TellAll();
}

void VirtualSessionNetwork::SetTempo(double bpm, int64_t atNs) {
  {
    std::lock_guard lock(mutex_);
    // The timeline is re-anchored at atNs before the tempo changes, so beats already passed keep
    // their values: at 120 bpm from beat 0 at 0 ns, a change at 2e9 ns anchors at beat 4 and the
    // new tempo counts on from there.
    originBeat_ = BeatAtLocked(atNs);
    originNs_ = atNs;
    bpm_ = bpm;
  }
  TellAll();
}

void VirtualSessionNetwork::SetPlaying(bool playing, int64_t atNs) {
  {
    std::lock_guard lock(mutex_);
    playing_ = playing;
    playingSinceNs_ = atNs;
  }
  TellAll();
}

double VirtualSessionNetwork::BeatAt(int64_t ns) const {
  std::lock_guard lock(mutex_);
  return BeatAtLocked(ns);
}

double VirtualSessionNetwork::Tempo() const {
  std::lock_guard lock(mutex_);
  return bpm_;
}

bool VirtualSessionNetwork::Playing() const {
  std::lock_guard lock(mutex_);
  return playing_;
}

void VirtualSessionNetwork::TellAll() {
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard lock(mutex_);
    for (const VirtualSessionMember* m : members_)
      if (m->changed_) calls.push_back(m->changed_);
  }
  for (const auto& call : calls) call();
}

// Destroying a member removes it from the network and notifies the members that remain.
VirtualSessionMember::~VirtualSessionMember() { network_.Leave(this); }

SessionMoment VirtualSessionMember::Capture(uint64_t, int64_t heardNs, uint32_t, double quantum) {
  std::lock_guard lock(network_.mutex_);
  lastHeardNs = capturedNs_ = heardNs;
  quantum_ = quantum;
  return MomentLocked();
}

SessionMoment VirtualSessionMember::MomentLocked() const {
  SessionMoment m;
  m.heardNs = capturedNs_;
  m.bpm = network_.bpm_;
  m.beat = network_.BeatAtLocked(capturedNs_) + offset_;
  m.playing = network_.playing_;
  m.startBeat = network_.BeatAtLocked(network_.playingSinceNs_) + offset_;
  return m;
}

SessionMoment VirtualSessionMember::Start(double quantum) {
  SessionMoment m;
  {
    std::lock_guard lock(network_.mutex_);
    quantum_ = quantum;
    if (network_.members_.size() == 1) {
      // Alone: the timeline is ours, with beat 0 now.
      network_.originBeat_ = 0;
      network_.originNs_ = capturedNs_;
      offset_ = 0;
    } else {
      // Beat 0 on the next boundary of the shared phase.
      offset_ = -quantum * std::ceil(network_.BeatAtLocked(capturedNs_) / quantum);
    }
    if (shares_) {
      network_.playing_ = true;
      network_.playingSinceNs_ = capturedNs_;
    }
    m = MomentLocked();
  }
  network_.TellAll();
  return m;
}

void VirtualSessionMember::Stop() {
  if (!shares_) return;
  network_.SetPlaying(false, capturedNs_);
}

void VirtualSessionMember::SetTempo(double bpm) { network_.SetTempo(bpm, lastHeardNs); }

size_t VirtualSessionMember::Peers() const {
  std::lock_guard lock(network_.mutex_);
  return network_.members_.size() - 1;
}

}  // namespace corvane
