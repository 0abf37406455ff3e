import type { Page } from 'playwright-core';
import { describe, expect, inject, it } from 'vitest';
import { usePreviewBrowser } from './usePreviewBrowser';

const origin = inject('previewOrigin');
const browser = usePreviewBrowser();

async function open(query: string, options: { reducedMotion?: 'reduce' } = {}): Promise<Page> {
  const page = await browser.newPage();
  if (options.reducedMotion) await page.emulateMedia({ reducedMotion: options.reducedMotion });
  await page.goto(`${origin}/?${query}`);
  return page;
}

/** The companion box's size and what the companion recorded on it. */
const windowState = (page: Page) =>
  page.locator('.companion-preview-window').evaluate((box: HTMLElement) => ({
    size: [box.offsetWidth, box.offsetHeight],
    shapes: JSON.parse(box.dataset.hitShapes ?? 'null'),
    sent: JSON.parse(box.dataset.sent ?? '[]'),
  }));

/** The transforms of the named parts of the first drawing, in order. */
const partTransforms = (page: Page) =>
  page.evaluate(() => [...document.querySelectorAll('svg.companion-art [data-part]')].map((part) => part.getAttribute('transform') ?? ''));

describe('the companion characters', () => {
  it('draw all thirteen in every phase, each with its parts and ids of its own', async () => {
    const page = await open('view=characters');
    await page.locator('.character-sheet svg').first().waitFor();
    const shot = await browser.screenshot(page, 'companion-characters-contact-sheet');
    console.info(`screenshot: ${shot}`);
    const facts = await page.evaluate(() => {
      const drawings = [...document.querySelectorAll<SVGSVGElement>('.character-sheet svg')];
      const ids = [...document.querySelectorAll('.character-sheet [id]')].map((element) => element.id);
      const missingTargets = [...document.querySelectorAll('.character-sheet [fill^="url("]')]
        .map((element) => element.getAttribute('fill')!.slice(4, -1))
        .filter((target) => document.querySelector(target) === null);
      return {
        count: drawings.length,
        labels: [...new Set(drawings.map((svg) => svg.getAttribute('aria-label')))].sort(),
        frames: [...new Set(drawings.map((svg) => `${svg.getAttribute('viewBox')}|${svg.getAttribute('role')}`))],
        withoutFrame: drawings.filter((svg) => ['shadow', 'root', 'lift', 'stance'].some((part) => !svg.querySelector(`[data-part="${part}"]`))).length,
        families: [...new Set(drawings.map((svg) => `${svg.dataset.character}:${svg.dataset.family ?? '-'}`))].sort(),
        duplicateIds: ids.length - new Set(ids).size,
        missingTargets,
      };
    });
    expect(facts).toEqual({
      count: 13 * 6,
      labels: ['BYTE companion', 'Cartoon cat', 'Cartoon dog', 'INK companion', 'Iris companion', 'LUMA companion', 'MIMO companion',
        'Marcus companion', 'NOVA companion', 'ORBIT companion', 'PICO companion', 'SAGE companion', 'TOTO companion'],
      frames: ['0 0 320 360|img'],
      withoutFrame: 0,
      families: ['byte:pixel', 'cat:-', 'dog:-', 'ink:storybook', 'iris:-', 'luma:minimal', 'marcus:-', 'mimo:-', 'nova:character',
        'orbit:pixel', 'pico:tactile', 'sage:character', 'toto:soft'],
      duplicateIds: 0,
      missingTargets: [],
    });
    expect(browser.pageErrors).toEqual([]);
    await page.close();
  });

  it('animate while shown, and hold one still pose with motion off or reduced motion', async () => {
    const moving = await open('view=companion&mode=pet&phase=recording&avatar=dog');
    await moving.locator('svg.companion-art').waitFor();
    const first = await partTransforms(moving);
    await moving.waitForTimeout(300);
    expect(await partTransforms(moving)).not.toEqual(first);
    await moving.close();

    for (const [query, options] of [
      ['view=companion&mode=pet&phase=recording&avatar=dog&motion=off', {}],
      ['view=companion&mode=pet&phase=complete&avatar=marcus', { reducedMotion: 'reduce' as const }],
    ] as const) {
      const still = await open(query, options);
      await still.locator('svg.companion-art').waitFor();
      const pose = await partTransforms(still);
      await still.waitForTimeout(400);
      expect(await partTransforms(still)).toEqual(pose);
      expect(await still.locator('svg.companion-art').getAttribute('data-motion')).toBe('off');
      await still.close();
    }
  });
});

