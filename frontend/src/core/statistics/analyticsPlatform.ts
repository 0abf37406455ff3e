import type { PlatformHints } from '../page/pageFacilities';
import type { AnalyticsPlatform } from './analyticsPayload';

/** The operating system as statistics name it, from what the web view says; "win" is tested first. */
export function analyticsPlatform(hints: PlatformHints | null): AnalyticsPlatform {
  if (hints === null) return 'unknown';
  const described = [hints.clientHintPlatform, hints.platform, hints.userAgent].find(
    (text): text is string => typeof text === 'string' && text !== '',
  );
  const lower = (described ?? '').toLowerCase();
  if (lower.includes('win')) return 'windows';
  if (lower.includes('mac')) return 'macos';
  if (lower.includes('linux') || lower.includes('x11')) return 'linux';
  return 'unknown';
}
