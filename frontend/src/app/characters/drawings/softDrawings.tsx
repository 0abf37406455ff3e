// TOTO (a sprout sprite), LUMA (a glowing spirit), INK (a storybook ink
// drop with its quill) and PICO (a knitted friend with button eyes).
import { findCharacter } from '../../../core/characters/companionCharacters';
import { CharacterSvg, type DrawingProps } from './drawingKit';
import { Confetti, DotEyes, SimpleSkeleton } from './simpleSkeleton';

const smile = (y: number, color = '#2a2230', width = 4.5) => (
  <path d={`M148 ${y} Q160 ${y + 10} 172 ${y}`} fill="none" stroke={color} strokeWidth={width} strokeLinecap="round" />
);

export function TotoDrawing({ ids, ...rest }: DrawingProps) {
  const line = '#2f7d4f';
  return (
    <CharacterSvg character={findCharacter('toto')} ids={ids} {...rest}>
      <defs>
        <radialGradient id={ids.id('body')} cx="0.4" cy="0.3" r="0.8">
          <stop offset="0" stopColor="#b9f0c9" />
          <stop offset="1" stopColor="#6cc98d" />
        </radialGradient>
      </defs>
      <SimpleSkeleton
        footL={<ellipse cx={136} cy={318} rx={20} ry={11} fill="#5ab87b" stroke={line} strokeWidth={3} />}
        footR={<ellipse cx={184} cy={318} rx={20} ry={11} fill="#5ab87b" stroke={line} strokeWidth={3} />}
        armL={<ellipse cx={108} cy={252} rx={12} ry={25} fill="#6cc98d" stroke={line} strokeWidth={3} transform="rotate(18 108 252)" />}
        armR={<ellipse cx={212} cy={252} rx={12} ry={25} fill="#6cc98d" stroke={line} strokeWidth={3} transform="rotate(-18 212 252)" />}
        torso={
          <>
            <ellipse cx={160} cy={262} rx={52} ry={52} fill={ids.url('body')} stroke={line} strokeWidth={3} />
            <ellipse cx={160} cy={272} rx={31} ry={30} fill="#e4f8ea" />
          </>
        }
        head={
          <>
            <g data-part="earL">
              <ellipse cx={106} cy={128} rx={17} ry={22} fill="#6cc98d" stroke={line} strokeWidth={3} transform="rotate(-25 106 128)" />
            </g>
            <g data-part="earR">
              <ellipse cx={214} cy={128} rx={17} ry={22} fill="#6cc98d" stroke={line} strokeWidth={3} transform="rotate(25 214 128)" />
            </g>
            <circle cx={160} cy={162} r={62} fill={ids.url('body')} stroke={line} strokeWidth={3.5} />
            <ellipse cx={122} cy={188} rx={11} ry={7} fill="#ff9db4" opacity={0.6} />
            <ellipse cx={198} cy={188} rx={11} ry={7} fill="#ff9db4" opacity={0.6} />
            <DotEyes y={162} />
            {smile(190)}
          </>
        }
        accessory={
          <>
            <path d="M160 106 L160 80" stroke="#3d8b57" strokeWidth={5} strokeLinecap="round" />
            <path d="M160 84 C142 62 118 70 116 78 C132 92 150 90 160 84 Z" fill="#4caf6a" stroke={line} strokeWidth={3} strokeLinejoin="round" />
            <path d="M160 80 C176 56 200 62 204 70 C190 86 172 86 160 80 Z" fill="#7fd67b" stroke={line} strokeWidth={3} strokeLinejoin="round" />
          </>
        }
        celebrate={<Confetti />}
      />
    </CharacterSvg>
  );
}

