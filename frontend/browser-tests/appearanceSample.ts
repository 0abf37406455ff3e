// A sample of the main window's look in one appearance, made of the shared
// style sheet's classes and the real English texts, for the side-by-side
// screenshot of both appearances.
import { displayLocaleNames } from '../src/core/texts/displayLocales';
import { en } from '../src/core/texts/locales/en';
import { soundThemes } from '../src/core/sounds/soundThemes';

type AppearanceMode = 'dark' | 'glass-light';

const escapeHtml = (text: string) =>
  text.replace(/[&<>"']/g, (char) => `&#${char.charCodeAt(0)};`);

function icon(paths: string, size = 18): string {
  return `<svg width="${size}" height="${size}" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round" aria-hidden="true">${paths}</svg>`;
}

const icons = {
  mic: '<rect x="9" y="2" width="6" height="12" rx="3"/><path d="M5 10a7 7 0 0 0 14 0M12 17v5"/>',
  clock: '<circle cx="12" cy="12" r="9"/><path d="M12 7v5l3 2"/>',
  book: '<path d="M4 19V5a2 2 0 0 1 2-2h14v16H6a2 2 0 0 0-2 2zM8 7h8"/>',
  gear: '<circle cx="12" cy="12" r="3"/><path d="M12 2v3M12 19v3M2 12h3M19 12h3M4.9 4.9 7 7M17 17l2.1 2.1M4.9 19.1 7 17M17 7l2.1-2.1"/>',
  note: '<path d="M9 18V5l11-2v13"/><circle cx="6" cy="18" r="3"/><circle cx="17" cy="16" r="3"/>',
  globe: '<circle cx="12" cy="12" r="9"/><path d="M3 12h18M12 3a14 14 0 0 1 0 18M12 3a14 14 0 0 0 0 18"/>',
  download: '<path d="M12 4v11M7 10l5 5 5-5M5 20h14"/>',
  trash: '<path d="M4 7h16M9 7V4h6v3M6 7l1 13h10l1-13"/>',
  check: '<path d="m5 12 5 5 9-10"/>',
};

function navButton(label: string, paths: string, isActive: boolean): string {
  return `<button type="button" class="nav-button${isActive ? ' is-active' : ''}" title="${escapeHtml(label)}" aria-label="${escapeHtml(label)}">${icon(paths)}</button>`;
}

function soundThemeRow(id: string, label: string, description: string, isChosen: boolean): string {
  const preview = id === 'none' ? '<button type="button" class="text-button" disabled>Muted</button>' : '<button type="button" class="text-button">Preview</button>';
  return `<div class="sound-theme-row" role="radio" aria-checked="${isChosen}"><strong>${escapeHtml(label)}</strong><small>${escapeHtml(description)}</small>${preview}</div>`;
}

/** One appearance's main window as markup; `data-appearance` on its layout selects the palette. */
export function appearanceSampleHtml(mode: AppearanceMode): string {
  const t = en;
  const hotkey = 'Ctrl+Shift+Space';
  const setup: [string, string][] = [
    [t.workbench.localSetupSpeed, 'Medium'],
    [t.workbench.localSetupModel, 'Small'],
    [t.workbench.localSetupProcessing, t.workbench.localProfileBalanced],
    [t.workbench.localSetupRunsOn, t.workbench.localSetupDevice],
  ];
  return `
<main class="app-shell" data-appearance="${mode}" aria-label="${mode === 'dark' ? t.appearanceSettings.midnight : t.appearanceSettings.liquidGlass}">
  <aside class="sidebar" aria-label="Primary">
    <div class="brand-mark">S</div>
    <nav class="nav-list">
      ${navButton(t.nav.dictation, icons.mic, true)}
      ${navButton(t.nav.history, icons.clock, false)}
      ${navButton(t.nav.dictionary, icons.book, false)}
      ${navButton(t.nav.settings, icons.gear, false)}
    </nav>
    <button type="button" class="sidebar-mascot" title="Show floating companion" aria-label="Show floating companion">🐶</button>
  </aside>
  <section class="workspace workspace--dictation">
    <header class="topbar">
      <div class="heading-block">
        <h1>${escapeHtml(t.dictationTitle)}</h1>
        <p class="promise">${escapeHtml(t.promise)}</p>
      </div>
      <div class="topbar-actions" role="toolbar" aria-label="Dictation defaults">
        <span class="auto-language-chip" title="${escapeHtml(t.autoLanguageTitle)}">${icon(icons.globe, 14)}${escapeHtml(t.autoLanguage)}</span>
        <button type="button" class="update-status-button update-status-button--quiet">Check updates</button>
      </div>
    </header>
    <div class="status-banner" role="status">Local model downloaded and selected.</div>
    <div class="recording-limit-banner is-warning" role="status">
      <span>${escapeHtml(t.recordingLimit.warningBanner(hotkey, 1))}</span>
      <button type="button" class="text-button">${escapeHtml(t.recordingLimit.dismiss)}</button>
    </div>
    <div style="display: grid; grid-template-columns: minmax(0, 1.4fr) minmax(0, 1fr); gap: 14px; align-items: start">
      <div style="display: grid; gap: 14px">
        <div class="capture-stage">
          <div class="engine-mode-selector" role="radiogroup" aria-label="Transcription mode">
            <button type="button" class="engine-mode-option" role="radio" aria-checked="true"><strong>${t.workbench.hestora}</strong><small>${escapeHtml(t.workbench.hestoraShort)}</small></button>
            <button type="button" class="engine-mode-option" role="radio" aria-checked="false"><strong>${t.workbench.nimbrel}</strong><small>${escapeHtml(t.workbench.nimbrelShort)}</small></button>
          </div>
          <div style="display: grid; justify-items: center; align-content: center; gap: 10px; text-align: center">
            <button type="button" class="capture-button" aria-label="Start dictation">${icon(icons.mic, 30)}</button>
            <strong>${escapeHtml(t.workbench.localReady)}</strong>
            <small>${escapeHtml(t.workbench.localDetail)}</small>
            <p>${t.captureHint.tapMicOrPress(`<span class="key-cap">${hotkey}</span>`)}</p>
          </div>
          <div style="display: grid; gap: 12px">
            <div class="local-setup-strip" aria-label="${escapeHtml(t.workbench.localSetupTitle)}">
              ${setup.map(([label, value]) => `<div><small>${escapeHtml(label)}</small><div>${escapeHtml(value)}</div></div>`).join('')}
            </div>
            <div style="display: flex; flex-wrap: wrap; gap: 6px">
              <span class="chip">Engine ready</span>
              <span class="chip">⚡ ${escapeHtml(t.workbench.engineCpu)}</span>
              <span class="chip">🔒 ${escapeHtml(t.lock.lockedChip)}</span>
            </div>
          </div>
        </div>
        <div style="display: flex; flex-wrap: wrap; align-items: center; gap: 8px">
          <button type="button" class="text-button">${escapeHtml(t.lock.bubbleNotNow)}</button>
          <button type="button" class="text-button primary">${escapeHtml(t.lock.control)}</button>
          <button type="button" class="icon-button icon-button--neutral" title="Export markdown">${icon(icons.download)}</button>
          <button type="button" class="icon-button icon-button--primary" title="Paste final text">${icon(icons.check)}</button>
          <button type="button" class="icon-button icon-button--danger" title="Delete message">${icon(icons.trash)}</button>
        </div>
      </div>
      <div style="display: grid; gap: 14px">
        <section class="side-panel">
          <div class="panel-title">${icon(icons.globe)}<h2>${escapeHtml(t.settingsDisplayTitle)}</h2></div>
          <div style="display: flex; flex-wrap: wrap; gap: 6px">
            ${Object.values(displayLocaleNames).map((name) => `<span class="chip">${escapeHtml(name)}</span>`).join('')}
          </div>
        </section>
        <section class="side-panel">
          <div class="panel-title">${icon(icons.note)}<h2>Dictation sounds</h2></div>
          <div style="display: grid; gap: 6px" role="radiogroup" aria-label="Dictation sounds">
            ${soundThemes.map(({ id, label, description }) => soundThemeRow(id, label, description, id === 'electro-neon-switch')).join('')}
          </div>
        </section>
      </div>
    </div>
  </section>
</main>`;
}
