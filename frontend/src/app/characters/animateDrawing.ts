// Runs a drawing's rig: one still pose, or the frame loop; answers the stop.
import type { CompanionCharacter, MotionLevel, RigPhase } from '../../core/characters/companionCharacters';
import { motionEnergy } from '../../core/characters/companionCharacters';
import { createPartApplier } from '../../core/characters/applyPartStyles';
import { createRig, stillPose } from '../../core/characters/createRig';
import { startCharacterAnimation } from '../../core/characters/startCharacterAnimation';
import { pageFrameHost } from './pageFrameHost';

export function applyStillOrAnimate(
  svg: SVGSVGElement,
  character: CompanionCharacter,
  phase: RigPhase,
  motion: MotionLevel,
  isStill: boolean,
): (() => void) | undefined {
  const apply = createPartApplier(svg);
  if (isStill) {
    apply(stillPose(character));
    return undefined;
  }
  return startCharacterAnimation({ rig: createRig(character), phase, energy: motionEnergy(motion), apply, host: pageFrameHost(svg) });
}
