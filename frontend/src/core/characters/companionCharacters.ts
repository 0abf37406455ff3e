// The built-in companion characters, their families, the movement levels and
// how a dictation phase becomes a phase of the animation.
import type { DictationPhase } from '../companion/buildCompanionSnapshot';
import type { CompanionAvatar, CompanionMotion } from '../settings/settingsRecord';
import { en } from '../texts/locales/en';

export type CharacterFamily = 'soft' | 'pixel' | 'minimal' | 'storybook' | 'tactile' | 'character';
export type RigKind = 'animal' | 'person' | 'simple';
export type CharacterId = Exclude<CompanionAvatar, 'custom'>;

export interface CompanionCharacter {
  readonly id: CharacterId;
  readonly name: string;
  readonly family: CharacterFamily;
  readonly rig: RigKind;
  /** The drawing's accessible label. */
  readonly label: string;
}

export const companionCharacters: readonly CompanionCharacter[] = [
  { id: 'mimo', name: 'MIMO', family: 'soft', rig: 'animal', label: en.characters.labels.mimo },
  { id: 'dog', name: 'Dog', family: 'soft', rig: 'animal', label: en.characters.labels.dog },
  { id: 'cat', name: 'Cat', family: 'soft', rig: 'animal', label: en.characters.labels.cat },
  { id: 'iris', name: 'Iris', family: 'soft', rig: 'person', label: en.characters.labels.iris },
  { id: 'marcus', name: 'Marcus', family: 'soft', rig: 'person', label: en.characters.labels.marcus },
  { id: 'toto', name: 'TOTO', family: 'soft', rig: 'simple', label: en.characters.labels.toto },
  { id: 'byte', name: 'BYTE', family: 'pixel', rig: 'simple', label: en.characters.labels.byte },
  { id: 'orbit', name: 'ORBIT', family: 'pixel', rig: 'simple', label: en.characters.labels.orbit },
  { id: 'luma', name: 'LUMA', family: 'minimal', rig: 'simple', label: en.characters.labels.luma },
  { id: 'ink', name: 'INK', family: 'storybook', rig: 'simple', label: en.characters.labels.ink },
  { id: 'pico', name: 'PICO', family: 'tactile', rig: 'simple', label: en.characters.labels.pico },
  { id: 'nova', name: 'NOVA', family: 'character', rig: 'simple', label: en.characters.labels.nova },
  { id: 'sage', name: 'SAGE', family: 'character', rig: 'simple', label: en.characters.labels.sage },
];

export const companionFamilies: readonly { readonly id: CharacterFamily; readonly label: string }[] = [
  { id: 'soft', label: en.characters.families.soft },
  { id: 'pixel', label: en.characters.families.pixel },
  { id: 'minimal', label: en.characters.families.minimal },
  { id: 'storybook', label: en.characters.families.storybook },
  { id: 'tactile', label: en.characters.families.tactile },
  { id: 'character', label: en.characters.families.character },
];

export type MotionLevel = CompanionMotion;

/** Each level with the factor that scales every animated amplitude. */
export const motionLevels: readonly { readonly id: MotionLevel; readonly energy: number }[] = [
  { id: 'quiet', energy: 0.35 },
  { id: 'natural', energy: 1 },
  { id: 'lively', energy: 1.3 },
  { id: 'off', energy: 0 },
];

export type RigPhase = 'idle' | 'listening' | 'thinking' | 'done' | 'attention' | 'hello';

export const DEFAULT_CHARACTER: CharacterId = 'dog';

/** The catalogue entry for an id; the dog for anything not in the catalogue. */
export function findCharacter(id: string): CompanionCharacter {
  return companionCharacters.find((character) => character.id === id) ?? findCharacter(DEFAULT_CHARACTER);
}

export function motionEnergy(motion: string): number {
  return motionLevels.find((level) => level.id === motion)?.energy ?? 1;
}

export function rigPhaseFor(phase: DictationPhase | string): RigPhase {
  switch (phase) {
    case 'recording':
      return 'listening';
    case 'processing':
      return 'thinking';
    case 'complete':
      return 'done';
    case 'blocked':
    case 'error':
      return 'attention';
    default:
      return 'idle';
  }
}
