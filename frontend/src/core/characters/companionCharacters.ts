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

const kCharacters: readonly Omit<CompanionCharacter, 'label'>[] = [
  { id: 'mimo', name: 'MIMO', family: 'soft', rig: 'animal' },
  { id: 'dog', name: 'Dog', family: 'soft', rig: 'animal' },
  { id: 'cat', name: 'Cat', family: 'soft', rig: 'animal' },
  { id: 'iris', name: 'Iris', family: 'soft', rig: 'person' },
  { id: 'marcus', name: 'Marcus', family: 'soft', rig: 'person' },
  { id: 'toto', name: 'TOTO', family: 'soft', rig: 'simple' },
  { id: 'byte', name: 'BYTE', family: 'pixel', rig: 'simple' },
  { id: 'orbit', name: 'ORBIT', family: 'pixel', rig: 'simple' },
  { id: 'luma', name: 'LUMA', family: 'minimal', rig: 'simple' },
  { id: 'ink', name: 'INK', family: 'storybook', rig: 'simple' },
  { id: 'pico', name: 'PICO', family: 'tactile', rig: 'simple' },
  { id: 'nova', name: 'NOVA', family: 'character', rig: 'simple' },
  { id: 'sage', name: 'SAGE', family: 'character', rig: 'simple' },
];

export const companionCharacters: readonly CompanionCharacter[] = kCharacters.map((character) => ({
  ...character,
  label: en.characters.labels[character.id],
}));

const kFamilies: readonly CharacterFamily[] = ['soft', 'pixel', 'minimal', 'storybook', 'tactile', 'character'];

export const companionFamilies: readonly { readonly id: CharacterFamily; readonly label: string }[] = kFamilies.map((id) => ({
  id,
  label: en.characters.families[id],
}));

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
