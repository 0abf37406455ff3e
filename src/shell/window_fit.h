// Fitting a window into a monitor's work area (the screen less its panels
// and docks) when it first opens: a window larger than the screen would
// otherwise open with its edges or its title bar out of reach.
#pragma once

namespace sevanto::shell {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

struct WindowFit {
  int x = 0;  // of the frame's top-left corner
  int y = 0;
  WindowSize content;
  friend bool operator==(const WindowFit&, const WindowFit&) = default;
};

// Where a window goes so that its frame lies inside `area`: its content
// (of size `content`, inside the frame `frame`, which includes the window
// manager's decorations) shrinks by what the frame overhangs, never below
// `minimum`, and the frame then moves in. A window that already fits stays
// as it is; one whose minimum is larger than the area keeps its top-left
// corner inside it.
WindowFit fit_into(const WindowRect& frame, WindowSize content, WindowSize minimum, const WindowRect& area);

}  // namespace sevanto::shell
