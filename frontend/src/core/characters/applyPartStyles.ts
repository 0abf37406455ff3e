// Writes a rig's poses onto a drawing: finds the named parts once and sets
// only the attributes whose value changed since the last frame.
import type { PartStyles } from './rigPose';

/** The part of an SVG element the applier uses. */
export interface PartElement {
  getAttribute(name: string): string | null;
  setAttribute(name: string, value: string): void;
  removeAttribute(name: string): void;
}

export interface PartRoot {
  querySelectorAll(selector: string): Iterable<PartElement & { getAttribute(name: 'data-part'): string | null }>;
}

const kAttributes = ['transform', 'opacity', 'd', 'fill', 'rx'] as const;

function text(value: number | string): string {
  return typeof value === 'number' ? String(Math.round(value * 1000) / 1000) : value;
}

export function createPartApplier(root: PartRoot): (styles: PartStyles) => void {
  const parts = new Map<string, PartElement>();
  for (const element of root.querySelectorAll('[data-part]')) {
    const name = element.getAttribute('data-part');
    if (name !== null && !parts.has(name)) parts.set(name, element);
  }
  const written = new Map<PartElement, Partial<Record<(typeof kAttributes)[number], string>>>();
  return (styles) => {
    for (const [name, style] of Object.entries(styles)) {
      const element = parts.get(name);
      if (element === undefined) continue;
      const last = written.get(element) ?? {};
      for (const attribute of kAttributes) {
        const value = style[attribute];
        if (value === undefined) continue;
        const next = text(value);
        if (last[attribute] === next) continue;
        last[attribute] = next;
        if (next === '') element.removeAttribute(attribute);
        else element.setAttribute(attribute, next);
      }
      written.set(element, last);
    }
  };
}
