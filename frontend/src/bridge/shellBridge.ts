/** The shell's bridge, looked up on every call: tests and reloads may change it. */
export function shellBridge(): SevantoBridge | undefined {
  return typeof window === 'undefined' ? undefined : window.__SEVANTO__;
}
