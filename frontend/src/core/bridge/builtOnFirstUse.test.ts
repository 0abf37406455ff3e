import { describe, expect, it, vi } from 'vitest';
import { builtOnFirstUse } from './builtOnFirstUse';

describe('builtOnFirstUse', () => {
  it('builds an entry on its first read only, once, and no other entry', () => {
    const first = vi.fn(() => ({ name: 'first' }));
    const second = vi.fn(() => ({ name: 'second' }));
    const table = builtOnFirstUse({ first, second });
    expect(first).not.toHaveBeenCalled();

    const read = table.first;
    expect(read).toEqual({ name: 'first' });
    expect(table.first).toBe(read);
    expect(first).toHaveBeenCalledTimes(1);
    expect(second).not.toHaveBeenCalled();
  });

  it('lists every key without building any entry', () => {
    const build = vi.fn(() => 1);
    const table = builtOnFirstUse({ a: build, b: build });
    expect(Object.keys(table)).toEqual(['a', 'b']);
    expect('b' in table).toBe(true);
    expect(build).not.toHaveBeenCalled();
  });

});
