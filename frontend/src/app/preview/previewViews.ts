// The browser preview's test pages, chosen by the address parameter "view".
export const previewViews = ['companion', 'companion-sheet', 'characters', 'workbench'] as const;
export type PreviewView = (typeof previewViews)[number];

export function previewViewOf(search: string): PreviewView | null {
  const view = new URLSearchParams(search).get('view');
  return previewViews.find((candidate) => candidate === view) ?? null;
}
