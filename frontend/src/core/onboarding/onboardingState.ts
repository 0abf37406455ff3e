// The wizard's state and the one reducer over it.
import type { InputDeviceList } from '../bridge/types/audioTypes';
import type { GpuInfo, HardwareProfile, QuorvelModel, QuorvelStatus, RunnableTiers } from '../bridge/types/quorvelTypes';
import type { HotkeyStepPhase } from './hotkeyTestMessage';

export type OnboardingStep = 'choose' | 'scan' | 'pick' | 'calibrate' | 'done' | 'hotkey' | 'login' | 'share';

export interface OnboardingState {
  readonly step: OnboardingStep;
  readonly profile: HardwareProfile | null;
  readonly gpus: readonly GpuInfo[];
  /** Empty while the scan has not failed. */
  readonly scanError: string;
  readonly models: readonly QuorvelModel[];
  /** The model list's failure text (possibly empty); null while it has not failed. */
  readonly modelsError: string | null;
  /** A download or calibration runs. */
  readonly isBusy: boolean;
  readonly busyText: string;
  readonly downloadingModelId: string | null;
  readonly isCancelRequested: boolean;
  /** Empty while the last set-up has not failed. */
  readonly errorHeadline: string;
  readonly errorDetail: string | null;
  readonly smallerModel: QuorvelModel | null;
  /** A download the user cancelled, to resume. */
  readonly pausedModelId: string | null;
  readonly downloadedModelId: string | null;
  readonly status: QuorvelStatus | null;
  readonly tiers: RunnableTiers | null;
  readonly testPhase: HotkeyStepPhase;
  readonly testText: string;
  readonly microphones: InputDeviceList | null;
}

export type OnboardingAction =
  | { readonly type: 'go'; readonly step: OnboardingStep }
  | { readonly type: 'scanned'; readonly profile: HardwareProfile; readonly gpus: readonly GpuInfo[] }
  | { readonly type: 'scan-failed'; readonly error: string }
  | { readonly type: 'scan-error-cleared' }
  | { readonly type: 'models'; readonly models: readonly QuorvelModel[] }
  | { readonly type: 'models-failed'; readonly error: string }
  | { readonly type: 'set-up-started'; readonly modelId: string; readonly busyText: string }
  | { readonly type: 'cancel-requested' }
  | { readonly type: 'paused'; readonly modelId: string }
  | { readonly type: 'downloaded'; readonly modelId: string; readonly status: QuorvelStatus; readonly busyText: string }
  | { readonly type: 'calibrated'; readonly tiers: RunnableTiers }
  | {
      readonly type: 'set-up-failed';
      readonly headline: string;
      readonly detail: string | null;
      readonly smallerModel: QuorvelModel | null;
    }
  | { readonly type: 'set-up-ended' }
  | { readonly type: 'test-phase'; readonly phase: HotkeyStepPhase }
  | { readonly type: 'test-text'; readonly text: string }
  | { readonly type: 'microphones'; readonly microphones: InputDeviceList };

export const initialOnboardingState: OnboardingState = {
  step: 'choose',
  profile: null,
  gpus: [],
  scanError: '',
  models: [],
  modelsError: null,
  isBusy: false,
  busyText: '',
  downloadingModelId: null,
  isCancelRequested: false,
  errorHeadline: '',
  errorDetail: null,
  smallerModel: null,
  pausedModelId: null,
  downloadedModelId: null,
  status: null,
  tiers: null,
  testPhase: 'idle',
  testText: '',
  microphones: null,
};

export function onboardingReducer(state: OnboardingState, action: OnboardingAction): OnboardingState {
  switch (action.type) {
    case 'go':
      if (action.step === 'hotkey') return { ...state, step: 'hotkey', testPhase: 'idle', testText: '' };
      return { ...state, step: action.step };
    case 'scanned':
      return { ...state, profile: action.profile, gpus: action.gpus, scanError: '' };
    case 'scan-failed':
      return { ...state, scanError: action.error };
    case 'scan-error-cleared':
      return state.scanError === '' ? state : { ...state, scanError: '' };
    case 'models':
      return { ...state, models: action.models, modelsError: null };
    case 'models-failed':
      return { ...state, modelsError: action.error };
    case 'set-up-started':
      return {
        ...state,
        isBusy: true,
        busyText: action.busyText,
        downloadingModelId: action.modelId,
        isCancelRequested: false,
        errorHeadline: '',
        errorDetail: null,
        smallerModel: null,
        pausedModelId: null,
      };
    case 'cancel-requested':
      return { ...state, isCancelRequested: true };
    case 'paused':
      return { ...state, pausedModelId: action.modelId, step: 'pick' };
    case 'downloaded':
      return { ...state, status: action.status, downloadedModelId: action.modelId, busyText: action.busyText, step: 'calibrate' };
    case 'calibrated':
      return { ...state, tiers: action.tiers, step: 'done' };
    case 'set-up-failed':
      return { ...state, errorHeadline: action.headline, errorDetail: action.detail, smallerModel: action.smallerModel, step: 'pick' };
    case 'set-up-ended':
      return { ...state, isBusy: false, busyText: '', downloadingModelId: null };
    case 'test-phase':
      return state.testPhase === action.phase ? state : { ...state, testPhase: action.phase };
    case 'test-text':
      return state.testText === action.text ? state : { ...state, testText: action.text };
    case 'microphones':
      return { ...state, microphones: action.microphones };
  }
}

/** Which of the four marks is lit. */
export function stepMark(step: OnboardingStep): 1 | 2 | 3 | 4 {
  if (step === 'choose') return 1;
  if (step === 'scan') return 2;
  if (step === 'pick') return 3;
  return 4;
}

/** A hotkey test is under way: the choices are locked. */
export function isTestRunning(phase: HotkeyStepPhase): boolean {
  return phase === 'arming' || phase === 'waiting' || phase === 'preparing' || phase === 'recording' || phase === 'processing';
}
