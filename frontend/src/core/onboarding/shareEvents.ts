// The statistics events the last step sends when the user shares.
import type { AnalyticsEvent } from '../statistics/analyticsPayload';

export interface SharedEvent {
  readonly event: AnalyticsEvent;
  readonly modelId?: string;
}

export interface SetUpRecord {
  readonly hasTiers: boolean;
  readonly downloadedModelId: string | null;
  /** Events the set-up already sent while sharing was on, as `eventKey` writes them. */
  readonly alreadySent: ReadonlySet<string>;
}

export const eventKey = (event: AnalyticsEvent, modelId: string) => `${event}:${modelId}`;

/** In the order the service expects; what the set-up sent itself is not sent twice. */
export function shareEvents(record: SetUpRecord): SharedEvent[] {
  const events: SharedEvent[] = [{ event: 'onboarding_started' }];
  if (record.hasTiers) events.push({ event: 'onboarding_completed' });
  const modelId = record.downloadedModelId;
  if (modelId !== null) {
    const modelEvents: AnalyticsEvent[] = ['model_download_started', 'model_download_completed'];
    if (record.hasTiers) modelEvents.push('benchmark_completed');
    for (const event of modelEvents) if (!record.alreadySent.has(eventKey(event, modelId))) events.push({ event, modelId });
  }
  return events;
}
