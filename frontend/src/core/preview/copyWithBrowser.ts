import type { CopyDocument, PageFacilities } from '../page/pageFacilities';
import { en } from '../texts/locales/en';

export const COPY_BLOCKED_MESSAGE = en.preview.copyBlocked;
export const COPY_UNAVAILABLE_MESSAGE = en.preview.copyUnavailable;

/**
 * Copies through a hidden, read-only text area and the document's copy
 * command. Answers whether the copy worked; always removes the text area and
 * gives back the focus and the selection it found.
 */
export function copyWithHiddenTextArea(doc: CopyDocument | null, text: string): boolean {
  if (doc === null || doc.body === null || typeof doc.execCommand !== 'function') return false;
  const area = doc.createElement('textarea');
  area.value = text;
  area.setAttribute('readonly', '');
  Object.assign(area.style, { position: 'fixed', top: '-1000px', left: '-1000px', opacity: '0' });
  const focused = doc.activeElement as { focus?: () => void } | null;
  const selection = doc.getSelection();
  const range = selection !== null && selection.rangeCount > 0 ? selection.getRangeAt(0) : null;
  doc.body.appendChild(area);
  try {
    area.select();
    return doc.execCommand('copy');
  } catch {
    return false;
  } finally {
    doc.body.removeChild(area);
    focused?.focus?.();
    if (range !== null && selection !== null) {
      selection.removeAllRanges();
      selection.addRange(range);
    }
  }
}

/** Copies text in the browser preview; fails with the preview's copy sentences. */
export async function copyWithBrowser(page: PageFacilities, text: string): Promise<void> {
  if (page.clipboardWriteText !== null) {
    try {
      await page.clipboardWriteText(text);
      return;
    } catch {
      if (copyWithHiddenTextArea(page.document, text)) return;
      throw new Error(COPY_BLOCKED_MESSAGE);
    }
  }
  if (!copyWithHiddenTextArea(page.document, text)) throw new Error(COPY_UNAVAILABLE_MESSAGE);
}
