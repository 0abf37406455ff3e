import { describe, expect, it } from 'vitest';
import { createFakeBridge } from '../testing/createFakeBridge';
import { startWindow } from './startWindow';

describe('startWindow', () => {
  it.each([
    ['the browser preview', false, 'companion', 'main'],
    ['the shell’s main window', true, 'main', 'main'],
    ['the shell’s companion window', true, 'companion', 'companion'],
  ] as const)('in %s marks the body with the window label', (_case, inShell, label, expected) => {
    const bridge = createFakeBridge({ inShell });
    bridge.label = label;
    const body = { dataset: {} as Record<string, string | undefined> };
    expect(startWindow(bridge, body)).toBe(expected);
    expect(body.dataset.window).toBe(expected);
  });
});
