// The history and dictionary views in the browser preview, driven by mouse
// and keyboard: search, copy, delete, clear with its confirmation, history
// off, both exports caught as downloads, and terms and snippets with their
// feedback.
import { readFile } from 'node:fs/promises';
import type { Page } from 'playwright-core';
import { describe, expect, inject, it } from 'vitest';
import type { LocalSession } from '../src/core/bridge/types/serviceTypes';
import { historyMarkdown, entryMarkdown } from '../src/core/history/historyMarkdown';
import { usePreviewBrowser } from './usePreviewBrowser';

const origin = inject('previewOrigin');
const browser = usePreviewBrowser();

const session = (id: string, overrides: Partial<LocalSession>): LocalSession => ({
  id,
  title: 'Message 10:15',
  mode: 'dictation',
  language: 'en',
  privacyMode: 'local-only',
  provider: 'local-whisper',
  createdAt: '2025-03-01T10:15:00.000Z',
  durationSeconds: 4,
  wordCount: 5,
  text: 'Plain words.',
  ...overrides,
});

const sessions: LocalSession[] = [
  session('session_c', { title: 'Reply to Zoë', mode: 'message', text: 'Thanks Zoë, see you at 10.', rawText: 'thanks zoe see you at ten' }),
  session('session_b', { title: '会議', language: 'ja', wordCount: 12, text: '明日の会議は十時です 🎙️', privacyMode: 'nimbrel', provider: 'nimbrel' }),
  session('session_a', { title: 'Groceries', text: 'Milk, eggs and bread.' }),
];

async function openWith(page: Page, history: readonly LocalSession[], settings: Record<string, unknown> = {}) {
  await page.goto(`${origin}/`);
  await page.evaluate(
    ([entries, extra]) => {
      localStorage.clear();
      localStorage.setItem('sevanto-local-sessions', JSON.stringify(entries));
      localStorage.setItem('sevanto-settings-v4', JSON.stringify({ onboardingCompleted: true, ...extra }));
    },
    [history, settings] as const,
  );
  await page.reload();
  await page.locator('.dictation-workspace').waitFor();
}

async function openHistory(history: readonly LocalSession[], settings: Record<string, unknown> = {}): Promise<Page> {
  const page = await browser.newPage();
  await page.setViewportSize({ width: 1240, height: 820 });
  await openWith(page, history, settings);
  await page.getByRole('button', { name: 'History', exact: true }).click();
  await page.locator('.history-view').waitFor();
  return page;
}

const titles = (page: Page) => page.locator('.session-item h2').allTextContents();

async function shoot(page: Page, name: string) {
  await page.evaluate(() => document.fonts.ready);
  console.info(`screenshot: ${await browser.screenshot(page, name)}`);
}

