import { describe, expect, it } from 'vitest';
import { normalizeHotkeys, takeAccelerator } from './hotkeySettings';

describe('normalizeHotkeys', () => {
  it.each([
    ['nothing stored', undefined, 'CommandOrControl+Shift+Space', 'CommandOrControl+Shift+V', 'toggle'],
    ['a valid pair and hold', { dictation: ' Alt+Shift+D ', pasteLast: 'Alt+Shift+P', activationMode: 'hold' },
      'Alt+Shift+D', 'Alt+Shift+P', 'hold'],
    ['a dictation hotkey with shift alone', { dictation: 'Shift+A' }, 'CommandOrControl+Shift+Space',
      'CommandOrControl+Shift+V', 'toggle'],
    ['a blank dictation hotkey', { dictation: '  ', pasteLast: 'Alt+P' }, '', 'Alt+P', 'toggle'],
    ['dictation on the paste-last default', { dictation: 'CommandOrControl+Shift+V' }, 'CommandOrControl+Shift+V', '',
      'toggle'],
    ['dictation on the paste-last default and another paste last', { dictation: 'Ctrl+Shift+V', pasteLast: 'Alt+V' },
      'Ctrl+Shift+V', 'Alt+V', 'toggle'],
    ['paste last on the dictation chord', { pasteLast: 'Control+Shift+Space' }, 'CommandOrControl+Shift+Space',
      'CommandOrControl+Shift+V', 'toggle'],
    ['dictation on Super and the paste-last keys: paste last is another chord', { dictation: 'Super+Shift+V' },
      'Super+Shift+V', 'CommandOrControl+Shift+V', 'toggle'],
    ['paste last on Super and the dictation keys: another chord', { pasteLast: 'Super+Shift+Space' },
      'CommandOrControl+Shift+Space', 'Super+Shift+Space', 'toggle'],
    ['an unknown activation mode', { activationMode: 'push' }, 'CommandOrControl+Shift+Space',
      'CommandOrControl+Shift+V', 'toggle'],
    ['values that are no texts', { dictation: 5, pasteLast: null }, 'CommandOrControl+Shift+Space',
      'CommandOrControl+Shift+V', 'toggle'],
  ])('%s', (_case, stored, dictation, pasteLast, activationMode) => {
    expect(normalizeHotkeys(stored)).toEqual({ dictation, pasteLast, activationMode });
  });

  it('takes a stored accelerator by its rules', () => {
    expect(takeAccelerator(3, 'F')).toBe('F');
    expect(takeAccelerator(' ', 'F')).toBe('');
    expect(takeAccelerator(' Alt+K ', 'F')).toBe('Alt+K');
    expect(takeAccelerator('K', 'F')).toBe('F');
  });
});
