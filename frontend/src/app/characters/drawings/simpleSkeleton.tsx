// The frame of the simple-rig characters: ground shadow, root > lift >
// stance holding feet, torso, arms and head (each character fills them), an
// accessory and static groups, and the celebration burst drawn above.
import type { ReactNode } from 'react';
import { RigFrame, WideShadow } from './drawingKit';

export interface SimpleParts {
  footL: ReactNode;
  footR: ReactNode;
  torso: ReactNode;
  armL: ReactNode;
  armR: ReactNode;
  /** Drawn in the head group; holds the eyes group (and luma's glow). */
  head: ReactNode;
  accessory?: ReactNode;
  /** Static groups between the torso and the head (clothes). */
  overTorso?: ReactNode;
  /** Arms in front of the torso rather than behind it. */
  armsInFront?: boolean;
  celebrate: ReactNode;
}

export function SimpleSkeleton({ footL, footR, torso, armL, armR, head, accessory, overTorso, armsInFront = false, celebrate }: SimpleParts) {
  const arms = (
    <>
      <g data-part="armL">{armL}</g>
      <g data-part="armR">{armR}</g>
    </>
  );
  return (
    <>
      <RigFrame shadow={<WideShadow />}>
        <g data-part="footL">{footL}</g>
        <g data-part="footR">{footR}</g>
        {!armsInFront && arms}
        <g data-part="torso">{torso}</g>
        {overTorso}
        {armsInFront && arms}
        <g data-part="head">{head}</g>
        {accessory !== undefined && <g data-part="accessory">{accessory}</g>}
      </RigFrame>
      <g data-part="celebrate" opacity={0}>
        {celebrate}
      </g>
    </>
  );
}

/** Round confetti and streamers for the soft characters. */
export function Confetti({ colors = ['#ffd35a', '#ff8fb1', '#8fd3ff', '#9be38f'] }: { colors?: string[] }) {
  const bits: [number, number, number][] = [
    [70, 92, 0], [98, 56, 1], [132, 40, 2], [190, 38, 3], [226, 54, 0], [254, 88, 1], [58, 140, 2], [266, 136, 3],
  ];
  return (
    <>
      {bits.map(([x, y, c], index) =>
        index % 2 === 0 ? (
          <circle key={index} cx={x} cy={y} r={6} fill={colors[c]} />
        ) : (
          <rect key={index} x={x - 3} y={y - 8} width={6} height={16} rx={3} fill={colors[c]} transform={`rotate(${index * 37} ${x} ${y})`} />
        ),
      )}
    </>
  );
}

/** Simple dark eyes with a highlight: what reads best at the companion's small size. */
export function DotEyes({ y, left = 136, right = 184, rx = 10, ry = 13, color = '#2a2230' }: { y: number; left?: number; right?: number; rx?: number; ry?: number; color?: string }) {
  return (
    <g data-part="eyes">
      {[left, right].map((x) => (
        <g key={x}>
          <ellipse cx={x} cy={y} rx={rx} ry={ry} fill={color} />
          <circle cx={x + rx * 0.35} cy={y - ry * 0.35} r={rx * 0.36} fill="#fff" />
        </g>
      ))}
    </g>
  );
}
