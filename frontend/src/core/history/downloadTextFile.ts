// Saving a text as a download through the page: an in-memory file behind a
// temporary link that a detached anchor clicks.

export interface DownloadFacility {
  createObjectUrl(blob: Blob): string;
  revokeObjectUrl(url: string): void;
  createAnchor(): HTMLAnchorElement;
}

export const pageDownloads = (page: Window & typeof globalThis): DownloadFacility => ({
  createObjectUrl: (blob) => page.URL.createObjectURL(blob),
  revokeObjectUrl: (url) => page.URL.revokeObjectURL(url),
  createAnchor: () => page.document.createElement('a'),
});

export type DownloadTextFile = (name: string, text: string) => void;

export function createDownloadTextFile(facility: DownloadFacility): DownloadTextFile {
  return (name, text) => {
    const url = facility.createObjectUrl(new Blob([text], { type: 'text/markdown;charset=utf-8' }));
    try {
      const anchor = facility.createAnchor();
      anchor.href = url;
      anchor.download = name;
      anchor.click();
    } finally {
      facility.revokeObjectUrl(url);
    }
  };
}
