// The general section: start at login, display language and appearance.
import type { AppearanceMode } from '../../core/settings/settingsRecord';
import { displayLocaleNames, displayLocales, type DisplayLocale } from '../../core/texts/displayLocales';
import { useStore } from '../useStore';
import { LaunchAtLoginPanel } from './LaunchAtLoginPanel';
import { OptionCards, SelectRow, SettingsBlock } from './SettingsControls';
import type { SettingsSectionProps } from './settingsSectionProps';

export function GeneralSettings({ root, texts }: SettingsSectionProps) {
  const settings = useStore(root.settings);
  const { actions } = root;
  const a = texts.appearanceSettings;
  return (
    <>
      {root.isDesktopShell && <LaunchAtLoginPanel root={root} texts={texts} />}
      <SettingsBlock title={texts.settingsDisplayTitle} description={texts.settingsDisplayDescription}>
        <SelectRow label={texts.settingsDisplayTitle} value={settings.displayLocale}
          options={displayLocales.map((locale) => ({ value: locale, label: displayLocaleNames[locale] }))}
          onChange={(locale) => actions.changeSettings({ displayLocale: locale as DisplayLocale })} />
      </SettingsBlock>
      <SettingsBlock title={a.title}>
        <OptionCards<AppearanceMode> label={texts.settingsScreen.appearanceGroupLabel} value={settings.appearanceMode}
          options={[
            { value: 'glass-light', title: a.liquidGlass, body: a.liquidGlassDescription, swatch: true },
            { value: 'dark', title: a.midnight, body: a.midnightDescription, swatch: true },
          ]}
          onChoose={(mode) => actions.changeSettings({ appearanceMode: mode })} />
      </SettingsBlock>
    </>
  );
}
