// Wrappers of the Nimbrel request, the update commands and the connection check.
import { callCommand } from '../bridge/callCommand';
import type { CheckResult, NetworkDiagnosticsReport, NimbrelHttpResponse } from '../bridge/types/serviceTypes';
import { previewConnectionReport, previewRefusals } from '../preview/previewAnswers';
import { refuse, type WrapperContext } from './wrapperContext';

/** The identity headers of a Nimbrel request. */
export interface NimbrelIdentity {
  authorization?: string;
  'x-user-id'?: string;
}

export function createServiceWrappers({ bridge, page }: WrapperContext) {
  const inShell = () => bridge.isDesktopShell();

  return {
    async requestNimbrelTranscription(apiBaseUrl: string, identity: NimbrelIdentity, body: unknown): Promise<NimbrelHttpResponse> {
      if (!inShell()) refuse(previewRefusals.requestNimbrelTranscription);
      return callCommand(bridge, 'nimbrel_transcription_request', {
        apiBaseUrl,
        authorization: identity.authorization ?? null,
        userId: identity['x-user-id'] ?? null,
        body,
      });
    },

    async requestUpdateCheck(): Promise<CheckResult> {
      return inShell() ? callCommand(bridge, 'updater_check_now', {}) : { kind: 'upToDate', info: null, error: null };
    },

    async installUpdate(): Promise<void> {
      if (!inShell()) refuse(previewRefusals.installUpdate);
      await callCommand(bridge, 'updater_install', {});
    },

    async runConnectionCheck(): Promise<NetworkDiagnosticsReport> {
      return inShell() ? callCommand(bridge, 'network_diagnostics_check', {}) : previewConnectionReport(page.now());
    },
  };
}
