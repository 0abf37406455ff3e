// The install census: when an installation was first opened and its two
// permissions, sent to the app service whether or not the user opted in to
// usage statistics (the privacy screen says so), and only from the desktop
// app. Each fact is sent until the service accepts it.
import type { PageFacilities } from '../page/pageFacilities';
import type { AnalyticsContext } from './analyticsPayload';
import { postJson } from './serviceRequests';
import type { StatisticsSettingsAccess } from './statisticsSettings';

export type MicrophoneCensusState = 'granted' | 'denied' | 'no_audio';
export type AccessibilityCensusState = 'granted' | 'denied';
type CensusField = { firstOpenedAt: string } | { microphone: MicrophoneCensusState } | { accessibility: AccessibilityCensusState };

export interface InstallCensusDeps {
  isDesktopShell(): boolean;
  readonly settings: StatisticsSettingsAccess;
  getAnonymousIdHash(): Promise<string>;
  getContext(): Required<AnalyticsContext>;
  readonly page: Pick<PageFacilities, 'fetch' | 'now'>;
  /** The census address. */
  readonly url: string;
}

export interface InstallCensus {
  /** Each resolves once the census kind has been sent, skipped or failed; none rejects. */
  reportFirstOpenCensus(): Promise<void>;
  reportMicrophoneCensus(state: MicrophoneCensusState | null): Promise<void>;
  reportAccessibilityCensus(state: AccessibilityCensusState | null): Promise<void>;
}

async function isAccepted(response: Response): Promise<boolean> {
  if (!response.ok) return false;
  try {
    const reply: unknown = await response.json();
    return typeof reply === 'object' && reply !== null && (reply as { accepted?: unknown }).accepted === true;
  } catch {
    return false;
  }
}

export function createInstallCensus(deps: InstallCensusDeps): InstallCensus {
  const inFlight = new Set<string>();
  // States other than "granted" that the service accepted in this run.
  const acceptedThisRun = new Map<string, string>();

  async function sendInstallCensus(field: CensusField): Promise<boolean> {
    const { platform, appVersion } = deps.getContext();
    const body = { deviceIdHash: await deps.getAnonymousIdHash(), platform, appVersion, ...field };
    return isAccepted(await postJson(deps.page, deps.url, body));
  }

  /** Runs one census kind unless it is already running; swallows every failure. */
  async function once(kind: string, run: () => Promise<void>): Promise<void> {
    if (!deps.isDesktopShell() || inFlight.has(kind)) return;
    inFlight.add(kind);
    try {
      await run();
    } catch {
      // Not accepted: the flag stays unset and the next trigger tries again.
    } finally {
      inFlight.delete(kind);
    }
  }

  async function reportPermission(
    kind: 'microphone' | 'accessibility',
    state: string | null,
    field: CensusField | null,
    isReported: () => boolean,
    markReported: () => void,
  ): Promise<void> {
    await once(kind, async () => {
      if (state === null || field === null || isReported()) return;
      if (state !== 'granted' && acceptedThisRun.get(kind) === state) return;
      if (!(await sendInstallCensus(field))) return;
      if (state === 'granted') markReported();
      else acceptedThisRun.set(kind, state);
    });
  }

  return {
    reportFirstOpenCensus: () =>
      once('firstOpen', async () => {
        const settings = deps.settings.load();
        if (settings.installCensusFirstOpenReported) return;
        let firstOpenedAt = settings.installFirstOpenedAt;
        if (firstOpenedAt === null) {
          // Set up before the census existed: its first opening is long past and unknown.
          if (settings.onboardingCompleted) {
            deps.settings.update({ installCensusFirstOpenReported: true });
            return;
          }
          firstOpenedAt = new Date(deps.page.now()).toISOString();
          deps.settings.update({ installFirstOpenedAt: firstOpenedAt });
        }
        if (await sendInstallCensus({ firstOpenedAt })) deps.settings.update({ installCensusFirstOpenReported: true });
      }),

    reportMicrophoneCensus: (state) =>
      reportPermission(
        'microphone',
        state,
        state === null ? null : { microphone: state },
        () => deps.settings.load().installCensusMicrophoneReported,
        () => deps.settings.update({ installCensusMicrophoneReported: true }),
      ),

    reportAccessibilityCensus: (state) =>
      reportPermission(
        'accessibility',
        state,
        state === null ? null : { accessibility: state },
        () => deps.settings.load().installCensusAccessibilityReported,
        () => deps.settings.update({ installCensusAccessibilityReported: true }),
      ),
  };
}
