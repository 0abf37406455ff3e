// The sixteen sound-cue files, four cues for each sound theme, as the URLs
// that the build gives them (/assets/<cue>-<hash>.wav). The files live in
// resources/sounds, the one folder that the native core embeds as well, so
// both sides play byte-identical sounds.
import bubbleError from '../../../resources/sounds/bubble-air-pop/error.wav?url';
import bubbleStart from '../../../resources/sounds/bubble-air-pop/start.wav?url';
import bubbleStop from '../../../resources/sounds/bubble-air-pop/stop.wav?url';
import bubbleSuccess from '../../../resources/sounds/bubble-air-pop/success.wav?url';
import drumError from '../../../resources/sounds/drum-warm-conga/error.wav?url';
import drumStart from '../../../resources/sounds/drum-warm-conga/start.wav?url';
import drumStop from '../../../resources/sounds/drum-warm-conga/stop.wav?url';
import drumSuccess from '../../../resources/sounds/drum-warm-conga/success.wav?url';
import electroError from '../../../resources/sounds/electro-neon-switch/error.wav?url';
import electroStart from '../../../resources/sounds/electro-neon-switch/start.wav?url';
import electroStop from '../../../resources/sounds/electro-neon-switch/stop.wav?url';
import electroSuccess from '../../../resources/sounds/electro-neon-switch/success.wav?url';
import waterError from '../../../resources/sounds/water-soft-droplet/error.wav?url';
import waterStart from '../../../resources/sounds/water-soft-droplet/start.wav?url';
import waterStop from '../../../resources/sounds/water-soft-droplet/stop.wav?url';
import waterSuccess from '../../../resources/sounds/water-soft-droplet/success.wav?url';
import type { SoundCue } from '../core/bridge/types/audioTypes';
import type { SoundThemeWithAssets } from '../core/sounds/soundThemes';

export const cueUrls: Readonly<Record<SoundThemeWithAssets, Readonly<Record<SoundCue, string>>>> = {
  'electro-neon-switch': { start: electroStart, stop: electroStop, success: electroSuccess, error: electroError },
  'bubble-air-pop': { start: bubbleStart, stop: bubbleStop, success: bubbleSuccess, error: bubbleError },
  'water-soft-droplet': { start: waterStart, stop: waterStop, success: waterSuccess, error: waterError },
  'drum-warm-conga': { start: drumStart, stop: drumStop, success: drumSuccess, error: drumError },
};