export function LumaDrawing({ ids, ...rest }: DrawingProps) {
  return (
    <CharacterSvg character={findCharacter('luma')} ids={ids} {...rest}>
      <defs>
        <radialGradient id={ids.id('glow')}>
          <stop offset="0" stopColor="#b8f1ff" stopOpacity={1} />
          <stop offset="0.55" stopColor="#8fe3ff" stopOpacity={0.55} />
          <stop offset="1" stopColor="#8fe3ff" stopOpacity={0} />
        </radialGradient>
        <linearGradient id={ids.id('body')} x1="0" y1="0" x2="0" y2="1">
          <stop offset="0" stopColor="#ffffff" />
          <stop offset="1" stopColor="#b6e4f5" />
        </linearGradient>
      </defs>
      <SimpleSkeleton
        footL={<ellipse cx={142} cy={314} rx={12} ry={8} fill="#c5ebf7" />}
        footR={<ellipse cx={178} cy={314} rx={12} ry={8} fill="#c5ebf7" />}
        armL={<ellipse cx={110} cy={240} rx={10} ry={20} fill="#e4f7fd" stroke="#9fd4e6" strokeWidth={2.5} transform="rotate(30 110 240)" />}
        armR={<ellipse cx={210} cy={240} rx={10} ry={20} fill="#e4f7fd" stroke="#9fd4e6" strokeWidth={2.5} transform="rotate(-30 210 240)" />}
        torso={
          <path
            d="M112 200 C108 250 112 290 124 304 Q134 296 142 306 Q151 296 160 306 Q169 296 178 306 Q186 296 196 304 C208 290 212 250 208 200 Z"
            fill={ids.url('body')}
            stroke="#9fd4e6"
            strokeWidth={3}
            strokeLinejoin="round"
          />
        }
        head={
          <>
            <circle data-part="glow" cx={160} cy={168} r={118} fill={ids.url('glow')} opacity={0.4} />
            <path d="M160 82 C206 82 214 130 212 168 C211 196 200 214 160 216 C120 214 109 196 108 168 C106 130 114 82 160 82 Z" fill={ids.url('body')} stroke="#6fb8d4" strokeWidth={3} />
            <DotEyes y={158} left={140} right={180} rx={9} ry={12} color="#23325a" />
            {smile(182, '#23325a', 4)}
          </>
        }
        celebrate={<Confetti colors={['#8fe3ff', '#ffffff', '#ffe27a', '#c9b8ff']} />}
      />
    </CharacterSvg>
  );
}

export function InkDrawing({ ids, ...rest }: DrawingProps) {
  const pen = '#2b2018';
  return (
    <CharacterSvg character={findCharacter('ink')} ids={ids} {...rest}>
      <SimpleSkeleton
        footL={<path d="M122 318 Q134 304 148 318 Z" fill="#2d3f86" stroke={pen} strokeWidth={3} strokeLinejoin="round" />}
        footR={<path d="M172 318 Q186 304 198 318 Z" fill="#2d3f86" stroke={pen} strokeWidth={3} strokeLinejoin="round" />}
        armL={<path d="M118 232 Q96 252 102 276" fill="none" stroke={pen} strokeWidth={11} strokeLinecap="round" />}
        armR={<path d="M202 232 Q224 252 218 276" fill="none" stroke={pen} strokeWidth={11} strokeLinecap="round" />}
        torso={
          <>
            <path d="M118 220 Q160 206 202 220 L208 300 Q160 322 112 300 Z" fill="#f4ead3" stroke={pen} strokeWidth={3.5} strokeLinejoin="round" />
            <path d="M128 250 Q160 262 192 250 M126 276 Q160 288 194 276" fill="none" stroke="#c8b48a" strokeWidth={2.5} />
          </>
        }
        head={
          <>
            <path d="M160 78 C174 112 218 136 218 176 C218 206 194 222 160 222 C126 222 102 206 102 176 C102 136 146 112 160 78 Z" fill="#2d3f86" stroke={pen} strokeWidth={3.5} strokeLinejoin="round" />
            <path d="M140 130 C132 144 126 156 126 170" fill="none" stroke="#6f86d6" strokeWidth={6} strokeLinecap="round" opacity={0.8} />
            <g data-part="eyes">
              {[138, 182].map((x) => (
                <g key={x}>
                  <ellipse cx={x} cy={170} rx={14} ry={16} fill="#fffaf0" stroke={pen} strokeWidth={2.5} />
                  <circle cx={x + 2} cy={172} r={7.5} fill={pen} />
                  <circle cx={x + 4.5} cy={168.5} r={2.5} fill="#fff" />
                </g>
              ))}
            </g>
            {smile(198, '#fffaf0', 4)}
          </>
        }
        accessory={
          <>
            <path d="M214 262 L236 196" stroke={pen} strokeWidth={3} strokeLinecap="round" />
            <path d="M236 196 C250 168 262 150 270 140 C266 170 254 190 232 206 Z" fill="#f6f1e6" stroke={pen} strokeWidth={2.5} strokeLinejoin="round" />
            <path d="M238 192 L262 150" stroke="#c8b48a" strokeWidth={2} />
          </>
        }
        celebrate={
          <g fill="none" stroke="#2d3f86" strokeWidth={4} strokeLinecap="round">
            <path d="M76 96 l10 -10 M70 70 l4 14 M246 84 l12 -8 M254 112 l14 2" />
            <circle cx={112} cy={56} r={6} fill="#2d3f86" />
            <circle cx={214} cy={48} r={5} fill="#2d3f86" />
          </g>
        }
      />
    </CharacterSvg>
  );
}

