// The update controller and the connection check of window "main", wired to the page's core.
import type { AppCore } from '../app/createAppCore';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { createConnectionCheck } from './createConnectionCheck';
import { createUpdateController } from './createUpdateController';

export function createMainUpdates(core: AppCore, texts: () => InterfaceTexts) {
  const updates = createUpdateController({
    requestUpdateCheck: () => core.native.requestUpdateCheck(),
    installUpdate: () => core.native.installUpdate(),
    // The browser preview hears of no update: only its manual check answers.
    onUpdateAvailable: core.isDesktopShell() ? (handler) => core.listen('sevanto://update-available', handler) : null,
    texts,
  });
  const connectionCheck = createConnectionCheck({ runConnectionCheck: () => core.native.runConnectionCheck(), texts });
  return { updates, connectionCheck };
}
