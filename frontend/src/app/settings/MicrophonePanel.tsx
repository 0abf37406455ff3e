// The microphone to record from, and a three-second test of it. Shown only
// inside the shell.
import { useEffect, useRef, useState } from 'react';
import type { MainRoot } from '../../core/app/mainRootTypes';
import { errorText } from '../../core/bridge/errorText';
import { pageClock } from '../../core/clock/clock';
import { createMicrophoneTest } from '../../core/settingsScreen/createMicrophoneTest';
import { microphoneOptions } from '../../core/settingsScreen/microphoneOptions';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { useStore } from '../useStore';
import { SelectRow, SettingsBlock } from './SettingsControls';

export function MicrophonePanel({ root, texts }: { root: MainRoot; texts: InterfaceTexts }) {
  const settings = useStore(root.settings);
  const dictation = useStore(root.dictation);
  const latest = useRef({ texts, microphoneName: settings.microphoneName });
  latest.current = { texts, microphoneName: settings.microphoneName };
  const [panel] = useState(() =>
    createMicrophoneTest({
      listInputDevices: () => root.core.native.listInputDevices(),
      startRecorder: (options) => root.core.startRecorder(options),
      clock: pageClock,
      texts: () => latest.current.texts.microphone,
      microphoneName: () => latest.current.microphoneName,
    }),
  );
  useEffect(() => {
    void panel.refresh();
    return () => panel.dispose();
  }, [panel]);
  const { devices, testing, result } = useStore(panel);
  const [openError, setOpenError] = useState('');
  const t = texts.microphone;
  const busy = testing || dictation.isDictating;

  async function openSoundSettings() {
    setOpenError('');
    try {
      await root.core.native.openPermissionSettings('microphone');
    } catch (reason) {
      setOpenError(errorText(reason));
    }
  }

  const status = testing ? t.testing : (result?.text ?? '');
  return (
    <SettingsBlock title={t.title} description={t.description}>
      <p className="microphone-status" role="status" data-result={testing ? 'testing' : result === null ? 'none' : result.ok ? 'ok' : 'failed'}>
        {status}
      </p>
      <div className="settings-row">
        <SelectRow label={t.title} value={settings.microphoneName ?? ''} disabled={testing}
          options={microphoneOptions(devices, settings.microphoneName, t)}
          onChange={(name) => root.actions.changeSettings({ microphoneName: name === '' ? null : name })} />
        <button type="button" className="text-button" onClick={() => void panel.refresh()}>{t.refresh}</button>
        <button type="button" className="text-button primary" disabled={busy} onClick={() => void panel.test()}>{t.test}</button>
        <button type="button" className="text-button" onClick={() => void openSoundSettings()}>{texts.settingsScreen.microphoneOpenSettings}</button>
      </div>
      {openError !== '' && <p className="settings-error" role="alert">{openError}</p>}
    </SettingsBlock>
  );
}
