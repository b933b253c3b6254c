#include "platform/window_manager.h"

#include <SDL_syswm.h>

#if defined(TROVANKA_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {

namespace {
#if defined(TROVANKA_X11) && defined(SDL_VIDEO_DRIVER_X11)
// The window that a window manager names in `from`'s _NET_SUPPORTING_WM_CHECK.
bool checkWindow(Display* display, Window from, Atom check, Window& out) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    bool found = XGetWindowProperty(display, from, check, 0, 1, False, XA_WINDOW, &type, &format, &items, &left,
                                    &data) == Success &&
                 type == XA_WINDOW && format == 32 && items == 1 && data;
    if (found) out = *reinterpret_cast<Window*>(data);
    if (data) XFree(data);
    return found;
}
#endif
}  // namespace

bool windowManagerAnswers(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return true;
#if defined(TROVANKA_X11) && defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem != SDL_SYSWM_X11) return true;
    // A running window manager names a window of its own on the root window,
    // and that window names itself (a stale name from one that died does not).
    Display* display = info.info.x11.display;
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    Window child = 0, self = 0;
    return check != None && checkWindow(display, DefaultRootWindow(display), check, child) &&
           checkWindow(display, child, check, self) && self == child;
#else
    return true;
#endif
}

}  // namespace platform
