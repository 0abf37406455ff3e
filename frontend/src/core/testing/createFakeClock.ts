// A clock for tests: time moves only when the test says so, and timers run
// in due order as it advances.
import type { Clock, TimerId } from '../clock/clock';

export interface FakeClock extends Clock {
  /** Moves time forward, running every timer that falls due on the way. */
  advance(ms: number): void;
  /** Moves time forward without running timers, as a machine waking from sleep. */
  jump(ms: number): void;
  pendingTimers(): number;
}

export function createFakeClock(start = 0): FakeClock {
  let now = start;
  let nextId = 1;
  const timers = new Map<number, { due: number; run: () => void }>();
  const dueTimer = (until: number) => {
    let found: [number, { due: number; run: () => void }] | null = null;
    for (const entry of timers) if (entry[1].due <= until && (found === null || entry[1].due < found[1].due)) found = entry;
    return found;
  };
  return {
    now: () => now,
    setTimeout(run, delayMs) {
      const id = nextId++;
      timers.set(id, { due: now + Math.max(0, delayMs), run });
      return id as unknown as TimerId;
    },
    clearTimeout(timer) {
      timers.delete(timer as unknown as number);
    },
    advance(ms) {
      const until = now + ms;
      for (let entry = dueTimer(until); entry !== null; entry = dueTimer(until)) {
        timers.delete(entry[0]);
        now = Math.max(now, entry[1].due);
        entry[1].run();
      }
      now = until;
    },
    jump(ms) {
      now += ms;
    },
    pendingTimers: () => timers.size,
  };
}
