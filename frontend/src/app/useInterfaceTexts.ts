import { useEffect } from 'react';
import type { InterfaceTexts } from '../core/texts/InterfaceTexts';
import { interfaceTextsLoader, textsForLocale } from '../core/texts/textsForLocale';
import { useStore } from './useStore';

/**
 * A display language's texts; asks for them when they are not loaded yet
 * and renders again once they arrive (English until then).
 */
export function useInterfaceTexts(locale: unknown): InterfaceTexts {
  useStore(interfaceTextsLoader);
  useEffect(() => {
    void interfaceTextsLoader.load(locale);
  }, [locale]);
  return textsForLocale(locale);
}
