// The user's own companion image: which files are taken and which stored
// data URLs count as one. Only raster images: an SVG could carry script and
// links, and is refused wherever it arrives.
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { en } from '../texts/locales/en';

export interface CustomAvatar {
  readonly dataUrl: string;
  readonly name: string;
  readonly updatedAt: string;
}

export const MAX_AVATAR_FILE_BYTES = 1_500_000;
/** The data URL of a file of 1.5 MB in base64 with the longest prefix. */
export const MAX_AVATAR_DATA_URL_LENGTH = 2_100_064;

type AvatarTexts = Pick<InterfaceTexts['characters'], 'avatarTooLarge' | 'avatarWrongType' | 'avatarUnreadable' | 'avatarInvalid' | 'customAvatarName'>;

const kImageTypes = ['image/png', 'image/jpeg', 'image/webp', 'image/gif'];
const kDataUrl = /^data:image\/(png|jpeg|webp|gif);base64,[A-Za-z0-9+/=]+$/i;

/** The refusal for a chosen file, or null when it may be read. */
export function checkAvatarFile(file: { size: number; type: string }, copy: AvatarTexts = en.characters): string | null {
  if (file.size > MAX_AVATAR_FILE_BYTES) return copy.avatarTooLarge;
  if (!kImageTypes.includes(file.type)) return copy.avatarWrongType;
  return null;
}

/** Whether a text is a base64 data URL of one of the four image types, within the size limit. */
export function isAvatarDataUrl(value: unknown): value is string {
  return typeof value === 'string' && value.trim().length <= MAX_AVATAR_DATA_URL_LENGTH && kDataUrl.test(value.trim());
}

/** A stored custom image made sound, or null when it is not one; `fallbackName` names one stored without a name. */
export function normaliseCustomAvatar(value: unknown, fallbackName: string = en.characters.customAvatarName): CustomAvatar | null {
  if (value === null || typeof value !== 'object') return null;
  const record = value as Record<string, unknown>;
  if (!isAvatarDataUrl(record.dataUrl)) return null;
  const textOr = (field: unknown, fallback: string) => (typeof field === 'string' && field.trim() !== '' ? field : fallback);
  return {
    dataUrl: (record.dataUrl as string).trim(),
    name: textOr(record.name, fallbackName),
    updatedAt: textOr(record.updatedAt, '1970-01-01T00:00:00.000Z'),
  };
}

export interface AvatarFile {
  size: number;
  type: string;
  name: string;
}

/** Checks a chosen file, reads it as a data URL and builds the stored record; failures are the display language's sentences. */
export async function readCustomAvatar(
  file: AvatarFile,
  readAsDataUrl: (file: AvatarFile) => Promise<unknown>,
  now: () => Date,
  copy: AvatarTexts = en.characters,
): Promise<CustomAvatar> {
  const refusal = checkAvatarFile(file, copy);
  if (refusal !== null) throw new Error(refusal);
  let dataUrl: unknown;
  try {
    dataUrl = await readAsDataUrl(file);
  } catch {
    throw new Error(copy.avatarUnreadable);
  }
  if (typeof dataUrl !== 'string' || dataUrl === '') throw new Error(copy.avatarUnreadable);
  const avatar = normaliseCustomAvatar({ dataUrl, name: file.name, updatedAt: now().toISOString() }, copy.customAvatarName);
  if (avatar === null) throw new Error(copy.avatarInvalid);
  return avatar;
}
