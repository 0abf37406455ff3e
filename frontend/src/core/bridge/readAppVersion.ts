import { z } from 'zod';
import { buildVersion } from '../services/serviceAddresses';
import { callChecked } from './callCommand';
import type { NativeBridge } from './nativeBridge';

/**
 * The application version: the shell's answer inside the shell; the version
 * compiled into the front end in the browser preview, and whenever the shell
 * cannot say (a failed question or an answer that is no version). Never fails.
 */
export async function readAppVersion(bridge: NativeBridge): Promise<string> {
  if (!bridge.isDesktopShell()) return buildVersion;
  try {
    const version = await callChecked(bridge, 'plugin:app|version', {}, z.string());
    return version.trim() !== '' ? version : buildVersion;
  } catch {
    return buildVersion;
  }
}
