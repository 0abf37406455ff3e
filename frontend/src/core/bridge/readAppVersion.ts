import * as z from 'zod/mini';
import { buildVersion } from '../services/serviceAddresses';
import { callChecked } from './callCommand';
import type { NativeBridge } from './nativeBridge';

/**
 * The application version as the bridge answers it; the version compiled into
 * the front end whenever the bridge cannot say (a failed question or an answer
 * that is no version). Never fails.
 */
export async function readAppVersion(bridge: NativeBridge): Promise<string> {
  try {
    const version = await callChecked(bridge, 'plugin:app|version', {}, z.string());
    return version.trim() !== '' ? version : buildVersion;
  } catch {
    return buildVersion;
  }
}
