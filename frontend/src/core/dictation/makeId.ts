/** "<prefix>_<Unix ms in base 36>_<8 random base-36 characters>". */
export function makeId(prefix: string, now: number, random: () => number = Math.random): string {
  const suffix = random().toString(36).slice(2, 10).padEnd(8, '0');
  return `${prefix}_${now.toString(36)}_${suffix}`;
}
