// The frame loop of one animated character: a pose per display frame while
// the view is visible and the page is shown, time advancing by the real time
// between frames but never more than 0.05 s at once.
import type { RigPhase } from './companionCharacters';
import type { PartStyles, Rig } from './rigPose';

const kLongestStep = 0.05;

/** The page's frame clock and visibility, injected so the loop runs in tests. */
export interface FrameHost {
  requestFrame(run: (timeMs: number) => void): number;
  cancelFrame(id: number): void;
  /** Tells whether the view can be seen, now and on every change; answers the release. */
  watchVisibility(onChange: (isVisible: boolean) => void): () => void;
}

export interface AnimationOptions {
  rig: Rig;
  phase: RigPhase;
  energy: number;
  apply(styles: PartStyles): void;
  host: FrameHost;
}

/** Starts at t = 0 with a first pose; answers the stop. */
export function startCharacterAnimation({ rig, phase, energy, apply, host }: AnimationOptions): () => void {
  let t = 0;
  let lastFrameMs: number | null = null;
  let frame: number | null = null;
  let isVisible = true;
  let isStopped = false;

  apply(rig.pose({ t, dt: 0, phase, energy, smoothing: false }));

  const onFrame = (timeMs: number) => {
    frame = null;
    if (isStopped || !isVisible) return;
    const dt = lastFrameMs === null ? 0 : Math.min(kLongestStep, Math.max(0, (timeMs - lastFrameMs) / 1000));
    lastFrameMs = timeMs;
    t += dt;
    apply(rig.pose({ t, dt, phase, energy, smoothing: true }));
    frame = host.requestFrame(onFrame);
  };

  const resume = () => {
    // Time spent hidden does not count.
    lastFrameMs = null;
    if (frame === null) frame = host.requestFrame(onFrame);
  };

  const pause = () => {
    if (frame !== null) host.cancelFrame(frame);
    frame = null;
  };

  const releaseVisibility = host.watchVisibility((visible) => {
    isVisible = visible;
    if (isStopped) return;
    if (visible) resume();
    else pause();
  });
  if (isVisible) resume();

  return () => {
    isStopped = true;
    pause();
    releaseVisibility();
  };
}
