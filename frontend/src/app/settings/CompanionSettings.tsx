// The companion section: the switch, the display mode, the character library
// with the user's own image, and the sound themes.
import { useEffect, useRef, useState } from 'react';
import { readCustomAvatar } from '../../core/characters/customAvatar';
import type { CompanionAvatar, CompanionDisplayMode } from '../../core/settings/settingsRecord';
import { createCustomImageChooser } from '../../core/settingsScreen/createCustomImageChooser';
import { soundThemes } from '../../core/sounds/soundThemes';
import { CompanionLibrary } from '../characters/CompanionLibrary';
import { useStore } from '../useStore';
import { moveFocusInRadioGroup, rovingTabIndex } from '../workbench/radioGroupKeys';
import { OptionCards, SettingsBlock, ToggleRow } from './SettingsControls';
import type { SettingsSectionProps } from './settingsSectionProps';

function readAsDataUrl(file: Blob): Promise<unknown> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result);
    reader.onerror = () => reject(reader.error);
    reader.readAsDataURL(file);
  });
}

export function CompanionSettings({ root, texts }: SettingsSectionProps) {
  const settings = useStore(root.settings);
  const { actions } = root;
  const s = texts.settingsScreen;
  const latestTexts = useRef(texts);
  latestTexts.current = texts;
  const [chooser] = useState(() =>
    createCustomImageChooser({
      readAvatar: (file) => readCustomAvatar(file, (chosen) => readAsDataUrl(chosen as File), () => new Date(), latestTexts.current.characters),
      onChange: (avatar) => actions.changeCustomAvatar(avatar),
      fallbackError: () => latestTexts.current.settingsScreen.customImageFailed,
    }),
  );
  useEffect(() => () => chooser.dispose(), [chooser]);
  const imageError = useStore(chooser);
  const [previewError, setPreviewError] = useState('');
  const custom = settings.customCompanionAvatar;

  function preview(theme: string) {
    setPreviewError('');
    if (!root.core.cues.previewSoundTheme(theme)) setPreviewError(s.soundPreviewUnavailable);
  }

  return (
    <>
      <ToggleRow label={s.companionShow} checked={settings.companionEnabled}
        onChange={(on) => actions.changeSettings({ companionEnabled: on })} />
      <OptionCards<CompanionDisplayMode> label={s.companionDisplayLabel} value={settings.companionDisplayMode}
        options={[
          { value: 'card', title: s.companionCardTitle, body: s.companionCardBody },
          { value: 'pet', title: s.companionPetTitle, body: s.companionPetBody },
        ]}
        onChoose={(mode) => actions.changeSettings({ companionDisplayMode: mode })} />
      <CompanionLibrary texts={texts} avatar={settings.companionAvatar} customAvatar={custom} motion={settings.companionMotion}
        onAvatarChange={(avatar) => actions.changeSettings({ companionAvatar: avatar as CompanionAvatar })}
        onMotionChange={(motion) => actions.changeSettings({ companionMotion: motion })} />
      <div className="settings-row custom-image-row">
        <label className="text-button file-button">
          {custom === null ? s.customImageAdd : s.customImageReplace}
          <input type="file" accept="image/png,image/jpeg,image/webp,image/gif" aria-label={s.customImageUploadLabel}
            onChange={(event) => {
              const file = event.currentTarget.files?.[0];
              event.currentTarget.value = '';
              if (file !== undefined) void chooser.choose(file);
            }} />
        </label>
        {custom !== null && (
          <button type="button" className="text-button" onClick={() => chooser.remove()}>{s.customImageRemove}</button>
        )}
      </div>
      {imageError !== '' && <p className="settings-error" role="alert">{imageError}</p>}
      <SettingsBlock title={s.soundsTitle} description={s.soundsBody}>
        <div className="sound-theme-list" role="radiogroup" aria-label={s.soundsTitle} onKeyDown={moveFocusInRadioGroup}>
          {soundThemes.map((theme, index) => {
            const chosen = settings.startSound === theme.id;
            return (
              <div key={theme.id} className={`sound-theme-choice${chosen ? ' is-chosen' : ''}`}>
                <button type="button" role="radio" className="sound-theme-row" aria-checked={chosen}
                  tabIndex={rovingTabIndex(chosen, index, true)}
                  onClick={() => { setPreviewError(''); actions.changeSettings({ startSound: theme.id }); }}>
                  <strong>{texts.soundThemes[theme.id].label}</strong>
                  <small>{texts.soundThemes[theme.id].description}</small>
                </button>
                <button type="button" className="text-button" disabled={theme.id === 'none'} onClick={() => preview(theme.id)}>
                  {theme.id === 'none' ? s.soundMuted : s.soundPreview}
                </button>
              </div>
            );
          })}
        </div>
        {previewError !== '' && <p className="settings-error" role="alert">{previewError}</p>}
      </SettingsBlock>
    </>
  );
}
