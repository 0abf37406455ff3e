// The browser preview's bridge: it answers the commands it has a stand-in
// for with a value of the command's own answer type, keeps the history in
// local storage, and refuses everything else with a sentence saying the
// desktop app is needed. The page chooses it once, at start-up, when no shell
// is present; the wrappers above it then have one path.
import { OUTSIDE_SHELL_MESSAGE } from '../bridge/createWindowBridge';
import type { NativeBridge } from '../bridge/nativeBridge';
import type { ClipboardMarker } from '../bridge/types/shellTypes';
import { legacySummarySchema, type LocalSession } from '../bridge/types/serviceTypes';
import type { PageFacilities } from '../page/pageFacilities';
import { buildVersion } from '../services/serviceAddresses';
import { copyWithBrowser } from './copyWithBrowser';
import {
  previewCalibration,
  previewConnectionReport,
  previewHardwareProfile,
  previewPermissions,
  previewQuorvelModels,
  previewQuorvelStatus,
  previewRefusals,
  previewRunnableTiers,
} from './previewAnswers';
import { previewDeviceId } from './previewDeviceId';
import { createPreviewHistory } from './previewHistory';

type Args = Record<string, unknown>;
type StandIn = (args: Args) => unknown;

// The preview has no clipboard to watch; its paste never compares markers.
const kNoClipboardMarker: ClipboardMarker = { kind: 'empty', signature: '' };

// The record keeps whatever summary an entry has; the answer carries only one of the native shape.
function withNativeSummary(entry: LocalSession): LocalSession {
  const { summary } = entry;
  return summary === undefined || summary === null || legacySummarySchema.safeParse(summary).success ? entry : { ...entry, summary: null };
}

function refusing(sentence: string): StandIn {
  return () => {
    throw new Error(sentence);
  };
}

function standIns(page: PageFacilities): Readonly<Record<string, StandIn>> {
  const history = createPreviewHistory(() => page.localStorage(), () => page.now());
  const nothing = () => null;
  return {
    request_permissions: () => ({ ...previewPermissions }),
    open_permission_settings: refusing(previewRefusals.openPermissionSettings),
    open_external_url: ({ url }) => {
      if (page.openInNewTab === null) throw new Error(previewRefusals.openExternalUrl);
      page.openInNewTab(String(url));
      return null;
    },
    clipboard_marker: () => ({ ...kNoClipboardMarker }),
    paste_text: async ({ text }) => {
      await copyWithBrowser(page, String(text));
      return { pasted: false, copied: true, method: 'clipboard' };
    },
    copy_text: async ({ text }) => {
      await copyWithBrowser(page, String(text));
      return { copied: true, method: 'clipboard' };
    },
    save_session: ({ session }) => {
      history.save(session as LocalSession);
      return null;
    },
    list_sessions: () => history.list().map(withNativeSummary),
    prune_sessions: ({ maxAgeDays, maxCount }) => history.prune(maxAgeDays as number | null, maxCount as number),
    clear_sessions: () => {
      history.clear();
      return null;
    },
    delete_session: ({ sessionId }) => {
      history.remove(String(sessionId));
      return null;
    },
    quorvel_status: () => ({ ...previewQuorvelStatus }),
    quorvel_models: () => previewQuorvelModels.map((model) => ({ ...model })),
    hardware_profile: () => previewHardwareProfile(page.logicalProcessors(), page.deviceMemoryGiB()),
    detect_gpu: () => [],
    runnable_tiers: () => structuredClone(previewRunnableTiers),
    write_runnable_tiers: nothing,
    benchmark_tier: refusing(previewRefusals.benchmarkTier),
    finalize_calibration: ({ measuredMediumRtf }) => previewCalibration(measuredMediumRtf as number, page.now()),
    rerun_benchmark: nothing,
    select_quorvel_model: refusing(previewRefusals.selectQuorvelModel),
    download_quorvel_model: refusing(previewRefusals.downloadQuorvelModel),
    cancel_quorvel_download: () => false,
    import_quorvel_model: refusing(previewRefusals.importQuorvelModel),
    delete_quorvel_model: refusing(previewRefusals.deleteQuorvelModel),
    transcribe_quorvel: refusing(previewRefusals.transcribeWithQuorvel),
    anonymous_device_id: () => previewDeviceId(page),
    nimbrel_transcription_request: refusing(previewRefusals.requestNimbrelTranscription),
    updater_check_now: () => ({ kind: 'upToDate', info: null, error: null }),
    updater_install: refusing(previewRefusals.installUpdate),
    network_diagnostics_check: () => previewConnectionReport(page.now()),
    tray_set_status: nothing,
    launch_at_login_status: () => 'unsupported',
    set_launch_at_login: refusing(previewRefusals.setLaunchAtLogin),
    open_launch_at_login_settings: nothing,
    list_input_devices: () => ({ defaultName: null, devices: [] }),
    open_data_folder: refusing(previewRefusals.openDataFolder),
    show_in_folder: refusing(previewRefusals.showInFolder),
    // The shell's own facilities: the page has no windows and no monitors to offer.
    'plugin:app|version': () => buildVersion,
    'plugin:window|get_all_windows': () => [],
    'plugin:window|available_monitors': () => [],
    'plugin:window|primary_monitor': nothing,
  };
}

export function createPreviewBridge(page: PageFacilities): NativeBridge {
  const answers = standIns(page);
  return {
    isDesktopShell: () => false,
    windowLabel: () => 'main',
    async invoke(command, args) {
      const standIn = Object.hasOwn(answers, command) ? answers[command] : undefined;
      if (standIn === undefined) throw new Error(OUTSIDE_SHELL_MESSAGE);
      return standIn(args);
    },
    // Nothing is ever delivered in the preview, and there is no window to send to.
    listen: async () => () => {},
    emitTo: async () => {},
  };
}
