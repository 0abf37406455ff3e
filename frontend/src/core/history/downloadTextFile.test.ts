import { describe, expect, it } from 'vitest';
import { createDownloadTextFile } from './downloadTextFile';

describe('downloadTextFile', () => {
  it('clicks a detached link to a UTF-8 Markdown file and releases the link at once', async () => {
    const steps: string[] = [];
    const blobs: Blob[] = [];
    const anchor = { href: '', download: '', click: () => steps.push(`click ${anchor.href} ${anchor.download}`) };
    const download = createDownloadTextFile({
      createObjectUrl: (blob) => {
        blobs.push(blob);
        return 'blob:app/1';
      },
      revokeObjectUrl: (url) => steps.push(`revoke ${url}`),
      createAnchor: () => anchor as unknown as HTMLAnchorElement,
    });
    download('notes.md', 'Zoë 🎙️');
    expect(steps).toEqual(['click blob:app/1 notes.md', 'revoke blob:app/1']);
    expect(blobs[0]?.type).toBe('text/markdown;charset=utf-8');
    expect(new Uint8Array(await blobs[0]!.arrayBuffer())).toEqual(new TextEncoder().encode('Zoë 🎙️'));
  });
});
