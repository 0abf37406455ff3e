// Renders only the rows of a scrolling list that are in view (see
// core/history/listWindow): the list element scrolls itself, rendered rows
// are measured before the frame is painted, and the row holding the focus
// stays rendered while the list scrolls away from it.
import { useLayoutEffect, useRef, useState, type FocusEvent, type RefObject } from 'react';
import { listWindow, type ListPiece } from '../../core/history/listWindow';

const kMarginPx = 400;
const kMarginRows = 1;
// Before the list is laid out, render as if it were as tall as the page.
const kFirstViewport = { scrollTop: 0, height: 900, width: 700 };

export interface ListWindowView {
  readonly listRef: RefObject<HTMLDivElement | null>;
  readonly pieces: readonly ListPiece[];
  onFocus(event: FocusEvent<HTMLElement>): void;
  onBlur(event: FocusEvent<HTMLElement>): void;
}

export function useListWindow<Item>(
  items: readonly Item[],
  keyOf: (item: Item) => string,
  estimate: (item: Item, width: number) => number,
): ListWindowView {
  const listRef = useRef<HTMLDivElement | null>(null);
  const heights = useRef(new Map<string, number>());
  const [viewport, setViewport] = useState(kFirstViewport);
  const [pinnedKey, setPinnedKey] = useState<string | null>(null);
  const [, setMeasured] = useState(0);

  const gap = useRef(0);
  const heightOf = (index: number) => {
    const item = items[index]!;
    return heights.current.get(keyOf(item)) ?? estimate(item, viewport.width);
  };
  const pinnedIndex = pinnedKey === null ? -1 : items.findIndex((item) => keyOf(item) === pinnedKey);
  const pieces = listWindow({
    count: items.length, heightOf, gap: gap.current, scrollTop: viewport.scrollTop, viewportHeight: viewport.height,
    marginPx: kMarginPx, marginRows: kMarginRows, pinned: pinnedIndex < 0 ? null : pinnedIndex,
  });

  // The list's size and scroll position, read again when either changes.
  useLayoutEffect(() => {
    const list = listRef.current;
    if (list === null) return undefined;
    gap.current = Number.parseFloat(getComputedStyle(list).rowGap) || 0;
    const read = () => setViewport((last) => {
      const next = { scrollTop: list.scrollTop, height: list.clientHeight, width: list.clientWidth };
      if (next.width !== last.width) heights.current.clear();
      const same = next.scrollTop === last.scrollTop && next.height === last.height && next.width === last.width;
      return same ? last : next;
    });
    read();
    const resize = new ResizeObserver(read);
    resize.observe(list);
    list.addEventListener('scroll', read, { passive: true });
    return () => {
      resize.disconnect();
      list.removeEventListener('scroll', read);
    };
  }, []);

  // Rendered rows are measured after every render, and again whenever one's size changes;
  // a changed height renders again (from a layout effect, before the frame is painted).
  const rows = useRef<{ observer: ResizeObserver; keys: Map<Element, string> } | null>(null);
  const remember = (key: string, height: number) => {
    if (Math.abs((heights.current.get(key) ?? -1) - height) <= 0.5) return false;
    heights.current.set(key, height);
    return true;
  };
  useLayoutEffect(() => {
    const list = listRef.current;
    if (list === null) return;
    if (rows.current === null) {
      const keys = new Map<Element, string>();
      const observer = new ResizeObserver((entries) => {
        let changed = false;
        for (const entry of entries) {
          const key = keys.get(entry.target);
          if (key !== undefined && remember(key, entry.target.getBoundingClientRect().height)) changed = true;
        }
        if (changed) setMeasured((n) => n + 1);
      });
      rows.current = { observer, keys };
    }
    const { observer, keys } = rows.current;
    const rendered = new Map<Element, string>();
    let changed = false;
    // A row above the view that turns out taller or shorter than assumed would move what is in view.
    let shift = 0;
    const viewTop = list.getBoundingClientRect().top;
    pieces.forEach((piece, position) => {
      const element = list.children[position];
      if (piece.kind !== 'row' || element === undefined) return;
      const key = keyOf(items[piece.index]!);
      rendered.set(element, key);
      const box = element.getBoundingClientRect();
      const assumed = heightOf(piece.index);
      if (!remember(key, box.height)) return;
      changed = true;
      if (box.bottom <= viewTop) shift += box.height - assumed;
    });
    if (shift !== 0) list.scrollTop += shift;
    for (const element of keys.keys()) {
      if (!rendered.has(element)) {
        observer.unobserve(element);
        keys.delete(element);
      }
    }
    for (const [element, key] of rendered) {
      if (keys.get(element) === key) continue;
      keys.set(element, key);
      observer.observe(element);
    }
    if (changed) setMeasured((n) => n + 1);
  });
  useLayoutEffect(() => () => {
    rows.current?.observer.disconnect();
    rows.current = null;
  }, []);

  const rowKeyOf = (target: EventTarget | null) => {
    const list = listRef.current;
    if (list === null || !(target instanceof Node) || !list.contains(target)) return null;
    let row: Node | null = target;
    while (row !== null && row.parentNode !== list) row = row.parentNode;
    const position = row === null ? -1 : Array.prototype.indexOf.call(list.children, row);
    const piece = pieces[position];
    return piece?.kind === 'row' ? keyOf(items[piece.index]!) : null;
  };
  const onFocus = (event: FocusEvent<HTMLElement>) => setPinnedKey(rowKeyOf(event.target));
  const onBlur = (event: FocusEvent<HTMLElement>) => {
    if (rowKeyOf(event.relatedTarget) === null) setPinnedKey(null);
  };
  return { listRef, pieces, onFocus, onBlur };
}
