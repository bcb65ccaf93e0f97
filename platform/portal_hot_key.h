#pragma once
// The system-wide start key through the desktop portal's global shortcuts
// (org.freedesktop.portal.GlobalShortcuts), for Wayland sessions, where an
// X11 grab sees no other program's keys. The desktop binds the shortcut,
// possibly to another key than the one preferred, and may ask the user
// first; it then tells us when it is pressed.
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

#include "metronome/global_input.h"



namespace corvane {

class PortalHotKey : public QObject, public GlobalHotKey {
  Q_OBJECT
 public:
  explicit PortalHotKey(std::function<void()> pressed);
  ~PortalHotKey() override;

  // Whether the session bus has a desktop portal with global shortcuts.
  static bool Offered();
  // The shortcut the desktop is asked for ("CTRL+ALT+space" and the like).
  static QString Trigger(int modifiers);

  // Asks for a session (once) and the shortcut; true when the portal is
  // there to ask. Unregistered, its presses are ignored; the session ends
  // with the object.
  bool Register(int modifiers) override;
  void Unregister() override;

 private slots:
  void SessionCreated(uint response, const QVariantMap& results);
  void Answered(uint response, const QVariantMap& results);  // the desktop's answer to the binding
  void Activated(const QDBusMessage& signal);  // a shortcut was pressed

 private:
  // Where the portal answers a request made with this token.
  QString RequestPath(const QString& token) const;
  QString NextToken();
  void Bind();

  std::function<void()> pressed_;
  QString session_;  // the session's object path, once the portal made it
  bool creating_ = false;
  bool wanted_ = false;  // registered: the shortcut is bound as soon as the session is there
  int modifiers_ = 0;
  int tokens_ = 0;
};

}  // namespace corvane
