// The easing curves the animation rigs are written in; t in seconds.

export const clamp01 = (value: number) => Math.min(1, Math.max(0, value));

/** Smoothstep of the clamped value. */
export function smooth(value: number): number {
  const z = clamp01(value);
  return z * z * (3 - 2 * z);
}

/** Half a sine wave from `start` lasting `length`; 0 outside it. */
export function bump(x: number, start: number, length: number): number {
  return x >= start && x <= start + length ? Math.sin(((x - start) / length) * Math.PI) : 0;
}

/** The nearest whole number, halves up (round(-2.5) is -2). */
export const round = Math.round;

/** Pixel characters change pose nine times a second. */
export function pixelTime(t: number): number {
  return Math.floor(t * 9) / 9;
}

export const positiveModulo = (value: number, modulus: number) => ((value % modulus) + modulus) % modulus;

/** The eyes' vertical scale during a blink that comes every `period` seconds, lowest at `middle`. */
export function blink(t: number, period: number, from: number, to: number, middle: number, width: number, floor: number): number {
  const c = positiveModulo(t, period);
  return c > from && c < to ? Math.max(floor, Math.abs(c - middle) / width) : 1;
}
