import { describe, expect, it, vi } from 'vitest';
import type { AvatarFile, CustomAvatar } from '../characters/customAvatar';
import { deferred, type Deferred } from '../testing/deferred';
import { createCustomImageChooser } from './createCustomImageChooser';

const png: AvatarFile = { name: 'me.png', type: 'image/png', size: 100 };
const avatar = (name: string): CustomAvatar => ({ name, dataUrl: 'data:image/png;base64,AA==', updatedAt: '2026-01-01T00:00:00.000Z' });

function setUp() {
  const reads: Deferred<CustomAvatar>[] = [];
  const onChange = vi.fn();
  const chooser = createCustomImageChooser({
    readAvatar: () => {
      reads.push(deferred());
      return reads.at(-1)!.promise;
    },
    onChange,
    fallbackError: () => 'Unable to use that avatar image.',
  });
  return { chooser, reads, onChange };
}

describe('the custom companion image', () => {
  it.each([
    ['removed during its read', (h: ReturnType<typeof setUp>) => h.chooser.remove(), [[null]]],
    ['the screen left during its read', (h: ReturnType<typeof setUp>) => h.chooser.dispose(), []],
  ])('an image %s is dropped', async (_case, overtake, calls) => {
    const h = setUp();
    const choosing = h.chooser.choose(png);
    overtake(h);
    h.reads[0]!.resolve(avatar('me.png'));
    await choosing;
    expect(h.onChange.mock.calls).toEqual(calls);
  });

  it('takes only the later of two choices', async () => {
    const h = setUp();
    const first = h.chooser.choose(png);
    const second = h.chooser.choose({ ...png, name: 'later.png' });
    h.reads[1]!.resolve(avatar('later.png'));
    h.reads[0]!.resolve(avatar('me.png'));
    await Promise.all([first, second]);
    expect(h.onChange.mock.calls).toEqual([[avatar('later.png')]]);
  });

  it.each([
    ['the reader\'s message', new Error('Choose a PNG, JPG, WebP, or GIF image.'), 'Choose a PNG, JPG, WebP, or GIF image.'],
    ['a stand-in without one', new Error(''), 'Unable to use that avatar image.'],
  ])('a refused image shows %s, and the next one clears it', async (_case, reason, shown) => {
    const h = setUp();
    const refused = h.chooser.choose(png);
    h.reads[0]!.reject(reason);
    await refused;
    expect(h.chooser.getSnapshot()).toBe(shown);
    const taken = h.chooser.choose(png);
    h.reads[1]!.resolve(avatar('me.png'));
    await taken;
    expect(h.chooser.getSnapshot()).toBe('');
  });
});
