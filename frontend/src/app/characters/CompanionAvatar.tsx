// A companion character drawn and animated by the dictation phase, or the
// user's own image (in a circle, placed by the analysis of its transparency).
import { useEffect, useLayoutEffect, useRef, useState, type CSSProperties } from 'react';
import { applyStillOrAnimate } from './animateDrawing';
import { characterDrawings } from './drawings/characterDrawings';
import { useDrawingIds } from './drawings/drawingKit';
import { readImagePixels } from './readImagePixels';
import { useReducedMotion } from './useReducedMotion';
import { findCharacter, rigPhaseFor, type MotionLevel, type RigPhase } from '../../core/characters/companionCharacters';
import { isAvatarDataUrl } from '../../core/characters/customAvatar';
import { createFitAnalyser, type CustomAvatarFit } from '../../core/characters/customAvatarFit';
import type { DictationPhase } from '../../core/companion/buildCompanionSnapshot';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { en } from '../../core/texts/locales/en';

export interface CompanionAvatarProps {
  avatar: string;
  customAvatarDataUrl?: string;
  customAvatarName?: string;
  phase?: DictationPhase;
  motion?: MotionLevel;
  animate?: boolean;
  /** A rig phase shown instead of the phase's own (the library's previews). */
  previewPhase?: RigPhase;
  /** A change restarts the animation. */
  replayKey?: number;
  shape?: 'original' | 'circle';
  className?: string;
  /** The display language's character texts, for the drawing's label and the image's alternative text. */
  texts?: InterfaceTexts['characters'];
}

// One analysis per image for the life of the page.
const analyseFit = createFitAnalyser(readImagePixels);

interface CustomImageProps {
  dataUrl: string;
  name?: string;
  shape: 'original' | 'circle';
  alt: (name?: string) => string;
  onError: () => void;
}

function CustomImage({ dataUrl, name, shape, alt: altFor, onError }: CustomImageProps) {
  const [fit, setFit] = useState<{ url: string; fit: CustomAvatarFit } | null>(null);
  useEffect(() => {
    if (shape !== 'circle') return;
    let isCurrent = true;
    void analyseFit(dataUrl).then((result) => isCurrent && setFit({ url: dataUrl, fit: result }));
    return () => {
      isCurrent = false;
    };
  }, [dataUrl, shape]);
  const alt = altFor(name);
  if (shape === 'original') {
    return <img className="companion-avatar-image" src={dataUrl} alt={alt} draggable={false} onError={onError} />;
  }
  const known = fit !== null && fit.url === dataUrl ? fit.fit : null;
  const style =
    known?.mode === 'fit'
      ? ({ '--fit-scale': String(known.scale), '--fit-tx': `${known.tx}%`, '--fit-ty': `${known.ty}%` } as CSSProperties)
      : undefined;
  return (
    <span className="companion-avatar-circle">
      <img
        className="companion-avatar-image"
        src={dataUrl}
        alt={alt}
        draggable={false}
        onError={onError}
        data-fit={known === null ? 'pending' : known.mode}
        style={style}
      />
    </span>
  );
}

export function CompanionAvatar({
  avatar,
  customAvatarDataUrl,
  customAvatarName,
  phase = 'idle',
  motion = 'natural',
  animate = true,
  previewPhase,
  replayKey = 0,
  shape = 'original',
  className,
  texts = en.characters,
}: CompanionAvatarProps) {
  const ids = useDrawingIds();
  const svgRef = useRef<SVGSVGElement>(null);
  const isReducedMotion = useReducedMotion();
  const [failedUrl, setFailedUrl] = useState<string | null>(null);

  const showsImage =
    avatar === 'custom' && customAvatarDataUrl !== undefined && isAvatarDataUrl(customAvatarDataUrl) && failedUrl !== customAvatarDataUrl;
  const character = findCharacter(avatar);
  const rigPhase = previewPhase ?? rigPhaseFor(phase);
  const isStill = !animate || isReducedMotion || motion === 'off';

  useLayoutEffect(() => {
    const svg = svgRef.current;
    if (showsImage || svg === null) return;
    return applyStillOrAnimate(svg, character, rigPhase, motion, isStill);
  }, [showsImage, character, rigPhase, motion, isStill, replayKey]);

  const classes = ['companion-avatar-view', `companion-avatar-view--${shape}`, className].filter(Boolean).join(' ');
  if (showsImage) {
    return (
      <span className={classes}>
        <CustomImage dataUrl={customAvatarDataUrl} name={customAvatarName} shape={shape} alt={texts.customAvatarAlt}
          onError={() => setFailedUrl(customAvatarDataUrl)} />
      </span>
    );
  }
  const Drawing = characterDrawings[character.id];
  const art = (
    <Drawing
      key={character.id}
      ref={svgRef}
      ids={ids}
      className="companion-art"
      aria-label={texts.labels[character.id]}
      data-companion={character.id}
      data-motion={isReducedMotion ? 'off' : motion}
    />
  );
  return <span className={classes}>{shape === 'circle' ? <span className="companion-avatar-circle">{art}</span> : art}</span>;
}
