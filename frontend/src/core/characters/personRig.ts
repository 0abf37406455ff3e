// The person rig (iris, marcus): breathing, swaying, gestures with both arms,
// feet that step and turn, gaze, brows, a mouth that changes shape, iris's
// hair, skirt and flower, marcus's glasses and fist, and sparkles.
import { blink, bump, positiveModulo, smooth } from './rigCurves';
import { down, rotate, scaleYAbout, smoothToward, translate, type PartStyles, type Rig, type RigFrame } from './rigPose';

interface PersonPose extends Record<string, number | string> {
  roll: number;
  head: number;
  breathe: number;
  armL: number;
  armR: number;
  hop: number;
  footL: number;
  footR: number;
  footTurnL: number;
  footTurnR: number;
  skirt: number;
  happy: number;
  gazeX: number;
  gazeY: number;
  sparkles: number;
  fist: number;
  glasses: number;
  mouth: string;
}

export const RESTING_MOUTH = 'M149 201 Q161 211 174 200';
export const THINKING_MOUTH = 'M151 204 Q162 200 172 204';
export const WORRIED_MOUTH = 'M151 207 Q160 200 170 207';
export const OPEN_MOUTH = 'M149 198 Q161 203 174 198 Q168 218 156 211Z';
export const OPEN_MOUTH_FILL = '#b66579';

const sin = Math.sin;
const abs = Math.abs;
const max = Math.max;

