// Sound cues: the native player inside the shell, the page's own audio when
// the native path fails or is absent. Failures here are silent: a missing
// cue must never stop a dictation.
import { callCommand } from '../bridge/callCommand';
import type { NativeBridge } from '../bridge/nativeBridge';
import type { SoundCue } from '../bridge/types/audioTypes';
import type { PageFacilities } from '../page/pageFacilities';
import { DEFAULT_SOUND_THEME } from './soundThemes';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { en } from '../texts/locales/en';

const kCueGain = 0.92;

// A theme preview plays the four cues one after another; each cue is over
// before the next starts (the longest, success, lasts 0.64 s of its 0.76 s).
const kPreviewSchedule: readonly (readonly [SoundCue, number])[] = [
  ['start', 0],
  ['stop', 520],
  ['success', 1080],
  ['error', 1840],
];

/** The asset path of each cue, per theme that has assets. */
export type CueAssetTable = Readonly<Record<string, Readonly<Record<SoundCue, string>>>>;

export interface CuePlayerContext {
  readonly bridge: NativeBridge;
  readonly page: PageFacilities;
  readonly cueAssets: CueAssetTable;
  /** The current display language's texts; English when none is given. */
  readonly texts?: () => InterfaceTexts;
}

export function createCuePlayer({ bridge, page, cueAssets, texts = () => en }: CuePlayerContext) {
  let shared: AudioContext | null = null;
  // One load per asset for the life of the page; a failed load stays failed.
  const loads = new Map<string, Promise<AudioBuffer>>();

  function sharedContext(): AudioContext | null {
    if (shared !== null && shared.state === 'closed') shared = null;
    if (shared === null && page.createAudioContext !== null) {
      try {
        shared = page.createAudioContext();
      } catch {
        shared = null;
      }
    }
    return shared;
  }

  function replaceContext(): AudioContext | null {
    shared?.close().catch(() => {});
    shared = null;
    return sharedContext();
  }

  function load(context: AudioContext, path: string): Promise<AudioBuffer> {
    let loading = loads.get(path);
    if (loading === undefined) {
      loading = (async () => {
        const response = await page.fetchAsset(path);
        if (!response.ok) throw new Error(texts().failures.soundAssetFailed(response.status));
        const bytes = await response.arrayBuffer();
        return context.decodeAudioData(bytes.slice(0));
      })();
      loads.set(path, loading);
    }
    return loading;
  }

  async function play(context: AudioContext, path: string): Promise<void> {
    try {
      const buffer = await load(context, path);
      const source = context.createBufferSource();
      source.buffer = buffer;
      const gain = context.createGain();
      gain.gain.setValueAtTime(kCueGain, context.currentTime);
      source.connect(gain);
      gain.connect(context.destination);
      source.onended = () => {
        for (const node of [source, gain]) {
          try {
            node.disconnect();
          } catch {
            // Already disconnected.
          }
        }
      };
      source.start(context.currentTime);
    } catch {
      // Load and decode failures play nothing.
    }
  }

  const isRunning = (context: AudioContext) => context.state === 'running';

  async function resumeAndPlay(context: AudioContext, path: string): Promise<void> {
    const resumed = await context.resume().then(
      () => isRunning(context),
      () => false,
    );
    if (resumed) return play(context, path);
    const fresh = replaceContext();
    if (fresh === null) return;
    if (fresh.state === 'suspended') await fresh.resume().catch(() => {});
    if (isRunning(fresh)) await play(fresh, path);
  }

  /** Plays a cue with the page's own audio; answers whether a playback was started. */
  function playCueInPage(cue: SoundCue, theme: string): boolean {
    const path = cueAssets[theme]?.[cue] ?? cueAssets[DEFAULT_SOUND_THEME]?.[cue];
    if (path === undefined) return false;
    const context = sharedContext();
    if (context === null) return false;
    if (isRunning(context)) void play(context, path);
    else void resumeAndPlay(context, path);
    return true;
  }

  /** Plays a cue; answers whether a playback was started or handed to the native side. */
  function playCue(cue: SoundCue, theme: string = DEFAULT_SOUND_THEME): boolean {
    if (theme === 'none') return false;
    if (!bridge.isDesktopShell()) return playCueInPage(cue, theme);
    // Not waited for: the cue runs beside the recording it announces.
    callCommand(bridge, 'play_sound_cue', { cue, variant: theme }).catch(() => playCueInPage(cue, theme));
    return true;
  }

  /**
   * Plays the four cues of a theme one after another, the first at once.
   * Answers false, playing nothing, for "none" and a theme without sound files.
   */
  function previewSoundTheme(theme: string): boolean {
    if (theme === 'none' || cueAssets[theme] === undefined) return false;
    for (const [cue, delayMs] of kPreviewSchedule) {
      if (delayMs === 0) playCue(cue, theme);
      else setTimeout(() => playCue(cue, theme), delayMs);
    }
    return true;
  }

  return { playCue, playCueInPage, previewSoundTheme };
}

export type CuePlayer = ReturnType<typeof createCuePlayer>;
