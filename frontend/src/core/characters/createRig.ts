// The rig of a character, and the still pose shown without animation.
import { createAnimalRig } from './animalRig';
import type { CompanionCharacter } from './companionCharacters';
import { createPersonRig } from './personRig';
import type { PartStyles, Rig } from './rigPose';
import { createSimpleRig } from './simpleRig';

export function createRig(character: CompanionCharacter): Rig {
  switch (character.rig) {
    case 'animal':
      return createAnimalRig(character.id as 'mimo' | 'dog' | 'cat');
    case 'person':
      return createPersonRig(character.id as 'iris' | 'marcus');
    case 'simple':
      return createSimpleRig(character.id, character.family);
  }
}

/** The one neutral pose of a character that does not move. */
export function stillPose(character: CompanionCharacter): PartStyles {
  return createRig(character).pose({ t: 0, dt: 0, phase: 'idle', energy: 0, smoothing: false });
}
