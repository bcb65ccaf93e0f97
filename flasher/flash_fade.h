#pragma once
// The beat flasher's light: a beat lights it, a fade step every 32 ms dims
// it. Plain arithmetic; the window runs the steps on its own timer.
#include <cstdint>

namespace corvane {

class FlashFade {
 public:
  static constexpr double kFadeFactor = 4.0;
  static constexpr int kIntervalMs = 32;

  // The beat step: an accented or plain cell (kind 1 or 2) restarts the light
  // at full intensity; anything else lifts it a fifth of the way. Then one
  // fade step.
  void Update(int shownBeatKind);
  // One fade step, every kIntervalMs while lit; false once the light is black.
  bool FadeStep();

  uint8_t Brightness() const { return brightness_; }
  double Intensity() const { return intensity_; }
  bool Lit() const { return brightness_ > 0; }

 private:
  double target_ = 0.0;
  double intensity_ = 1.0;
  uint8_t brightness_ = 0;
};

// The disc's colour as a platform colour (0x00BBGGRR): black with the light
// off; else by kind (1 accented, 2 or 3 normal, others black), the tap colour
// while tapping; then every channel c becomes max(0, c + B - 255).
uint32_t FlashColour(bool light, int shownBeatKind, bool tapping, uint32_t accented, uint32_t normal,
                     uint32_t tap, uint8_t brightness);

// The largest square centred in a client area of w x h, at its top or left.
struct SquareArea {
  int left, top, side;
};
SquareArea LargestCentredSquare(int width, int height);

}  // namespace corvane