export function PicoDrawing({ ids, ...rest }: DrawingProps) {
  const yarn = '#f29d76';
  const line = '#b0603e';
  const stitch = { fill: 'none', stroke: '#fff5e8', strokeWidth: 2.5, strokeDasharray: '5 5', strokeLinecap: 'round' as const };
  return (
    <CharacterSvg character={findCharacter('pico')} ids={ids} {...rest}>
      <defs>
        <pattern id={ids.id('knit')} width="12" height="10" patternUnits="userSpaceOnUse">
          <path d="M0 0 L6 8 L12 0" fill="none" stroke="#e2835d" strokeWidth={1.6} />
        </pattern>
      </defs>
      <SimpleSkeleton
        footL={<rect x={118} y={300} width={36} height={22} rx={11} fill="#8c6bd8" stroke="#5b3fa6" strokeWidth={3} />}
        footR={<rect x={166} y={300} width={36} height={22} rx={11} fill="#8c6bd8" stroke="#5b3fa6" strokeWidth={3} />}
        armL={<ellipse cx={92} cy={226} rx={15} ry={26} fill={yarn} stroke={line} strokeWidth={3} transform="rotate(35 92 226)" />}
        armR={<ellipse cx={228} cy={226} rx={15} ry={26} fill={yarn} stroke={line} strokeWidth={3} transform="rotate(-35 228 226)" />}
        torso={
          <>
            <rect x={108} y={196} width={104} height={114} rx={40} fill={yarn} stroke={line} strokeWidth={3} />
            <rect x={108} y={196} width={104} height={114} rx={40} fill={ids.url('knit')} />
            <path d="M120 250 L200 250" {...stitch} />
          </>
        }
        head={
          <>
            <circle cx={160} cy={94} r={14} fill="#ffd35a" stroke="#c79a1e" strokeWidth={3} />
            <rect x={96} y={104} width={128} height={112} rx={50} fill={yarn} stroke={line} strokeWidth={3.5} />
            <rect x={96} y={104} width={128} height={112} rx={50} fill={ids.url('knit')} />
            <path d="M112 128 Q160 112 208 128" {...stitch} />
            <g data-part="eyes">
              {[136, 184].map((x) => (
                <g key={x}>
                  <circle cx={x} cy={164} r={13} fill="#5b3a2a" stroke="#3a2418" strokeWidth={2} />
                  {[-4, 4].map((dx) => [-4, 4].map((dy) => <circle key={`${dx}${dy}`} cx={x + dx} cy={164 + dy} r={1.8} fill="#c99a7a" />))}
                </g>
              ))}
            </g>
            <path d="M148 190 L154 196 L160 190 L166 196 L172 190" fill="none" stroke="#6b3a26" strokeWidth={3.5} strokeLinecap="round" strokeLinejoin="round" />
          </>
        }
        celebrate={<Confetti colors={['#ffd35a', '#8c6bd8', '#f29d76', '#7fd67b']} />}
      />
    </CharacterSvg>
  );
}
