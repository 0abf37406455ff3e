// The page's frame clock and visibility for the character animation: frames
// from requestAnimationFrame, paused while the page is hidden or the element
// is out of sight.
import type { FrameHost } from '../../core/characters/startCharacterAnimation';

export function pageFrameHost(element: Element): FrameHost {
  return {
    requestFrame: (run) => requestAnimationFrame(run),
    cancelFrame: (id) => cancelAnimationFrame(id),
    watchVisibility(onChange) {
      let isInView = true;
      const report = () => onChange(document.visibilityState !== 'hidden' && isInView);
      document.addEventListener('visibilitychange', report);
      let observer: IntersectionObserver | null = null;
      if (typeof IntersectionObserver === 'function') {
        observer = new IntersectionObserver((entries) => {
          const entry = entries[entries.length - 1];
          if (entry === undefined) return;
          isInView = entry.isIntersecting;
          report();
        });
        observer.observe(element);
      }
      report();
      return () => {
        document.removeEventListener('visibilitychange', report);
        observer?.disconnect();
      };
    },
  };
}
