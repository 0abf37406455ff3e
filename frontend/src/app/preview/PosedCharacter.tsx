// A character held at one moment of a rig phase, for the contact sheet: the
// rig is run from 0 to that time at 60 frames a second and the last pose kept.
import { useLayoutEffect, useRef } from 'react';
import { createPartApplier } from '../../core/characters/applyPartStyles';
import { findCharacter, type RigPhase } from '../../core/characters/companionCharacters';
import { createRig } from '../../core/characters/createRig';
import type { PartStyles } from '../../core/characters/rigPose';
import { characterDrawings } from '../characters/drawings/characterDrawings';
import { useDrawingIds } from '../characters/drawings/drawingKit';

export function poseAt(id: string, phase: RigPhase, seconds: number): PartStyles {
  const rig = createRig(findCharacter(id));
  let pose = rig.pose({ t: 0, dt: 0, phase, energy: 1, smoothing: false });
  for (let frame = 1; frame <= Math.round(seconds * 60); frame += 1) {
    pose = rig.pose({ t: frame / 60, dt: 1 / 60, phase, energy: 1, smoothing: true });
  }
  return pose;
}

export function PosedCharacter({ id, phase, seconds }: { id: string; phase: RigPhase; seconds: number }) {
  const svgRef = useRef<SVGSVGElement>(null);
  const ids = useDrawingIds();
  const character = findCharacter(id);
  useLayoutEffect(() => {
    if (svgRef.current !== null) createPartApplier(svgRef.current)(poseAt(character.id, phase, seconds));
  }, [character, phase, seconds]);
  const Drawing = characterDrawings[character.id];
  return <Drawing ref={svgRef} ids={ids} className="companion-art" data-companion={character.id} />;
}
