import { describe, expect, it, vi } from 'vitest';
import { createFakeBridge } from '../testing/createFakeBridge';
import { listenToEvent, sendWindowEvent } from './nativeEvents';

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('listenToEvent', () => {
  it.each([
    ['companion-audio-levels', { bands: [0, 0.1, 0.2, 0.3, 0.4, 0.5, 1] }],
    ['companion-pointer', true],
    ['companion-hide-requested', null],
    ['companion-hide-requested', {}],
    ['companion-position-changed', { x: -1280, y: 40 }],
    ['quorvel-download-progress', { modelId: 'small', receivedBytes: 1048576, totalBytes: 0, source: 'mirror' }],
    ['quorvel-download-failed', { modelId: 'small', message: 'The model download could not be completed.' }],
    ['sevanto://update-available', { version: '0.4.0', currentVersion: '0.3.61', pubDate: '', notes: '' }],
  ] as const)('hands on the payload of %s', async (event, payload) => {
    const bridge = createFakeBridge();
    const handler = vi.fn();
    listenToEvent(bridge, event, handler);
    await flush();
    bridge.deliver(event, payload);
    expect(handler).toHaveBeenCalledExactlyOnceWith(payload);
  });

  it.each([
    ['companion-audio-levels', { bands: [0.5, 0.5] }, 'bands: Too small: expected array to have exactly 7 items'],
    ['companion-audio-levels', { bands: [0, 0, 0, 0, 0, 0, 1.5] }, 'bands.6: Too big: expected number to be <=1'],
    ['companion-pointer', 'inside', 'the value: Invalid input: expected boolean, received string'],
    ['quorvel-download-failed', { modelId: 'small' }, 'message: Invalid input: expected string, received undefined'],
  ] as const)('reports a malformed %s payload, worded in English, instead of handing it on', async (event, payload, detail) => {
    const bridge = createFakeBridge();
    const handler = vi.fn();
    const onMalformed = vi.fn();
    listenToEvent(bridge, event, handler, { onMalformed });
    await flush();
    bridge.deliver(event, payload);
    expect(handler).not.toHaveBeenCalled();
    expect(onMalformed).toHaveBeenCalledExactlyOnceWith(
      `The event ${event} arrived with an unexpected payload (${detail}).`,
    );
  });

  it('stops delivering once released', async () => {
    const bridge = createFakeBridge();
    const handler = vi.fn();
    const release = listenToEvent(bridge, 'companion-pointer', handler);
    await flush();
    bridge.deliver('companion-pointer', true);
    release();
    release();
    bridge.deliver('companion-pointer', false);
    expect(handler).toHaveBeenCalledExactlyOnceWith(true);
    expect(bridge.listenerCount('companion-pointer')).toBe(0);
  });

  it('a view gone before listening completed releases the listener as soon as it arrives', async () => {
    const bridge = createFakeBridge();
    const letListen = bridge.holdListening();
    const handler = vi.fn();
    const release = listenToEvent(bridge, 'companion-pointer', handler);
    release();
    letListen();
    await flush();
    expect(bridge.listenerCount('companion-pointer')).toBe(0);
    bridge.deliver('companion-pointer', true);
    expect(handler).not.toHaveBeenCalled();
  });

  it('takes a delivery without an event record as the payload itself', async () => {
    const bridge = createFakeBridge();
    const handler = vi.fn();
    const listen = bridge.listen.bind(bridge);
    bridge.listen = (event, callback) => listen(event, (record) => callback(record.payload as never));
    listenToEvent(bridge, 'companion-show-main', handler);
    await flush();
    bridge.deliver('companion-show-main', {});
    expect(handler).toHaveBeenCalledExactlyOnceWith({});
  });

  it('sendWindowEvent addresses the other window', async () => {
    const bridge = createFakeBridge();
    await sendWindowEvent(bridge, 'main', 'companion-position-changed', { x: 10, y: 20 });
    expect(bridge.emitTo).toHaveBeenCalledWith('main', 'companion-position-changed', { x: 10, y: 20 });
  });
});
