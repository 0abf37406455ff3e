// The engine section: transcription mode, microphone, speech language, the
// local model (Local mode only) and text clean-up.
import { engineStatusOf } from '../../core/app/mainRootReads';
import type { LocalProcessing } from '../../core/cleanup/cleanupOptions';
import { dictationLanguages, type SpeechLanguage } from '../../core/cleanup/dictationLanguages';
import { dictationLanguageNames } from '../../core/texts/dictationLanguageNames';
import { accelerationLabel } from '../../core/workbench/accelerationLabel';
import { EngineSection } from '../engine/EngineSection';
import { LockIcon } from '../main/mainIcons';
import { useStore } from '../useStore';
import { MicrophonePanel } from './MicrophonePanel';
import { OptionCards, SelectRow, SettingsBlock, ToggleRow } from './SettingsControls';
import type { SettingsSectionProps } from './settingsSectionProps';

const cleanupSwitches: readonly [keyof LocalProcessing, 'autoPolish' | 'spokenPunctuation' | 'removeFillers' | 'smartCapitalization'][] = [
  ['autoPolish', 'autoPolish'],
  ['spokenPunctuation', 'spokenPunctuation'],
  ['fillerWords', 'removeFillers'],
  ['smartCapitalization', 'smartCapitalization'],
];

export function EngineSettings({ root, texts, openSection }: SettingsSectionProps) {
  const settings = useStore(root.settings);
  const { actions } = root;
  const s = texts.settingsScreen;
  const st = texts.settingsText;
  const locked = settings.nimbrelLocked;
  return (
    <>
      <OptionCards label={s.modeGroupLabel} value={settings.transcriptionMode}
        options={[
          { value: 'local', title: s.modeLocal, body: st.engineLocalBody },
          {
            value: 'nimbrel',
            title: locked ? <><LockIcon size={14} /> {s.modeNimbrel}</> : s.modeNimbrel,
            body: locked ? texts.lock.lockedEngineCard : st.engineNimbrelBody,
            locked,
          },
        ]}
        onChoose={(mode) => (mode === 'nimbrel' && locked ? openSection('privacy') : void actions.changeTranscriptionMode(mode))} />
      {root.isDesktopShell && <MicrophonePanel root={root} texts={texts} />}
      <SettingsBlock title={texts.settingsSpeechTitle} description={texts.settingsSpeechDescription}>
        {settings.language !== 'auto' && <p className="settings-note">{texts.settingsSpeechFixedNote}</p>}
        <SelectRow label={texts.settingsSpeechTitle} value={settings.language}
          options={[
            { value: 'auto', label: texts.settingsSpeechAuto },
            ...dictationLanguages.map((language) => ({ value: language, label: dictationLanguageNames[language] })),
          ]}
          onChange={(language) => actions.changeSettings({ language: language as SpeechLanguage })} />
      </SettingsBlock>
      {settings.transcriptionMode === 'local' && <LocalModelBlock {...{ root, texts, openSection }} />}
      <details className="settings-block settings-disclosure">
        <summary>{st.textCleanupTitle}</summary>
        <p className="settings-block__description">{st.textCleanupBody}</p>
        {cleanupSwitches.map(([key, label]) => (
          <ToggleRow key={key} label={st[label]} checked={settings.localProcessing[key]}
            onChange={(on) => actions.changeProcessingSwitch(key, on)} />
        ))}
      </details>
    </>
  );
}

function LocalModelBlock({ root, texts }: SettingsSectionProps) {
  const status = engineStatusOf(useStore(root.engine.engineStatus), texts);
  const st = texts.settingsText;
  return (
    <section className="settings-block local-model-block">
      <h3>{st.localModelSetupTitle}</h3>
      <p className="settings-block__description">{st.localModelSetupBody}</p>
      <p className="settings-badges">
        <span className="chip" title={status.message}>
          {accelerationLabel(texts.workbench, status.backend, status.accelerationStatus, status.backendLabel)}
        </span>
        <span className="chip">{st.privateBadge}</span>
      </p>
      <EngineSection root={root} />
    </section>
  );
}