describe('the history view', () => {
  it('searches by keyboard, shows each entry and its buttons, and copies by mouse', async () => {
    const page = await openHistory(sessions);
    expect(await titles(page)).toEqual(['Reply to Zoë', '会議', 'Groceries']);
    const first = page.locator('.session-item').first();
    expect(await first.locator('small').textContent()).toBe('message · en · 5 words · local-only · raw saved');
    expect(await page.locator('.session-item').nth(1).locator('small').textContent()).toBe('dictation · ja · 12 characters · nimbrel');
    expect(await first.locator('.item-actions button').evaluateAll((all) => all.map((b) => b.getAttribute('aria-label')))).toEqual([
      'Copy raw transcript', 'Copy final text', 'Export markdown', 'Paste final text', 'Delete message',
    ]);
    expect(await page.locator('.session-item').nth(2).getByRole('button', { name: 'Copy raw transcript' }).count()).toBe(0);
    await shoot(page, 'history-view');

    const search = page.getByRole('textbox', { name: 'Search local history' });
    await search.focus();
    await page.keyboard.type('MESSAGE');
    expect(await titles(page)).toEqual(['Reply to Zoë']);
    await search.fill('zoe\u0308');
    expect(await titles(page)).toEqual(['Reply to Zoë']);
    await search.fill('ten');
    expect(await titles(page)).toEqual([]);
    expect(await page.locator('.empty-panel').textContent()).toBe('No local dictations match this search.');
    await search.fill('');

    await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
    await first.getByRole('button', { name: 'Copy final text' }).click();
    await expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toBe('Thanks Zoë, see you at 10.');
    await first.getByRole('button', { name: 'Copy raw transcript' }).click();
    await expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toBe('thanks zoe see you at ten');
    await page.close();
  });

  it('exports one entry and the whole list as downloads, whatever the search', async () => {
    const page = await openHistory(sessions);
    await page.getByRole('textbox', { name: 'Search local history' }).fill('groceries');

    const [one] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Export markdown' }).click()]);
    expect(one.suggestedFilename()).toBe('session_a.md');
    expect(await readFile((await one.path())!, 'utf8')).toBe(entryMarkdown(sessions[2]!));

    const before = Date.now();
    const [all] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: 'Export all history as Markdown' }).click(),
    ]);
    const text = await readFile((await all.path())!, 'utf8');
    const exportedAt = new Date(/- Exported: (\S+)/.exec(text)![1]!);
    expect(exportedAt.getTime()).toBeGreaterThanOrEqual(before - 1000);
    expect(all.suggestedFilename()).toBe(`sevanto-history-${exportedAt.toISOString().slice(0, 10)}.md`);
    expect(text).toBe(historyMarkdown(sessions, exportedAt));
    await page.close();
  });

  it('deletes an entry at once, and clears all after the confirmation, by keyboard', async () => {
    const page = await openHistory(sessions);
    await page.locator('.session-item').nth(1).getByRole('button', { name: 'Delete message' }).click();
    await expect.poll(() => titles(page)).toEqual(['Reply to Zoë', 'Groceries']);

    await page.getByRole('button', { name: 'Clear local history' }).focus();
    await page.keyboard.press('Enter');
    const confirm = page.getByRole('group', { name: 'Confirm clear local history' });
    expect(await confirm.locator('strong').textContent()).toBe('Delete all local history?');
    await shoot(page, 'history-clear-confirm');
    await confirm.getByRole('button', { name: 'Cancel' }).click();
    expect(await confirm.count()).toBe(0);
    expect(await titles(page)).toHaveLength(2);

    await page.getByRole('button', { name: 'Clear local history' }).click();
    await confirm.getByRole('button', { name: 'Delete all' }).focus();
    await page.keyboard.press('Enter');
    await page.locator('.empty-panel', { hasText: 'No local dictations yet.' }).waitFor();
    expect(await confirm.count()).toBe(0);
    expect(await page.getByRole('button', { name: 'Clear local history' }).isDisabled()).toBe(true);
    expect(await page.getByRole('button', { name: 'Export all history as Markdown' }).isDisabled()).toBe(true);
    expect(await page.evaluate(() => JSON.parse(localStorage.getItem('sevanto-local-sessions') ?? '[]'))).toEqual([]);
    await page.close();
  });

  it('closes the confirmation by itself when the last entry goes', async () => {
    const page = await openHistory([sessions[2]!]);
    await page.getByRole('button', { name: 'Clear local history' }).click();
    await page.getByRole('group', { name: 'Confirm clear local history' }).waitFor();
    await page.getByRole('button', { name: 'Delete message' }).click();
    await page.locator('.empty-panel').waitFor();
    expect(await page.getByRole('group', { name: 'Confirm clear local history' }).count()).toBe(0);
    await page.close();
  });

  it('says that history is off above the old entries, and "History is off." when none remain', async () => {
    const page = await openHistory([sessions[2]!], { historyRetention: 'off' });
    expect(await page.getByRole('status').filter({ hasText: 'History is off. New transcripts are not saved.' }).count()).toBe(1);
    expect(await titles(page)).toEqual(['Groceries']);
    await shoot(page, 'history-off');
    await page.getByRole('button', { name: 'Delete message' }).click();
    await page.locator('.empty-panel', { hasText: /^History is off\.$/ }).waitFor();
    await page.close();
  });
});

describe('a long history', () => {
  // The preview keeps 100 entries; each one's text is long enough to fill several screens.
  const long = Array.from({ length: 100 }, (_, n) =>
    session(`session_${String(n).padStart(3, '0')}`, { title: `Entry ${n}`, text: `${`entry ${n} says `.repeat(400)}marker${n}` }));

  it('renders the entries in view, scrolls to the last, finds one far down and tabs from entry to entry', async () => {
    const page = await openHistory(long);
    const rendered = () => page.locator('.session-item').count();
    expect(await rendered()).toBeGreaterThan(0);
    expect(await rendered()).toBeLessThan(10);
    expect((await titles(page))[0]).toBe('Entry 0');

    await page.locator('.session-list').evaluate((list) => list.scrollTo(0, list.scrollHeight));
    await expect.poll(async () => (await titles(page)).at(-1)).toBe('Entry 99');
    await page.locator('.session-item', { hasText: 'Entry 99' }).getByRole('button', { name: 'Copy final text' }).click();
    expect(await page.locator('.session-item', { hasText: 'Entry 99' }).locator('.session-item__text').textContent()).toMatch(/marker99$/);

    // Scrolling up into entries never measured before moves what shows by exactly the distance scrolled.
    const topRow = () => page.locator('.session-list').evaluate((list) => {
      const top = list.getBoundingClientRect().top;
      const row = [...list.querySelectorAll('.session-item')].find((item) => item.getBoundingClientRect().bottom > top)!;
      return [row.querySelector('h2')!.textContent, row.getBoundingClientRect().top];
    });
    for (let step = 0; step < 8; step++) {
      const [title, top] = await topRow();
      await page.locator('.session-list').evaluate((list) => list.scrollBy(0, -300));
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
      const shown = await page.locator('.session-item', { hasText: title as string }).first().evaluate((row) => row.getBoundingClientRect().top);
      expect(shown).toBeCloseTo((top as number) + 300, 0);
    }

    const search = page.getByRole('textbox', { name: 'Search local history' });
    await search.fill('marker87');
    expect(await titles(page)).toEqual(['Entry 87']);
    await search.fill('');
    await page.locator('.session-list').evaluate((list) => list.scrollTo(0, 0));
    await expect.poll(async () => (await titles(page))[0]).toBe('Entry 0');

    // Tab walks each entry's four buttons in order, into entries that were not rendered when it began.
    await page.locator('.session-item').first().getByRole('button', { name: 'Delete message' }).focus();
    const focusedEntry = () => page.evaluate(() => document.activeElement?.closest('.session-item')?.querySelector('h2')?.textContent);
    for (let n = 1; n <= 12; n++) {
      for (let press = 0; press < 4; press++) await page.keyboard.press('Tab');
      expect(await focusedEntry()).toBe(`Entry ${n}`);
      expect(await page.evaluate(() => document.activeElement?.getAttribute('aria-label'))).toBe('Delete message');
    }
    for (let press = 0; press < 4; press++) await page.keyboard.press('Shift+Tab');
    expect(await focusedEntry()).toBe('Entry 11');
    // The focused entry stays while the list is scrolled far away from it.
    await page.locator('.session-list').evaluate((list) => list.scrollTo(0, list.scrollHeight));
    await expect.poll(async () => (await titles(page)).at(-1)).toBe('Entry 99');
    expect(await focusedEntry()).toBe('Entry 11');
    await page.keyboard.press('Enter');
    await expect.poll(() => titles(page)).not.toContain('Entry 11');
    expect(await rendered()).toBeLessThan(10);
    await shoot(page, 'history-long');
    await page.close();
  });
});

