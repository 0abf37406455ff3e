import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { resolveServiceBaseUrl, serviceBaseUrls } from './serviceBaseUrls';

const scratch = mkdtempSync(join(tmpdir(), 'sevanto-service-urls-'));
afterAll(() => rmSync(scratch, { recursive: true, force: true }));

function writeConfig(name: string, content: unknown): string {
  const path = join(scratch, name);
  writeFileSync(path, JSON.stringify(content));
  return path;
}

const production = 'https://app.example.test';

describe('resolveServiceBaseUrl', () => {
  it.each<[string, string | undefined, boolean, string]>([
    ['an override, trimmed, one trailing slash removed', '  http://127.0.0.1:9000//  ', false, 'http://127.0.0.1:9000/'],
    ['an override wins in development', 'https://staging.example.test', true, 'https://staging.example.test'],
    ['a blank override counts as none', '   ', false, production],
    ['no override in development: the loopback service', undefined, true, 'http://localhost:8787'],
    ['no override in a release build: production', undefined, false, production],
  ])('%s', (_case, override, isDevelopment, expected) => {
    expect(resolveServiceBaseUrl(override, isDevelopment, production)).toBe(expected);
  });

  it('removes one trailing slash from the production address too', () => {
    expect(resolveServiceBaseUrl(undefined, false, 'https://api.example.test/')).toBe('https://api.example.test');
  });
});

describe('serviceBaseUrls', () => {
  const config = { native: { appServiceBaseUrl: 'https://app.example.test', nimbrelApiBaseUrl: 'https://api.example.test' } };

  it('reads both production addresses and lets each variable override its own', () => {
    const path = writeConfig('ok.json', config);
    expect(serviceBaseUrls(path, {}, false)).toEqual({
      appBaseUrl: 'https://app.example.test',
      nimbrelApiBaseUrl: 'https://api.example.test',
    });
    expect(serviceBaseUrls(path, { SEVANTO_API_BASE_URL: 'http://127.0.0.1:4000/' }, false)).toEqual({
      appBaseUrl: 'https://app.example.test',
      nimbrelApiBaseUrl: 'http://127.0.0.1:4000',
    });
  });

  it('fails clearly when an address is missing', () => {
    const path = writeConfig('partial.json', { native: { appServiceBaseUrl: 'https://app.example.test' } });
    expect(() => serviceBaseUrls(path, {}, false)).toThrow(/lacks the service addresses \(native\.nimbrelApiBaseUrl:/);
  });
});
