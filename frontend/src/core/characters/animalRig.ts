// The animal rig (mimo, dog, cat): head turns and bobs, ears and tail, paws,
// gaze and blinking, a squash-and-hop for the done phase. No smoothing: every
// curve is continuous on its own.
import type { CharacterId } from './companionCharacters';
import { OPEN_MOUTH, OPEN_MOUTH_FILL, RESTING_MOUTH, THINKING_MOUTH, WORRIED_MOUTH } from './personRig';
import { blink, clamp01, smooth } from './rigCurves';
import { down, rotate, scaleAbout, scaleYAbout, translate, type PartStyles, type Rig, type RigFrame } from './rigPose';

const sin = Math.sin;
const max = Math.max;
const min = Math.min;

export function createAnimalRig(id: Extract<CharacterId, 'mimo' | 'dog' | 'cat'>): Rig {
  return {
    pose({ t, phase, energy: e }: RigFrame): PartStyles {
      const In = smooth(t / 0.42);
      let headTurn = 1.3 * sin(1.1 * t);
      let bodyY = 0.8 * sin(1.65 * t);
      let headY = 0.8 * sin(1.65 * t + 0.3);
      let armL = 1.6 * sin(1.65 * t);
      let armR = -1.6 * sin(1.65 * t);
      let earL = 2.2 * sin(1.3 * t);
      let earR = 2.5 * sin(1.3 * t + 0.7);
      let lift = 0;
      let scaleX = 1;
      let scaleY = 1;
      let happy = 0;
      let gazeX = 0;
      let gazeY = 0;
      let tilt = 0;
      let s = blink(t, 5.7, 4.75, 4.95, 4.85, 0.1, 0.055);
      let mouth = RESTING_MOUTH;

      if (phase === 'listening') {
        headTurn += (-10 + 1.3 * sin(2.2 * t)) * In;
        earL += -9 * In;
        earR += 16 * In;
        armR = -28 * In;
        tilt = 2 * In;
        headY -= 3 * In;
        gazeX = -3 * In;
        gazeY = -1;
      } else if (phase === 'thinking') {
        headTurn += 7 * In;
        gazeX = 5 * In;
        gazeY = -6 * In;
        armL = 62 * In + 2 * sin(2 * t);
        s *= 0.87;
        mouth = THINKING_MOUTH;
      } else if (phase === 'done') {
        const F = t;
        const fade = max(0, 1 - F / 1.65);
        happy = min(1, 3 * In) * clamp01((2.5 - F) / 0.4);
        if (id === 'cat') {
          if (F < 0.95) headTurn += 9 * sin(2 * Math.PI * min(F / 0.95, 1));
          armR = -9 * fade;
        } else {
          // A squash, a hop and a landing.
          if (F < 0.18) {
            const w = sin((F / 0.18) * Math.PI);
            scaleX = 1 + 0.08 * w;
            scaleY = 1 - 0.08 * w;
          } else if (F < 0.88) {
            const w = sin(((F - 0.18) / 0.7) * Math.PI);
            lift = -31 * w;
            scaleX = 1 - 0.035 * w;
            scaleY = 1 + 0.035 * w;
          } else if (F < 1.13) {
            const w = sin(((F - 0.88) / 0.25) * Math.PI);
            scaleX = 1 + 0.09 * w;
            scaleY = 1 - 0.08 * w;
          }
          armL = id === 'mimo' ? 65 * fade : 0;
          armR = -80 * fade;
          earL -= 13 * sin(8 * F) * fade;
          earR += 13 * sin(8 * F - 0.5) * fade;
        }
        mouth = t > 2.5 ? RESTING_MOUTH : OPEN_MOUTH;
      } else if (phase === 'hello') {
        const fade = max(0, 1 - t / 2.5);
        armR = -115 * min(1, t / 0.3) * clamp01((2.5 - t) / 0.4) + 9 * sin(16 * t) * fade;
        headTurn -= 6 * In * fade;
        happy = 0.5 * fade;
      } else if (phase === 'attention') {
        headTurn = -7 * In + 4 * sin(24 * t) * max(0, 0.55 - t);
        earL = 9 * In;
        earR = -8 * In;
        s *= 0.9;
        mouth = WORRIED_MOUTH;
        gazeY = -2;
      }

      [headTurn, bodyY, headY, armL, armR, earL, earR, lift, tilt] = [headTurn, bodyY, headY, armL, armR, earL, earR, lift, tilt].map(
        (value) => value * e,
      ) as [number, number, number, number, number, number, number, number, number];
      scaleX = 1 + (scaleX - 1) * e;
      scaleY = 1 + (scaleY - 1) * e;

      const tailSwing = id === 'dog' ? (phase === 'listening' ? 9 * sin(8 * t) : 9 * sin(4 * t)) : 7 * sin(0.95 * t);
      const isHappy = happy > 0.48;
      const isMouthOpen = phase === 'done' && t <= 2.5;
      const bodyTransform = `${down(bodyY)} ${rotate(tilt, 160, 300)}`;
      return {
        root: {},
        lift: { transform: `${down(lift)} ${scaleAbout(scaleX, scaleY, 160, 328)}` },
        body: { transform: bodyTransform },
        forearms: { transform: bodyTransform },
        head: { transform: `${down(headY)} ${rotate(headTurn, 160, 211)}` },
        armL: { transform: rotate(armL, 130, 238) },
        armR: { transform: rotate(armR, 190, 238) },
        earL: { transform: rotate(earL, 93, 95) },
        earR: { transform: rotate(earR, 228, 96) },
        tail: { transform: rotate(tailSwing * e, 198, 284) },
        eyes: { transform: scaleYAbout(max(0.05, s), 161), opacity: isHappy ? 0 : 1 },
        happyEyes: { opacity: isHappy ? 1 : 0 },
        pupilL: { transform: translate(gazeX, gazeY) },
        pupilR: { transform: translate(gazeX, gazeY) },
        brows: { transform: phase === 'attention' ? rotate(-5, 160, 135) : phase === 'thinking' ? down(-2) : '' },
        mouth: { d: mouth, fill: isMouthOpen ? OPEN_MOUTH_FILL : 'none' },
        shadow: { rx: 61 + 0.35 * lift, opacity: 0.13 + 0.0015 * lift },
        sparkles: { opacity: 0 },
      };
    },
  };
}
