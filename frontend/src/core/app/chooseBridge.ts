import { createWindowBridge, injectedShell, type ShellLookup } from '../bridge/createWindowBridge';
import type { NativeBridge } from '../bridge/nativeBridge';
import type { PageFacilities } from '../page/pageFacilities';
import { createPreviewBridge } from '../preview/createPreviewBridge';

/**
 * The page's one bridge, chosen once at start-up: the shell's when the shell
 * injected its object before the page ran, the browser preview's otherwise.
 */
export function chooseBridge(page: PageFacilities, lookUp: ShellLookup = injectedShell): NativeBridge {
  return lookUp() !== undefined ? createWindowBridge(lookUp) : createPreviewBridge(page);
}
