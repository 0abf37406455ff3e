// The microphone list's options: the system default, every device the shell
// reported, then the stored microphone when it is not among them.
import type { InputDeviceList } from '../bridge/types/audioTypes';
import type { InterfaceTexts } from '../texts/InterfaceTexts';

export interface MicrophoneOption {
  /** Empty for the system default. */
  readonly value: string;
  readonly label: string;
}

export function microphoneOptions(
  devices: Readonly<Pick<InputDeviceList, 'defaultName'>> & { readonly devices: readonly string[] } | null,
  microphoneName: string | null,
  texts: InterfaceTexts['microphone'],
): MicrophoneOption[] {
  const names = devices?.devices ?? [];
  const options: MicrophoneOption[] = [
    { value: '', label: texts.systemDefault(devices?.defaultName) },
    ...names.map((name) => ({ value: name, label: name })),
  ];
  if (microphoneName && !names.includes(microphoneName)) {
    options.push({ value: microphoneName, label: devices === null ? microphoneName : texts.notConnected(microphoneName) });
  }
  return options;
}
