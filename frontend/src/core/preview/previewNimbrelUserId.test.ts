import { describe, expect, it } from 'vitest';
import { createFakePage, MemoryStorage } from '../testing/createFakePage';
import { PREVIEW_DEVICE_ID_KEY } from './previewDeviceId';
import { PREVIEW_NIMBREL_USER_ID_KEY, previewNimbrelUserId } from './previewNimbrelUserId';

describe('previewNimbrelUserId', () => {
  it('is made once from a UUID, kept, and apart from the preview’s install identifier', () => {
    const page = createFakePage();
    page.storage?.setItem(PREVIEW_DEVICE_ID_KEY, 'device-1');
    expect(previewNimbrelUserId(page)).toBe('local-0b6f9d1e-2c3a-4b5d-8e7f-1a2b3c4d5e6f');
    page.randomUUID = () => 'another';
    expect(previewNimbrelUserId(page)).toBe('local-0b6f9d1e-2c3a-4b5d-8e7f-1a2b3c4d5e6f');
    expect(page.storage?.getItem(PREVIEW_DEVICE_ID_KEY)).toBe('device-1');
  });

  it('takes the base-36 digits of a random fraction without a UUID generator, and replaces an empty record', () => {
    const page = createFakePage({ randomUUID: null, random: () => 0.5 });
    page.storage?.setItem(PREVIEW_NIMBREL_USER_ID_KEY, '');
    expect(previewNimbrelUserId(page)).toBe('local-i');
  });

  it('is empty without local storage and when storage fails', () => {
    const none = createFakePage();
    none.storage = null;
    class FullStorage extends MemoryStorage {
      override setItem(): void {
        throw new DOMException('full', 'QuotaExceededError');
      }
    }
    const full = createFakePage();
    full.storage = new FullStorage();
    expect([previewNimbrelUserId(none), previewNimbrelUserId(full)]).toEqual(['', '']);
  });
});
