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
  const uint8_t note = kind == 1 ? noteOf.accent : kind == 2 ? noteOf.beat : kind == 3 ? noteOf.subbeat : noteOf.bell;
  Pending(frame, {static_cast<uint8_t>(0x90 | kChannel), note, noteOf.velocity});
  // Its end may fall in a later period.
  const uint64_t end = uint64_t{frame} + length;
  MidiMessage off;
  off.size = 3;
  off.bytes = {static_cast<uint8_t>(0x80 | kChannel), note, 0};
  if (laterCount_ < later_.size()) {
    later_[laterCount_] = off;
    laterAt_[laterCount_++] = end;
  }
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
  for (size_t i = 0; i < laterCount_;) {
    if (laterAt_[i] < frames) {
      MidiMessage m = later_[i];
      m.frame = static_cast<uint32_t>(laterAt_[i]);
      now_.Add(m);
      later_[i] = later_[laterCount_ - 1];
      laterAt_[i] = laterAt_[--laterCount_];
    } else {
      laterAt_[i] -= frames;
      ++i;
    }
  }
  for (const MidiMessage& m : now_)
    if (m.frame < frames) out->Add(m);
  now_.Clear();
  anchor_ -= frames;
}

}  // namespace corvane
