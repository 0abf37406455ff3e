/*
 * Shrinks a window and then shifts its frame into an area, solving the same one-axis problem for x
 * with width and for y with height.
 */
#include "shell/window_fit.h"

#include <algorithm>

namespace sevanto::shell {
namespace {

struct Span {
  int start;
  int content;  // the content's length
};

// One axis: `decoration` is what the frame adds to the content.
Span fit_axis(int start, int content, int decoration, int minimum, int area_start, int area_length) {
  // The minimum is applied last, so it wins over the area. With start 100, content 1200,
  // decoration 20, minimum 400 and area 0 to 1000, the content becomes 980 and the start 0.
  const int fitted = std::max(std::min(content, area_length - decoration), minimum);
  const int frame = fitted + decoration;
  const int area_end = area_start + area_length;
  int placed = std::min(start, area_end - frame);
  placed = std::max(placed, area_start);
  return {placed, fitted};
}

}  // namespace

WindowFit fit_into(const WindowRect& frame, WindowSize content, WindowSize minimum, const WindowRect& area) {
  const Span x = fit_axis(frame.x, content.width, frame.width - content.width, minimum.width, area.x, area.width);
  const Span y =
      fit_axis(frame.y, content.height, frame.height - content.height, minimum.height, area.y, area.height);
  return {x.start, y.start, {x.content, y.content}};
}

}  // namespace sevanto::shell
