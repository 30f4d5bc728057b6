// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_manager.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace Kavmelo {

namespace {

// Talks to an X11 window manager over Qt's own xcb connection: reads the frame announced for a
// window, and tells it of owners, stacking and startup ids through properties and client messages.
// Where there is no such connection, the public functions do nothing or return empty margins. The
// frame arrives either by polling in frameExtents or through the event filter of FrameWatcher;
// both read it with announcedExtents and scale it with inWindowCoordinates. What is sent is
// flushed at once, as xcb otherwise keeps it in its buffer. Replies of xcb are the caller's to
// free, hence Owned with std::free.
template<class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// A window manager answers a request for the frame at once; the wait only
// bounds one that announces the request and never answers it.
constexpr int AnswerWaitMs = 200;

// A round trip to the server on each call. The 0 asks it to create a name it does not know yet, so
// XCB_ATOM_NONE means that the request itself failed.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Reads up to 1024 units of four bytes and leaves the property in place. A property that is not
// set still gives a reply, with format 0, so callers check the format besides null.
Owned<xcb_get_property_reply_t> property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                                         xcb_atom_t type)
{
    return {xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr),
            &std::free};
}

// left, right, top, bottom, in pixels of the screen.
std::optional<QMargins> announcedExtents(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t extents)
{
    const auto reply = property(connection, window, extents, XCB_ATOM_CARDINAL);
    // Four values of 32 bits make 16 bytes; the length is counted in bytes.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4 * 4)
        return std::nullopt;
    const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the second and third values change places: 4, 5,
    // 30, 6 becomes left 4, top 30, right 5, bottom 6.
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// A window manager lists the features it keeps to on the root window. Asking first spares
// frameExtents the wait for one that would never answer.
bool windowManagerSupports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t feature)
{
    const auto reply = property(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

// The message goes to the root window with the two substructure masks, which is where a window
// manager listens; `window` inside it names the window meant. The answer is no reply but a change
// of the window's property.
void requestExtents(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window, xcb_atom_t request)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
}

// The connection belongs to Qt and must not be closed here.
xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The window's coordinates are the screen's pixels divided by its scale.
QMargins inWindowCoordinates(const QWidget &window, const QMargins &pixels)
{
    // With a scale of 2, a title bar of 60 pixels becomes 30.
    const qreal scale = window.devicePixelRatioF();
    return {qRound(pixels.left() / scale), qRound(pixels.top() / scale), qRound(pixels.right() / scale),
            qRound(pixels.bottom() / scale)};
}

// Reports each new announcement of one window's frame. It is a child of that window, so it goes
// when the window does, and its destructor takes the filter out of the application.
class FrameWatcher : public QObject, public QAbstractNativeEventFilter
{
public:
    FrameWatcher(QWidget &window, xcb_connection_t *connection, std::function<void(const QMargins &)> drawn)
        : QObject(&window), m_window(window), m_connection(connection),
          m_extents(atom(connection, "_NET_FRAME_EXTENTS")), m_drawn(std::move(drawn))
    {
        qApp->installNativeEventFilter(this);
    }
    ~FrameWatcher() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit only marks an event that a client sent itself; without it both kinds compare
        // alike.
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
        // A removed property has no frame to read. The window's id is asked for each time, since
        // Qt may give a widget a new native window.
        if (change->atom != m_extents || change->state != XCB_PROPERTY_NEW_VALUE
            || change->window != xcb_window_t(m_window.winId()))
            return false;
        // The event says only that the property changed, so the value is read back from the
        // server.
        if (const auto pixels = announcedExtents(m_connection, change->window, m_extents))
            m_drawn(inWindowCoordinates(m_window, *pixels));
        // Qt needs the event too, so it is never held back.
        return false;
    }

private:
    QWidget &m_window;
    xcb_connection_t *m_connection;
    xcb_atom_t m_extents;
    std::function<void(const QMargins &)> m_drawn;
};

} // namespace

void watchFrameExtents(QWidget &window, std::function<void(const QMargins &)> drawn)
{
    if (xcb_connection_t *connection = x11Connection())
        new FrameWatcher(window, connection, std::move(drawn));
}

QMargins frameExtents(QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return {};
    // winId() creates the native window if there is none yet, which lets the frame be asked for
    // before the first showing.
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");

    std::optional<QMargins> pixels = announcedExtents(connection, id, extents);
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // A frame already announced is taken as it stands; only without one is a request sent.
    if (!pixels && windowManagerSupports(connection, root, request)) {
        requestExtents(connection, root, id, request);
        const QDeadlineTimer deadline(AnswerWaitMs);
        // Blocks the calling thread and handles no Qt events meanwhile. On a timeout `pixels`
        // stays empty and the margins come out as zero.
        while (!(pixels = announcedExtents(connection, id, extents)) && !deadline.hasExpired())
            QThread::msleep(1);
    }
    return pixels ? inWindowCoordinates(window, *pixels) : QMargins();
}

void announceOwner(QWidget &box, QWidget &owner)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const auto ownerId = xcb_window_t(owner.winId());
    // Replaces an owner set earlier; the one item of 32 bits is the owner's window id.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(box.winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(connection);
}

void restackOver(QWidget &box, QWidget &owner)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    // _NET_RESTACK_WINDOW moves the box just above its owner; unlike a raise
    // it asks for no keyboard.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(box.winId());
    event.type = atom(connection, "_NET_RESTACK_WINDOW");
    // As for a direct action of the user, which continuing is: some window
    // managers follow an application only where it raises its own window.
    event.data.data32[0] = 2;
    // The sibling to stack against, followed by the side of it on which the box goes.
    event.data.data32[1] = xcb_window_t(owner.winId());
    event.data.data32[2] = XCB_STACK_MODE_ABOVE;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
}

void announceStartupId(QWidget &window, const QByteArray &id)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || id.isEmpty())
        return;
    // In format 8 the length counts bytes; the closing null is not part of it.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
                        atom(connection, "_NET_STARTUP_ID"), atom(connection, "UTF8_STRING"), 8, uint32_t(id.size()),
                        id.constData());
    xcb_flush(connection);
}

} // namespace Kavmelo
