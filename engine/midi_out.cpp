#include "engine/midi_out.h"

#include <algorithm>
#include <cmath>

namespace corvane {

void MidiPeriod::Add(const MidiMessage& m) {
  if (size_ == kRoom) return;
  // Messages come nearly in order: the new one goes after every one not later.
  size_t i = size_;
  while (i > 0 && messages_[i - 1].frame > m.frame) {
    messages_[i] = messages_[i - 1];
    --i;
  }
  messages_[i] = m;
  ++size_;
}

uint64_t MidiNotes::Packed() const {
  uint64_t p = 0;
  for (int k = 0; k < kKinds; ++k) p |= uint64_t{note[k]} << (8 * k) | uint64_t{velocity[k]} << (8 * (k + kKinds));
  return p;
}

MidiNotes MidiNotes::Unpacked(uint64_t packed) {
  MidiNotes n;
  for (int k = 0; k < kKinds; ++k) {
    n.note[k] = static_cast<uint8_t>(packed >> (8 * k));
    n.velocity[k] = static_cast<uint8_t>(packed >> (8 * (k + kKinds)));
  }
  return n;
}

void MidiOut::Waiting::Add(const MidiMessage& m, uint64_t frame) {
  if (count == message.size()) return;  // beyond the room: dropped
  message[count] = m;
  at[count++] = frame;
}

template <typename Each>
void MidiOut::Waiting::Due(uint32_t frames, Each&& each) {
  // In the order they came: messages on one frame keep theirs.
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    if (at[i] < frames) {
      MidiMessage m = message[i];
      m.frame = static_cast<uint32_t>(at[i]);
      each(m);
    } else {
      message[kept] = message[i];
      at[kept++] = at[i] - frames;
    }
  }
  count = kept;
}

void MidiOut::Pending(uint32_t frame, std::initializer_list<uint8_t> bytes) {
  MidiMessage m;
  m.size = static_cast<uint8_t>(std::min<size_t>(bytes.size(), 3));
  std::copy_n(bytes.begin(), m.size, m.bytes.begin());
  m.frame = frame;
  now_.Add(m);
}

void MidiOut::ClocksBefore(long double frame) {
  while (nextClock_ < lastClock_) {
    const long double at = std::nearbyint(anchor_ + beatFrames_ * nextClock_ / kClocksPerBeat);
    if (at >= frame) return;
    MidiMessage m;
    m.frame = static_cast<uint32_t>(std::max<long double>(at, 0));
    m.size = 1;
    m.bytes[0] = kClock;
    now_.Add(m);
    ++nextClock_;
  }
}

void MidiOut::Started(uint32_t frame) {
  running_ = true;
  nextClock_ = lastClock_ = 0;
  if (!clock) return;
  Pending(frame, {kSongPosition, 0, 0});
  Pending(frame, {kStart});
}

void MidiOut::Beat(uint32_t frame, long double beatFrames) {
  if (!running_ || !clock) return;
  ClocksBefore(frame);  // the last beat's, up to this one
  // At the same tempo the clocks go on counting from where they began, on
  // the exact times: the renderer's dither lets a beat's sample wander a
  // few frames either side of its exact time (never further away as time
  // goes on), the clocks do not. A beat far from where they expect it
  // (the playback was placed anew) starts them again there.
  const long double expected = anchor_ + beatFrames_ * lastClock_ / kClocksPerBeat;
  if (lastClock_ > 0 && beatFrames == beatFrames_ && std::fabs(expected - frame) <= std::max(2.0L, beatFrames / 100)) {
    lastClock_ += kClocksPerBeat;
    return;
  }
  anchor_ = frame;
  beatFrames_ = beatFrames;
  nextClock_ = 0;
  lastClock_ = kClocksPerBeat;
}

void MidiOut::Click(uint32_t frame, int kind, uint32_t length) {
  if (!running_ || !notes) return;
  const MidiNotes n = Notes();
  const int k = kind == 1 ? MidiNotes::kAccent : kind == 2 ? MidiNotes::kBeat : kind == 3 ? MidiNotes::kSubbeat : MidiNotes::kBell;
  if (n.velocity[k] == 0) return;  // a velocity of 0 would be a note-off
  Pending(frame, {static_cast<uint8_t>(0x90 | kChannel), n.note[k], n.velocity[k]});
  // Its end may fall in a later period.
  MidiMessage off;
  off.size = 3;
  off.bytes = {static_cast<uint8_t>(0x80 | kChannel), n.note[k], 0};
  later_.Add(off, uint64_t{frame} + length);
}

void MidiOut::Stopped(uint32_t frame) {
  if (!running_) return;
  running_ = false;
  ClocksBefore(frame);
  nextClock_ = lastClock_ = 0;
  if (clock) Pending(frame, {kStop});
}

void MidiOut::Period(uint32_t frames, MidiPeriod* out) {
  ClocksBefore(frames);
  // What waited for this period.
  later_.Due(frames, [this](const MidiMessage& m) { now_.Add(m); });
  // Every message waits its delay, counted from this period's start like
  // those already waiting.
  const uint32_t delay = delayFrames.load(std::memory_order_relaxed);
  for (const MidiMessage& m : now_)
    if (m.frame < frames) delayed_.Add(m, uint64_t{m.frame} + delay);
  delayed_.Due(frames, [out](const MidiMessage& m) { out->Add(m); });
  now_.Clear();
  anchor_ -= frames;
  pending_.store((running_ && clock.load(std::memory_order_relaxed)) || later_.count > 0 || delayed_.count > 0,
                 std::memory_order_relaxed);
}

}  // namespace corvane
