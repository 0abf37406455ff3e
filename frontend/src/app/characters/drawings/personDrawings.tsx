// The two people of the person rig, Iris and Marcus: a big friendly head,
// a small body with a skirt or trousers, arms that wave, feet that step.
import type { ReactNode } from 'react';
import { findCharacter } from '../../../core/characters/companionCharacters';
import { CharacterSvg, Face, INK, RigFrame, RoundShadow, Sparkles, type DrawingIds, type DrawingProps } from './drawingKit';

interface PersonLook {
  skin: string;
  skinLine: string;
  top: string;
  topLine: string;
  legs: string;
  shoes: string;
}

/** A sleeve from the shoulder at (x, 238) down to a hand. */
function Arm({ x, look, children }: { x: number; look: PersonLook; children?: ReactNode }) {
  const out = x < 160 ? -1 : 1;
  return (
    <>
      <path
        d={`M${x - 11} 240 Q${x} 228 ${x + 11} 240 L${x + out * 7 + 9} 280 Q${x + out * 7} 287 ${x + out * 7 - 9} 280 Z`}
        fill={look.top}
        stroke={look.topLine}
        strokeWidth={3}
        strokeLinejoin="round"
      />
      <circle cx={x + out * 7} cy={288} r={10} fill={look.skin} stroke={look.skinLine} strokeWidth={3} />
      {children}
    </>
  );
}

interface PersonParts {
  look: PersonLook;
  ids: DrawingIds;
  behind?: ReactNode;
  skirt?: ReactNode;
  head: ReactNode;
  fistR?: ReactNode;
}

function PersonSkeleton({ look, ids, behind, skirt, head, fistR }: PersonParts) {
  return (
    <>
      <defs>
        <radialGradient id={ids.id('skin')} cx="0.4" cy="0.35" r="0.8">
          <stop offset="0" stopColor="#fff" stopOpacity={0.35} />
          <stop offset="0.6" stopColor="#fff" stopOpacity={0} />
        </radialGradient>
      </defs>
      <RigFrame shadow={<RoundShadow />}>
        <g data-part="body">
          {behind}
          <g data-part="feet">
            <g data-part="footL">
              <rect x={133} y={286} width={14} height={24} fill={look.legs} />
              <ellipse cx={139} cy={313} rx={16} ry={9} fill={look.shoes} stroke={INK} strokeWidth={2.5} />
            </g>
            <g data-part="footR">
              <rect x={173} y={286} width={14} height={24} fill={look.legs} />
              <ellipse cx={182} cy={313} rx={16} ry={9} fill={look.shoes} stroke={INK} strokeWidth={2.5} />
            </g>
          </g>
          <path
            d="M126 246 Q126 228 144 226 L176 226 Q194 228 194 246 L190 290 L130 290 Z"
            fill={look.top}
            stroke={look.topLine}
            strokeWidth={3}
            strokeLinejoin="round"
          />
          {skirt}
        </g>
        <g data-part="head">
          <ellipse cx={99} cy={172} rx={11} ry={14} fill={look.skin} stroke={look.skinLine} strokeWidth={3} />
          <ellipse cx={221} cy={172} rx={11} ry={14} fill={look.skin} stroke={look.skinLine} strokeWidth={3} />
          <rect x={149} y={212} width={22} height={20} fill={look.skin} />
          <ellipse cx={160} cy={164} rx={62} ry={61} fill={look.skin} stroke={look.skinLine} strokeWidth={3.5} />
          <ellipse cx={160} cy={164} rx={62} ry={61} fill={ids.url('skin')} />
          {head}
        </g>
        <g data-part="forearms">
          <g data-part="armL">
            <Arm x={130} look={look} />
          </g>
          <g data-part="armR">
            <Arm x={190} look={look}>
              {fistR}
            </Arm>
          </g>
        </g>
        <Sparkles />
      </RigFrame>
    </>
  );
}

