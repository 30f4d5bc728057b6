// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

#include <functional>

class QByteArray;
class QWidget;

namespace Kavmelo {

// What the program reads from an X11 window manager and tells it beyond
// what Qt does. Elsewhere (Wayland, offscreen) these do nothing.

// The frame that the window manager draws around `window`, in the window's
// own coordinates, also before the window is first shown: X11 window
// managers announce it in _NET_FRAME_EXTENTS and give it on request. Empty
// where no X11 window manager is asked (Wayland, offscreen).
QMargins frameExtents(QWidget &window);

// Calls `drawn` with the frame each time the window manager announces the
// frame of `window` anew, as it does when it takes the window on. Nothing
// where no X11 window manager draws frames.
void watchFrameExtents(QWidget &window, std::function<void(const QMargins &)> drawn);

// Tells the window manager that the shown `box` now belongs to `owner`, so
// that it stays above it, without taking the box off the screen.
void announceOwner(QWidget &box, QWidget &owner);

// Puts the box just above its owner in the stacking order.
void restackOver(QWidget &box, QWidget &owner);

// Tells the window manager that `window`, not yet shown, is the one that the
// desktop's launch with the startup-notification id `id` opens (a desktop
// gives the id in DESKTOP_STARTUP_ID), so that it ends that launch's busy
// cursor on it and gives it the keyboard as the launch's. Nothing for an
// empty id.
void announceStartupId(QWidget &window, const QByteArray &id);

} // namespace Kavmelo
