#pragma once
// Turns wheel turns into whole notches. A classic wheel reports 120 per
// notch; touchpads and smooth-scrolling mice report many small deltas, which
// add up here until they make a notch.
namespace corvane {

class WheelNotches {
 public:
  static constexpr int kNotch = 120;

  // Whole notches made by this delta and the rest kept from earlier ones,
  // toward zero. Turning the other way starts the count afresh.
  int Add(int delta) {
    if ((delta > 0 && rest_ < 0) || (delta < 0 && rest_ > 0)) rest_ = 0;
    rest_ += delta;
    const int notches = rest_ / kNotch;
    rest_ -= notches * kNotch;
    return notches;
  }
  void Reset() { rest_ = 0; }  // a new scroll gesture begins

 private:
  int rest_ = 0;
};

}  // namespace corvane
