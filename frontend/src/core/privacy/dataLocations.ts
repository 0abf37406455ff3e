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
