// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { trapModalFocus } from './trapModalFocus';

function page() {
  document.body.innerHTML = `
    <div id="root"><button id="opener">Nimbrel</button></div>
    <div id="toast" inert></div>
    <aside id="other"></aside>
    <div id="dialog" tabindex="-1"><button id="first">Keep Local</button></div>`;
  const byId = (id: string) => document.getElementById(id)!;
  byId('opener').focus();
  return byId;
}

afterEach(() => {
  document.body.innerHTML = '';
});

describe('trapModalFocus', () => {
  it('makes the rest of the page inert, focuses the dialog, and undoes exactly its own marks', () => {
    const byId = page();
    const release = trapModalFocus(byId('dialog'), byId('dialog'), true);
    expect(['root', 'toast', 'other', 'dialog'].map((id) => byId(id).hasAttribute('inert'))).toEqual([true, true, true, false]);
    expect(document.activeElement).toBe(byId('dialog'));

    release();
    expect(['root', 'toast', 'other'].map((id) => byId(id).hasAttribute('inert'))).toEqual([false, true, false]);
    expect(document.activeElement).toBe(byId('opener'));
  });

  it('leaves a mark someone else set while the dialog was open', () => {
    const byId = page();
    const release = trapModalFocus(byId('dialog'), null, true);
    const late = document.createElement('div');
    late.setAttribute('inert', '');
    document.body.append(late);
    release();
    expect(late.hasAttribute('inert')).toBe(true);
  });

  it.each([
    ['inactive', true, false],
    ['without a container', false, true],
  ])('does nothing %s', (_, withContainer, active) => {
    const byId = page();
    const release = trapModalFocus(withContainer ? byId('dialog') : null, null, active);
    expect(document.querySelectorAll('[inert]')).toHaveLength(1);
    expect(document.activeElement).toBe(byId('opener'));
    release();
  });

  it('keeps the focus where it is when the opener has gone', () => {
    const byId = page();
    const release = trapModalFocus(byId('dialog'), byId('first'), true);
    expect(document.activeElement).toBe(byId('first'));
    byId('root').remove();
    release();
    expect(document.activeElement).toBe(byId('first'));
  });
});
