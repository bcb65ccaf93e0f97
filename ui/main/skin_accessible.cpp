/*
 * Makes painted skin parts visible to screen readers. MakeAccessibleButton and
 * MakeAccessibleSlider tag a PressLabel with a role property, and sliders also with their
 * AccessibleSlider callbacks. The factory that InstallSkinAccessibility registers then builds a
 * SkinPartAccessible for a tagged label and reads that role once, at creation. Buttons offer a
 * press action that calls PressLabel::Press. Sliders offer a value interface that reads and writes
 * through the stored callbacks, and AnnounceValue sends one value-change event after changes stop.
 */
#include "ui/main/skin_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <QVariant>
#include <memory>

#include "ui/main/press_label.h"

// Registers the shared pointer type with Qt's meta-type system so it can be held in a QVariant
// property.
Q_DECLARE_METATYPE(std::shared_ptr<const corvane::AccessibleSlider>)

namespace corvane {

namespace {

// Kept on the label as properties, found again by the interface.
constexpr const char* kPartProperty = "corvaneSkinRole";

std::shared_ptr<const AccessibleSlider> SliderOf(const QObject* o) {
  // Yields null when the property is missing, which is how a slider's track is told apart from a
  // button.
  return o->property("corvaneSkinSlider").value<std::shared_ptr<const AccessibleSlider>>();
}

class SkinPartAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  SkinPartAccessible(PressLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {
    // Links the pressed signal to the button for assistive tools; other roles get no controlling
    // signal.
    if (role == QAccessible::Button) addControllingSignal(QStringLiteral("pressed(QPoint,QPoint)"));
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    // The value interface is offered only when the label carries slider callbacks; otherwise the
    // QAccessibleWidget behaviour applies.
    if (t == QAccessible::ValueInterface && SliderOf(object())) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QStringList actionNames() const override {
    if (role() == QAccessible::Button) return {pressAction()};
    return QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (role() != QAccessible::Button || action != pressAction()) return QAccessibleWidget::doAction(action);
    // Press emits pressed and then released at the centre, the same pair a mouse click there
    // gives.
    static_cast<PressLabel*>(widget())->Press();
  }

  // Each getter re-reads the property, so a label without slider callbacks returns an empty
  // QVariant.
  QVariant currentValue() const override { return Slider() ? Slider()->value() : QVariant(); }
  void setCurrentValue(const QVariant& value) override {
    // A value that can't convert to double is dropped without a change.
    if (Slider() && value.canConvert<double>()) Slider()->set(value.toDouble());
  }
  QVariant maximumValue() const override { return Slider() ? Slider()->maximum() : QVariant(); }
  QVariant minimumValue() const override { return Slider() ? Slider()->minimum() : QVariant(); }
  QVariant minimumStepSize() const override { return Slider() ? Slider()->step : QVariant(); }

 private:
  std::shared_ptr<const AccessibleSlider> Slider() const { return SliderOf(object()); }
};

QAccessibleInterface* SkinFactory(const QString& key, QObject* object) {
  // Qt asks with the meta-object class name. Returning null for any other class, or for a label
  // without a role property, leaves Qt's own interfaces in use.
  if (key != QLatin1String("corvane::PressLabel") || !object->isWidgetType()) return nullptr;
  const QVariant role = object->property(kPartProperty);
  if (!role.isValid()) return nullptr;
  // The role was stored as an int and is cast back here.
  return new SkinPartAccessible(static_cast<PressLabel*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void MakeAccessibleButton(PressLabel* label, const QString& name, const QString& description) {
  label->setProperty(kPartProperty, static_cast<int>(QAccessible::Button));
  label->SetTabStop();
  label->OnEnter([label] { label->Press(); });
  label->setAccessibleName(name);
  label->setAccessibleDescription(description);
}

void MakeAccessibleSlider(PressLabel* track, const QString& name, AccessibleSlider slider) {
  track->setProperty(kPartProperty, static_cast<int>(QAccessible::Slider));
  track->setProperty("corvaneSkinSlider",
                     QVariant::fromValue(std::shared_ptr<const AccessibleSlider>(std::make_shared<AccessibleSlider>(std::move(slider)))));
  track->SetTabStop();  // the arrow keys move it, as they do anywhere in the window
  track->setAccessibleName(name);
}

void AnnounceValue(PressLabel* track) {
  // Does nothing when no assistive tool is active or the track has no slider callbacks.
  if (!QAccessible::isActive() || !SliderOf(track)) return;
  // A value that runs (a key held, a drag, a tap) is told once it rests, not at every step.
  auto* rest = track->findChild<QTimer*>(QStringLiteral("valueRests"), Qt::FindDirectChildrenOnly);
  if (!rest) {
    rest = new QTimer(track);
    rest->setObjectName(QStringLiteral("valueRests"));
    rest->setSingleShot(true);
    rest->setInterval(kValueRestMs);
    // The timer and the connection both have the track as parent or context, so they go away with
    // it.
    QObject::connect(rest, &QTimer::timeout, track, [track] {
      if (const std::shared_ptr<const AccessibleSlider> slider = SliderOf(track)) {
        QAccessibleValueChangeEvent event(track, slider->value());
        QAccessible::updateAccessibility(&event);
      }
    });
  }
  rest->start();
}

void InstallSkinAccessibility() {
  // A function-local static runs installFactory only on the first call; later calls do nothing.
  static const bool installed = (QAccessible::installFactory(&SkinFactory), true);
  (void)installed;
}

}  // namespace corvane
