import { describe, expect, it, vi } from 'vitest';
import type { CompanionSnapshot } from '../bridge/types/companionTypes';
import type { WorkArea } from '../bridge/windowOperations';
import { createFakeClock } from '../testing/createFakeClock';
import { buildCompanionSnapshot, type CompanionSnapshotInput } from './buildCompanionSnapshot';
import { companionHitShapes } from './companionLayout';
import { elapsedText, attentionLines, barHeight } from './companionContent';
import { createCompanionWindow, type CompanionWindowDeps, type MeasuredLayout } from './createCompanionWindow';

const area: WorkArea = { x: 0, y: 0, width: 1920, height: 1080 };

function snapshotOf(input: Partial<CompanionSnapshotInput>): CompanionSnapshot {
  return buildCompanionSnapshot({
    enabled: true, displayMode: 'pet', avatar: 'dog', phase: 'idle', hotkey: 'Ctrl+Shift+Space', liveText: '',
    statusMessage: '', pasteStatus: '', language: 'en', ...input,
  });
}

/** The companion over fakes that record what it asked of the shell and sent to "main". */
function setUp(initial: Partial<CompanionSnapshotInput> = {}) {
  const clock = createFakeClock(1_000_000);
  const handlers: { snapshot?: (s: CompanionSnapshot) => void; levels?: (b: number[]) => void; pointer?: (i: boolean) => void; moved?: () => void } = {};
  let position = { x: 30, y: 500 };
  const record = {
    sizes: [] as [number, number][],
    shapes: [] as unknown[],
    sent: [] as [string, unknown][],
    /** Each 'companion-ready' sent: whether the snapshot listener was in place by then. */
    ready: [] as boolean[],
    moves: [] as [number, number][],
    hidden: 0,
    drags: 0,
  };
  const deps: CompanionWindowDeps = {
    onSnapshot: (h) => ((handlers.snapshot = h), () => {}),
    onLevels: (h) => ((handlers.levels = h), () => {}),
    onPointerInside: (h) => ((handlers.pointer = h), () => {}),
    onMoved: (h) => ((handlers.moved = h), () => {}),
    applyNativePanel: async () => 'companion panel: type popup',
    setHitShapes: async (shapes, solid) => void record.shapes.push({ shapes, solid }),
    setSize: async (w, h) => void record.sizes.push([w, h]),
    hide: async () => void (record.hidden += 1),
    startDragging: async () => void (record.drags += 1),
    outerPosition: async () => position,
    outerSize: async () => ({ width: 240, height: 240 }),
    currentWorkArea: async () => area,
    setPosition: async (x, y) => {
      record.moves.push([x, y]);
      position = { x, y };
    },
    sendToMain: async (event, payload) =>
      void (event === 'companion-ready' ? record.ready.push(handlers.snapshot !== undefined) : record.sent.push([event, payload])),
    sendPosition: async (at) => void record.sent.push(['companion-position-changed', at]),
    info: vi.fn(),
    warn: vi.fn(),
    clock,
  };
  const companion = createCompanionWindow(deps, snapshotOf(initial));
  return {
    companion, clock, record, deps, handlers,
    moveTo: (x: number, y: number) => (position = { x, y }),
    state: () => companion.store.getSnapshot(),
  };
}

const layout: MeasuredLayout = { avatar: { x: 8, y: 8, width: 76, height: 76 }, bubble: { x: 92, y: 10, width: 220, height: 90 } };

