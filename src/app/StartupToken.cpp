/*
 * Carries a start-up token from the environment, through a two-line text message between
 * processes, to the window system. Values from the environment and from a message pass the same
 * check, so a refused one simply counts as absent. On X11 the work is split around the activation
 * of the window: prepareActivation labels it and ends the launch feedback, completeActivation then
 * sends a timed request. Each step does nothing when its value, the window or the X11 connection
 * is missing.
 */
#include "app/StartupToken.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstring>

namespace {

constexpr qsizetype kLongest = 512;
const QByteArray kActivation = QByteArrayLiteral("XDG_ACTIVATION_TOKEN=");
const QByteArray kStartupId = QByteArrayLiteral("DESKTOP_STARTUP_ID=");

// Printable, no spaces, not too long: what desktops hand out.
QByteArray checked(const QByteArray& value)
{
    // A value is refused whole, never cut short: 512 bytes pass, 513 give an empty result.
    if (value.size() > kLongest)
        return {};
    for (const char c : value) {
        // Bytes above 127 fail whether char is signed or not: as negatives they lie below '!',
        // otherwise above '~'. A newline fails too, so a checked value cannot break the line-based
        // message.
        if (c < '!' || c > '~')
            return {};
    }
    return value;
}

xcb_connection_t* x11Connection()
{
    // Null before the application object exists and on platforms other than X11; callers take that
    // as nothing to do.
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    // The 0 has the server create the name if it is new. Waiting for the reply costs a round trip,
    // and the reply is ours to free.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return found;
}

xcb_window_t rootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The launcher's time in a start-up id ("..._TIME123456"), 0 when it has none.
uint32_t launchTime(const QByteArray& startupId)
{
    static const QRegularExpression time(QStringLiteral("_TIME(\\d+)$"));
    const QRegularExpressionMatch match = time.match(QString::fromLatin1(startupId));
    // Digits too large for 32 bits also give 0, as toUInt does on overflow.
    return match.hasMatch() ? match.captured(1).toUInt() : 0;
}

// A start-up notification message to the root window, 20 bytes at a time.
void sendStartupMessage(xcb_connection_t* connection, xcb_window_t window, const QByteArray& text)
{
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    // The closing zero byte marks the end of the text and is sent along: 45 characters make 46
    // bytes, so messages of 20, 20 and 6, the last padded with the zeros of the fresh event.
    const QByteArray bytes = text + '\0';
    for (qsizetype at = 0; at < bytes.size(); at += 20) {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window;
        event.type = at == 0 ? begin : more;
        std::memcpy(event.data.data8, bytes.constData() + at, size_t(std::min<qsizetype>(20, bytes.size() - at)));
        xcb_send_event(connection, 0, rootWindow(connection), XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
}

} // namespace

StartupToken StartupToken::fromEnvironment()
{
    StartupToken token;
    token.activation = checked(qgetenv("XDG_ACTIVATION_TOKEN"));
    token.startupId = checked(qgetenv("DESKTOP_STARTUP_ID"));
    return token;
}

QByteArray StartupToken::waylandToken() const
{
    return activation.isEmpty() ? startupId : activation;
}

QByteArray StartupToken::toMessage() const
{
    return kActivation + activation + '\n' + kStartupId + startupId + '\n';
}

StartupToken StartupToken::fromMessage(const QByteArray& message)
{
    StartupToken token;
    // Lines with neither prefix are skipped, including the empty piece after the last newline; of
    // a repeated line the last one counts.
    for (const QByteArray& line : message.split('\n')) {
        if (line.startsWith(kActivation))
            token.activation = checked(line.mid(kActivation.size()));
        else if (line.startsWith(kStartupId))
            token.startupId = checked(line.mid(kStartupId.size()));
    }
    return token;
}

void StartupToken::prepareActivation(QWidget* window) const
{
    if (QGuiApplication::platformName() == QLatin1String("wayland") && !waylandToken().isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", waylandToken());

    xcb_connection_t* connection = x11Connection();
    if (startupId.isEmpty() || !connection || !window)
        return;
    const auto id = xcb_window_t(window->window()->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_STARTUP_ID"),
                        atom(connection, "UTF8_STRING"), 8, uint32_t(startupId.size()), startupId.constData());
    // The launcher's busy cursor ends; the message format escapes quotes and backslashes.
    QByteArray quoted = startupId;
    // Backslashes go first; the other way round, those just put before quotes would be doubled.
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    sendStartupMessage(connection, id, "remove: ID=\"" + quoted + '"');
    // xcb buffers requests; without the flush the last message could wait unsent.
    xcb_flush(connection);
}

void StartupToken::completeActivation(QWidget* window) const
{
    xcb_connection_t* connection = x11Connection();
    const uint32_t time = launchTime(startupId);
    // Without a launch time there is nothing to add to Qt's own request.
    if (!connection || !window || time == 0)
        return;
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->window()->winId());
    event.type = atom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1; // asked by an application
    event.data.data32[1] = time;
    xcb_send_event(connection, 0, rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}
