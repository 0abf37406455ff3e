// The engine section: transcription mode, microphone, speech language, the
// local model (Local mode only) and text clean-up.
import { useStore } from '../useStore';
import { EngineSection } from '../engine/EngineSection';
import type { SettingsSectionProps } from './settingsSectionProps';

export function EngineSettings({ root }: SettingsSectionProps) {
  const settings = useStore(root.settings);
  return settings.transcriptionMode === 'local' ? <EngineSection root={root} /> : null;
}