const irisLook: PersonLook = { skin: '#f7cfae', skinLine: '#b27a55', top: '#f27d72', topLine: '#b34a44', legs: '#f7cfae', shoes: '#6b4bd6' };
const marcusLook: PersonLook = { skin: '#b97a4f', skinLine: '#7a4a2a', top: '#2fb5a3', topLine: '#1c7a6d', legs: '#34405c', shoes: '#f4f4f4' };

export function IrisDrawing({ ids, ...rest }: DrawingProps) {
  return (
    <CharacterSvg character={findCharacter('iris')} ids={ids} {...rest}>
      <PersonSkeleton
        look={irisLook}
        ids={ids}
        behind={<path d="M98 150 C86 214 94 258 120 266 L200 266 C226 258 234 214 222 150 Z" fill="#5a3a2e" />}
        skirt={
          <g data-part="skirt">
            <path d="M130 268 L190 268 L214 302 Q160 313 106 302 Z" fill="#ffd35a" stroke="#c79a1e" strokeWidth={3} strokeLinejoin="round" />
            <path d="M140 282 L136 304 M160 282 L160 308 M180 282 L184 304" stroke="#c79a1e" strokeWidth={2} opacity={0.6} />
          </g>
        }
        head={
          <>
            <Face sclera={[12, 14]} pupil={8} browColor="#5a3a2e" />
            <g data-part="hair">
              <path
                d="M96 178 C86 112 124 90 162 92 C204 94 236 120 225 180 C216 152 202 134 180 124 C168 140 140 148 112 142 C104 152 100 164 96 178 Z"
                fill="#6b4636"
                stroke="#3f261c"
                strokeWidth={3}
                strokeLinejoin="round"
              />
              <g data-part="flower">
                {[0, 72, 144, 216, 288].map((angle) => (
                  <ellipse key={angle} cx={237} cy={106} rx={8} ry={12} fill="#ff8fb1" stroke="#d0587f" strokeWidth={2} transform={`rotate(${angle} 237 119)`} />
                ))}
                <circle cx={237} cy={119} r={7} fill="#ffd35a" stroke="#c79a1e" strokeWidth={2} />
              </g>
            </g>
          </>
        }
      />
    </CharacterSvg>
  );
}

export function MarcusDrawing({ ids, ...rest }: DrawingProps) {
  return (
    <CharacterSvg character={findCharacter('marcus')} ids={ids} {...rest}>
      <PersonSkeleton
        look={marcusLook}
        ids={ids}
        skirt={<path d="M130 286 L190 286 L188 296 L132 296 Z" fill={marcusLook.legs} />}
        head={
          <>
            <path
              d="M98 158 C94 108 128 92 160 92 C194 92 226 108 222 158 C212 136 196 124 160 122 C124 124 108 136 98 158 Z"
              fill="#2b2222"
              stroke="#140f0f"
              strokeWidth={3}
              strokeLinejoin="round"
            />
            <Face sclera={[12, 14]} pupil={8} browColor="#2b2222" cheek="#d9785f" mouthColor="#3a1f14" />
            <g data-part="glasses">
              {/* Drawn turned back by the rig's resting tilt, so they sit level on the eyes. */}
              <g transform="rotate(5 162 90)" fill="none" stroke="#1d2433" strokeWidth={4}>
                <circle cx={128} cy={161} r={19} />
                <circle cx={192} cy={161} r={19} />
                <path d="M147 158 Q160 151 173 158" />
              </g>
            </g>
          </>
        }
        fistR={
          <g data-part="fistR" opacity={0}>
            <rect x={183} y={277} width={28} height={26} rx={10} fill={marcusLook.skin} stroke={marcusLook.skinLine} strokeWidth={3} />
            <path d="M190 283 L190 298 M197 283 L197 298 M204 283 L204 298" stroke={marcusLook.skinLine} strokeWidth={2} />
          </g>
        }
      />
    </CharacterSvg>
  );
}
