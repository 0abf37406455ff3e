// BYTE (a little robot) and ORBIT (a floating astronaut with its moon),
// drawn on an 8-unit grid with hard edges.
import { findCharacter } from '../../../core/characters/companionCharacters';
import { CharacterSvg, type DrawingProps } from './drawingKit';
import { SimpleSkeleton } from './simpleSkeleton';

const OUTLINE = '#1e2236';

/** A block of whole grid cells (8 units each), optionally outlined by one cell of another colour. */
function Block({ x, y, w, h, fill, edge }: { x: number; y: number; w: number; h: number; fill: string; edge?: string }) {
  return edge === undefined ? (
    <rect x={x} y={y} width={w} height={h} fill={fill} />
  ) : (
    <>
      <rect x={x} y={y} width={w} height={h} fill={edge} />
      <rect x={x + 6} y={y + 6} width={w - 12} height={h - 12} fill={fill} />
    </>
  );
}

/** A disc of grid cells (rows narrowing toward the top and bottom), one cell of `edge` around `fill`. */
function PixelDisc({ cx, cy, r, fill, edge, cell = 8 }: { cx: number; cy: number; r: number; fill: string; edge: string; cell?: number }) {
  const rows = (radius: number, colour: string, key: string) => {
    const out = [];
    for (let y = -radius; y < radius; y += cell) {
      const mid = y + cell / 2;
      const half = Math.round(Math.sqrt(Math.max(0, radius * radius - mid * mid)) / cell) * cell;
      if (half > 0) out.push(<rect key={`${key}${y}`} x={cx - half} y={cy + y} width={2 * half} height={cell} fill={colour} />);
    }
    return out;
  };
  return (
    <>
      {rows(r, edge, 'e')}
      {rows(r - cell, fill, 'f')}
    </>
  );
}

const pixelStars = (colors: string[]) => (
  <>
    {[[64, 88], [96, 48], [224, 44], [256, 92], [48, 144], [272, 148]].map(([x, y], index) => (
      <g key={index} fill={colors[index % colors.length]}>
        <rect x={x! - 4} y={y! - 12} width={8} height={24} />
        <rect x={x! - 12} y={y! - 4} width={24} height={8} />
      </g>
    ))}
  </>
);

export function ByteDrawing({ ids, ...rest }: DrawingProps) {
  return (
    <CharacterSvg character={findCharacter('byte')} ids={ids} {...rest}>
      <SimpleSkeleton
        footL={<Block x={120} y={296} w={32} h={24} fill="#3c4a63" edge={OUTLINE} />}
        footR={<Block x={168} y={296} w={32} h={24} fill="#3c4a63" edge={OUTLINE} />}
        armL={
          <>
            <Block x={88} y={220} w={32} h={48} fill="#4f9ce0" edge={OUTLINE} />
            <Block x={88} y={264} w={32} h={24} fill="#c7d3e6" edge={OUTLINE} />
          </>
        }
        armR={
          <>
            <Block x={200} y={220} w={32} h={48} fill="#4f9ce0" edge={OUTLINE} />
            <Block x={200} y={264} w={32} h={24} fill="#c7d3e6" edge={OUTLINE} />
          </>
        }
        torso={
          <>
            <Block x={112} y={208} w={96} h={96} fill="#3f86cf" edge={OUTLINE} />
            <rect x={136} y={232} width={48} height={32} fill="#1e2236" />
            <rect x={144} y={240} width={8} height={8} fill="#ff6f61" />
            <rect x={160} y={240} width={8} height={8} fill="#ffd35a" />
            <rect x={144} y={256} width={32} height={4} fill="#6cf2a0" />
          </>
        }
        head={
          <>
            <Block x={96} y={104} w={128} h={112} fill="#5aa9e6" edge={OUTLINE} />
            <rect x={112} y={128} width={96} height={72} fill="#182238" />
            <g data-part="eyes">
              <rect x={128} y={152} width={16} height={24} fill="#6cf2a0" />
              <rect x={176} y={152} width={16} height={24} fill="#6cf2a0" />
            </g>
            <rect x={152} y={184} width={16} height={6} fill="#6cf2a0" />
            <rect x={88} y={144} width={8} height={32} fill={OUTLINE} />
            <rect x={224} y={144} width={8} height={32} fill={OUTLINE} />
          </>
        }
        accessory={
          <>
            <rect x={156} y={80} width={8} height={24} fill={OUTLINE} />
            <Block x={144} y={64} w={32} h={24} fill="#ff6f61" edge={OUTLINE} />
          </>
        }
        celebrate={pixelStars(['#ffd35a', '#6cf2a0', '#ff8fb1'])}
      />
    </CharacterSvg>
  );
}

export function OrbitDrawing({ ids, ...rest }: DrawingProps) {
  return (
    <CharacterSvg character={findCharacter('orbit')} ids={ids} {...rest}>
      <SimpleSkeleton
        footL={<Block x={128} y={288} w={24} h={24} fill="#e6ebf3" edge={OUTLINE} />}
        footR={<Block x={168} y={288} w={24} h={24} fill="#e6ebf3" edge={OUTLINE} />}
        armL={<Block x={96} y={216} w={24} h={48} fill="#e6ebf3" edge={OUTLINE} />}
        armR={<Block x={200} y={216} w={24} h={48} fill="#e6ebf3" edge={OUTLINE} />}
        torso={
          <>
            <Block x={112} y={208} w={96} h={88} fill="#f4f6fa" edge={OUTLINE} />
            <rect x={144} y={232} width={32} height={24} fill="#ff9f43" />
            <rect x={152} y={240} width={16} height={8} fill="#fff3d6" />
          </>
        }
        head={
          <>
            <PixelDisc cx={160} cy={160} r={64} fill="#f4f6fa" edge={OUTLINE} />
            <PixelDisc cx={160} cy={164} r={44} fill="#27407a" edge="#141a33" />
            <rect x={128} y={132} width={16} height={8} fill="#6f8fd6" />
            <g data-part="eyes">
              <rect x={136} y={156} width={16} height={16} fill="#7ff3ff" />
              <rect x={168} y={156} width={16} height={16} fill="#7ff3ff" />
            </g>
            <rect x={152} y={184} width={16} height={6} fill="#7ff3ff" />
          </>
        }
        accessory={
          <>
            <PixelDisc cx={248} cy={96} r={24} fill="#ffcf6b" edge={OUTLINE} />
            <rect x={216} y={94} width={64} height={6} fill="#ff9f43" />
            <rect x={240} y={88} width={8} height={8} fill="#e0a63c" />
          </>
        }
        celebrate={pixelStars(['#7ff3ff', '#ffcf6b', '#ff9f43'])}
      />
    </CharacterSvg>
  );
}
