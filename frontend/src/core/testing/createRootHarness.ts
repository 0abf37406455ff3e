// The main window's root over a fake shell: commands answer from a table a
// test can change, time moves by hand, and the settings live in an
// in-memory local storage.
import { vi } from 'vitest';
import { createAppCore } from '../app/createAppCore';
import { createMainRoot } from '../app/createMainRoot';
import type { MainRoot } from '../app/mainRootTypes';
import { createSettingsStore } from '../settings/createSettingsStore';
import type { SettingsRecord } from '../settings/settingsRecord';
import { createSettingsStorage, SETTINGS_KEY } from '../settings/settingsStorage';
import type { Statistics } from '../statistics/createStatistics';
import { createFakeBridge, type FakeBridge, type RecordedCall } from './createFakeBridge';
import { createFakeClock, type FakeClock } from './createFakeClock';
import { createFakePage, type FakePage } from './createFakePage';
import * as samples from './sampleAnswers';

export type AnswerTable = Record<string, (call: RecordedCall) => unknown>;

const monitor = {
  name: 'Screen', scaleFactor: 1, position: { x: 0, y: 0 }, size: { width: 1280, height: 800 },
  workArea: { position: { x: 0, y: 0 }, size: { width: 1280, height: 800 } },
};

/** A shell where everything works: an engine with the small model, one history entry, both hotkeys free. */
export function workingShell(): AnswerTable {
  return {
    'plugin:app|version': () => '1.2.3',
    'plugin:window|get_all_windows': () => ['main', 'companion'],
    'plugin:window|outer_size': () => ({ width: 300, height: 100 }),
    'plugin:window|available_monitors': () => [monitor],
    'plugin:window|primary_monitor': () => monitor,
    'plugin:global-shortcut|is_registered': () => true,
    quorvel_status: () => samples.sampleStatus,
    quorvel_models: () => [samples.sampleModel],
    hardware_profile: () => samples.sampleHardware,
    request_permissions: () => samples.samplePermissions,
    runnable_tiers: () => samples.sampleTiers,
    prune_sessions: () => ({ deleted: 0 }),
    list_sessions: () => [samples.sampleSession()],
    copy_text: () => ({ copied: true, method: 'clipboard' }),
    paste_text: () => ({ pasted: true, copied: true, method: 'x11-keystroke' }),
    set_launch_at_login: () => 'enabled',
  };
}

function createStatisticsFake() {
  return {
    emit: vi.fn(async (..._args: unknown[]) => {}),
    flushOutbox: vi.fn(async () => {}),
    bootstrapFirstOpen: vi.fn(async () => {}),
    reportFirstOpenCensus: vi.fn(async () => {}),
    reportMicrophoneCensus: vi.fn(async () => {}),
    reportAccessibilityCensus: vi.fn(async () => {}),
    noteRecordingOutcome: vi.fn(),
    evaluateMicrophone: vi.fn(async () => {}),
    clearOutbox: vi.fn(),
    setUsageStats: vi.fn(async (_on: boolean) => {}),
    startMainWindow: vi.fn(),
  };
}
type StatisticsFake = ReturnType<typeof createStatisticsFake>;

export interface RootHarness {
  readonly root: MainRoot;
  readonly bridge: FakeBridge;
  readonly page: FakePage;
  readonly clock: FakeClock;
  readonly answers: AnswerTable;
  readonly statistics: StatisticsFake;
  /** Runs every listener registered for the main window's focus. */
  focus(): void;
  readonly appearance: (string | null)[];
  /** The commands called so far, by name. */
  commands(): string[];
  stored(): SettingsRecord;
  /** Lets every answer that is due arrive. */
  settle(): Promise<void>;
}

export interface RootHarnessOptions {
  readonly inShell?: boolean;
  readonly settings?: Partial<SettingsRecord>;
  readonly answers?: AnswerTable;
  readonly start?: boolean;
}

export async function createRootHarness(options: RootHarnessOptions = {}): Promise<RootHarness> {
  const answers: AnswerTable = { ...workingShell(), ...options.answers };
  const bridge = createFakeBridge({ inShell: options.inShell ?? true, answer: (call) => answers[call.command]?.(call) ?? null });
  const page = createFakePage();
  page.storage?.setItem(SETTINGS_KEY, JSON.stringify({ onboardingCompleted: true, ...options.settings }));
  const core = createAppCore(bridge, page, {});
  const storage = createSettingsStorage(() => page.localStorage(), () => {});
  const clock = createFakeClock(page.now());
  const settings = createSettingsStore(storage, () => clock.now());
  const statistics = createStatisticsFake();
  const focusHandlers = new Set<() => void>();
  const appearance: (string | null)[] = [];
  const root = createMainRoot({
    core,
    clock,
    settings,
    statistics: statistics satisfies Statistics,
    paint: { isHidden: () => true },
    onWindowFocus(handler) {
      focusHandlers.add(handler);
      return () => focusHandlers.delete(handler);
    },
    setAppearance: (mode) => void appearance.push(mode),
  });
  const settle = async () => {
    for (let round = 0; round < 20; round += 1) await new Promise((resolve) => setTimeout(resolve, 0));
  };
  if (options.start !== false) {
    root.start();
    await settle();
  }
  return {
    root,
    bridge,
    page,
    clock,
    answers,
    statistics,
    focus: () => [...focusHandlers].forEach((handler) => handler()),
    appearance,
    commands: () => bridge.calls.map((call) => call.command),
    stored: () => storage.load(),
    settle,
  };
}
