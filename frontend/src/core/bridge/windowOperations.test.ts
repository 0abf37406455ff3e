import { describe, expect, it } from 'vitest';
import { createPreviewBridge } from '../preview/createPreviewBridge';
import { createFakeBridge } from '../testing/createFakeBridge';
import { createFakePage } from '../testing/createFakePage';
import { createWindowOperations } from './windowOperations';

const monitor = (x: number, width: number) => ({
  name: null,
  scaleFactor: 2,
  position: { x, y: 0 },
  size: { width, height: 1600 },
  workArea: { position: { x, y: 50 }, size: { width, height: 1550 } },
});

describe('window operations', () => {
  it('monitorWorkAreas lists each monitor’s work area in the shell’s order', async () => {
    const bridge = createFakeBridge({ answer: () => [monitor(0, 2560), monitor(2560, 1920)] });
    expect(await createWindowOperations(bridge).monitorWorkAreas()).toEqual([
      { x: 0, y: 50, width: 2560, height: 1550 },
      { x: 2560, y: 50, width: 1920, height: 1550 },
    ]);
    expect(bridge.calls).toEqual([{ command: 'plugin:window|available_monitors', args: {} }]);
  });

  it.each([
    ['the shell refuses', () => { throw 'plugin:window|available_monitors not allowed'; }],
    ['the answer is malformed', () => [{ name: 'x' }]],
    ['the page is the browser preview', null],
  ])('monitorWorkAreas answers an empty list when %s', async (_case, answer) => {
    const bridge = answer === null ? createPreviewBridge(createFakePage()) : createFakeBridge({ answer });
    expect(await createWindowOperations(bridge).monitorWorkAreas()).toEqual([]);
  });

  it('finds a window by label and addresses its operations to it', async () => {
    const bridge = createFakeBridge({ answer: ({ command }) => (command.endsWith('get_all_windows') ? ['main', 'companion'] : null) });
    const companion = await createWindowOperations(bridge).findWindow('companion');
    await companion?.setPosition(100, 200);
    expect(bridge.calls.at(-1)).toEqual({ command: 'plugin:window|set_position', args: { label: 'companion', x: 100, y: 200 } });
  });

  it('finds no window in the browser preview or for a label the shell lacks', async () => {
    expect(await createWindowOperations(createPreviewBridge(createFakePage())).findWindow('main')).toBeNull();
    const onlyMain = createFakeBridge({ answer: () => ['main'] });
    expect(await createWindowOperations(onlyMain).findWindow('companion')).toBeNull();
  });
});
