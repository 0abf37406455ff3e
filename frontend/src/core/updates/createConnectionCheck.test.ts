import { describe, expect, it } from 'vitest';
import type { NetworkDiagnosticItem, NetworkDiagnosticsReport } from '../bridge/types/serviceTypes';
import { deferred } from '../testing/deferred';
import { en } from '../texts/locales/en';
import { appServiceItemText, createConnectionCheck } from './createConnectionCheck';
import { fillPlaceholders, serviceHosts, type ServiceHosts } from './serviceHosts';

const hosts: ServiceHosts = { webHost: 'web.test', downloadHost: 'dl.test', appServiceHost: 'app.test', nimbrelHost: 'api.test', modelHost: 'models.test' };
const item = (change: Partial<NetworkDiagnosticItem>): NetworkDiagnosticItem => ({
  id: 'appService', label: 'Native label', status: 'failed', message: 'Native message', detail: 'Native detail', code: 'other', ...change,
});
const report = (message: string): NetworkDiagnosticsReport => ({ checkedAt: '2025-03-01T10:00:00Z', summary: 'ok', message, items: [] });

describe('appServiceItemText', () => {
  it.each<[string, Partial<NetworkDiagnosticItem>, string, string]>([
    ['ok', { code: 'ok', status: 'ok' }, 'Sevanto can reach the Sevanto app service.', 'Usage statistics, when turned on, and the install census go to app.test.'],
    ['refused with 403', { code: 'refused', statusCode: 403 }, 'The Sevanto app service answered, but did not allow the request.',
      'Ask your IT team to allow app.test for Sevanto. Server status: 403.'],
    ['refused without a code', { code: 'refused' }, 'The Sevanto app service answered, but did not allow the request.', 'Ask your IT team to allow app.test for Sevanto.'],
    ['timeout', { code: 'timeout' }, 'No answer before the check timed out. This network may be blocking Sevanto.', 'Ask your IT team to allow Sevanto to reach app.test over HTTPS.'],
    ['connect', { code: 'connect' }, 'Sevanto could not connect from this network.', 'Ask your IT team to allow Sevanto to reach app.test over HTTPS.'],
    ['other', { code: 'other' }, 'Sevanto could not finish this connection check.', 'Ask your IT team to allow Sevanto to reach app.test over HTTPS.'],
  ])('words the app service by its code: %s', (_case, change, message, detail) => {
    expect(appServiceItemText(item(change), en, hosts)).toEqual({ ...item(change), label: en.diagnostics.appService.label, message, detail });
  });

  it('keeps other items, and an app-service item without a code, as sent', () => {
    expect(appServiceItemText(item({ code: '' }), en, hosts)).toEqual(item({ code: '' }));
    expect(appServiceItemText(item({ id: 'nimbrel', code: 'timeout' }), en, hosts)).toEqual(item({ id: 'nimbrel', code: 'timeout' }));
  });
});

describe('fillPlaceholders', () => {
  it('fills in one pass: a value holding a placeholder stays as it is, unknown names too', () => {
    const values = { workDir: '/tmp/{cacheDir}/work', cacheDir: '/cache' };
    expect(fillPlaceholders('{workDir} and {cacheDir}, {other}', values)).toBe('/tmp/{cacheDir}/work and /cache, {other}');
    expect(fillPlaceholders('{toString} {constructor}', {})).toBe('{toString} {constructor}');
  });

  it('takes the build configuration\'s hosts', () => {
    expect(serviceHosts).toEqual({
      webHost: 'sevanto.test', downloadHost: 'downloads.sevanto.test', appServiceHost: 'app.sevanto.test',
      nimbrelHost: 'api.sevanto.test', modelHost: 'models.sevanto.test',
    });
  });
});

describe('connection check', () => {
  it('runs once at a time, keeps the last report through a failure, and tells the failure inline', async () => {
    let answer = deferred<NetworkDiagnosticsReport>();
    let calls = 0;
    const check = createConnectionCheck({ runConnectionCheck: () => { calls++; return answer.promise; }, texts: () => en });
    const first = check.run();
    void check.run();
    expect(check.getSnapshot()).toEqual({ running: true, report: null, error: '' });
    answer.resolve(report('All good.'));
    await first;
    expect(calls).toBe(1);

    for (const [reason, text] of [['Offline.', 'Offline.'], [new Error(''), 'Connection check failed.']] as const) {
      answer = deferred();
      const run = check.run();
      answer.reject(reason);
      await run;
      expect(check.getSnapshot()).toEqual({ running: false, report: report('All good.'), error: text });
    }
    answer = deferred();
    const again = check.run();
    expect(check.getSnapshot().error).toBe('');
    answer.resolve(report('Partial.'));
    await again;
    expect(check.getSnapshot().report?.message).toBe('Partial.');
  });
});