describe('the dictionary view', () => {
  it('adds and removes terms and snippets with their feedback, by keyboard and mouse', async () => {
    const page = await browser.newPage();
    await page.setViewportSize({ width: 1240, height: 820 });
    await openWith(page, []);
    await page.getByRole('button', { name: 'Dictionary', exact: true }).click();
    await page.locator('.dictionary-grid').waitFor();
    expect(await page.locator('.empty-panel').allTextContents()).toEqual(['No local dictionary terms yet.', 'No local snippets yet.']);

    const term = page.getByRole('textbox', { name: 'Dictionary term' });
    const addTerm = page.getByRole('button', { name: 'Add term' });
    expect(await addTerm.isDisabled()).toBe(true);
    await term.focus();
    await page.keyboard.type('kubectl');
    await page.keyboard.press('Enter');
    expect(await term.inputValue()).toBe('kubectl');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    expect(await term.inputValue()).toBe('');
    await term.fill('Zoë');
    await addTerm.click();
    expect(await page.locator('.token-list button').allTextContents()).toEqual(['Zoë', 'kubectl']);

    await term.fill('  Kubectl ');
    expect(await page.locator('.field-feedback').textContent()).toBe('Term already exists.');
    expect(await addTerm.isDisabled()).toBe(true);
    await term.fill('Zoe\u0308');
    expect(await page.locator('.field-feedback').textContent()).toBe('Term already exists.');
    await term.fill('');

    const trigger = page.getByRole('textbox', { name: 'Snippet trigger' });
    const replacement = page.getByRole('textbox', { name: 'Snippet replacement' });
    const add = page.getByRole('button', { name: 'Add', exact: true });
    await trigger.fill('my calendar link');
    expect(await page.locator('.field-feedback').textContent()).toBe('Enter both trigger and replacement.');
    await trigger.fill('');
    await replacement.fill(' ');
    expect(await page.locator('.field-feedback').textContent()).toBe('Enter both trigger and replacement.');
    await trigger.fill('my calendar link');
    await replacement.fill('https://cal.example.com/ana');
    expect(await page.locator('.field-feedback').count()).toBe(0);
    await add.click();
    expect(await trigger.inputValue()).toBe('');
    expect(await page.locator('.snippet-head strong').allTextContents()).toEqual(['my calendar link']);
    await trigger.fill('My Calendar Link');
    expect(await page.locator('.field-feedback').textContent()).toBe('Snippet trigger already exists.');
    expect(await add.isDisabled()).toBe(true);
    await trigger.fill('');
    await shoot(page, 'dictionary-view');

    const stored = () => page.evaluate(() => JSON.parse(localStorage.getItem('sevanto-settings-v4')!));
    await expect.poll(async () => (await stored()).dictionary.map((entry: { value: string }) => entry.value)).toEqual(['Zoë', 'kubectl']);

    await page.getByRole('button', { name: 'Remove dictionary term kubectl' }).click();
    await page.getByRole('button', { name: 'Remove snippet my calendar link' }).focus();
    await page.keyboard.press('Enter');
    expect(await page.locator('.token-list button').allTextContents()).toEqual(['Zoë']);
    expect(await page.locator('.empty-panel').allTextContents()).toEqual(['No local snippets yet.']);
    await expect.poll(async () => (await stored()).snippets).toEqual([]);
    await page.close();
  });
});
