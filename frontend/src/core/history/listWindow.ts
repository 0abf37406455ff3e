// Which rows of a long list of variable-height rows are rendered: those in
// the scrolled view, a margin around it, and a row that holds the keyboard
// focus. The rows left out are stood in for by spacers of their height, so
// the scroll height and the rendered rows' places stay as if all were there.

export interface ListWindowInput {
  readonly count: number;
  /** The row's height in pixels: measured when it was rendered, else an estimate. */
  heightOf(index: number): number;
  /** Space between two rows. */
  readonly gap: number;
  readonly scrollTop: number;
  readonly viewportHeight: number;
  /** Pixels rendered beyond both edges of the view. */
  readonly marginPx: number;
  /** Rows rendered beyond both edges of the view, whatever their height, so Tab always reaches a neighbour. */
  readonly marginRows: number;
  /** A row kept rendered wherever it is (the focused one), or null. */
  readonly pinned: number | null;
}

/** One rendered row, or a spacer that stands for the rows from `from` to `to` (exclusive). */
export type ListPiece =
  | { readonly kind: 'row'; readonly index: number }
  | { readonly kind: 'spacer'; readonly from: number; readonly to: number; readonly height: number };

/** The pieces to render, in list order. */
export function listWindow(input: ListWindowInput): ListPiece[] {
  const { count, gap } = input;
  if (count === 0) return [];
  const top = input.scrollTop - input.marginPx;
  const bottom = input.scrollTop + input.viewportHeight + input.marginPx;
  let first = -1;
  let last = count - 1;
  let offset = 0;
  for (let index = 0; index < count; index++) {
    const end = offset + input.heightOf(index);
    if (first < 0 && end >= top) first = index;
    if (offset > bottom) {
      last = index - 1;
      break;
    }
    offset = end + gap;
  }
  if (first < 0) first = count - 1;
  first = Math.max(0, first - input.marginRows);
  last = Math.min(count - 1, Math.max(first, last) + input.marginRows);

  const rows: number[] = [];
  const pinned = input.pinned;
  if (pinned !== null && pinned >= 0 && pinned < first) rows.push(pinned);
  for (let index = first; index <= last; index++) rows.push(index);
  if (pinned !== null && pinned > last && pinned < count) rows.push(pinned);

  const pieces: ListPiece[] = [];
  let next = 0;
  const standIn = (to: number) => {
    if (to <= next) return;
    let height = -gap;
    for (let index = next; index < to; index++) height += input.heightOf(index) + gap;
    pieces.push({ kind: 'spacer', from: next, to, height });
  };
  for (const index of rows) {
    standIn(index);
    pieces.push({ kind: 'row', index });
    next = index + 1;
  }
  standIn(count);
  return pieces;
}

/**
 * A first guess at an entry's height before it is rendered: its fixed parts
 * and its text's lines at the given text width. Rendered rows are measured,
 * so the guess only shapes the scroll bar until then.
 */
export function estimateEntryHeight(textLength: number, textWidth: number): number {
  const kFixedPx = 80;
  const kLinePx = 20;
  const kCharPx = 7;
  const perLine = Math.max(1, Math.floor(Math.max(textWidth, kCharPx) / kCharPx));
  return kFixedPx + Math.ceil(textLength / perLine) * kLinePx;
}
