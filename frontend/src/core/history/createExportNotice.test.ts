import { describe, expect, it } from 'vitest';
import type { AppEventName } from '../bridge/nativeEvents';
import { createExportNotice } from './createExportNotice';

function setUp(showInFolder: (path: string) => Promise<void>) {
  const handlers = new Map<AppEventName, (payload: never) => void>();
  const notice = createExportNotice({
    listen: (event, handler) => {
      handlers.set(event, handler as (payload: never) => void);
      return () => handlers.delete(event);
    },
    showInFolder,
  });
  const deliver = (event: AppEventName, payload: unknown) => handlers.get(event)?.(payload as never);
  return { notice, deliver, handlers };
}

describe('the export notice', () => {
  it('follows the shell: saved, failed, and a refused show in folder', async () => {
    const shown: string[] = [];
    let refuse = false;
    const { notice, deliver, handlers } = setUp(async (path) => {
      shown.push(path);
      if (refuse) throw new Error('No file manager answered.');
    });
    expect(notice.getSnapshot()).toBeNull();

    deliver('export-failed', { name: 'a.md', message: 'Unable to save a.md in /x: No space left on device.' });
    expect(notice.getSnapshot()).toEqual({ status: 'failed', name: 'a.md', message: 'Unable to save a.md in /x: No space left on device.' });
    notice.showInFolder();
    expect(shown).toEqual([]);

    deliver('export-saved', { name: 'a (2).md', folder: '/home/u/Downloads', path: '/home/u/Downloads/a (2).md' });
    notice.showInFolder();
    expect(shown).toEqual(['/home/u/Downloads/a (2).md']);
    await Promise.resolve();
    expect(notice.getSnapshot()?.status).toBe('saved');

    refuse = true;
    notice.showInFolder();
    await expect.poll(() => notice.getSnapshot()).toEqual({ status: 'showFailed', name: 'a (2).md', message: 'No file manager answered.' });

    notice.dispose();
    expect(handlers.size).toBe(0);
  });
});
