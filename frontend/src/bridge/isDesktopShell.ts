import { shellBridge } from './shellBridge';

export function isDesktopShell(): boolean {
  return shellBridge() !== undefined;
}
