// Keeps keyboard and pointer input inside an open modal dialog: everything
// else on the page becomes inert until the dialog closes.

/**
 * While `active`: remembers the focused element, marks every direct child of
 * the page body other than `container` (and other than those already inert)
 * as inert, and moves the focus to `focusTarget`. The answered release takes
 * the mark off exactly the children marked here and gives the focus back.
 * Inactive, or without a container, it does nothing and answers a no-op.
 */
export function trapModalFocus(container: HTMLElement | null, focusTarget: HTMLElement | null, active: boolean): () => void {
  if (!active || container === null) return () => {};
  const document = container.ownerDocument;
  const previous = document.activeElement instanceof document.defaultView!.HTMLElement ? document.activeElement : null;
  const marked: Element[] = [];
  for (const child of Array.from(document.body.children)) {
    if (child === container || child.contains(container) || child.hasAttribute('inert')) continue;
    child.setAttribute('inert', '');
    marked.push(child);
  }
  (focusTarget ?? container).focus();
  return () => {
    for (const child of marked) child.removeAttribute('inert');
    if (previous?.isConnected) previous.focus();
  };
}
