// The companion window's size for its display mode, phase and menu, and the
// shapes of it that take the mouse (clicks elsewhere pass through to the
// window below).
import type { HitShape } from '../bridge/types/shellTypes';
import type { DictationPhase } from './buildCompanionSnapshot';

export type DisplayMode = 'card' | 'pet';

export interface WindowSize {
  width: number;
  height: number;
}

/** Logical points. */
export function companionWindowSize(mode: DisplayMode, phase: DictationPhase, isMenuOpen: boolean): WindowSize {
  if (mode === 'card') return isMenuOpen ? { width: 300, height: 238 } : { width: 300, height: 104 };
  if (isMenuOpen) return { width: 220, height: 230 };
  return phase === 'idle' ? { width: 120, height: 120 } : { width: 360, height: 118 };
}

/** A box in page pixels, as getBoundingClientRect gives it. */
export interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface HitLayout {
  mode: DisplayMode;
  phase: DictationPhase;
  isMenuOpen: boolean;
  avatar: Box | null;
  bubble: Box | null;
}

export interface HitShapeReport {
  shapes: HitShape[];
  solid: boolean;
}

// The ring sits 4 pixels outside the avatar; the circle takes a little more.
const kAvatarMargin = 6;
const kBubbleMargin = 4;

/** The card and an open menu take the whole window; the pet only its avatar and, while busy, its bubble. */
export function companionHitShapes({ mode, phase, isMenuOpen, avatar, bubble }: HitLayout): HitShapeReport {
  if (mode === 'card' || isMenuOpen) return { shapes: [], solid: true };
  const shapes: HitShape[] = [];
  if (avatar !== null && avatar.width > 0) {
    shapes.push({
      kind: 'circle',
      cx: Math.round(avatar.x + avatar.width / 2),
      cy: Math.round(avatar.y + avatar.height / 2),
      r: Math.round(avatar.width / 2 + kAvatarMargin),
    });
  }
  if (phase !== 'idle' && bubble !== null && bubble.width > 0) {
    shapes.push({
      kind: 'rect',
      x: Math.round(bubble.x - kBubbleMargin),
      y: Math.round(bubble.y - kBubbleMargin),
      w: Math.round(bubble.width + 2 * kBubbleMargin),
      h: Math.round(bubble.height + 2 * kBubbleMargin),
    });
  }
  return shapes.length > 0 ? { shapes, solid: false } : { shapes: [], solid: true };
}

/**
 * Sends the hit shapes only when they differ from the last ones sent. A
 * failed send is logged and forgotten, so the same shapes are tried again.
 */
export function createHitShapeReporter(send: (report: HitShapeReport) => Promise<void>, warn: (message: string) => void) {
  let lastSent: string | null = null;
  return (report: HitShapeReport) => {
    const text = JSON.stringify({ shapes: report.shapes, solid: report.solid });
    if (text === lastSent) return;
    lastSent = text;
    send(report).catch(() => {
      if (lastSent === text) lastSent = null;
      warn('[companion] hit shape report failed');
    });
  };
}
