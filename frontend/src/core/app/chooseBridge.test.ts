import { describe, expect, it, vi } from 'vitest';
import { createFakePage } from '../testing/createFakePage';
import { chooseBridge } from './chooseBridge';

function shell(): SevantoBridge {
  return {
    windowLabel: 'companion',
    invoke: vi.fn(async () => 'from the shell'),
    listen: async () => () => {},
    emit: async () => null,
    emitTo: async () => null,
  };
}

describe('chooseBridge', () => {
  it('takes the shell present at start-up, and asks it every command', async () => {
    const injected = shell();
    const bridge = chooseBridge(createFakePage(), () => injected);
    expect([bridge.isDesktopShell(), bridge.windowLabel()]).toEqual([true, 'companion']);
    await expect(bridge.invoke('quorvel_status', {})).resolves.toBe('from the shell');
    expect(injected.invoke).toHaveBeenCalledWith('quorvel_status', {});
  });

  it('takes the browser preview without a shell, and keeps it should a shell object appear later', async () => {
    let injected: SevantoBridge | undefined;
    const bridge = chooseBridge(createFakePage(), () => injected);
    injected = shell();
    expect([bridge.isDesktopShell(), bridge.windowLabel()]).toEqual([false, 'main']);
    await expect(bridge.invoke('launch_at_login_status', {})).resolves.toBe('unsupported');
    expect(injected.invoke).not.toHaveBeenCalled();
  });
});
