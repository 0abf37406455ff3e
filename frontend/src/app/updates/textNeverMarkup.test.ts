// @vitest-environment jsdom
// Release notes, failures, report texts and paths come from outside the
// page: every one of them must reach the screen as text, never as markup.
import { act, createElement } from 'react';
import { createRoot } from 'react-dom/client';
import { describe, expect, it } from 'vitest';
import type { NetworkDiagnosticsReport, UpdateInfo } from '../../core/bridge/types/serviceTypes';
import type { ConnectionCheck, ConnectionCheckState } from '../../core/updates/createConnectionCheck';
import type { UpdateController, UpdateControllerState } from '../../core/updates/createUpdateController';
import type { UpdateState } from '../../core/updates/updateState';
import { en } from '../../core/texts/locales/en';
import { PermissionList } from '../settings/PermissionList';
import { PrivacyStorage } from '../settings/PrivacyStorage';
import { ConnectionCheckPanel } from './ConnectionCheckPanel';
import { UpdateBanner } from './UpdateBanner';

const markup = '<img src=x onerror=alert(1)>';
const info: UpdateInfo = { version: `1.4.0${markup}`, currentVersion: '1.3.0', pubDate: '', notes: markup };

const store = <State,>(state: State) => ({ getSnapshot: () => state, subscribe: () => () => {} });
const controller = (update: UpdateState) =>
  ({ ...store<UpdateControllerState>({ update, dismissedVersion: null }) }) as unknown as UpdateController;

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function rendered(element: ReturnType<typeof createElement>): Document {
  const container = document.createElement('div');
  const root = createRoot(container);
  act(() => root.render(element));
  const page = new DOMParser().parseFromString(container.innerHTML, 'text/html');
  act(() => root.unmount());
  return page;
}

const report: NetworkDiagnosticsReport = {
  checkedAt: '', summary: 'partial', message: markup,
  items: [{ id: 'updates', label: markup, status: 'failed', message: markup, detail: markup, code: '' }],
};

describe('outside texts on screen', () => {
  it.each<[string, () => Document]>([
    ['release notes and version', () => rendered(createElement(UpdateBanner, { updates: controller({ kind: 'available', info, cannotInstall: null }), texts: en }))],
    ['a refusal to install', () => rendered(createElement(UpdateBanner, { updates: controller({ kind: 'available', info, cannotInstall: markup }), texts: en }))],
    ['an update failure', () => rendered(createElement(UpdateBanner, { updates: controller({ kind: 'error', message: markup }), texts: en }))],
    ['a connection report', () => rendered(createElement(ConnectionCheckPanel, {
      check: store<ConnectionCheckState>({ running: false, report, error: markup }) as unknown as ConnectionCheck, texts: en,
    }))],
    ['data paths', () => {
      const path = `/home/${markup}`;
      const answer = { dataDir: path, historyDb: path, modelsRoot: path, workDir: path, cacheDir: path, webViewDir: path };
      return rendered(createElement('details', { open: true }, createElement(PrivacyStorage, { answer, texts: en, openDataFolder: async () => '' })));
    }],
  ])('%s render as text', (_case, render) => {
    const page = render();
    expect(page.querySelector('img')).toBeNull();
    expect(page.body.textContent).toContain(markup);
  });

  it('shows a copy that cannot install its reason instead of "Install and restart"', () => {
    const page = rendered(createElement(UpdateBanner, { updates: controller({ kind: 'available', info, cannotInstall: 'Read-only folder.' }), texts: en }));
    expect([...page.querySelectorAll('button')].map((button) => button.textContent)).toEqual(['Not this version', '']);
    expect(page.body.textContent).toContain('Read-only folder.');
  });

  it('offers "Open settings" on Linux only where a settings pane can help', () => {
    const page = rendered(createElement(PermissionList, {
      report: { microphone: 'denied', accessibility: 'denied', pasteAutomation: 'denied', microphoneNative: 'denied' },
      texts: en, isLinux: true, onOpenSettings: () => {}, onRefresh: () => {},
    }));
    const rows = [...page.querySelectorAll('.permission-item')].map((row) => [row.getAttribute('data-permission'), row.querySelector('button')?.textContent ?? null]);
    expect(rows).toEqual([['microphone', 'Open settings'], ['accessibility', null], ['pasteAutomation', null]]);
    expect(page.body.textContent).toContain('xdotool');
  });
});
