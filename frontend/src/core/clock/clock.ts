// Time as the front-end core sees it: injected, so logic tests run on a fake
// clock and never wait on real timers.

export type TimerId = ReturnType<typeof setTimeout>;

export interface Clock {
  now(): number;
  setTimeout(run: () => void, delayMs: number): TimerId;
  clearTimeout(timer: TimerId): void;
}

/** The page's own clock and timers, looked up on every call so fake timers installed later still apply. */
export const pageClock: Clock = {
  now: () => Date.now(),
  setTimeout: (run, delayMs) => setTimeout(run, delayMs),
  clearTimeout: (timer) => clearTimeout(timer),
};
