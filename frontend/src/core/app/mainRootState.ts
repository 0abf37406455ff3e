// The state the main window's root owns, and the one reducer that changes it.
import type { LocalSession } from '../bridge/types/serviceTypes';
import type { RunnableTiers, TierAssignment } from '../bridge/types/quorvelTypes';
import type { HotkeyFailure } from '../hotkeys/createGlobalShortcutManager';
import type { HistoryOperation, MainRootState, MainView, ModelOperation, RecalibrationStatus, SettingsSection } from './mainRootTypes';

/** The history list keeps the newest entries only. */
export const HISTORY_LIMIT = 100;

const untested = (modelId: string): TierAssignment => ({ modelId, realtimeFactor: 0, predicted: true, downloaded: false, withinBudget: false });

export const defaultRunnableTiers: RunnableTiers = {
  fast: untested('base'),
  medium: untested('small'),
  slow: untested('large-v3'),
  fingerprint: '',
  benchmarkedAt: '',
};

export function initialMainRootState(hotkeyStatus: string, launchAtLoginAskLater: boolean): MainRootState {
  return {
    view: 'dictation',
    settingsSection: null,
    history: [],
    historySearch: '',
    modelOperation: '',
    historyOperation: '',
    tiers: defaultRunnableTiers,
    recalibration: { status: 'idle', error: '' },
    hotkeyStatus,
    hotkeyFailures: [],
    consentDialogOpen: false,
    companionHidden: false,
    launchAtLoginAskLater,
  };
}

export type MainRootAction =
  | { readonly type: 'view'; readonly view: MainView; readonly section: SettingsSection }
  | { readonly type: 'history-list'; readonly entries: readonly LocalSession[] }
  | { readonly type: 'history-stored'; readonly entry: LocalSession }
  | { readonly type: 'history-search'; readonly text: string }
  | { readonly type: 'model-operation'; readonly marker: ModelOperation }
  | { readonly type: 'history-operation'; readonly marker: HistoryOperation }
  | { readonly type: 'tiers'; readonly tiers: RunnableTiers }
  | { readonly type: 'recalibration'; readonly status: RecalibrationStatus; readonly error: string }
  | { readonly type: 'hotkeys'; readonly status: string; readonly failures: readonly HotkeyFailure[] }
  | { readonly type: 'consent-dialog'; readonly open: boolean }
  | { readonly type: 'companion-hidden'; readonly hidden: boolean }
  | { readonly type: 'ask-later'; readonly askLater: boolean };

export function mainRootReducer(state: MainRootState, action: MainRootAction): MainRootState {
  switch (action.type) {
    case 'view':
      if (state.view === action.view && state.settingsSection === action.section) return state;
      return { ...state, view: action.view, settingsSection: action.section };
    case 'history-list':
      return { ...state, history: action.entries.slice(0, HISTORY_LIMIT) };
    case 'history-stored':
      return { ...state, history: [action.entry, ...state.history.filter((entry) => entry.id !== action.entry.id)].slice(0, HISTORY_LIMIT) };
    case 'history-search':
      return state.historySearch === action.text ? state : { ...state, historySearch: action.text };
    case 'model-operation':
      return state.modelOperation === action.marker ? state : { ...state, modelOperation: action.marker };
    case 'history-operation':
      return state.historyOperation === action.marker ? state : { ...state, historyOperation: action.marker };
    case 'tiers':
      return { ...state, tiers: action.tiers };
    case 'recalibration':
      return { ...state, recalibration: { status: action.status, error: action.error } };
    case 'hotkeys':
      return { ...state, hotkeyStatus: action.status, hotkeyFailures: action.failures };
    case 'consent-dialog':
      return state.consentDialogOpen === action.open ? state : { ...state, consentDialogOpen: action.open };
    case 'companion-hidden':
      return state.companionHidden === action.hidden ? state : { ...state, companionHidden: action.hidden };
    case 'ask-later':
      return state.launchAtLoginAskLater === action.askLater ? state : { ...state, launchAtLoginAskLater: action.askLater };
  }
}
