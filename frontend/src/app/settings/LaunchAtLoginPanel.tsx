// The start-at-login switch over the desktop's autostart entry. Shown only
// inside the shell; the state is read when it appears and at every focus of
// the main window.
import { useEffect, useRef, useState } from 'react';
import type { MainRoot } from '../../core/app/mainRootTypes';
import { createLaunchAtLoginPanel } from '../../core/settingsScreen/createLaunchAtLoginPanel';
import { launchAtLoginView } from '../../core/settingsScreen/launchAtLoginView';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { useStore } from '../useStore';
import { SettingsBlock } from './SettingsControls';

function reasonOf(reason: unknown): string | null {
  if (typeof reason === 'string') return reason;
  return reason instanceof Error ? reason.message : null;
}

export function LaunchAtLoginPanel({ root, texts }: { root: MainRoot; texts: InterfaceTexts }) {
  const latestTexts = useRef(texts);
  latestTexts.current = texts;
  const [panel] = useState(() =>
    createLaunchAtLoginPanel({
      getLaunchAtLoginStatus: () => root.core.native.getLaunchAtLoginStatus(),
      setLaunchAtLogin: (enabled) => root.core.native.setLaunchAtLogin(enabled),
      onWindowFocus: (handler) => root.onWindowFocus(handler),
      clearPendingRequest: () => root.settings.writeStored({ launchAtLoginPending: false }),
      changeFailedText: (reason) => latestTexts.current.settingsScreen.launchAtLoginChangeFailed(reasonOf(reason)),
    }),
  );
  useEffect(() => {
    panel.start();
    return () => panel.dispose();
  }, [panel]);
  const { status, busy, error } = useStore(panel);
  const view = launchAtLoginView(status, busy, texts.settingsScreen);
  return (
    <SettingsBlock title={texts.launchAtLogin.label} description={texts.settingsScreen.launchAtLoginDescription}>
      <label className="toggle-row" data-state={status ?? 'unknown'}>
        <span>{texts.launchAtLogin.label}</span>
        <input type="checkbox" role="switch" checked={view.checked} disabled={!view.usable}
          onChange={(event) => void panel.change(event.currentTarget.checked)} />
      </label>
      {view.note !== '' && <p className="settings-note">{view.note}</p>}
      {error !== '' && <p className="settings-error" role="alert">{error}</p>}
    </SettingsBlock>
  );
}
