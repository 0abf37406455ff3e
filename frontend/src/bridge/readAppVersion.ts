import { invokeCommand } from './invokeCommand';
import { isDesktopShell } from './isDesktopShell';

export async function readAppVersion(): Promise<string> {
  if (!isDesktopShell()) {
    return __SEVANTO_VERSION__;
  }
  const version = await invokeCommand('plugin:app|version');
  if (typeof version !== 'string' || version === '') {
    throw new Error('The desktop app reported no version.');
  }
  return version;
}
