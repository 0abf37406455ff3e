import { describe, expect, it, vi } from 'vitest';
import type { HotkeyUpdateResult } from '../hotkeys/createGlobalShortcutManager';
import { createFakeClock } from '../testing/createFakeClock';
import { hotkeyRetryDelays, keepHotkeysRegistered } from './keepHotkeysRegistered';

const failed: HotkeyUpdateResult = {
  registered: [],
  failures: [{ role: 'pasteLast', shortcut: 'Alt+V', message: 'Taken.' }],
  stale: false,
};
const fine: HotkeyUpdateResult = { registered: [{ role: 'dictation', shortcut: 'Ctrl+Space' }], failures: [], stale: false };

function keeper(answers: (HotkeyUpdateResult | Error)[]) {
  const clock = createFakeClock();
  let focus = () => {};
  const attempt = vi.fn(async () => {
    const answer = answers.length > 1 ? answers.shift()! : answers[0]!;
    if (answer instanceof Error) throw answer;
    return answer;
  });
  const onResult = vi.fn();
  const kept = keepHotkeysRegistered({
    clock,
    attempt,
    onResult,
    onWindowFocus: (handler) => {
      focus = handler;
      return () => void (focus = () => {});
    },
  });
  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
  return { clock, attempt, onResult, kept, focus: () => focus(), settle };
}

describe('keepHotkeysRegistered', () => {
  it('retries a failure after 2, 5, 15, 30 and 60 seconds, then no more', async () => {
    const { clock, attempt, kept, settle } = keeper([failed]);
    kept.restart();
    await settle();
    const times: number[] = [];
    for (const delay of hotkeyRetryDelays) {
      clock.advance(delay - 1);
      await settle();
      times.push(attempt.mock.calls.length);
      clock.advance(1);
      await settle();
    }
    expect(times).toEqual([1, 2, 3, 4, 5]);
    expect(attempt).toHaveBeenCalledTimes(6);
    clock.advance(10 * 60_000);
    await settle();
    expect(attempt).toHaveBeenCalledTimes(6);
    kept.dispose();
  });

  it('a whole failure counts as one; a success ends the retries; a focus retries only what failed', async () => {
    const { clock, attempt, onResult, kept, focus, settle } = keeper([new Error('No shortcut facility.'), fine]);
    kept.restart();
    await settle();
    expect(onResult).toHaveBeenLastCalledWith({ failedWith: new Error('No shortcut facility.') });
    focus();
    await settle();
    expect(attempt).toHaveBeenCalledTimes(2);
    expect(onResult).toHaveBeenLastCalledWith(fine);
    // The retry scheduled by the failure finds nothing wrong any more and schedules none.
    clock.advance(2000);
    await settle();
    focus();
    clock.advance(10 * 60_000);
    await settle();
    expect(attempt).toHaveBeenCalledTimes(3);
    kept.dispose();
  });

  it('a restart counts the retries from the start, and a disposed keeper neither retries nor reports', async () => {
    const { clock, attempt, onResult, kept, focus, settle } = keeper([failed]);
    kept.restart();
    await settle();
    clock.advance(2000);
    await settle();
    clock.advance(5000);
    await settle();
    expect(attempt).toHaveBeenCalledTimes(3);
    kept.restart();
    await settle();
    clock.advance(2000);
    await settle();
    expect(attempt).toHaveBeenCalledTimes(5);
    kept.dispose();
    const reported = onResult.mock.calls.length;
    focus();
    clock.advance(10 * 60_000);
    await settle();
    expect(attempt).toHaveBeenCalledTimes(5);
    expect(onResult).toHaveBeenCalledTimes(reported);
  });
});
