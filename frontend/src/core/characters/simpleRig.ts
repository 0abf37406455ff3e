// The simple rig (toto, byte, orbit, luma, ink, pico, nova, sage): a body
// that sways and lifts, a head, two arms, two feet, an accessory, blinking
// eyes, luma's glow and a celebration burst.
import type { CharacterFamily, CharacterId } from './companionCharacters';
import { blink, bump, pixelTime, round, smooth } from './rigCurves';
import { down, rotate, scaleYAbout, smoothToward, translate, type Rig, type RigFrame } from './rigPose';

interface SimplePose extends Record<string, number> {
  roll: number;
  y: number;
  head: number;
  left: number;
  right: number;
  accessory: number;
  footL: number;
  footR: number;
  glow: number;
  celebrate: number;
}

interface Curves {
  t: number;
  In: number;
  Env: number;
  Wig: number;
}

type Rules = (pose: SimplePose, phase: RigFrame['phase'], curves: Curves) => void;

const kSmoothing = 13;
const sin = Math.sin;
const abs = Math.abs;
const max = Math.max;

function novaOrSage(isSage: boolean): Rules {
  return (p, phase, { t, In, Env, Wig }) => {
    p.roll = isSage ? 0.7 * sin(0.65 * t) : 1.4 * sin(0.95 * t);
    p.head = -0.6 * p.roll;
    p.left = 3 + 2 * sin(t);
    p.right = -p.left;
    p.accessory = 2 * sin(t - 0.5);
    if (phase === 'hello') {
      p.right = isSage ? -70 * Env + 5 * Wig : -107 * Env + 12 * Wig;
      p.roll -= isSage ? 2 * Env : 3 * Env;
      p.head += 3 * Env;
    } else if (phase === 'done') {
      p.right = isSage ? -46 * Env : -65 * Env;
      p.left = isSage ? 30 * Env : 14 * Env;
      p.roll = -2 * Env;
      p.head = 6 * bump(t, 0.2, 1.5);
      p.footL = -2 * bump(t, 0.2, 1.5);
    } else if (phase === 'listening') {
      p.head = -6 * In;
      p.right -= 12 * In;
    } else if (phase === 'thinking') {
      p.left = 47 * In;
      p.head = 5 * In;
    }
  };
}

const rulesByCharacter: Partial<Record<CharacterId, Rules>> = {
  toto(p, phase, { t, In, Env, Wig }) {
    p.roll = 0.8 * sin(0.7 * t);
    p.head = 1.8 * sin(0.85 * t);
    p.accessory = 3 * sin(0.85 * t - 0.7);
    if (phase === 'done') {
      p.y = 4 * bump(t, 0.3, 1.1);
      p.head += 9 * bump(t, 0.1, 1.6);
      p.accessory += 6 * sin(7 * t) * Env;
    } else if (phase === 'hello') p.right = -24 * Env + 4 * Wig;
    else if (phase === 'listening') p.head = -7 * In;
    else if (phase === 'thinking') p.head = 6 * In;
  },
  byte(p, phase, { t, In, Env, Wig }) {
    p.y = 1.5 * round(sin(1.8 * t));
    if (phase === 'hello' || phase === 'done') {
      p.right = -105 * Env + 10 * round(Wig);
      p.y -= 20 * bump(t, 0.25, 0.65);
      p.celebrate = bump(t, 0.4, 1.2);
    } else if (phase === 'listening') p.left = 25 * In;
    else if (phase === 'thinking') {
      p.left = 36 * In;
      p.right = -18 * In;
    }
    p.accessory = phase === 'thinking' ? 14 * round(sin(8 * t)) : 4 * round(sin(3 * t));
  },
  orbit(p, phase, { t, In, Env, Wig }) {
    p.y = -6 - 4 * sin(1.5 * t);
    p.left = 10 + 4 * sin(t);
    p.right = -13 - 4 * sin(t);
    p.accessory = 5 * sin(1.4 * t);
    if (phase === 'done') {
      p.y -= 27 * bump(t, 0.2, 2.1);
      p.right -= 50 * Env;
      p.left += 22 * Env;
      p.celebrate = bump(t, 0.25, 1.7);
    } else if (phase === 'hello') p.left = 80 * Env + 10 * Wig;
    else if (phase === 'listening') p.head = -5 * In;
    else if (phase === 'thinking') {
      p.right = -46 * In;
      p.accessory -= 8 * In;
    }
  },
  luma(p, phase, { t, In }) {
    p.head = 1.3 * sin(0.65 * t);
    p.glow = 0.34 + 0.04 * sin(1.2 * t);
    if (phase === 'listening') p.head = -9 * In;
    else if (phase === 'thinking') p.head = 7 * In;
    else if (phase === 'done' || phase === 'hello') {
      p.head = 10 * bump(t, 0.2, 1.1);
      p.glow += 0.5 * bump(t, 0.1, 1.8);
    } else if (phase === 'attention') {
      p.head = -8 * In;
      p.glow += 0.2 * bump(t, 0.1, 1.5);
    }
  },
  ink(p, phase, { t, In, Env }) {
    p.roll = 1.3 * sin(0.9 * t);
    p.accessory = 3 * sin(1.1 * t - 0.7);
    if (phase === 'hello' || phase === 'done') {
      p.left = -32 * Env;
      p.right = 32 * Env;
      p.head = 10 * bump(t, 0.25, 1.65);
      p.y = 3 * bump(t, 0.25, 1.65);
    } else if (phase === 'listening') p.head = -8 * In;
    else if (phase === 'thinking') p.left = 52 * In;
  },
  pico(p, phase, { t, In, Env, Wig }) {
    p.roll = 2.8 * sin(2 * t);
    p.footL = -1.5 * max(0, sin(2 * t));
    p.footR = -1.5 * max(0, -sin(2 * t));
    p.left = 4 + 3 * sin(2 * t - 0.6);
    p.right = -p.left;
    if (phase === 'done') {
      p.left = 35 * Env + 22 * Wig;
      p.right = -p.left;
      p.roll += 5 * sin(7 * t) * Env;
      p.footL -= 5 * max(0, sin(7 * t)) * Env;
      p.footR -= 5 * max(0, -sin(7 * t)) * Env;
      p.y = -5 * abs(sin(7 * t)) * Env;
      p.celebrate = bump(t, 0.3, 1.5);
    } else if (phase === 'hello') p.right = -65 * Env + 14 * Wig;
    else if (phase === 'listening') p.head = -9 * In;
    else if (phase === 'thinking') {
      p.head = 7 * In;
      p.left = 24 * In;
      p.right = -8 * In;
    }
  },
  nova: novaOrSage(false),
  sage: novaOrSage(true),
};

