// Accelerator texts: parts joined by "+", such as "CommandOrControl+Shift+Space".
// Reading them, telling whether two name the same chord, and writing them as
// labels for each platform.

export type ModifierKind = 'primary' | 'command' | 'control' | 'alt' | 'shift';

// Compared lower-cased, without white space, "_" and "-".
const modifierWords: Readonly<Record<string, ModifierKind>> = {
  commandorcontrol: 'primary',
  commandorctrl: 'primary',
  cmdorcontrol: 'primary',
  cmdorctrl: 'primary',
  primary: 'primary',
  mod: 'primary',
  command: 'command',
  cmd: 'command',
  meta: 'command',
  super: 'command',
  control: 'control',
  ctrl: 'control',
  ctl: 'control',
  alt: 'alt',
  option: 'alt',
  opt: 'alt',
  shift: 'shift',
};

function modifierWord(part: string): string {
  return part.toLowerCase().replace(/[\s_-]/g, '');
}

/** The modifier a part names, or null when it belongs to the key. */
export function modifierOf(part: string): ModifierKind | null {
  return modifierWords[modifierWord(part)] ?? null;
}

/** A key part as key names compare: lower case, with the aliases of the facility's spellings. */
export function keyNameOf(part: string): string {
  const name = part.toLowerCase();
  if (name === 'spacebar' || name === ' ') return 'space';
  if (name === 'esc') return 'escape';
  if (name === 'return') return 'enter';
  // "KeyD", as physical key codes name a letter's key, is "d".
  if (name.startsWith('key') && [...name].length === 4) return name.slice(3);
  return name;
}

export interface ParsedAccelerator {
  readonly modifiers: ReadonlySet<ModifierKind>;
  /** The key parts as written (trimmed), in order. */
  readonly keyParts: readonly string[];
  /** The key parts as key names compare, joined by "+"; empty when there is no key. */
  readonly key: string;
}

export function parseAccelerator(text: string): ParsedAccelerator {
  const modifiers = new Set<ModifierKind>();
  const keyParts: string[] = [];
  for (const raw of text.split('+')) {
    const part = raw.trim();
    if (part === '') continue;
    const modifier = modifierOf(part);
    if (modifier !== null) modifiers.add(modifier);
    else keyParts.push(part);
  }
  return { modifiers, keyParts, key: keyParts.map(keyNameOf).join('+') };
}

/** What the settings record accepts: a key and at least one modifier other than shift. */
export function isValidAccelerator(text: string): boolean {
  const { modifiers, keyParts } = parseAccelerator(text);
  return keyParts.length > 0 && [...modifiers].some((modifier) => modifier !== 'shift');
}

export type HotkeyPlatform = 'macos' | 'windows' | 'linux';

/** The platform whose chords the desktop shell registers: the settings record and the shell's events compare as it does. */
export const SHELL_HOTKEY_PLATFORM: HotkeyPlatform = 'linux';

type ConcreteModifier = Exclude<ModifierKind, 'primary'>;

// The modifier sets an accelerator can stand for. On macOS the primary
// modifier is command in one reading and control in the other. Elsewhere it
// is Control alone, and command (Super, Meta, Win) is a modifier of its own.
function readings(modifiers: ReadonlySet<ModifierKind>, platform: HotkeyPlatform): string[] {
  const readingWith = (primary: ConcreteModifier) =>
    [...new Set([...modifiers].map((m) => (m === 'primary' ? primary : m)))].sort().join(',');
  if (platform !== 'macos') return [readingWith('control')];
  return modifiers.has('primary') ? [readingWith('command'), readingWith('control')] : [readingWith('command')];
}

function namesSameChord(a: string, b: string, platform: HotkeyPlatform, keyOf: (parsed: ParsedAccelerator) => string): boolean {
  if (a.trim() === '' || b.trim() === '') return false;
  const first = parseAccelerator(a);
  const second = parseAccelerator(b);
  const key = keyOf(first);
  if (key === '' || key !== keyOf(second)) return false;
  const theirs = readings(second.modifiers, platform);
  return readings(first.modifiers, platform).some((reading) => theirs.includes(reading));
}

/**
 * Whether two accelerators name the same chord on a platform: both
 * non-blank, the same non-empty key name and the same modifiers. On macOS the
 * primary modifier matches command or control, so "CommandOrControl+Shift+V"
 * is the same chord as "Command+Shift+V" and as "Control+Shift+V"; on Linux
 * and Windows it matches Control only, and "Super+Shift+V" is another chord.
 */
export function isSameChord(a: string, b: string, platform: HotkeyPlatform): boolean {
  return namesSameChord(a, b, platform, (parsed) => parsed.key);
}

/** isSameChord as the settings record tests it: key names also lose white space, "_" and "-". */
export function isSameStoredChord(a: string, b: string, platform: HotkeyPlatform): boolean {
  return namesSameChord(a, b, platform, (parsed) => parsed.key.replace(/[\s_-]/g, ''));
}

/** The platform a browser platform text names: "win" means Windows, "linux" or "x11" Linux, anything else macOS. */
export function detectPlatform(platformText: string): HotkeyPlatform {
  const text = platformText.toLowerCase();
  if (text.includes('win')) return 'windows';
  if (text.includes('linux') || text.includes('x11')) return 'linux';
  return 'macos';
}

interface NavigatorPlatformHints {
  userAgentData?: { platform?: string };
  platform?: string;
  userAgent?: string;
}

/** The browser's platform text: the client-hints platform, else the navigator platform, else the user agent. */
export function browserPlatformText(): string {
  if (typeof navigator === 'undefined') return '';
  const hints = navigator as NavigatorPlatformHints;
  return hints.userAgentData?.platform || hints.platform || hints.userAgent || '';
}

/** The platform as the hardware profile names it; detected from the browser when it names none of the three. */
export function hotkeyPlatformOf(platform: string | undefined): HotkeyPlatform {
  return platform === 'macos' || platform === 'windows' || platform === 'linux' ? platform : detectPlatform(browserPlatformText());
}

const labels: Readonly<Record<ModifierKind, Readonly<Record<HotkeyPlatform, string>>>> = {
  primary: { macos: '⌘', windows: 'Ctrl', linux: 'Ctrl' },
  command: { macos: '⌘', windows: 'Win', linux: 'Super' },
  control: { macos: '⌃', windows: 'Ctrl', linux: 'Ctrl' },
  alt: { macos: '⌥', windows: 'Alt', linux: 'Alt' },
  shift: { macos: '⇧', windows: 'Shift', linux: 'Shift' },
};

function partLabel(part: string, platform: HotkeyPlatform): string {
  const modifier = modifierOf(part);
  if (modifier !== null) return labels[modifier][platform];
  const word = modifierWord(part);
  if (word === 'space' || word === 'spacebar') return 'Space';
  if (word === 'escape' || word === 'esc') return 'Esc';
  if (word === 'return') return 'Enter';
  if ([...part].length === 1) return part.toUpperCase();
  return part;
}

/**
 * An accelerator as the interface writes it: "⌘⇧Space" on macOS,
 * "Ctrl+Shift+Space" elsewhere (Linux names the command key "Super",
 * Windows "Win"); "Unset" for an empty label. A platform other than the
 * three is detected from the browser.
 */
export function hotkeyLabel(accelerator: string, platform: string | undefined): string {
  const target = hotkeyPlatformOf(platform);
  const parts = accelerator
    .split('+')
    .map((part) => partLabel(part.trim(), target))
    .filter((label) => label !== '');
  const label = parts.join(target === 'macos' ? '' : '+');
  return label === '' ? 'Unset' : label;
}
