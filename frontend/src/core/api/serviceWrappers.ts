// Wrappers of the Nimbrel request, the update commands and the connection check.
import { callCommand } from '../bridge/callCommand';
import type { CheckResult, NetworkDiagnosticsReport, NimbrelHttpResponse } from '../bridge/types/serviceTypes';
import type { WrapperContext } from './wrapperContext';

/** The identity headers of a Nimbrel request. */
export interface NimbrelIdentity {
  authorization?: string;
  'x-user-id'?: string;
}

export function createServiceWrappers({ bridge }: WrapperContext) {
  return {
    async requestNimbrelTranscription(apiBaseUrl: string, identity: NimbrelIdentity, body: unknown): Promise<NimbrelHttpResponse> {
      return callCommand(bridge, 'nimbrel_transcription_request', {
        apiBaseUrl,
        authorization: identity.authorization ?? null,
        userId: identity['x-user-id'] ?? null,
        body,
      });
    },

    async requestUpdateCheck(): Promise<CheckResult> {
      return callCommand(bridge, 'updater_check_now', {});
    },

    async installUpdate(): Promise<void> {
      await callCommand(bridge, 'updater_install', {});
    },

    async runConnectionCheck(): Promise<NetworkDiagnosticsReport> {
      return callCommand(bridge, 'network_diagnostics_check', {});
    },
  };
}
