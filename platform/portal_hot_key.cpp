/*
 * Binds a system-wide start/stop key through the desktop portal's global shortcuts over the
 * session D-Bus, and calls the given function when it is pressed. Register asks for a session
 * (CreateSession), whose answer SessionCreated receives at a per-token request path.
 * SessionCreated keeps the session handle and, if the key is still wanted, Bind sends
 * BindShortcuts, whose answer Answered turns into Bound or Refused. Activated filters the portal's
 * press signals by session and shortcut id. wanted_ gates answers and presses, so Unregister only
 * silences the key, and the destructor closes the session.
 */
#include "platform/portal_hot_key.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>

namespace corvane {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
// The one shortcut id, matched both in the bind answer and in each press.
const QString kShortcutId = QStringLiteral("start-stop");

// One shortcut as BindShortcuts takes it: (sa{sv}).
struct PortalShortcut {
  QString id;
  QVariantMap options;
};

// Writes the fields in the (sa{sv}) order the portal expects; the reader below mirrors it.
QDBusArgument& operator<<(QDBusArgument& out, const PortalShortcut& s) {
  out.beginStructure();
  out << s.id << s.options;
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, PortalShortcut& s) {
  in.beginStructure();
  in >> s.id >> s.options;
  in.endStructure();
  return in;
}

}  // namespace

}  // namespace corvane

// Lets PortalShortcut travel in a QVariant, which the registrations in the constructor and the
// bind call rely on.
Q_DECLARE_METATYPE(corvane::PortalShortcut)

namespace corvane {

PortalHotKey::PortalHotKey(std::function<void()> pressed) : pressed_(std::move(pressed)) {
  // Registered before any call marshals a shortcut or a list of them.
  qDBusRegisterMetaType<PortalShortcut>();
  qDBusRegisterMetaType<QList<PortalShortcut>>();
  // One connection for the object's life; it receives presses for every session, which Activated
  // sorts out.
  QDBusConnection::sessionBus().connect(kService, kPath, kShortcuts, QStringLiteral("Activated"), this,
                                        SLOT(Activated(QDBusMessage)));
}

PortalHotKey::~PortalHotKey() {
  // An empty path means no session was ever made, so there is nothing to close; the call is sent
  // without waiting for a reply.
  if (!session_.isEmpty())
    QDBusConnection::sessionBus().send(QDBusMessage::createMethodCall(
        kService, session_, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close")));
}

bool PortalHotKey::Offered() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kService).value()) return false;
  QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                    QStringLiteral("Get"));
  get << kShortcuts << QStringLiteral("version");
  // Blocks for up to two seconds; an error reply, such as one for a portal without this interface,
  // counts as not offered.
  const QDBusMessage reply = bus.call(get, QDBus::Block, 2000);
  return reply.type() == QDBusMessage::ReplyMessage;
}

QString PortalHotKey::Trigger(int modifiers) {
  QString trigger;
  // Bit 2 is Ctrl and bit 1 is Alt; for example, 3 gives "CTRL+ALT+space" and 0 gives just
  // "space".
  if (modifiers & 2) trigger += QStringLiteral("CTRL+");
  if (modifiers & 1) trigger += QStringLiteral("ALT+");
  return trigger + QStringLiteral("space");
}

// Each request gets a fresh token ("corvane1", "corvane2", ...), so each answer arrives at its own
// path.
QString PortalHotKey::NextToken() { return QStringLiteral("corvane%1").arg(++tokens_); }

QString PortalHotKey::RequestPath(const QString& token) const {
  // The caller's unique name without its colon, dots as underscores.
  QString sender = QDBusConnection::sessionBus().baseService().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  return kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

bool PortalHotKey::Register(int modifiers) {
  modifiers_ = modifiers;
  wanted_ = true;
  // With a session already made, the new modifiers are bound at once.
  if (!session_.isEmpty()) {
    Bind();
    return true;
  }
  // A CreateSession is still pending; its answer binds with the latest modifiers_, since wanted_
  // is now set.
  if (creating_) return true;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  const QString token = NextToken();
  // Listening before asking: the answer may come before the call returns.
  bus.connect(kService, RequestPath(token), QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
              this, SLOT(SessionCreated(uint, QVariantMap)));
  QDBusMessage create = QDBusMessage::createMethodCall(kService, kPath, kShortcuts, QStringLiteral("CreateSession"));
  create << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("session_handle_token"), QStringLiteral("corvane_session")}};
  // Stays false when the message could not be queued, so the next Register tries again with a new
  // token.
  creating_ = bus.send(create);
  return creating_;
}

void PortalHotKey::SessionCreated(uint response, const QVariantMap& results) {
  creating_ = false;
  if (response != 0) {  // refused: the key does not arrive, and the options say so
    Refused();
    return;
  }
  session_ = results.value(QStringLiteral("session_handle")).toString();
  // Unregister may have cleared wanted_ while this was pending; the session is then kept but left
  // unbound.
  if (wanted_) Bind();
}

void PortalHotKey::Bind() {
  const PortalShortcut shortcut{kShortcutId,
                                {{QStringLiteral("description"), QStringLiteral("Start or stop the metronome")},
                                 {QStringLiteral("preferred_trigger"), Trigger(modifiers_)}}};
  const QString token = NextToken();
  QDBusConnection bus = QDBusConnection::sessionBus();
  bus.connect(kService, RequestPath(token), QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
              this, SLOT(Answered(uint, QVariantMap)));
  QDBusMessage bind = QDBusMessage::createMethodCall(kService, kPath, kShortcuts, QStringLiteral("BindShortcuts"));
  // The arguments are the session, the shortcuts, an empty parent-window string and the options
  // carrying the token.
  bind << QVariant::fromValue(QDBusObjectPath(session_)) << QVariant::fromValue(QList<PortalShortcut>{shortcut})
       << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
  bus.send(bind);
}

void PortalHotKey::Answered(uint response, const QVariantMap& results) {
  if (!wanted_) return;
  // The user declined, or the desktop could not give the key (1 cancelled, 2 other).
  if (response != 0) {
    Refused();
    return;
  }
  // The key as bound, which the user may have changed in the desktop's dialog.
  QList<PortalShortcut> shortcuts;
  const QVariant given = results.value(QStringLiteral("shortcuts"));
  // The list arrives as a raw D-Bus argument read through operator>> above; if it cannot be
  // converted, nothing is reported.
  if (given.canConvert<QDBusArgument>()) given.value<QDBusArgument>() >> shortcuts;
  for (const PortalShortcut& s : shortcuts)
    if (s.id == kShortcutId)
      if (const QString key = s.options.value(QStringLiteral("trigger_description")).toString(); !key.isEmpty())
        Bound(key.toStdString());
}

void PortalHotKey::Unregister() {
  // The session stays, so that choosing other modifiers binds again without
  // the desktop asking the user about a new session.
  wanted_ = false;
}

void PortalHotKey::Activated(const QDBusMessage& signal) {
  // (o session_handle, s shortcut_id, t timestamp, a{sv} options)
  const QList<QVariant> args = signal.arguments();
  // Presses are ignored when there are too few arguments, when the key is unregistered, or when
  // there is no callback.
  if (args.size() < 2 || !wanted_ || !pressed_) return;
  // The press must come from our session and name our shortcut.
  if (args[0].value<QDBusObjectPath>().path() == session_ && args[1].toString() == kShortcutId) pressed_();
}

}  // namespace corvane