export function createPersonRig(who: 'iris' | 'marcus'): Rig {
  const isIris = who === 'iris';
  const k = isIris ? 14 : 19;
  let shown: PersonPose | null = null;

  return {
    pose({ t, dt, phase, energy: B, smoothing }: RigFrame): PartStyles {
      const In = smooth(t / 0.3);
      const env = (a: number, b: number) => smooth(t / 0.24) * (1 - smooth((t - a) / (b - a)));
      const p: PersonPose = {
        roll: isIris ? 2.3 * sin(1.15 * t) : 1.1 * sin(0.9 * t),
        head: 1.8 * sin(0.95 * t),
        breathe: 1.1 * sin(1.8 * t),
        armL: 5 + 4 * sin(1.6 * t),
        armR: -5 - 4 * sin(1.6 * t),
        hop: 0, footL: 0, footR: 0, footTurnL: 0, footTurnR: 0, skirt: 0, happy: 0, gazeX: 0, gazeY: 0, sparkles: 0, fist: 0, glasses: 0,
        mouth: RESTING_MOUTH,
      };
      let isMouthOpen = false;
      if (phase === 'idle') {
        // A small gesture every 7.5 s.
        const J = bump(positiveModulo(t, 7.5), 4.2, 1.7);
        p.roll += isIris ? 3 * J : -1.5 * J;
        p.footL = isIris ? -3 * J : -1.5 * J;
        p.armR -= isIris ? 12 * J : 7 * J;
        p.gazeX = 2 * sin(0.8 * t);
      } else if (phase === 'listening') {
        p.roll += isIris ? -3 * In : 2.5 * In;
        p.head += isIris ? -7 * In : (-3 + 3.5 * sin(2.8 * t)) * In;
        p.armR -= isIris ? 17 * In : 26 * In;
        p.armL += 8 * In;
        p.gazeX = -3 * In;
        p.gazeY = -1;
      } else if (phase === 'thinking') {
        p.head += isIris ? 7 * In : -6 * In;
        p.armL += isIris ? 56 * In : 17 * In;
        p.armR -= isIris ? 8 * In : 51 * In;
        p.gazeX = isIris ? 4 * In : -4 * In;
        p.gazeY = -5 * In;
        p.mouth = THINKING_MOUTH;
      } else if (phase === 'hello') {
        const J = isIris ? env(2.3, 3.2) : env(1.65, 2.6);
        p.armR = isIris ? -107 * J + 18 * sin(13 * t) * J : -96 * J + 8 * sin(10 * t) * J;
        p.armL += isIris ? 14 * J : 4 * J;
        p.roll += isIris ? -5 * J : 3 * J;
        p.head += isIris ? 6 * J : -5 * J;
        if (isIris) p.footL -= 3 * J;
        p.footTurnL = -4 * J;
        p.happy = isIris ? 0.25 * J : 0.18 * J;
        p.sparkles = isIris ? 0.6 * bump(t, 0.25, 1.5) : 0;
      } else if (phase === 'done') {
        const J = env(1.7, 2.7);
        p.happy = 0.95 * J;
        if (t < 2.5) {
          p.mouth = OPEN_MOUTH;
          isMouthOpen = true;
        }
        if (isIris) {
          p.roll += 5 * sin(7 * t) * J;
          p.head -= 3 * sin(7 * t) * J;
          p.armL = 36 * J;
          p.armR = -44 * J;
          p.footL = -5 * max(0, sin(7 * t)) * J;
          p.footR = -5 * max(0, -sin(7 * t)) * J;
          p.footTurnL = -6 * J;
          p.footTurnR = 6 * J;
          p.hop = -5 * abs(sin(5 * t)) * J;
          p.skirt = 4 * sin(7 * t - 0.6) * J;
        } else {
          const jump = bump(t, 0.18, 0.74);
          const land = bump(t, 0.92, 0.28);
          p.hop = -27 * jump + 2.5 * land;
          p.armR = -130 * J;
          p.armL = 32 * J;
          p.roll = -3 * J;
          p.head = -3 * J + 3 * land;
          p.fist = J;
          p.footTurnL = -10 * jump;
          p.footTurnR = 9 * jump;
          p.glasses = 3 * sin(15 * t) * Math.exp(-1.8 * t);
        }
        p.sparkles = bump(t, 0.25, 1.5);
      } else if (phase === 'attention') {
        p.roll = 3 * In;
        p.head = -8 * In;
        p.armL = 24 * In;
        p.armR = -15 * In;
        p.gazeY = -2;
        p.mouth = WORRIED_MOUTH;
      }
      const s = (shown = smoothToward(shown, p, dt, k, smoothing));

      const eyes = blink(t, 5.9, 4.65, 4.91, 4.78, 0.13, 0.06);
      const isHappy = s.happy > 0.5;
      return {
        root: {},
        lift: { transform: down(s.hop * B) },
        stance: { transform: rotate(s.roll * B, 160, 323) },
        body: { transform: down(s.breathe * B) },
        forearms: { transform: down(s.breathe * B) },
        head: { transform: `${down(s.breathe * B)} ${rotate(s.head * B, 160, 226)}` },
        armL: { transform: rotate(s.armL * B, 130, 238) },
        armR: { transform: rotate(s.armR * B, 190, 238) },
        footL: { transform: `${down(s.footL * B)} ${rotate(s.footTurnL * B, 142, 308)}` },
        footR: { transform: `${down(s.footR * B)} ${rotate(s.footTurnR * B, 180, 308)}` },
        skirt: { transform: rotate((s.skirt + 1.4 * sin(1.15 * t - 0.5)) * B, 160, 282) },
        hair: { transform: rotate((2.5 * sin(1.15 * t - 0.5) - 0.28 * s.roll - 0.16 * s.head) * B, 160, 120) },
        flower: { transform: rotate(3 * sin(1.7 * t - 0.7) * B, 237, 119) },
        glasses: { transform: `${down(-0.3 * abs(s.glasses) * B)} ${rotate(-5 + s.glasses * B, 162, 90)}` },
        fistR: { opacity: s.fist > 0.18 ? 1 : 0 },
        sparkles: { opacity: s.sparkles, transform: down(-7 * s.sparkles * B) },
        eyes: { transform: scaleYAbout(eyes, 161), opacity: isHappy ? 0 : 1 },
        happyEyes: { opacity: isHappy ? 1 : 0 },
        pupilL: { transform: translate(s.gazeX, s.gazeY) },
        pupilR: { transform: translate(s.gazeX, s.gazeY) },
        brows: { transform: phase === 'attention' ? rotate(-5, 160, 135) : phase === 'thinking' ? down(-2) : '' },
        mouth: { d: s.mouth, fill: isMouthOpen ? OPEN_MOUTH_FILL : 'none' },
        shadow: { rx: 61 + 0.4 * s.hop * B, opacity: 0.13 + 0.0015 * s.hop * B },
      };
    },
  };
}
