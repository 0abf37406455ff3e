// The storage list's paths: the shell's answer over the platform defaults.
import type { DataLocations } from '../bridge/types/shellTypes';

export type DataLocationsView = Required<DataLocations>;

/** The XDG locations a standard Linux install uses. */
export const defaultDataLocations: DataLocationsView = {
  dataDir: '~/.local/share/Sevanto',
  historyDb: '~/.local/share/Sevanto/local.sqlite3',
  modelsRoot: '~/.local/share/Sevanto/quorvel/models',
  workDir: '~/.local/share/Sevanto/quorvel/work',
  cacheDir: '~/.local/share/com.sevanto.desktop',
  webViewDir: '~/.local/share/com.sevanto.desktop/webview',
};

/** The answer's paths replace the defaults; a shell that does not name the web view's folder leaves the default. */
export function dataLocationsView(answer: DataLocations | null): DataLocationsView {
  if (answer === null) return defaultDataLocations;
  const { webViewDir, ...rest } = answer;
  return { ...defaultDataLocations, ...rest, ...(webViewDir === undefined ? {} : { webViewDir }) };
}

/** The shell's answer, or null where there is none (the browser preview, a failure): the defaults stand then. */
export async function readDataLocations(getDataLocations: () => Promise<DataLocations>): Promise<DataLocations | null> {
  try {
    return await getDataLocations();
  } catch {
    return null;
  }
}

/** The values the storage list's placeholders stand for. */
export function locationPlaceholders(view: DataLocationsView): Readonly<Record<string, string>> {
  return { ...view };
}
