// What every companion drawing shares: the SVG frame with its label and
// data attributes, the per-instance ids, the groups every rig moves, and the
// face pieces the animal and person rigs move (eyes with pupils, happy eyes,
// brows, mouth).
import { useId, type ReactNode, type SVGProps } from 'react';
import type { CompanionCharacter } from '../../../core/characters/companionCharacters';
import { RESTING_MOUTH } from '../../../core/characters/personRig';

/** Ids unique to one drawing on the page: every id carries the view's own prefix. */
export interface DrawingIds {
  id(name: string): string;
  url(name: string): string;
}

/** The ids of one drawing view, prefixed by React's id for it without the characters an id reference refuses. */
export function useDrawingIds(): DrawingIds {
  const prefix = useId().replace(/[^A-Za-z0-9_-]/g, '');
  return { id: (name) => `${prefix}-${name}`, url: (name) => `url(#${prefix}-${name})` };
}

export type DrawingProps = Omit<SVGProps<SVGSVGElement>, 'children' | 'viewBox' | 'role'> & { ids: DrawingIds };

export const INK = '#2a2230';

export function CharacterSvg({ character, ids: _ids, children, ...rest }: DrawingProps & { character: CompanionCharacter; children: ReactNode }) {
  return (
    <svg
      viewBox="0 0 320 360"
      role="img"
      aria-label={character.label}
      data-character={character.id}
      data-family={character.rig === 'simple' ? character.family : undefined}
      shapeRendering={character.family === 'pixel' ? 'crispEdges' : undefined}
      xmlns="http://www.w3.org/2000/svg"
      {...rest}
    >
      {children}
    </svg>
  );
}

/** The ground shadow of the animal and person rigs. */
export const RoundShadow = () => <ellipse data-part="shadow" cx={160} cy={333} rx={61} ry={8} fill="#000" opacity={0.13} />;
/** The ground shadow of the simple rig. */
export const WideShadow = () => <ellipse data-part="shadow" cx={160} cy={334} rx={67} ry={7} fill="#000" opacity={0.12} />;

/** The ground shadow, then the groups every rig moves (root > lift > stance) around the character. */
export function RigFrame({ shadow, children }: { shadow: ReactNode; children: ReactNode }) {
  return (
    <>
      {shadow}
      <g data-part="root">
        <g data-part="lift">
          <g data-part="stance">{children}</g>
        </g>
      </g>
    </>
  );
}

interface FaceProps {
  /** Eye centres; the rigs blink about y = 161. */
  eyeL?: [number, number];
  eyeR?: [number, number];
  sclera?: [number, number];
  pupil?: number;
  browColor?: string;
  browY?: number;
  cheek?: string | null;
  mouthColor?: string;
}

/** Eyes that blink and look about, happy eyes, brows, cheeks and the mouth the rigs reshape. */
export function Face({
  eyeL = [128, 161],
  eyeR = [192, 161],
  sclera = [13, 15],
  pupil = 8.5,
  browColor = INK,
  browY = 134,
  cheek = '#f29a9a',
  mouthColor = INK,
}: FaceProps) {
  const eye = (part: 'L' | 'R', [cx, cy]: [number, number]) => (
    <g>
      <ellipse data-part={`eye${part}`} cx={cx} cy={cy} rx={sclera[0]} ry={sclera[1]} fill="#fff" stroke={INK} strokeWidth={3} />
      <g data-part={`pupil${part}`}>
        <circle cx={cx + 1} cy={cy + 2} r={pupil} fill={INK} />
        <circle cx={cx + 3.5} cy={cy - 2} r={pupil * 0.34} fill="#fff" />
      </g>
    </g>
  );
  return (
    <>
      {cheek !== null && (
        <g opacity={0.55}>
          <ellipse cx={eyeL[0] - 12} cy={eyeL[1] + 27} rx={11} ry={7} fill={cheek} />
          <ellipse cx={eyeR[0] + 12} cy={eyeR[1] + 27} rx={11} ry={7} fill={cheek} />
        </g>
      )}
      <g data-part="eyes">
        {eye('L', eyeL)}
        {eye('R', eyeR)}
      </g>
      <g data-part="happyEyes" opacity={0} fill="none" stroke={INK} strokeWidth={5} strokeLinecap="round">
        <path d={`M${eyeL[0] - 11} ${eyeL[1] + 4} Q${eyeL[0]} ${eyeL[1] - 10} ${eyeL[0] + 11} ${eyeL[1] + 4}`} />
        <path d={`M${eyeR[0] - 11} ${eyeR[1] + 4} Q${eyeR[0]} ${eyeR[1] - 10} ${eyeR[0] + 11} ${eyeR[1] + 4}`} />
      </g>
      <g data-part="brows" fill="none" stroke={browColor} strokeWidth={4.5} strokeLinecap="round">
        <path d={`M${eyeL[0] - 10} ${browY + 1} Q${eyeL[0]} ${browY - 4} ${eyeL[0] + 10} ${browY}`} />
        <path d={`M${eyeR[0] - 10} ${browY} Q${eyeR[0]} ${browY - 4} ${eyeR[0] + 10} ${browY + 1}`} />
      </g>
      <path data-part="mouth" d={RESTING_MOUTH} fill="none" stroke={mouthColor} strokeWidth={4.5} strokeLinecap="round" strokeLinejoin="round" />
    </>
  );
}

/** Four-pointed sparkles above the character, hidden until a rig shows them. */
export function Sparkles({ part = 'sparkles', color = '#ffd35a' }: { part?: string; color?: string }) {
  const star = (x: number, y: number, r: number) =>
    `M${x} ${y - r} Q${x + r * 0.2} ${y - r * 0.2} ${x + r} ${y} Q${x + r * 0.2} ${y + r * 0.2} ${x} ${y + r} Q${x - r * 0.2} ${y + r * 0.2} ${x - r} ${y} Q${x - r * 0.2} ${y - r * 0.2} ${x} ${y - r}Z`;
  return (
    <g data-part={part} opacity={0} fill={color} stroke="#fff" strokeWidth={2}>
      <path d={star(62, 86, 16)} />
      <path d={star(262, 70, 13)} />
      <path d={star(274, 150, 9)} />
      <path d={star(44, 170, 8)} fill="#8fd3ff" />
      <circle cx={236} cy={36} r={5} fill="#ff8fb1" />
      <circle cx={88} cy={40} r={4} fill="#8fd3ff" />
    </g>
  );
}
