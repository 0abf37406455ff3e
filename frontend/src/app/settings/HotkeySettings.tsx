// The hotkeys section: the two recorders, each keeping the other's shortcut
// reserved, and how the dictation hotkey starts and stops.
import type { ActivationMode } from '../../core/hotkeys/hotkeySettings';
import { HotkeyRecorder } from '../hotkeys/HotkeyRecorder';
import { useStore } from '../useStore';
import { SelectRow } from './SettingsControls';
import type { SettingsSectionProps } from './settingsSectionProps';

export function HotkeySettings({ root, texts }: SettingsSectionProps) {
  const { hotkeys } = useStore(root.settings);
  const hardware = useStore(root.engine.hardwareProfile);
  const platform = hardware.status === 'ready' ? hardware.value.platform : undefined;
  const { actions } = root;
  const s = texts.settingsScreen;
  const probeShortcut = (accelerator: string) => actions.probeShortcut(accelerator);
  return (
    <>
      <HotkeyRecorder label={s.hotkeyDictation} value={hotkeys.dictation} reservedShortcuts={[hotkeys.pasteLast]}
        onChange={(accelerator) => actions.changeHotkey('dictation', accelerator)} probeShortcut={probeShortcut}
        platform={platform} texts={texts.hotkeyRecorder} />
      <HotkeyRecorder label={s.hotkeyPasteLast} value={hotkeys.pasteLast} reservedShortcuts={[hotkeys.dictation]}
        onChange={(accelerator) => actions.changeHotkey('pasteLast', accelerator)} probeShortcut={probeShortcut}
        platform={platform} texts={texts.hotkeyRecorder} />
      <label className="toggle-row">
        <span>{s.activationLabel}</span>
        <SelectRow label={s.activationLabel} value={hotkeys.activationMode}
          options={[{ value: 'toggle', label: s.activationToggle }, { value: 'hold', label: s.activationHold }]}
          onChange={(mode) => actions.changeSettings({ hotkeys: { ...hotkeys, activationMode: mode as ActivationMode } })} />
      </label>
    </>
  );
}
