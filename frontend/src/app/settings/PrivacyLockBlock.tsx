// The Nimbrel lock of the privacy section: the switch, since when, why, and
// the dialog asked before the lock lifts.
import { useState } from 'react';
import { createLockSwitch } from '../../core/privacy/createLockSwitch';
import { formatShortDate } from '../../core/settings/formatShortDate';
import type { MainRootActions } from '../../core/app/mainRootTypes';
import type { SettingsRecord } from '../../core/settings/settingsRecord';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { useStore } from '../useStore';
import { UnlockNimbrelDialog } from './UnlockNimbrelDialog';

export interface PrivacyLockBlockProps {
  readonly settings: SettingsRecord;
  readonly texts: InterfaceTexts;
  readonly actions: Pick<MainRootActions, 'lockNimbrel' | 'unlockNimbrel'>;
  /** Opens and shows the audio-path block. */
  onOpenAudioPath(): void;
}

export function PrivacyLockBlock({ settings, texts, actions, onOpenAudioPath }: PrivacyLockBlockProps) {
  const [lockSwitch] = useState(() => createLockSwitch(actions));
  const dialogOpen = useStore(lockSwitch);
  const t = texts.lock;
  const since = settings.nimbrelLockedAt === null ? null : formatShortDate(settings.nimbrelLockedAt, settings.displayLocale);
  return (
    <section className="privacy-lock">
      <label className="privacy-toggle">
        <input type="checkbox" role="switch" checked={settings.nimbrelLocked} onChange={(event) => lockSwitch.toggle(event.target.checked)} />
        <span>{t.control}</span>
      </label>
      {settings.nimbrelLocked && <p className="privacy-lock__status">{t.lockedSince(since)}</p>}
      <details className="privacy-details">
        <summary>{t.whyTitle}</summary>
        <p>{t.whyP1}</p>
        <p>{t.whyP2}</p>
        <p>{t.whyP3}</p>
        <p>{t.whyP4}</p>
        <p>{t.whyP5}</p>
        <a href="#nimbrel-audio-path" className="link-button" onClick={(event) => {
          event.preventDefault();
          onOpenAudioPath();
        }}>
          {t.whyDetails}
        </a>
      </details>
      <UnlockNimbrelDialog isOpen={dialogOpen} texts={t} onKeepLocked={() => lockSwitch.keepLocked()} onUnlock={() => lockSwitch.unlock()} />
    </section>
  );
}
