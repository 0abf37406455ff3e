// The sound themes the user chooses between. A theme sets all four cues; its
// id is what the settings store and what the native player receives as the
// cue's variant. Labels and descriptions are English in every language.

export interface SoundTheme {
  readonly id: string;
  readonly label: string;
  readonly description: string;
}

/** In the order the settings list them. */
export const soundThemes = [
  { id: 'none', label: 'Off', description: 'Mute start, stop, success, and error sounds.' },
  { id: 'drum-warm-conga', label: 'Warm conga', description: 'Soft, clear percussion with a rounded low-mid body.' },
  {
    id: 'water-soft-droplet',
    label: 'Soft droplet',
    description: 'Gentle water drops, short and quiet for repeated dictation.',
  },
  {
    id: 'bubble-air-pop',
    label: 'Air bubble',
    description: 'Light bubble pops with soft transients and minimal fatigue.',
  },
  { id: 'electro-neon-switch', label: 'Neon switch', description: 'Medium-pitched futuristic electronic UI sounds.' },
] as const satisfies readonly SoundTheme[];

export type SoundThemeId = (typeof soundThemes)[number]['id'];

/** "none" mutes every cue and has no sound files; every other theme has one file per cue. */
export type SoundThemeWithAssets = Exclude<SoundThemeId, 'none'>;

export const DEFAULT_SOUND_THEME: SoundThemeWithAssets = 'electro-neon-switch';
