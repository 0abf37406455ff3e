// The hotkey step's microphone choices, in the display language.
import type { InputDeviceList } from '../bridge/types/audioTypes';
import type { InterfaceTexts } from '../texts/InterfaceTexts';

export interface MicrophoneChoice {
  /** The device name; empty for the system default. */
  readonly value: string;
  readonly label: string;
}

/** The default first, each device, then a saved microphone that is not connected; none while the list is unknown. */
export function microphoneChoices(
  list: InputDeviceList | null,
  saved: string | null,
  texts: InterfaceTexts['microphone'],
): MicrophoneChoice[] {
  if (list === null) return [];
  const choices = [{ value: '', label: texts.systemDefault(list.defaultName) }, ...list.devices.map((name) => ({ value: name, label: name }))];
  if (saved !== null && !list.devices.includes(saved)) choices.push({ value: saved, label: texts.notConnected(saved) });
  return choices;
}
