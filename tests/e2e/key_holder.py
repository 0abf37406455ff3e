"""Another X client that holds a key combination on the root window, the way
a second application takes a global shortcut first. Used from tests:

    with KeyHolder("space", control=True, shift=True) as holder:
        assert holder.held

Talks to Xlib through ctypes (Debian's libX11), on a display connection of its own."""
import ctypes
import ctypes.util

_x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XStringToKeysym.restype = ctypes.c_ulong
_x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x11.XKeysymToKeycode.restype = ctypes.c_ubyte
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_int]
_x11.XUngrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
_x11.XSetErrorHandler.restype = ctypes.c_void_p

SHIFT, LOCK, CONTROL, MOD2 = 1, 2, 4, 16  # Mod2 is NumLock on common layouts
GRAB_MODE_ASYNC = 1


class KeyHolder:
    def __init__(self, key, control=False, shift=False):
        self._errors = []
        self._handler = _ERROR_HANDLER(lambda _display, _event: self._errors.append(1) or 0)
        self._previous = _x11.XSetErrorHandler(self._handler)
        self.display = _x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("no X display")
        self.root = _x11.XDefaultRootWindow(self.display)
        self.keycode = _x11.XKeysymToKeycode(self.display, _x11.XStringToKeysym(key.encode()))
        base = (CONTROL if control else 0) | (SHIFT if shift else 0)
        self.modifiers = [base | extra for extra in (0, LOCK, MOD2, LOCK | MOD2)]
        for modifiers in self.modifiers:
            _x11.XGrabKey(self.display, self.keycode, modifiers, self.root, 0, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC)
        _x11.XSync(self.display, 0)
        # A BadAccess means another client holds the combination already.
        self.held = not self._errors

    def close(self):
        if self.display:
            for modifiers in self.modifiers:
                _x11.XUngrabKey(self.display, self.keycode, modifiers, self.root)
            _x11.XSync(self.display, 0)
            _x11.XCloseDisplay(self.display)
            self.display = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
