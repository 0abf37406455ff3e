"""Moves the X pointer the way a mouse does: through XTEST, which the server
treats as input from a device and so reports as raw motion too. A warp
(XWarpPointer, what `xdotool mousemove` does) reports none, and the
application's pointer follower would not notice it."""
import ctypes
import ctypes.util
import time

_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, *[ctypes.POINTER(ctypes.c_ulong)] * 2,
                               *[ctypes.POINTER(ctypes.c_int)] * 4, ctypes.POINTER(ctypes.c_uint)]
_xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]


class _Display:
    def __enter__(self):
        self.handle = _x11.XOpenDisplay(None)
        if not self.handle:
            raise RuntimeError("cannot open the X display")
        return self.handle

    def __exit__(self, *exc):
        _x11.XCloseDisplay(self.handle)


def _location(display):
    root, child = ctypes.c_ulong(), ctypes.c_ulong()
    x, y, win_x, win_y, mask = ctypes.c_int(), ctypes.c_int(), ctypes.c_int(), ctypes.c_int(), ctypes.c_uint()
    _x11.XQueryPointer(display, _x11.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(child),
                       ctypes.byref(x), ctypes.byref(y), ctypes.byref(win_x), ctypes.byref(win_y), ctypes.byref(mask))
    return x.value, y.value


def pointer_location():
    with _Display() as display:
        return _location(display)


def move_pointer(x, y, timeout=5.0):
    """Moves the pointer to screen point (x, y) and returns once the server has it there."""
    with _Display() as display:
        _xtst.XTestFakeMotionEvent(display, -1, int(x), int(y), 0)
        _x11.XSync(display, 0)
        deadline = time.monotonic() + timeout
        while _location(display) != (int(x), int(y)):
            if time.monotonic() > deadline:
                raise RuntimeError(f"the pointer did not reach {(x, y)}")
            time.sleep(0.005)