describe('the companion window', () => {
  it('sizes itself for each combination of mode, phase and menu, once each', async () => {
    const { companion, handlers, record } = setUp();
    handlers.snapshot!(snapshotOf({ phase: 'idle' }));
    handlers.snapshot!(snapshotOf({ phase: 'recording' }));
    handlers.snapshot!(snapshotOf({ phase: 'processing' }));
    companion.openMenu();
    handlers.snapshot!(snapshotOf({ phase: 'complete' }));
    companion.closeMenu();
    handlers.snapshot!(snapshotOf({ displayMode: 'card', phase: 'complete' }));
    companion.openMenu();
    await Promise.resolve();
    expect(record.sizes).toEqual([[120, 120], [360, 118], [360, 118], [220, 230], [220, 230], [360, 118], [300, 104], [300, 238]]);
  });

  it.each([
    ['pet, idle: the avatar circle only', { mode: 'pet', phase: 'idle', isMenuOpen: false },
      { shapes: [{ kind: 'circle', cx: 46, cy: 46, r: 44 }], solid: false }],
    ['pet, recording: circle and bubble', { mode: 'pet', phase: 'recording', isMenuOpen: false },
      { shapes: [{ kind: 'circle', cx: 46, cy: 46, r: 44 }, { kind: 'rect', x: 88, y: 6, w: 228, h: 98 }], solid: false }],
    ['pet with its menu open', { mode: 'pet', phase: 'recording', isMenuOpen: true }, { shapes: [], solid: true }],
    ['card', { mode: 'card', phase: 'recording', isMenuOpen: false }, { shapes: [], solid: true }],
  ] as const)('hit shapes: %s', (_case, state, expected) => {
    expect(companionHitShapes({ ...state, ...layout })).toEqual(expected);
    expect(companionHitShapes({ ...state, avatar: { x: 0, y: 0, width: 0, height: 0 }, bubble: null })).toEqual({ shapes: [], solid: true });
  });

  it('sends the same hit shapes once, and again after 260 ms only when they changed', async () => {
    const { companion, clock, record } = setUp({ phase: 'recording' });
    let measured = layout;
    companion.layoutChanged(() => measured);
    companion.layoutChanged(() => measured);
    clock.advance(260);
    expect(record.shapes).toHaveLength(1);
    companion.layoutChanged(() => measured);
    measured = { ...layout, bubble: { x: 92, y: 10, width: 230, height: 90 } };
    clock.advance(260);
    expect(record.shapes).toHaveLength(2);
  });

  it('shows levels only while recording and counts the time in mm:ss, minutes uncapped', () => {
    const { handlers, clock, state } = setUp();
    handlers.levels!([1, 1, 1, 1, 1, 1, 1]);
    expect(state().bands).toEqual([0, 0, 0, 0, 0, 0, 0]);
    handlers.snapshot!(snapshotOf({ phase: 'recording', recordingStartedAt: clock.now() }));
    handlers.levels!([0.5, 0, 0, 0, 0, 0, 0.25]);
    expect(state().bands).toEqual([0.5, 0, 0, 0, 0, 0, 0.25]);
    clock.advance(75 * 60_000 + 400);
    expect(elapsedText(state().now, state().snapshot.recordingStartedAt)).toBe('75:00');
    handlers.snapshot!(snapshotOf({ phase: 'processing' }));
    expect(state().bands).toEqual([0, 0, 0, 0, 0, 0, 0]);
    const now = state().now;
    clock.advance(5000);
    expect(state().now).toBe(now);
    expect([barHeight(0), barHeight(0.5), barHeight(3)]).toEqual([4, 12, 20]);
  });

  it.each([
    ['599 ms without moving does nothing', 599, null, { menu: false, drags: 0 }],
    ['600 ms opens the menu', 600, null, { menu: true, drags: 0 }],
    ['moving 6 px first starts a drag and no menu', 700, { x: 16, y: 10 }, { menu: false, drags: 1 }],
    ['moving 5 px is still a press', 700, { x: 13, y: 14 }, { menu: true, drags: 0 }],
  ] as const)('a press: %s', async (_case, holdMs, moveTo, expected) => {
    const { companion, clock, record, state } = setUp({ phase: 'recording' });
    companion.gestures.pointerDown({ x: 10, y: 10 }, 0);
    if (moveTo !== null) companion.gestures.pointerMove(moveTo);
    clock.advance(holdMs);
    companion.gestures.pointerEnd();
    clock.advance(1000);
    await Promise.resolve();
    expect({ menu: state().isMenuOpen, drags: record.drags }).toEqual(expected);
  });

  it.each([
    ['30 pixels from the left edge snaps onto it', { x: 30, y: 500 }, [[0, 500]], { x: 0, y: 500 }],
    ['41 pixels away stays where it is', { x: 41, y: 500 }, [], { x: 41, y: 500 }],
  ])('after a drag released %s', async (_case, at, moves, reported) => {
    const { companion, clock, record, handlers, moveTo } = setUp();
    companion.gestures.pointerDown({ x: 10, y: 10 }, 0);
    companion.gestures.pointerMove({ x: 30, y: 10 });
    moveTo(at.x, at.y);
    handlers.moved!();
    clock.advance(250);
    await vi.waitFor(() => expect(record.sent).toHaveLength(1));
    // While dragging: reported where it is, unsnapped.
    expect(record.sent[0]).toEqual(['companion-position-changed', at]);
    companion.gestures.releaseSeen();
    companion.gestures.pointerEnd();
    clock.advance(250);
    await vi.waitFor(() => expect(record.sent).toHaveLength(2));
    expect(record.moves).toEqual(moves);
    expect(record.sent[1]).toEqual(['companion-position-changed', reported]);
    // The record is gone: a later move reports nothing.
    handlers.moved!();
    clock.advance(1000);
    await Promise.resolve();
    expect(record.sent).toHaveLength(2);
  });

  it('closes its menu 450 ms after the pointer leaves, unless it comes back, and when a recording starts', () => {
    const { companion, clock, handlers, state } = setUp();
    companion.openMenu();
    handlers.pointer!(false);
    clock.advance(449);
    handlers.pointer!(true);
    clock.advance(1000);
    expect(state().isMenuOpen).toBe(true);
    companion.pointerLeftRoot();
    clock.advance(450);
    expect(state().isMenuOpen).toBe(false);
    companion.openMenu();
    handlers.snapshot!(snapshotOf({ phase: 'recording' }));
    expect(state().isMenuOpen).toBe(false);
  });

  it('sends its requests to main and hides itself after asking', async () => {
    const { companion, record, deps } = setUp();
    companion.openMenu();
    companion.showMain();
    companion.openSettings();
    companion.hideCompanion();
    await vi.waitFor(() => expect(record.hidden).toBe(1));
    expect(record.sent).toEqual([
      ['companion-show-main', {}],
      ['companion-open-settings', {}],
      ['companion-hide-requested', {}],
    ]);
    // Told once, at the start, with its snapshot listener already in place.
    expect(record.ready).toEqual([true]);
    expect(companion.store.getSnapshot().isMenuOpen).toBe(false);
    expect(deps.info).toHaveBeenCalledWith('[companion] companion panel: type popup');
  });

  it('shows the first sentence and the action for errors', () => {
    expect(attentionLines({ summary: 'Nimbrel failed. Try again later.', detail: 'Retry, or switch to Local' })).toEqual({
      message: 'Nimbrel failed.',
      action: 'Retry, or switch to Local',
    });
    expect(attentionLines({ summary: 'y'.repeat(80), detail: '' })).toEqual({ message: 'y'.repeat(71) + '...', action: 'Check the main window' });
    expect(attentionLines({ summary: '', detail: '' }).message).toBe('Sevanto needs attention.');
    expect(attentionLines({ summary: 'マイクが切断されました。接続し直してください。', detail: '' }).message).toBe('マイクが切断されました。');
    expect(attentionLines({ summary: 'Nimbrel 出错了！请稍后再试。', detail: '' }).message).toBe('Nimbrel 出错了！');
  });
});
