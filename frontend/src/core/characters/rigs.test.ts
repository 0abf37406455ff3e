import { describe, expect, it } from 'vitest';
import { companionCharacters, findCharacter, motionEnergy, rigPhaseFor, type CharacterId, type RigPhase } from './companionCharacters';
import { createRig, stillPose } from './createRig';
import { OPEN_MOUTH, RESTING_MOUTH } from './personRig';
import type { PartStyles } from './rigPose';

/** Runs a character's rig at 60 frames a second and answers the pose at each asked time. */
function run(id: CharacterId, phase: RigPhase, times: number[], energy = 1): PartStyles[] {
  const rig = createRig(findCharacter(id));
  const poses: PartStyles[] = [];
  const last = Math.max(...times);
  for (let frame = 0; frame <= Math.round(last * 60); frame += 1) {
    const t = frame / 60;
    const pose = rig.pose({ t, dt: frame === 0 ? 0 : 1 / 60, phase, energy, smoothing: frame > 0 });
    times.forEach((at, index) => {
      if (Math.round(at * 60) === frame) poses[index] = pose;
    });
  }
  return poses;
}

/** The numbers of a transform in order: "translate(0 -31) rotate(5 160 211)" gives [0, -31, 5, 160, 211]. */
const numbers = (transform: string | undefined) => (transform ?? '').match(/-?\d+(\.\d+)?/g)?.map(Number) ?? [];
const liftOf = (pose: PartStyles) => numbers(pose.lift!.transform)[1]!;

describe('the animation rigs', () => {
  it.each([
    ['idle', 'idle'],
    ['recording', 'listening'],
    ['processing', 'thinking'],
    ['complete', 'done'],
    ['blocked', 'attention'],
    ['error', 'attention'],
  ])('show %s as %s', (phase, rigPhase) => {
    expect(rigPhaseFor(phase)).toBe(rigPhase);
  });

  it('give every character one neutral still pose', () => {
    for (const character of companionCharacters) {
      const pose = stillPose(character);
      const moved = Object.entries(pose).flatMap(([part, style]) =>
        (part === 'eyes' || part === 'lift' ? [] : numbers(style.transform).filter((value, index) => index === 0 && value !== 0)).map(() => part),
      );
      expect([character.id, moved]).toEqual([character.id, []]);
      expect(numbers(pose.lift?.transform)).toEqual(character.rig === 'animal' ? [0, 0, 160, 328, 1, 1, -160, -328] : [0, 0]);
    }
  });

  it('make the dog hop once within 1.13 s with its mouth open until 2.5 s', () => {
    const times = [0.1, 0.53, 0.9, 1.13, 1.5, 2.4, 2.6];
    const poses = run('dog', 'done', times);
    const lifts = poses.map(liftOf);
    expect(lifts[1]).toBeCloseTo(-31, 0);
    expect(lifts[0]).toBe(0);
    expect(lifts.slice(3)).toEqual([0, 0, 0, 0]);
    expect(poses.map((pose) => pose.mouth!.d)).toEqual([...new Array(6).fill(OPEN_MOUTH), RESTING_MOUTH]);
    expect(poses[5]!.mouth!.fill).toBe('#b66579');
    expect(poses[6]!.mouth!.fill).toBe('none');
  });

  it('make marcus jump about 27 units at 0.55 s and settle', () => {
    const [jump, settled] = run('marcus', 'done', [0.55, 3.2]);
    expect(liftOf(jump!)).toBeLessThan(-24);
    expect(liftOf(jump!)).toBeGreaterThan(-28);
    expect(liftOf(settled!)).toBeCloseTo(0, 1);
    expect(jump!.fistR!.opacity).toBe(1);
    expect(settled!.fistR!.opacity).toBe(0);
  });

  it('move the pixel characters in 2-unit and 15-degree steps, 9 poses a second', () => {
    for (const id of ['byte', 'orbit'] as const) {
      const times = Array.from({ length: 120 }, (_, frame) => frame / 60);
      const poses = run(id, 'done', times);
      for (const pose of poses) {
        expect(Math.abs(liftOf(pose)) % 2).toBe(0);
        for (const arm of ['armL', 'armR']) expect(Math.abs(numbers(pose[arm]!.transform)[0]!) % 15).toBe(0);
        expect(numbers(pose.stance!.transform)[0]).toBe(0);
      }
      const distinct = new Set(poses.map((pose) => JSON.stringify(pose)));
      expect(distinct.size).toBeLessThanOrEqual(2 * 9 + 1);
    }
  });

  it('scale every amplitude by the movement level', () => {
    const [natural] = run('cat', 'listening', [1]);
    const [lively] = run('cat', 'listening', [1], motionEnergy('lively'));
    const [quiet] = run('cat', 'listening', [1], motionEnergy('quiet'));
    const turn = (pose: PartStyles) => numbers(pose.head!.transform)[2]!;
    expect(turn(lively!) / turn(natural!)).toBeCloseTo(1.3, 2);
    expect(turn(quiet!) / turn(natural!)).toBeCloseTo(0.35, 2);
    expect(motionEnergy('off')).toBe(0);
  });

  it('ease the simple and person rigs toward their target, but show the first pose as it is', () => {
    const rig = createRig(findCharacter('toto'));
    const first = rig.pose({ t: 1, dt: 0, phase: 'listening', energy: 1, smoothing: false });
    expect(numbers(first.head!.transform)[0]).toBeCloseTo(-7, 5);
    const fresh = createRig(findCharacter('toto'));
    fresh.pose({ t: 0, dt: 0, phase: 'idle', energy: 1, smoothing: false });
    const eased = fresh.pose({ t: 1, dt: 1 / 60, phase: 'listening', energy: 1, smoothing: true });
    const factor = 1 - Math.exp(-13 / 60);
    expect(numbers(eased.head!.transform)[0]).toBeCloseTo(-7 * factor, 2);
  });

  it('wave hello, think, listen and worry with the parts each phase names', () => {
    const [hello] = run('iris', 'hello', [0.9]);
    expect(numbers(hello!.armR!.transform)[0]).toBeLessThan(-80);
    expect(hello!.sparkles!.opacity).toBeGreaterThan(0.3);
    const [thinking] = run('dog', 'thinking', [1]);
    expect(thinking!.mouth!.d).toBe('M151 204 Q162 200 172 204');
    expect(numbers(thinking!.brows!.transform)).toEqual([0, -2]);
    const [attention] = run('cat', 'attention', [1]);
    expect(numbers(attention!.brows!.transform)).toEqual([-5, 160, 135]);
    const [celebrating] = run('pico', 'done', [1]);
    expect(celebrating!.celebrate!.opacity).toBeGreaterThan(0.3);
    const [listening] = run('luma', 'listening', [1]);
    expect(numbers(listening!.head!.transform)).toEqual([expect.closeTo(-9, 2), 160, 189]);
    expect(run('mimo', 'done', [0.5])[0]!.sparkles!.opacity).toBe(0);
  });

  it('blink every few seconds', () => {
    const [open, closed] = run('dog', 'idle', [4, 4.85]);
    expect(numbers(open!.eyes!.transform)[3]).toBe(1);
    expect(numbers(closed!.eyes!.transform)[3]).toBeCloseTo(0.055, 2);
  });
});