interface Geometry {
  head: [number, number];
  arms: [[number, number], [number, number]];
  eyesY: number;
}

function geometryOf(id: CharacterId, family: CharacterFamily): Geometry {
  const head: [number, number] = family === 'character' ? [160, 120] : id === 'luma' ? [160, 189] : [160, 213];
  const arms: Geometry['arms'] =
    family === 'character' ? [[125, 144], [195, 144]] : id === 'pico' ? [[104, 210], [216, 210]] : [[116, 229], [204, 229]];
  const eyesY = family === 'character' ? 85 : ({ toto: 162, luma: 158, ink: 170 } as Partial<Record<CharacterId, number>>)[id] ?? 164;
  return { head, arms, eyesY };
}

export function createSimpleRig(id: CharacterId, family: CharacterFamily): Rig {
  const rules = rulesByCharacter[id] ?? (() => {});
  const isPixel = family === 'pixel';
  const q = isPixel ? (value: number) => 2 * round(value / 2) : (value: number) => value;
  const armStep = isPixel ? (value: number) => 15 * round(value / 15) : (value: number) => value;
  const geometry = geometryOf(id, family);
  let shown: SimplePose | null = null;

  return {
    pose({ t: rawT, dt, phase, energy: g, smoothing }) {
      const t = isPixel ? pixelTime(rawT) : rawT;
      const In = smooth(t / 0.35);
      const Env = smooth(t / 0.32) * (1 - smooth((t - 1.55) / 1.25));
      const target: SimplePose = { roll: 0, y: 0, head: 0, left: 0, right: 0, accessory: 0, footL: 0, footR: 0, glow: 0.4, celebrate: 0 };
      rules(target, phase, { t, In, Env, Wig: sin(12 * t) * Env });
      if (phase === 'attention' && id !== 'luma') target.head -= 5 * In;
      const p = (shown = smoothToward(shown, target, dt, kSmoothing, smoothing && !isPixel));

      const s = blink(t, 5.3, 4.85, 5.07, 4.96, 0.11, 0.06);
      const eyes = isPixel ? (s < 0.6 ? 0.15 : 1) : s;
      const [headX, headY] = geometry.head;
      const [[leftX, leftY], [rightX, rightY]] = geometry.arms;
      const accessory =
        id === 'orbit' ? down(q(p.accessory * g))
        : id === 'byte' ? translate(q(p.accessory * g), 0)
        : id === 'toto' ? rotate(p.accessory * g, 160, 106)
        : rotate(p.accessory * g, 180, 230);
      return {
        root: {},
        lift: { transform: down(q(p.y * g)) },
        stance: { transform: rotate(isPixel ? 0 : p.roll * g, 160, 325) },
        head: { transform: isPixel ? translate(q(0.4 * p.head * g), 0) : rotate(p.head * g, headX, headY) },
        armL: { transform: rotate(armStep(p.left * g), leftX, leftY) },
        armR: { transform: rotate(armStep(p.right * g), rightX, rightY) },
        footL: { transform: down(p.footL * g) },
        footR: { transform: down(p.footR * g) },
        accessory: { transform: accessory },
        eyes: { transform: scaleYAbout(eyes, geometry.eyesY) },
        glow: { opacity: p.glow },
        celebrate: { opacity: 0.65 * p.celebrate * g, transform: down(-8 * p.celebrate * g) },
        shadow: { rx: 67 + 0.45 * p.y * g },
      };
    },
  };
}
