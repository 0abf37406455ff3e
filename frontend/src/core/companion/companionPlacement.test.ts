import { describe, expect, it, vi } from 'vitest';
import type { WorkArea } from '../bridge/windowOperations';
import { clampInside, defaultPosition, isVisibleEnough, placeCompanionWindow, snapToEdges, type PlacementShell } from './companionPlacement';

// Physical pixels: a 1920 x 1080 monitor with a 32-pixel top panel, and a
// second one to its right, taller and lower down.
const left: WorkArea = { x: 0, y: 32, width: 1920, height: 1048 };
const right: WorkArea = { x: 1920, y: 200, width: 2560, height: 1440 };
const card = { width: 600, height: 208 };

function shell(areas: WorkArea[] | Error, primary: WorkArea | null = areas instanceof Error ? null : (areas[0] ?? null)) {
  const moves: [number, number][] = [];
  const fake: PlacementShell = {
    outerSize: async () => card,
    monitorWorkAreas: async () => {
      if (areas instanceof Error) throw areas;
      return areas;
    },
    primaryWorkArea: vi.fn(async () => primary),
    setPosition: async (x, y) => void moves.push([x, y]),
  };
  return { fake, moves };
}

describe('companion placement', () => {
  it.each([
    ['no saved position: top right of the primary monitor, 24 pixels in', [left], null, [[1296, 56]]],
    ['a saved position on the second monitor stays there', [left, right], { x: 3000, y: 900 }, [[3000, 900]]],
    ['a saved position 5 pixels from an edge moves 16 pixels inside', [left, right], { x: 1925, y: 205 }, [[1936, 216]]],
    ['a saved position off every monitor goes to the primary’s corner', [left, right], { x: 9000, y: 9000 }, [[1296, 56]]],
    ['a saved position overlapping by 31 pixels counts as off', [left], { x: -569, y: 500 }, [[1296, 56]]],
    ['a saved position overlapping by 32 pixels is pulled inside', [left], { x: -568, y: 500 }, [[16, 500]]],
    ['a saved position on a detached second monitor', [left], { x: 3000, y: 900 }, [[1296, 56]]],
    ['no monitors listed: the saved position unchanged', new Error('no monitors'), { x: 9000, y: -40 }, [[9000, -40]]],
    ['no monitors and no saved position: the window stays', [], null, []],
  ] as const)('%s', async (_case, areas, saved, expected) => {
    const listed = areas instanceof Error ? areas : [...areas];
    const { fake, moves } = shell(listed, listed instanceof Error ? null : (listed[0] ?? null));
    await placeCompanionWindow(fake, saved);
    expect(moves).toEqual(expected);
  });

  it('uses the primary monitor, not the first listed, for the default corner', async () => {
    const { fake, moves } = shell([left, right], right);
    await placeCompanionWindow(fake, null);
    expect(moves).toEqual([[1920 + 2560 - 600 - 24, 224]]);
  });

  it('keeps a window larger than the work area at its start', () => {
    const tiny: WorkArea = { x: 100, y: 100, width: 300, height: 100 };
    expect(defaultPosition(tiny, card)).toEqual({ x: 100, y: 100 });
    expect(clampInside({ x: 500, y: 500 }, tiny, card)).toEqual({ x: 100, y: 100 });
  });

  it.each([
    ['30 pixels from the left edge snaps onto it', { x: 30, y: 500 }, { x: 0, y: 500 }],
    ['41 pixels from the left edge stays', { x: 41, y: 500 }, null],
    ['near the bottom-right corner snaps on both axes', { x: 1300, y: 850 }, { x: 1320, y: 872 }],
    ['past the top edge snaps back onto it', { x: 700, y: 0 }, { x: 700, y: 32 }],
  ])('%s', (_case, position, expected) => {
    expect(snapToEdges(position, left, card)).toEqual(expected);
  });

  it('needs 32 pixels of overlap, or the whole window when it is smaller', () => {
    expect(isVisibleEnough({ x: 1920 - 32, y: 100 }, left, card)).toBe(true);
    expect(isVisibleEnough({ x: 1920 - 31, y: 100 }, left, card)).toBe(false);
    expect(isVisibleEnough({ x: 1920 - 20, y: 100 }, left, { width: 20, height: 20 })).toBe(true);
  });
});
