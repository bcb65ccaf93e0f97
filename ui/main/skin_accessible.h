#pragma once
// What assistive technology (a screen reader) sees of the skin's painted
// parts: a picture that is a button gets the button's role, name and press
// action; a slider's track gets the slider's role and value, which can be
// read and set. Installed once, before the first window.
#include <QString>
#include <functional>

namespace corvane {

class PressLabel;

struct AccessibleSlider {
  std::function<double()> value, minimum, maximum;
  std::function<void(double)> set;
  double step = 1;
};

// The painted part's role and name for assistive technology; a button
// presses (pressed, then released at its centre) when asked to.
void MakeAccessibleButton(PressLabel* label, const QString& name, const QString& description = {});
void MakeAccessibleSlider(PressLabel* track, const QString& name, AccessibleSlider slider);
// Tells assistive technology that a slider's value changed, once it has
// rested for kValueRestMs (a changed accessible name Qt tells by itself).
inline constexpr int kValueRestMs = 300;
void AnnounceValue(PressLabel* track);

void InstallSkinAccessibility();

}  // namespace corvane
