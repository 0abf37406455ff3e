// The sound themes the user chooses between. A theme sets all four cues; its
// id is what the settings store and what the native player receives as the
// cue's variant. Labels and descriptions are English in every language.
import { en } from '../texts/locales/en';

export interface SoundTheme {
  readonly id: string;
  readonly label: string;
  readonly description: string;
}

/** In the order the settings list them. */
export const soundThemes = [
  { id: 'none', ...en.soundThemes.none },
  { id: 'drum-warm-conga', ...en.soundThemes['drum-warm-conga'] },
  { id: 'water-soft-droplet', ...en.soundThemes['water-soft-droplet'] },
  { id: 'bubble-air-pop', ...en.soundThemes['bubble-air-pop'] },
  { id: 'electro-neon-switch', ...en.soundThemes['electro-neon-switch'] },
] as const satisfies readonly SoundTheme[];

export type SoundThemeId = (typeof soundThemes)[number]['id'];

/** "none" mutes every cue and has no sound files; every other theme has one file per cue. */
export type SoundThemeWithAssets = Exclude<SoundThemeId, 'none'>;

export const DEFAULT_SOUND_THEME: SoundThemeWithAssets = 'electro-neon-switch';
