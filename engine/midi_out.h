#pragma once
// What the playback sends as MIDI, at the frames of the period it renders:
// the clock (24 a beat, Song Position and Start before the first, Stop at
// the end) and each click as a note on channel 10. Filled on the sound
// device's thread; never allocates.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace corvane {

struct MidiMessage {
  uint32_t frame = 0;  // within the period
  uint8_t size = 0;
  std::array<uint8_t, 3> bytes{};
};

// One period's messages, in the order of their frames.
class MidiPeriod {
 public:
  static constexpr size_t kRoom = 256;
  void Clear() { size_ = 0; }
  // Kept in frame order; beyond the room, the message is dropped.
  void Add(const MidiMessage& m);
  const MidiMessage* begin() const { return messages_.data(); }
  const MidiMessage* end() const { return messages_.data() + size_; }
  size_t Size() const { return size_; }

 private:
  std::array<MidiMessage, kRoom> messages_{};
  size_t size_ = 0;
};

// What a click sends, by what it is: the note (General MIDI percussion by
// default: hi and low wood block, closed hi-hat, open triangle) and its
// velocity.
struct MidiNotes {
  enum Kind { kAccent, kBeat, kSubbeat, kBell, kKinds };
  std::array<uint8_t, kKinds> note{76, 77, 42, 81};
  std::array<uint8_t, kKinds> velocity{100, 100, 100, 100};

  uint64_t Packed() const;
  static MidiNotes Unpacked(uint64_t packed);
  bool operator==(const MidiNotes&) const = default;
};

class MidiOut {
 public:
  static constexpr int kClocksPerBeat = 24;
  static constexpr uint8_t kClock = 0xF8, kStart = 0xFA, kStop = 0xFC, kSongPosition = 0xF2;
  static constexpr uint8_t kChannel = 9;  // the tenth, percussion's

  // What is sent; read at each event.
  std::atomic<bool> clock{false}, notes{false};
  // Everything sent this many frames after the sound it belongs to, for a
  // receiver that sounds earlier than our output.
  std::atomic<uint32_t> delayFrames{0};
  void SetNotes(const MidiNotes& n) { notes_.store(n.Packed(), std::memory_order_relaxed); }
  MidiNotes Notes() const { return MidiNotes::Unpacked(notes_.load(std::memory_order_relaxed)); }

  // At frame f of the current period. A playback started: Song Position 0
  // and Start, then its first clock with its first beat.
  void Started(uint32_t frame);
  // A beat begins (beatFrames long): its 24 clocks, the last ones dropped if
  // the next beat comes first.
  void Beat(uint32_t frame, long double beatFrames);
  // A click of that kind (1 accented, 2 plain, 3 subbeat, 4 bell), its
  // note `length` frames long.
  void Click(uint32_t frame, int kind, uint32_t length);
  // The playback ended: Stop, and no more clocks.
  void Stopped(uint32_t frame);
  // Moves what falls within this period's `frames` into out; the rest waits
  // for the next period.
  void Period(uint32_t frames, MidiPeriod* out);
  bool Running() const { return running_; }
  // Whether anything is still to go out (a Stop, a note's end, a delayed
  // message) as of the last period taken: the device should go on pulling.
  bool Pending() const { return pending_.load(std::memory_order_relaxed); }

 private:
  void Pending(uint32_t frame, std::initializer_list<uint8_t> bytes);  // in this period
  void ClocksBefore(long double frame);                                // the current beat's, up to that frame

  bool running_ = false;
  // The clocks: the k-th since the anchor at anchor_ + k * beatFrames_ /
  // 24 frames from this period's start; those before lastClock_ are due.
  long double anchor_ = 0, beatFrames_ = 0;
  uint64_t nextClock_ = 0, lastClock_ = 0;
  // Messages for later periods, frames from this period's start: notes'
  // ends (not yet delayed) and delayed messages.
  struct Waiting {
    std::array<MidiMessage, 256> message{};
    std::array<uint64_t, 256> at{};
    size_t count = 0;
    void Add(const MidiMessage& m, uint64_t frame);
    // Hands those due within `frames` to each, counts the rest on.
    template <typename Each>
    void Due(uint32_t frames, Each&& each);
  };
  Waiting later_, delayed_;
  std::atomic<uint64_t> notes_{MidiNotes{}.Packed()};
  std::atomic<bool> pending_{false};
  MidiPeriod now_;  // this period's, as they come
};

}  // namespace corvane
