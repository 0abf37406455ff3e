import { describe, expect, it } from 'vitest';
import { en } from '../texts/locales/en';
import { microphoneChoices } from './microphoneChoices';

describe('microphoneChoices', () => {
  it.each([
    ['the default with its name, then each device', { defaultName: 'Built-in', devices: ['Built-in', 'Yeti'] }, null,
      [['', 'System default (Built-in)'], ['Built-in', 'Built-in'], ['Yeti', 'Yeti']]],
    ['a saved microphone that is plugged in', { defaultName: null, devices: ['Yeti'] }, 'Yeti',
      [['', 'System default'], ['Yeti', 'Yeti']]],
    ['a saved microphone that is unplugged, last', { defaultName: null, devices: ['Built-in'] }, 'Yeti',
      [['', 'System default'], ['Built-in', 'Built-in'], ['Yeti', 'Yeti (not connected)']]],
  ] as const)('%s', (_name, list, saved, expected) => {
    expect(microphoneChoices({ ...list, devices: [...list.devices] }, saved, en.microphone).map((choice) => [choice.value, choice.label]))
      .toEqual(expected);
  });

  it('offers nothing while the list is unknown', () => {
    expect(microphoneChoices(null, 'Yeti', en.microphone)).toEqual([]);
  });
});
