// The user's own companion picture, read from an image file they chose.
import { normalizeCustomAvatar } from './normalizeSettings';
import { avatarImageTypes, MAX_AVATAR_FILE_BYTES, type CustomAvatar } from './settingsRecord';

export interface AvatarFile {
  readonly name: string;
  readonly size: number;
  readonly type: string;
}

export interface AvatarReading {
  /** The file as a data URL; null or a rejection when it cannot be read. */
  readDataUrl(file: AvatarFile): Promise<string | null>;
  now(): number;
}

/** The refusal for a file too large or of another type; null when it may be read. */
export function checkAvatarFile(file: AvatarFile): string | null {
  if (file.size > MAX_AVATAR_FILE_BYTES) return 'Choose an image under 1.5 MB.';
  if (!(avatarImageTypes as readonly string[]).includes(file.type)) return 'Choose a PNG, JPG, WebP, or GIF image.';
  return null;
}

/** Rejects with an Error whose message is the sentence for the user. */
export async function readCustomAvatar(file: AvatarFile, reading: AvatarReading): Promise<CustomAvatar> {
  const refusal = checkAvatarFile(file);
  if (refusal !== null) throw new Error(refusal);
  let dataUrl: string | null;
  try {
    dataUrl = await reading.readDataUrl(file);
  } catch {
    dataUrl = null;
  }
  if (typeof dataUrl !== 'string' || dataUrl === '') throw new Error('Unable to read avatar image.');
  const avatar = normalizeCustomAvatar({ dataUrl, name: file.name, updatedAt: new Date(reading.now()).toISOString() });
  if (avatar === null) throw new Error('Choose a PNG, JPG, WebP, or GIF image under 1.5 MB.');
  return avatar;
}
