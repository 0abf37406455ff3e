// The three animals of the animal rig: MIMO, the dog and the cat. One
// skeleton (body with tail and feet, a big head with ears and face, two
// front paws), each animal its own colours, ears, muzzle and tail.
import type { ReactNode } from 'react';
import { findCharacter } from '../../../core/characters/companionCharacters';
import { CharacterSvg, Face, INK, RigFrame, RoundShadow, Sparkles, type DrawingIds, type DrawingProps } from './drawingKit';

interface AnimalLook {
  fur: string;
  shade: string;
  light: string;
  line: string;
  ears: { left: ReactNode; right: ReactNode };
  tail: ReactNode;
  muzzle: ReactNode;
  extra?: ReactNode;
  bodyExtra?: ReactNode;
}

function AnimalSkeleton({ look, ids }: { look: AnimalLook; ids: DrawingIds }) {
  const paw = (x: number) => (
    <rect x={x - 13} y={234} width={26} height={50} rx={13} fill={look.fur} stroke={look.line} strokeWidth={3} />
  );
  return (
    <>
      <defs>
        <radialGradient id={ids.id('fur')} cx="0.42" cy="0.35" r="0.75">
          <stop offset="0" stopColor={look.light} />
          <stop offset="0.55" stopColor={look.fur} />
          <stop offset="1" stopColor={look.shade} />
        </radialGradient>
      </defs>
      <RigFrame shadow={<RoundShadow />}>
        <g data-part="body">
          <g data-part="tail">{look.tail}</g>
          <ellipse cx={160} cy={274} rx={52} ry={46} fill={ids.url('fur')} stroke={look.line} strokeWidth={3} />
          <ellipse cx={160} cy={286} rx={30} ry={27} fill={look.light} opacity={0.9} />
          {look.bodyExtra}
          <g data-part="feet">
            <g data-part="footL">
              <ellipse cx={134} cy={318} rx={21} ry={11} fill={look.fur} stroke={look.line} strokeWidth={3} />
              <ellipse cx={186} cy={318} rx={21} ry={11} fill={look.fur} stroke={look.line} strokeWidth={3} />
            </g>
          </g>
        </g>
        <g data-part="head">
          <g data-part="earL">{look.ears.left}</g>
          <g data-part="earR">{look.ears.right}</g>
          <ellipse cx={160} cy={166} rx={80} ry={69} fill={ids.url('fur')} stroke={look.line} strokeWidth={3.5} />
          {look.muzzle}
          {look.extra}
          <Face />
        </g>
        <g data-part="forearms">
          <g data-part="armL">{paw(122)}</g>
          <g data-part="armR">{paw(198)}</g>
        </g>
        <Sparkles />
      </RigFrame>
    </>
  );
}

const dogLook: AnimalLook = {
  fur: '#e7a85a',
  shade: '#c47f36',
  light: '#f8e6c8',
  line: '#8a5526',
  ears: {
    left: <path d="M104 100 C78 96 56 130 60 176 C62 196 82 200 92 186 C100 166 104 140 118 118 Z" fill="#94592b" stroke="#6e3f1c" strokeWidth={3} />,
    right: <path d="M216 100 C242 96 264 130 260 176 C258 196 238 200 228 186 C220 166 216 140 202 118 Z" fill="#94592b" stroke="#6e3f1c" strokeWidth={3} />,
  },
  tail: <path d="M198 284 C226 282 240 262 236 236" fill="none" stroke="#c47f36" strokeWidth={14} strokeLinecap="round" />,
  muzzle: (
    <>
      <ellipse cx={161} cy={199} rx={36} ry={25} fill="#fbefdc" />
      <ellipse cx={161} cy={186} rx={12} ry={8.5} fill={INK} />
      <ellipse cx={157} cy={183} rx={4} ry={2.5} fill="#fff" opacity={0.7} />
    </>
  ),
  extra: <ellipse cx={192} cy={128} rx={16} ry={12} fill="#c47f36" opacity={0.55} />,
  bodyExtra: (
    <>
      <path d="M114 238 Q160 258 206 238" fill="none" stroke="#e0524f" strokeWidth={10} strokeLinecap="round" />
      <circle cx={160} cy={256} r={8} fill="#ffd35a" stroke="#b8860b" strokeWidth={2} />
    </>
  ),
};