describe('the companion window in the browser preview', () => {
  it('shows the card and the pet in every phase', async () => {
    const page = await open('view=companion-sheet');
    await page.locator('.companion-shell').nth(11).waitFor();
    await page.waitForTimeout(300);
    const shot = await browser.screenshot(page, 'companion-card-and-pet-contact-sheet');
    console.info(`screenshot: ${shot}`);
    const titles = await page.locator('.companion-card__title, .companion-bubble .companion-pill:not(.companion-pill--done)').allTextContents();
    expect(titles).toEqual([
      'Standing by', 'Listening', 'Transcribing', 'Pasted', 'Microphone disconnected', 'Local setup needed',
      'Standing by', 'Listening', 'Transcribing', 'Pasted', 'Microphone disconnected', 'Local setup needed',
    ]);
    const bars = await page.locator('.companion-shell--recording .companion-level').evaluateAll((levels) => levels.map((level) => (level as HTMLElement).style.height));
    expect(bars).toHaveLength(14);
    expect(bars.some((height) => height !== '4px')).toBe(true);
    expect(browser.pageErrors).toEqual([]);
    await page.close();
  });

  it('sizes itself, reports its hit shapes, opens its menu on a long press and sends the menu’s request', async () => {
    const page = await open('view=companion&mode=pet&phase=recording&avatar=cat');
    const avatar = page.locator('.companion-avatar');
    await avatar.waitFor();
    await expect.poll(() => windowState(page)).toMatchObject({
      size: [360, 118],
      shapes: { shapes: [{ kind: 'circle', cx: 46, cy: 59, r: 44 }, { kind: 'rect', x: expect.any(Number), y: expect.any(Number) }], solid: false },
    });
    const shot = await browser.screenshot(page, 'companion-pet-recording');
    console.info(`screenshot: ${shot}`);

    const box = (await avatar.boundingBox())!;
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.waitForTimeout(700);
    await page.mouse.up();
    await page.locator('.companion-menu').waitFor();
    await expect.poll(() => windowState(page)).toMatchObject({ size: [220, 230], shapes: { shapes: [], solid: true } });
    await page.getByRole('menuitem', { name: 'Show Sevanto' }).click();
    await expect.poll(() => windowState(page)).toMatchObject({ size: [360, 118], sent: ['companion-ready', 'companion-show-main'] });
    expect(await page.locator('.companion-menu').count()).toBe(0);

    await page.getByRole('button', { name: 'Hide companion' }).click();
    await expect.poll(() => windowState(page)).toMatchObject({ sent: ['companion-ready', 'companion-show-main', 'companion-hide-requested'] });
    expect(browser.pageErrors).toEqual([]);
    await page.close();
  });

  it('moves its level bars with the page’s own microphone capture', async () => {
    const page = await open('view=companion&mode=card&phase=recording&levels=microphone');
    await page.locator('.companion-level').first().waitFor();
    const heights = () => page.locator('.companion-level').evaluateAll((levels) => levels.map((level) => (level as HTMLElement).style.height).join(' '));
    await expect.poll(heights, { timeout: 10_000 }).not.toBe('4px 4px 4px 4px 4px 4px 4px');
    expect(browser.pageErrors).toEqual([]);
    await page.close();
  });
});
