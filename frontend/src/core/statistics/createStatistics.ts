// Usage statistics and the install census of one page (window "main"),
// assembled from the page's facilities, the install identifier and the
// user's settings. Created once per page; nothing is sent until the root
// calls startMainWindow, an event is emitted or the user opts in.
import type { PageFacilities } from '../page/pageFacilities';
import { buildVersion, installCensusUrl } from '../services/serviceAddresses';
import type { AnalyticsContext, AnalyticsEvent, AnalyticsFields } from './analyticsPayload';
import { analyticsPlatform } from './analyticsPlatform';
import { createAnalyticsEmitter, type AnalyticsEmitter } from './createAnalyticsEmitter';
import { createAnalyticsOutbox } from './analyticsOutbox';
import { createInstallCensus, type InstallCensus } from './createInstallCensus';
import { createPermissionTracker, type PermissionTracker } from './createPermissionTracker';
import { createAnonymousIdHash } from './createAnonymousIdHash';
import { sendStatistics } from './serviceRequests';
import type { StatisticsSettingsAccess } from './statisticsSettings';
import { en } from '../texts/locales/en';

export interface StatisticsContext {
  isDesktopShell(): boolean;
  /** The install identifier: the shell's `anonymous_device_id`, or the preview's own. */
  getAnonymousDeviceId(): Promise<string>;
  readonly page: PageFacilities;
  readonly settings: StatisticsSettingsAccess;
  /** The app service's base URL. */
  readonly appBaseUrl: string;
  /** Diagnostic lines; discarded unless given. */
  onDebug?(line: string): void;
}

export interface Statistics extends AnalyticsEmitter, InstallCensus, PermissionTracker {
  clearOutbox(): void;
  /**
   * The opt-in switch: stores it at once; turning it on sends "app_first_open"
   * (once per installation) and the outbox, turning it off empties the outbox.
   */
  setUsageStats(on: boolean): Promise<void>;
  /** At every start of window "main": the first-open bootstrap and the flush side by side, and the first-open census. */
  startMainWindow(): void;
}

export function createStatistics(context: StatisticsContext): Statistics {
  const { page, settings } = context;
  const getAnonymousIdHash = createAnonymousIdHash(() => context.getAnonymousDeviceId(), page);
  const getContext = (): Required<AnalyticsContext> => ({ platform: analyticsPlatform(page.platformHints()), appVersion: buildVersion });
  const outbox = createAnalyticsOutbox(page);
  const onDebug = context.onDebug ?? (() => {});

  const emitter = createAnalyticsEmitter({
    isEnabled: () => settings.load().anonymousUsageStatsEnabled,
    getAnonymousIdHash,
    getContext,
    transport: (url, payload) => sendStatistics(page, url, payload),
    apiBaseUrl: context.appBaseUrl,
    outbox,
    isFirstOpenSent: () => settings.load().analyticsFirstOpenSent,
    markFirstOpenSent: () => settings.update({ analyticsFirstOpenSent: true }),
    newEventId: () => {
      if (page.randomUUID === null) throw new Error(en.failures.noRandomUuid);
      return page.randomUUID();
    },
    onDebug,
  });
  const census = createInstallCensus({
    isDesktopShell: () => context.isDesktopShell(),
    settings,
    getAnonymousIdHash,
    getContext,
    page,
    url: installCensusUrl(context.appBaseUrl),
  });
  const permissions = createPermissionTracker({
    isDesktopShell: () => context.isDesktopShell(),
    settings,
    emit: (event: AnalyticsEvent) => void emitter.emit(event),
    census,
  });

  return {
    ...emitter,
    ...census,
    ...permissions,
    emit: (event: AnalyticsEvent, fields?: AnalyticsFields) => emitter.emit(event, fields),
    clearOutbox: () => outbox.clear(),
    async setUsageStats(on) {
      settings.update({ anonymousUsageStatsEnabled: on });
      if (on) await emitter.bootstrapFirstOpen();
      else outbox.clear();
    },
    startMainWindow() {
      void emitter.bootstrapFirstOpen();
      void emitter.flushOutbox();
      void census.reportFirstOpenCensus();
    },
  };
}
