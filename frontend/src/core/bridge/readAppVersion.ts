import type { NativeBridge } from './nativeBridge';

/** The application version: the shell's answer inside the shell, the build constant in the browser preview. */
export async function readAppVersion(bridge: NativeBridge): Promise<string> {
  if (!bridge.isDesktopShell()) return __SEVANTO_VERSION__;
  const version = await bridge.invoke('plugin:app|version', {});
  if (typeof version !== 'string' || version === '') {
    throw new Error('The desktop app reported no version.');
  }
  return version;
}
