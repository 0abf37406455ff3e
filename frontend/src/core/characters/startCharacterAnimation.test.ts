import { describe, expect, it } from 'vitest';
import type { PartStyles, Rig, RigFrame } from './rigPose';
import { startCharacterAnimation, type FrameHost } from './startCharacterAnimation';

function setUp() {
  const frames: RigFrame[] = [];
  const rig: Rig = { pose: (frame) => (frames.push(frame), {}) };
  let pending: ((time: number) => void) | null = null;
  let visible: ((isVisible: boolean) => void) | null = null;
  const host: FrameHost = {
    requestFrame: (run) => ((pending = run), 1),
    cancelFrame: () => void (pending = null),
    watchVisibility: (onChange) => ((visible = onChange), () => (visible = null)),
  };
  const applied: PartStyles[] = [];
  const stop = startCharacterAnimation({ rig, phase: 'listening', energy: 1, apply: (styles) => applied.push(styles), host });
  const frameAt = (ms: number) => {
    const run = pending;
    pending = null;
    run?.(ms);
  };
  return { frames, frameAt, setVisible: (v: boolean) => visible?.(v), stop, hasPending: () => pending !== null, applied };
}

describe('the character frame loop', () => {
  it('starts at 0 with an unsmoothed pose, then advances by the frame time, at most 0.05 s at once', () => {
    const { frames, frameAt } = setUp();
    frameAt(1000);
    frameAt(1016);
    frameAt(2000);
    expect(frames.map(({ t, smoothing }) => [Number(t.toFixed(3)), smoothing])).toEqual([[0, false], [0, true], [0.016, true], [0.066, true]]);
  });

  it('runs no frames while hidden and does not count hidden time', () => {
    const { frames, frameAt, setVisible, hasPending, stop } = setUp();
    frameAt(0);
    frameAt(40);
    setVisible(false);
    expect(hasPending()).toBe(false);
    setVisible(true);
    frameAt(600_000);
    frameAt(600_010);
    expect(frames.at(-1)!.t).toBeCloseTo(0.05, 5);
    stop();
    expect(hasPending()).toBe(false);
  });
});
