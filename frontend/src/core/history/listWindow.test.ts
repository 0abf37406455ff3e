import { describe, expect, it } from 'vitest';
import { estimateEntryHeight, listWindow, type ListPiece, type ListWindowInput } from './listWindow';

// Ten rows of 100 px with 10 px between them: row i spans [110 i, 110 i + 100).
const base: ListWindowInput = {
  count: 10, heightOf: () => 100, gap: 10, scrollTop: 0, viewportHeight: 200, marginPx: 0, marginRows: 0, pinned: null,
};

/** The pieces as "r<index>" and "s<from>-<to>:<height>", for readable tables. */
const shape = (pieces: ListPiece[]) =>
  pieces.map((piece) => (piece.kind === 'row' ? `r${piece.index}` : `s${piece.from}-${piece.to}:${piece.height}`));

describe('listWindow', () => {
  it.each<[string, Partial<ListWindowInput>, string[]]>([
    ['the top of the list', {}, ['r0', 'r1', 's2-10:870']],
    ['scrolled into the middle', { scrollTop: 330 }, ['s0-3:320', 'r3', 'r4', 's5-10:540']],
    ['a pixel margin', { scrollTop: 330, marginPx: 100 }, ['s0-2:210', 'r2', 'r3', 'r4', 'r5', 's6-10:430']],
    ['a row margin', { scrollTop: 330, marginRows: 1 }, ['s0-2:210', 'r2', 'r3', 'r4', 'r5', 's6-10:430']],
    ['the end of the list', { scrollTop: 890 }, ['s0-8:870', 'r8', 'r9']],
    ['scrolled past the end (the list got shorter)', { scrollTop: 5000 }, ['s0-9:980', 'r9']],
    ['a view taller than the list', { viewportHeight: 5000 }, ['r0', 'r1', 'r2', 'r3', 'r4', 'r5', 'r6', 'r7', 'r8', 'r9']],
    ['one row', { count: 1 }, ['r0']],
    ['no rows', { count: 0 }, []],
    ['a focused row above the view', { scrollTop: 660, pinned: 1 }, ['s0-1:100', 'r1', 's2-6:430', 'r6', 'r7', 's8-10:210']],
    ['a focused row below the view', { pinned: 8 }, ['r0', 'r1', 's2-8:650', 'r8', 's9-10:100']],
    ['a focused row in the view', { pinned: 1 }, ['r0', 'r1', 's2-10:870']],
    ['a focused row that no longer exists', { pinned: 12 }, ['r0', 'r1', 's2-10:870']],
  ])('%s', (_, input, expected) => {
    expect(shape(listWindow({ ...base, ...input }))).toEqual(expected);
  });

  it('keeps every row at its place: rows and spacers add up to the whole list', () => {
    const heights = [40, 4000, 75, 4000, 12, 300, 300, 9, 1000, 60];
    const input = { ...base, heightOf: (index: number) => heights[index]!, marginPx: 50, marginRows: 1 };
    const whole = heights.reduce((sum, height) => sum + height, 0) + 9 * base.gap;
    for (const scrollTop of [0, 45, 4100, 4200, 8400, 9000]) {
      const pieces = listWindow({ ...input, scrollTop, pinned: 0 });
      const sizes = pieces.map((piece) => (piece.kind === 'row' ? heights[piece.index]! : piece.height));
      expect(sizes.reduce((sum, size) => sum + size, 0) + (pieces.length - 1) * base.gap).toBe(whole);
      // A row taller than the view is rendered while any part of it shows.
      const rows = pieces.flatMap((piece) => (piece.kind === 'row' ? [piece.index] : []));
      if (scrollTop === 4200) expect(rows).toContain(3);
    }
  });
});

describe('estimateEntryHeight', () => {
  it.each([
    [0, 700, 80],
    [100, 700, 100],
    [25_000, 700, 80 + 250 * 20],
    [10, 0, 80 + 10 * 20],
  ])('%i characters at %i px', (length, width, height) => {
    expect(estimateEntryHeight(length, width)).toBe(height);
  });
});
