// The events the views use, native and between the two windows, with the
// schema of each payload, built when the event is first listened to.
import * as z from 'zod/mini';
import type { NativeBridge, ReleaseListener, WindowLabel } from './nativeBridge';
import { builtOnFirstUse } from './builtOnFirstUse';
import { checkShape, describeSchemaIssues } from './describeSchemaIssues';
import { audioLevelsPayloadSchema } from './types/audioTypes';
import { companionSnapshotSchema, windowPositionSchema } from './types/companionTypes';
import { downloadFailurePayloadSchema, downloadOutcomePayloadSchema, downloadProgressPayloadSchema } from './types/quorvelTypes';
import { updateAnnouncementSchema } from './types/serviceTypes';
import { en } from '../texts/locales/en';

const emptyObject = () => z.object({});

const dictationRequestSchema = () => z.nullable(z.object({ requestId: z.string() }));

export const appEvents = builtOnFirstUse({
  'companion-state': () => companionSnapshotSchema,
  'companion-audio-levels': () => audioLevelsPayloadSchema,
  'companion-pointer': () => z.boolean(),
  // null from the status-bar menu, an empty object from the companion.
  'companion-hide-requested': () => z.union([z.null(), emptyObject()]),
  'companion-open-settings': emptyObject,
  'companion-show-main': emptyObject,
  'companion-position-changed': () => windowPositionSchema,
  // The companion's page listens: the main window's pushes before it were lost.
  'companion-ready': emptyObject,
  'quorvel-download-progress': () => downloadProgressPayloadSchema,
  'quorvel-download-done': () => downloadOutcomePayloadSchema,
  'quorvel-download-failed': () => downloadFailurePayloadSchema,
  'quorvel-download-cancelled': () => downloadOutcomePayloadSchema,
  'sevanto://update-available': () => updateAnnouncementSchema,
  // The start_dictation and stop_dictation commands, passed on to "main". The
  // page answers the request id with its decision; null asks for no answer.
  'dictation-start-requested': dictationRequestSchema,
  'dictation-stop-requested': dictationRequestSchema,
  // A download of the page (a history export) saved by the shell, or not.
  'export-saved': () => z.object({ name: z.string(), folder: z.string(), path: z.string() }),
  'export-failed': () => z.object({ name: z.string(), message: z.string() }),
});

export type AppEventName = keyof typeof appEvents;
export type AppEventPayload<Name extends AppEventName> = z.output<(typeof appEvents)[Name]>;

/** The events one window sends the other; the rest come from native code. */
export type WindowEventName =
  | 'companion-state'
  | 'companion-hide-requested'
  | 'companion-open-settings'
  | 'companion-show-main'
  | 'companion-position-changed'
  | 'companion-ready';

export interface ListenOptions {
  /** Told about a delivery whose payload has the wrong shape; it is not handed on. */
  onMalformed?: (message: string) => void;
}

// A shell hands over {event, payload}; a delivery without a record is taken
// as the payload itself.
function payloadOf(delivered: unknown): unknown {
  return delivered !== null && typeof delivered === 'object' && 'payload' in delivered
    ? (delivered as { payload: unknown }).payload
    : delivered;
}

/**
 * Listens to one event while a view is shown. Returns the release at once:
 * listening completes later, and a release called before that stops the
 * listener as soon as it arrives, so a view that has gone never receives.
 */
export function listenToEvent<Name extends AppEventName>(
  bridge: NativeBridge,
  event: Name,
  handler: (payload: AppEventPayload<Name>) => void,
  options: ListenOptions = {},
): ReleaseListener {
  let isReleased = false;
  let release: ReleaseListener | null = null;
  const schema = appEvents[event];
  const report = options.onMalformed ?? ((message: string) => console.error(message));

  bridge
    .listen(event, (record) => {
      if (isReleased) return;
      const payload = payloadOf(record);
      const checked = checkShape(schema, payload);
      if (!checked.success) {
        report(en.failures.unexpectedPayload(event, describeSchemaIssues(checked.error)));
        return;
      }
      handler(payload as AppEventPayload<Name>);
    })
    .then(
      (stop) => {
        if (isReleased) stop();
        else release = stop;
      },
      (reason: unknown) => report(en.failures.listeningFailed(event, String(reason))),
    );

  return () => {
    if (isReleased) return;
    isReleased = true;
    release?.();
    release = null;
  };
}

/** Sends an event to the other window. Outside the shell nothing is sent. */
export function sendWindowEvent<Name extends WindowEventName>(
  bridge: NativeBridge,
  target: WindowLabel,
  event: Name,
  payload: AppEventPayload<Name>,
): Promise<void> {
  return bridge.emitTo(target, event, payload);
}
