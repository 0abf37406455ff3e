// Tables of schemas built entry by entry, the first time each is read. A page
// checks only a few commands and events before its first paint; building
// every schema while its first script runs held that paint back.

export type BuiltTable<Builders extends Record<string, () => unknown>> = {
  readonly [Key in keyof Builders]: ReturnType<Builders[Key]>;
};

/** A table with the keys of `builders`; an entry is built on its first read and kept. */
export function builtOnFirstUse<Builders extends Record<string, () => unknown>>(builders: Builders): BuiltTable<Builders> {
  const table = {} as BuiltTable<Builders>;
  for (const [key, build] of Object.entries(builders)) {
    Object.defineProperty(table, key, {
      enumerable: true,
      configurable: true,
      get() {
        const value = build();
        Object.defineProperty(table, key, { value, enumerable: true });
        return value;
      },
    });
  }
  return table;
}
