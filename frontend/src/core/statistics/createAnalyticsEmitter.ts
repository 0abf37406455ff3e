// Usage statistics, sent only while the user has opted in. Milestones go
// through the outbox and wait there until "app_first_open" has been sent
// once; other events are sent once or dropped. Nothing here ever reaches the
// caller: every failure is silent, leaving at most a diagnostic line.
import { errorText } from '../bridge/errorText';
import {
  analyticsPayloadSchema,
  buildAnalyticsPayload,
  milestoneEvents,
  type AnalyticsContext,
  type AnalyticsEvent,
  type AnalyticsFields,
  type AnalyticsPayload,
} from './analyticsPayload';
import { sendSafely, type AnalyticsOutbox } from './analyticsOutbox';
import { findContentKeys } from './findContentKeys';
import { analyticsEventsUrl } from '../services/serviceAddresses';

export interface AnalyticsEmitterDeps {
  /** The opt-in, read from the stored settings at each call. */
  isEnabled(): boolean;
  /** The hashed install identifier; may reject. */
  getAnonymousIdHash(): Promise<string>;
  getContext(): AnalyticsContext;
  /** One POST of the payload; answers whether the status was a success. May reject. */
  transport(url: string, payload: AnalyticsPayload): Promise<boolean>;
  /** The app service's base URL. */
  readonly apiBaseUrl: string;
  readonly outbox: AnalyticsOutbox;
  isFirstOpenSent(): boolean;
  markFirstOpenSent(): void;
  /** A random UUID. */
  newEventId(): string;
  /** Diagnostic lines; the application discards them. */
  onDebug(line: string): void;
}

export interface AnalyticsEmitter {
  /**
   * Fire and forget: the caller need not wait, and the promise never rejects.
   * It settles when this event has been sent, queued or dropped.
   */
  emit(event: AnalyticsEvent, fields?: AnalyticsFields): Promise<void>;
  /** Sends what the outbox holds, while opted in. Never rejects. */
  flushOutbox(): Promise<void>;
  /** Sends "app_first_open" once per installation, then the outbox. Never rejects. */
  bootstrapFirstOpen(): Promise<void>;
}

const kFirstOpen: AnalyticsEvent = 'app_first_open';

export function createAnalyticsEmitter(deps: AnalyticsEmitterDeps): AnalyticsEmitter {
  const url = analyticsEventsUrl(deps.apiBaseUrl);

  /** Sends unless the user has opted out meanwhile; a throwing transport counts as a failure. */
  const send = (payload: AnalyticsPayload) =>
    sendSafely(async (checked) => deps.isEnabled() && (await deps.transport(url, checked)), payload);

  /** Sends a payload the outbox holds; a sent "app_first_open" is remembered. */
  const sendFromOutbox = async (payload: AnalyticsPayload) => {
    const isSent = await send(payload);
    if (isSent && payload.event === kFirstOpen) deps.markFirstOpenSent();
    return isSent;
  };

  async function buildChecked(event: AnalyticsEvent, fields: AnalyticsFields | undefined): Promise<AnalyticsPayload | null> {
    const idHash = await deps.getAnonymousIdHash();
    const context = deps.getContext();
    const eventId = milestoneEvents.has(event) ? deps.newEventId() : undefined;
    const payload = buildAnalyticsPayload(event, fields, context, idHash, eventId);
    const contentKeys = findContentKeys(payload);
    if (contentKeys.length > 0) {
      deps.onDebug(`[analyticsEmitter] drop: forbidden fields in payload: ${contentKeys.join(', ')}`);
      return null;
    }
    if (!analyticsPayloadSchema.safeParse(payload).success) {
      deps.onDebug(`[analyticsEmitter] drop: schema invalid for event "${event}"`);
      return null;
    }
    return payload;
  }

  async function deliver(event: AnalyticsEvent, fields: AnalyticsFields | undefined): Promise<void> {
    const payload = await buildChecked(event, fields);
    if (payload === null) return;
    if (milestoneEvents.has(event)) {
      if (event !== kFirstOpen && !deps.isFirstOpenSent()) {
        deps.outbox.upsert(event, payload);
        deps.onDebug(`[analyticsEmitter] queued "${event}" until app_first_open confirmed`);
        return;
      }
      if (await sendFromOutbox(deps.outbox.upsert(event, payload))) deps.outbox.remove(event);
      return;
    }
    if (!deps.isFirstOpenSent()) {
      deps.onDebug(`[analyticsEmitter] drop high-frequency "${event}": first-open not yet confirmed`);
      return;
    }
    await send(payload);
  }

  async function flushOutbox(): Promise<void> {
    try {
      if (deps.isEnabled()) await deps.outbox.flush(sendFromOutbox);
    } catch {
      // Silent: what is left stays queued.
    }
  }

  return {
    async emit(event, fields) {
      try {
        if (!deps.isEnabled()) return;
        await deliver(event, fields);
      } catch (error) {
        deps.onDebug(`[analyticsEmitter] unexpected error in emit("${event}"): ${errorText(error)}`);
      }
    },

    flushOutbox,

    async bootstrapFirstOpen() {
      try {
        if (!deps.isEnabled() || deps.isFirstOpenSent()) return;
        const idHash = await deps.getAnonymousIdHash();
        const payload = buildAnalyticsPayload(kFirstOpen, undefined, deps.getContext(), idHash, deps.newEventId());
        const stored = deps.outbox.upsert(kFirstOpen, payload);
        if (!deps.isEnabled()) return;
        if (!(await sendFromOutbox(stored))) return;
        deps.outbox.remove(kFirstOpen);
        await deps.outbox.flush(sendFromOutbox);
      } catch (error) {
        deps.onDebug(`[analyticsEmitter] bootstrapFirstOpen failed: ${errorText(error)}`);
      }
    },
  };
}
