// Every display language's texts at once, for checks that walk all of them.
// The pages load languages one by one through textsForLocale instead.
import type { DisplayLocale } from './displayLocales';
import type { InterfaceTexts } from './InterfaceTexts';
import { de } from './locales/de';
import { en } from './locales/en';
import { es } from './locales/es';
import { fr } from './locales/fr';
import { it } from './locales/it';
import { ja } from './locales/ja';
import { ko } from './locales/ko';
import { nl } from './locales/nl';
import { pt } from './locales/pt';
import { zh } from './locales/zh';

export const interfaceTexts: Readonly<Record<DisplayLocale, InterfaceTexts>> = { en, de, fr, es, it, nl, pt, zh, ja, ko };
