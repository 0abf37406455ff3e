// What a rig sets on a drawing's named parts each frame, and the helpers it
// writes transforms with.

export interface PartStyle {
  transform?: string;
  opacity?: number;
  /** A path's outline (the mouth). */
  d?: string;
  fill?: string;
  /** An ellipse's horizontal radius (the ground shadow). */
  rx?: number;
}

export type PartStyles = Record<string, PartStyle>;

export interface RigFrame {
  /** Seconds since the animation (re)started. */
  t: number;
  /** Seconds since the previous pose; 0 for the first. */
  dt: number;
  phase: import('./companionCharacters').RigPhase;
  /** The movement level's amplitude factor. */
  energy: number;
  /** False for the still pose and the first pose after a (re)start: the target is shown as it is. */
  smoothing: boolean;
}

export interface Rig {
  pose(frame: RigFrame): PartStyles;
}

const fixed = (value: number) => {
  const rounded = Math.round(value * 1000) / 1000;
  return Object.is(rounded, -0) ? 0 : rounded;
};

export const rotate = (degrees: number, cx: number, cy: number) => `rotate(${fixed(degrees)} ${cx} ${cy})`;
export const translate = (x: number, y: number) => `translate(${fixed(x)} ${fixed(y)})`;
export const down = (y: number) => translate(0, y);
export const scaleAbout = (sx: number, sy: number, cx: number, cy: number) =>
  `translate(${cx} ${cy}) scale(${fixed(sx)} ${fixed(sy)}) translate(${-cx} ${-cy})`;
export const scaleYAbout = (sy: number, cy: number) => scaleAbout(1, sy, 0, cy);

/** Moves each number of `shown` toward `target` by the factor 1 - exp(-dt k); other values are taken as they are. */
export function smoothToward<T extends Record<string, number | string>>(shown: T | null, target: T, dt: number, k: number, isSmoothing: boolean): T {
  if (shown === null || !isSmoothing) return target;
  const factor = 1 - Math.exp(-Math.min(0.06, Math.max(0, dt)) * k);
  const next = { ...target };
  for (const key of Object.keys(target) as (keyof T)[]) {
    const to = target[key];
    const from = shown[key];
    if (typeof to === 'number' && typeof from === 'number') next[key] = (from + (to - from) * factor) as T[keyof T];
  }
  return next;
}