const catLook: AnimalLook = {
  fur: '#9aa3b5',
  shade: '#727b8f',
  light: '#eef0f5',
  line: '#4f566a',
  ears: {
    left: (
      <>
        <path d="M82 132 L90 56 L140 106 Z" fill="#9aa3b5" stroke="#4f566a" strokeWidth={3.5} strokeLinejoin="round" />
        <path d="M94 118 L98 78 L124 104 Z" fill="#f3b7c5" />
      </>
    ),
    right: (
      <>
        <path d="M238 132 L230 56 L180 106 Z" fill="#9aa3b5" stroke="#4f566a" strokeWidth={3.5} strokeLinejoin="round" />
        <path d="M226 118 L222 78 L196 104 Z" fill="#f3b7c5" />
      </>
    ),
  },
  tail: (
    <>
      <path d="M198 284 C238 290 254 256 238 224 C232 212 240 200 250 206" fill="none" stroke="#4f566a" strokeWidth={17} strokeLinecap="round" />
      <path d="M198 284 C238 290 254 256 238 224 C232 212 240 200 250 206" fill="none" stroke="#9aa3b5" strokeWidth={11} strokeLinecap="round" />
    </>
  ),
  muzzle: (
    <>
      <ellipse cx={161} cy={199} rx={30} ry={20} fill="#f6f7fa" />
      <path d="M154 186 L168 186 L161 194 Z" fill="#e9879d" stroke="#b8576d" strokeWidth={2} strokeLinejoin="round" />
      <g stroke="#4f566a" strokeWidth={2.5} strokeLinecap="round">
        <path d="M122 196 L94 190" />
        <path d="M122 204 L96 208" />
        <path d="M200 196 L228 190" />
        <path d="M200 204 L226 208" />
      </g>
    </>
  ),
  extra: (
    <g stroke="#727b8f" strokeWidth={5} strokeLinecap="round">
      <path d="M160 100 L160 118" />
      <path d="M142 103 L146 119" />
      <path d="M178 103 L174 119" />
    </g>
  ),
};

const mimoLook: AnimalLook = {
  fur: '#b7a3f3',
  shade: '#8e79d6',
  light: '#f3efff',
  line: '#5d4aa6',
  ears: {
    left: (
      <>
        <circle cx={96} cy={104} r={27} fill="#b7a3f3" stroke="#5d4aa6" strokeWidth={3.5} />
        <circle cx={98} cy={106} r={14} fill="#ffc2d6" />
      </>
    ),
    right: (
      <>
        <circle cx={224} cy={104} r={27} fill="#b7a3f3" stroke="#5d4aa6" strokeWidth={3.5} />
        <circle cx={222} cy={106} r={14} fill="#ffc2d6" />
      </>
    ),
  },
  tail: <circle cx={206} cy={292} r={15} fill="#f3efff" stroke="#5d4aa6" strokeWidth={3} />,
  muzzle: <ellipse cx={161} cy={190} rx={5} ry={3.5} fill="#5d4aa6" />,
  extra: <path d="M152 98 C150 82 166 78 168 90" fill="none" stroke="#5d4aa6" strokeWidth={4} strokeLinecap="round" />,
};

export function DogDrawing({ ids, ...rest }: DrawingProps) {
  return (
    <CharacterSvg character={findCharacter('dog')} ids={ids} {...rest}>
      <AnimalSkeleton look={dogLook} ids={ids} />
    </CharacterSvg>
  );
}

export function CatDrawing({ ids, ...rest }: DrawingProps) {
  return (
    <CharacterSvg character={findCharacter('cat')} ids={ids} {...rest}>
      <AnimalSkeleton look={catLook} ids={ids} />
    </CharacterSvg>
  );
}

export function MimoDrawing({ ids, ...rest }: DrawingProps) {
  return (
    <CharacterSvg character={findCharacter('mimo')} ids={ids} {...rest}>
      <AnimalSkeleton look={mimoLook} ids={ids} />
    </CharacterSvg>
  );
}
