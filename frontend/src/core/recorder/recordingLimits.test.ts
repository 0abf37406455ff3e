import { describe, expect, it, vi } from 'vitest';
import { createFakeClock } from '../testing/createFakeClock';
import { en } from '../texts/locales/en';
import { createLimitTimer } from './createLimitTimer';
import { recordingLimitView, type RecordingLimitViewInput } from './recordingLimitView';
import { limitStage, recordingLimitsByEngine, startLimitTicker } from './recordingLimits';

const minute = 60_000;

/** Runs a ticker on a fake clock for `minutes` and answers each stage with the minute it came in. */
function stagesOver(engine: 'local' | 'nimbrel', minutes: number) {
  const clock = createFakeClock(1_000_000);
  const seen: [string, number][] = [];
  startLimitTicker(clock.now(), recordingLimitsByEngine[engine], (stage) => seen.push([stage, (clock.now() - 1_000_000) / minute]), clock);
  clock.advance(minutes * minute);
  return { seen, clock };
}

describe('recording-length stages', () => {
  it.each([
    [0, null],
    [299_999, null],
    [300_000, 'reminder'],
    [1_139_999, 'reminder'],
    [1_140_000, 'warning'],
    [1_200_000, 'limit'],
    [5_000_000, 'limit'],
  ])('local: %s ms elapsed is %s', (elapsed, stage) => {
    expect(limitStage(elapsed, recordingLimitsByEngine.local)).toBe(stage);
  });

  it.each([
    ['local', [['reminder', 5], ['warning', 19], ['limit', 20]]],
    ['nimbrel', [['reminder', 5], ['warning', 11], ['limit', 12]]],
  ] as const)('%s reports each stage once, on time, and stops at the limit', (engine, expected) => {
    const { seen, clock } = stagesOver(engine, 30);
    expect(seen).toEqual(expected);
    expect(clock.pendingTimers()).toBe(0);
  });

  it('reports only the limit when the clock jumps from 4 to 21 minutes between two ticks', () => {
    const clock = createFakeClock();
    const onStage = vi.fn();
    startLimitTicker(0, recordingLimitsByEngine.local, onStage, clock);
    clock.advance(4 * minute);
    expect(onStage).not.toHaveBeenCalled();
    clock.jump(17 * minute);
    clock.advance(1000);
    expect(onStage.mock.calls).toEqual([['limit']]);
  });

  it('ticks at most a second apart and reports nothing after stop, also from a running tick', () => {
    const clock = createFakeClock();
    const onStage = vi.fn();
    const ticker = startLimitTicker(0, recordingLimitsByEngine.local, onStage, clock);
    clock.advance(0);
    expect(clock.pendingTimers()).toBe(1);
    ticker.stop();
    clock.advance(30 * minute);
    expect(onStage).not.toHaveBeenCalled();

    // A callback that stops its own ticker ends it.
    const selfStopping = startLimitTicker(0, recordingLimitsByEngine.local, () => selfStopping.stop(), clock);
    clock.advance(0);
    expect(clock.pendingTimers()).toBe(0);
  });
});

describe('the main window’s limit timer', () => {
  it('runs one ticker per start time, restarts on new limits, stops when cleared and calls the latest reaction', () => {
    const clock = createFakeClock();
    const timer = createLimitTimer(clock);
    const first = vi.fn();
    const latest = vi.fn();
    timer.update(0, recordingLimitsByEngine.local, first);
    clock.advance(2 * minute);
    timer.update(0, { ...recordingLimitsByEngine.local }, latest);
    clock.advance(3 * minute);
    expect([first.mock.calls, latest.mock.calls]).toEqual([[], [['reminder']]]);

    // Nimbrel's limits from here: its warning at 11 minutes is new, its reminder was already due.
    timer.update(0, recordingLimitsByEngine.nimbrel, latest);
    clock.advance(6 * minute);
    expect(latest.mock.calls).toEqual([['reminder'], ['reminder'], ['warning']]);

    timer.update(null, recordingLimitsByEngine.nimbrel, latest);
    clock.advance(10 * minute);
    expect(latest).toHaveBeenCalledTimes(3);
    expect(clock.pendingTimers()).toBe(0);
  });
});

describe('recordingLimitView', () => {
  const view = (input: Partial<RecordingLimitViewInput>) =>
    recordingLimitView({ notice: null, phase: 'recording', hotkeyLabel: 'Ctrl+Shift+Space', texts: en.recordingLimit, ...input });

  it.each([
    [
      'a reminder while recording',
      { notice: { kind: 'reminder', engine: 'local' } },
      {
        banner: 'Sevanto is still recording. Press Ctrl+Shift+Space to stop.',
        tone: 'info',
        dismissible: false,
        tray: 'Still recording · Press Ctrl+Shift+Space to stop',
        companion: { title: 'Still recording', line: 'Press Ctrl+Shift+Space to stop' },
      },
    ],
    [
      'a Nimbrel warning without a hotkey',
      { notice: { kind: 'warning', engine: 'nimbrel' }, hotkeyLabel: null },
      {
        banner: 'This recording stops in 1 minute. Click the microphone to stop it now.',
        tone: 'warning',
        dismissible: false,
        tray: 'Stops in 1 minute · Click the microphone in Sevanto to stop',
        companion: { title: 'Stops in 1 minute', line: 'Click the microphone in Sevanto to stop' },
      },
    ],
    [
      'a reminder once transcribing',
      { notice: { kind: 'reminder', engine: 'local' }, phase: 'processing' },
      { banner: 'Sevanto is still recording. Press Ctrl+Shift+Space to stop.', tray: '', companion: null },
    ],
    [
      'a stop whose text is in History, kept',
      { notice: { kind: 'stopped', engine: 'local', transcript: 'history' }, phase: 'complete', pasteOutcome: 'kept' },
      {
        banner: 'Sevanto stopped the recording after 20 minutes. The text is in History. It was not pasted or copied.',
        tone: 'info',
        dismissible: true,
        tray: '',
        companion: { title: 'Stopped after 20 minutes', line: 'In History · not pasted' },
      },
    ],
    [
      'a stop kept in the window',
      { notice: { kind: 'stopped', engine: 'nimbrel', transcript: 'window' }, phase: 'complete' },
      { companion: { title: 'Stopped after 12 minutes', line: 'Kept in Sevanto · not pasted' } },
    ],
    [
      'a stop still being transcribed',
      { notice: { kind: 'stopped', engine: 'local', transcript: null }, phase: 'complete' },
      { banner: 'Sevanto stopped the recording after 20 minutes.', companion: null },
    ],
    [
      'a stop whose text was copied',
      { notice: { kind: 'stopped', engine: 'local', transcript: 'history' }, phase: 'complete', pasteOutcome: 'copied' },
      { companion: null },
    ],
  ] as const)('%s', (_case, input, expected) => {
    expect(view(input as Partial<RecordingLimitViewInput>)).toMatchObject(expected);
  });

  it('shows nothing without a notice', () => {
    expect(view({})).toBeNull();
  });
});
