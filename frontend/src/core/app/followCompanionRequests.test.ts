import { describe, expect, it, vi } from 'vitest';
import { createFakeBridge } from '../testing/createFakeBridge';
import { createFakePage } from '../testing/createFakePage';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { textsForLocale } from '../texts/textsForLocale';
import { createAppCore } from './createAppCore';
import { COMPANION_HIDDEN_MESSAGE, followCompanionRequests } from './followCompanionRequests';

function follow(inShell = true, texts?: () => InterfaceTexts['characters']) {
  const bridge = createFakeBridge({
    inShell,
    answer: (call) => (call.command === 'plugin:window|get_all_windows' ? ['main', 'companion'] : null),
  });
  const core = createAppCore(bridge, createFakePage(), {});
  const options = { core, settings: { change: vi.fn() }, showStatusMessage: vi.fn(), openSettingsView: vi.fn(), onCompanionReady: vi.fn(), texts };
  const release = followCompanionRequests(options);
  const windowCalls = () => bridge.calls.filter((call) => call.command !== 'plugin:window|get_all_windows').map((call) => `${call.command.split('|')[1]}:${String(call.args['label'])}`);
  return { bridge, options, release, windowCalls };
}

describe('the companion window asks the main window', () => {
  it('to hide it until the next dictation, to show main or its settings, to keep a dragged position', async () => {
    const { bridge, options, release, windowCalls } = follow();
    await vi.waitFor(() => expect(bridge.listenerCount('companion-position-changed')).toBe(1));

    bridge.deliver('companion-hide-requested', null);
    expect(options.showStatusMessage).toHaveBeenCalledWith(COMPANION_HIDDEN_MESSAGE);
    await vi.waitFor(() => expect(windowCalls()).toEqual(['hide:companion']));

    bridge.deliver('companion-open-settings', {});
    expect(options.openSettingsView).toHaveBeenCalled();
    await vi.waitFor(() => expect(windowCalls().slice(1)).toEqual(['show:main', 'unminimize:main', 'set_focus:main']));

    // A companion page that starts listening gets the current snapshot pushed again.
    bridge.deliver('companion-ready', {});
    expect(options.onCompanionReady).toHaveBeenCalledTimes(1);

    bridge.deliver('companion-position-changed', { x: 10.6, y: 20.4 });
    expect(options.settings.change).toHaveBeenCalledWith({ companionPosition: { x: 11, y: 20 } });

    release();
    bridge.deliver('companion-show-main', {});
    expect(bridge.listenerCount('companion-show-main')).toBe(0);
  });

  it.each([
    ['no language known', undefined, COMPANION_HIDDEN_MESSAGE],
    ['German', () => textsForLocale('de').characters, textsForLocale('de').characters.hiddenUntilNextDictation],
  ])('tells the hidden companion in the display language: %s', async (_case, texts, expected) => {
    const { bridge, options } = follow(true, texts);
    await vi.waitFor(() => expect(bridge.listenerCount('companion-hide-requested')).toBe(1));
    bridge.deliver('companion-hide-requested', null);
    expect(options.showStatusMessage).toHaveBeenCalledWith(expected);
  });

  it('listens to nothing in the browser preview', () => {
    const { bridge } = follow(false);
    expect(bridge.listenerCount('companion-hide-requested')).toBe(0);
  });
});
