// NOVA and SAGE, the two grown-up people of the simple rig: taller, with a
// smaller head, clothes and hair of their own; SAGE carries a book.
import { findCharacter } from '../../../core/characters/companionCharacters';
import { CharacterSvg, INK, type DrawingProps } from './drawingKit';
import { Confetti, DotEyes, SimpleSkeleton } from './simpleSkeleton';

interface Look {
  skin: string;
  skinLine: string;
  coat: string;
  coatLine: string;
  trousers: string;
  shoes: string;
}

function Sleeve({ x, look }: { x: number; look: Look }) {
  const out = x < 160 ? -1 : 1;
  return (
    <>
      <path
        d={`M${x - 13} 146 Q${x} 132 ${x + 13} 146 L${x + out * 10 + 11} 226 Q${x + out * 10} 234 ${x + out * 10 - 11} 226 Z`}
        fill={look.coat}
        stroke={look.coatLine}
        strokeWidth={3}
        strokeLinejoin="round"
      />
      <circle cx={x + out * 10} cy={236} r={10} fill={look.skin} stroke={look.skinLine} strokeWidth={3} />
    </>
  );
}

function Legs({ x, look }: { x: number; look: Look }) {
  return (
    <>
      <rect x={x - 11} y={240} width={22} height={68} rx={6} fill={look.trousers} />
      <ellipse cx={x + (x < 160 ? -4 : 4)} cy={314} rx={19} ry={10} fill={look.shoes} stroke={INK} strokeWidth={2.5} />
    </>
  );
}

function Body({ look, collar }: { look: Look; collar: React.ReactNode }) {
  return (
    <>
      <rect x={151} y={112} width={18} height={22} fill={look.skin} />
      <path d="M120 150 Q122 130 146 128 L174 128 Q198 130 200 150 L196 250 L124 250 Z" fill={look.coat} stroke={look.coatLine} strokeWidth={3} strokeLinejoin="round" />
      {collar}
    </>
  );
}

const novaLook: Look = { skin: '#f0c19c', skinLine: '#b07a55', coat: '#f5b841', coatLine: '#b3821c', trousers: '#2f3a5c', shoes: '#ff6f61' };
const sageLook: Look = { skin: '#e2aa86', skinLine: '#9c6a4b', coat: '#5f8f5a', coatLine: '#3b5e37', trousers: '#6b5a4a', shoes: '#4a3a2e' };

export function NovaDrawing({ ids, ...rest }: DrawingProps) {
  const look = novaLook;
  return (
    <CharacterSvg character={findCharacter('nova')} ids={ids} {...rest}>
      <SimpleSkeleton
        footL={<Legs x={146} look={look} />}
        footR={<Legs x={174} look={look} />}
        armL={<Sleeve x={125} look={look} />}
        armR={<Sleeve x={195} look={look} />}
        armsInFront
        torso={<Body look={look} collar={<path d="M146 128 L160 152 L174 128" fill="#fff" stroke={look.coatLine} strokeWidth={2.5} strokeLinejoin="round" />} />}
        overTorso={
          <g data-part="clothes">
            <path d="M160 152 L160 248" stroke={look.coatLine} strokeWidth={2.5} />
            <circle cx={166} cy={180} r={3} fill={look.coatLine} />
            <circle cx={166} cy={208} r={3} fill={look.coatLine} />
          </g>
        }
        head={
          <>
            <path d="M112 88 C108 40 136 30 160 30 C186 30 212 40 208 88 L212 118 Q196 124 188 108 L132 108 Q124 124 108 118 Z" fill="#25a99c" stroke="#17736a" strokeWidth={3} strokeLinejoin="round" />
            <ellipse cx={160} cy={82} rx={42} ry={44} fill={look.skin} stroke={look.skinLine} strokeWidth={3} />
            <g data-part="hair">
              <path d="M118 74 C120 44 146 36 166 38 C192 40 206 56 204 78 C190 64 174 58 160 56 C146 62 132 70 118 74 Z" fill="#2bb3a7" stroke="#17736a" strokeWidth={3} strokeLinejoin="round" />
            </g>
            <DotEyes y={85} left={144} right={176} rx={6.5} ry={8.5} />
            <ellipse cx={136} cy={100} rx={7} ry={4.5} fill="#ff9db4" opacity={0.6} />
            <ellipse cx={184} cy={100} rx={7} ry={4.5} fill="#ff9db4" opacity={0.6} />
            <path d="M151 104 Q160 111 169 104" fill="none" stroke={INK} strokeWidth={3.5} strokeLinecap="round" />
          </>
        }
        celebrate={<Confetti />}
      />
    </CharacterSvg>
  );
}

export function SageDrawing({ ids, ...rest }: DrawingProps) {
  const look = sageLook;
  return (
    <CharacterSvg character={findCharacter('sage')} ids={ids} {...rest}>
      <SimpleSkeleton
        footL={<Legs x={146} look={look} />}
        footR={<Legs x={174} look={look} />}
        armL={<Sleeve x={125} look={look} />}
        armR={<Sleeve x={195} look={look} />}
        armsInFront
        torso={<Body look={look} collar={<path d="M146 128 L160 146 L174 128" fill="#f3efe6" stroke={look.coatLine} strokeWidth={2.5} strokeLinejoin="round" />} />}
        overTorso={
          <g data-part="clothes">
            <path d="M150 146 L150 248 M170 146 L170 248" stroke={look.coatLine} strokeWidth={2.5} />
            <rect x={128} y={196} width={18} height={14} rx={3} fill="none" stroke={look.coatLine} strokeWidth={2.5} />
          </g>
        }
        head={
          <>
            <ellipse cx={160} cy={82} rx={41} ry={43} fill={look.skin} stroke={look.skinLine} strokeWidth={3} />
            <g data-part="hair">
              <path d="M118 88 C112 52 128 38 144 40 C150 32 172 32 178 40 C194 38 210 52 202 88 C198 70 190 62 182 60 C170 64 150 64 138 60 C130 62 122 70 118 88 Z" fill="#f1f1ee" stroke="#b9b9b2" strokeWidth={3} strokeLinejoin="round" />
            </g>
            <DotEyes y={85} left={145} right={175} rx={6} ry={7.5} />
            <path d="M136 72 Q145 68 153 72 M167 72 Q175 68 184 72" fill="none" stroke="#d6d6cf" strokeWidth={5} strokeLinecap="round" />
            <path d="M128 100 C132 132 150 144 160 144 C170 144 188 132 192 100 C180 108 170 106 160 106 C150 106 140 108 128 100 Z" fill="#f1f1ee" stroke="#b9b9b2" strokeWidth={3} strokeLinejoin="round" />
            <path d="M150 104 Q160 112 170 104" fill="none" stroke="#8a5a44" strokeWidth={3.5} strokeLinecap="round" />
          </>
        }
        accessory={
          <>
            <rect x={184} y={204} width={36} height={46} rx={4} fill="#b3472f" stroke="#6e2a1c" strokeWidth={3} transform="rotate(-8 202 227)" />
            <rect x={190} y={210} width={6} height={34} fill="#f6e7c8" transform="rotate(-8 202 227)" />
          </>
        }
        celebrate={<Confetti colors={['#ffd35a', '#9be38f', '#f6e7c8', '#8fd3ff']} />}
      />
    </CharacterSvg>
  );
}
