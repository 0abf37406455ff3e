import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { readBuildConstants, readConfiguredHosts, readSupportEmail } from './readBuildConstants';

const scratch = mkdtempSync(join(tmpdir(), 'sevanto-build-constants-'));
afterAll(() => rmSync(scratch, { recursive: true, force: true }));

function writeConfig(name: string, content: string): string {
  const path = join(scratch, name);
  writeFileSync(path, content);
  return path;
}

describe('readBuildConstants', () => {
  it('takes product name and version from the identity block, ignoring other sections', () => {
    const path = writeConfig(
      'ok.json',
      JSON.stringify({
        identity: { productName: 'Sevanto', version: '0.3.61', identifier: 'com.sevanto.desktop' },
        native: { appServiceBaseUrl: 'https://example.invalid' },
      }),
    );
    expect(readBuildConstants(path)).toEqual({ productName: 'Sevanto', version: '0.3.61' });
  });

  it.each([
    ['a missing file', null, /Cannot read the product configuration .*ENOENT.*SEVANTO_CONFIG/],
    ['malformed JSON', '{ "identity": ', /not valid JSON/],
    ['no identity block', '{ "native": {} }', /missing required fields \(identity:/],
    ['an empty version', '{ "identity": { "productName": "Sevanto", "version": "" } }', /identity\.version/],
  ])('fails clearly on %s', (name, content, message) => {
    const path = content === null ? join(scratch, 'absent.json') : writeConfig(`${name}.json`, content);
    expect(() => readBuildConstants(path)).toThrow(message);
  });
});

describe('readSupportEmail', () => {
  it('takes the native block\'s address and fails clearly without one', () => {
    const path = writeConfig('support.json', JSON.stringify({ native: { supportEmail: 'help@example.test' } }));
    expect(readSupportEmail(path)).toBe('help@example.test');
    expect(() => readSupportEmail(writeConfig('none.json', '{ "native": {} }'))).toThrow(/no support mail address \(native\.supportEmail:/);
  });
});

describe('readConfiguredHosts', () => {
  it('takes the first web host and the two addresses, and names what is missing', () => {
    const native = { makerWebHosts: ['maker.test', 'www.maker.test'], downloadServerBaseUrl: 'https://dl.test', modelHostBaseUrl: 'https://models.test/m' };
    expect(readConfiguredHosts(writeConfig('hosts.json', JSON.stringify({ native })))).toEqual({
      webHost: 'maker.test', downloadBaseUrl: 'https://dl.test', modelBaseUrl: 'https://models.test/m',
    });
    const noHosts = writeConfig('no-hosts.json', JSON.stringify({ native: { ...native, makerWebHosts: [] } }));
    expect(() => readConfiguredHosts(noHosts)).toThrow(/missing the service addresses \(native\.makerWebHosts:/);
  });
});
