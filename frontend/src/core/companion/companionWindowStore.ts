// What the companion window shows: the last snapshot from the main window,
// the level bands, the clock of its timer and whether its menu is open. One
// reducer; the view reads it through subscribe/getSnapshot.
import type { CompanionSnapshot } from '../bridge/types/companionTypes';
import { detectPlatform, hotkeyLabel } from '../hotkeys/accelerator';
import { DEFAULT_DICTATION_HOTKEY } from '../hotkeys/hotkeySettings';
import { createStore, type Store } from '../store/createStore';
import { buildCompanionSnapshot } from './buildCompanionSnapshot';
import { silentBands } from './companionContent';

export interface CompanionWindowState {
  readonly snapshot: CompanionSnapshot;
  readonly bands: readonly number[];
  /** The time the elapsed-recording text is computed from. */
  readonly now: number;
  readonly isMenuOpen: boolean;
}

export type CompanionWindowAction =
  | { type: 'snapshot-received'; snapshot: CompanionSnapshot }
  | { type: 'levels-received'; bands: readonly number[] }
  | { type: 'clock-ticked'; now: number }
  | { type: 'menu-opened' }
  | { type: 'menu-closed' };

export type CompanionWindowStore = Store<CompanionWindowState, CompanionWindowAction>;

export function companionWindowReducer(state: CompanionWindowState, action: CompanionWindowAction): CompanionWindowState {
  switch (action.type) {
    case 'snapshot-received': {
      const isRecording = action.snapshot.phase === 'recording';
      return {
        ...state,
        snapshot: action.snapshot,
        // Levels belong to a running recording; the menu gives way when one starts.
        bands: isRecording ? state.bands : silentBands,
        isMenuOpen: isRecording && state.snapshot.phase !== 'recording' ? false : state.isMenuOpen,
      };
    }
    case 'levels-received':
      return action.bands.length === 0 || state.snapshot.phase !== 'recording' ? state : { ...state, bands: action.bands };
    case 'clock-ticked':
      return action.now === state.now ? state : { ...state, now: action.now };
    case 'menu-opened':
      return state.isMenuOpen ? state : { ...state, isMenuOpen: true };
    case 'menu-closed':
      return state.isMenuOpen ? { ...state, isMenuOpen: false } : state;
  }
}

/** What the companion shows before the main window has sent anything. */
export function initialCompanionSnapshot(platformText: string): CompanionSnapshot {
  return buildCompanionSnapshot({
    enabled: true,
    displayMode: 'card',
    avatar: 'dog',
    phase: 'idle',
    hotkey: hotkeyLabel(DEFAULT_DICTATION_HOTKEY, detectPlatform(platformText)),
    liveText: '',
    statusMessage: '',
    pasteStatus: '',
    language: 'en',
  });
}

export function createCompanionWindowStore(snapshot: CompanionSnapshot, now: number): CompanionWindowStore {
  return createStore(companionWindowReducer, { snapshot, bands: silentBands, now, isMenuOpen: false });
}
