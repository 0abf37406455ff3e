// The top bar: the view's heading and, on the dictation view, the speech-language chip.
import type { ReactNode } from 'react';
import type { MainView } from '../../core/app/mainRootTypes';
import type { SpeechLanguage } from '../../core/cleanup/dictationLanguages';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { speechLanguageName } from '../../core/texts/speechLanguageName';
import { GlobeIcon } from './mainIcons';

export interface TopBarProps {
  readonly view: MainView;
  readonly texts: InterfaceTexts;
  readonly language: SpeechLanguage;
  /** The engine in effect is Nimbrel. */
  readonly isNimbrel: boolean;
  /** The update status button's place. */
  readonly updateSlot?: ReactNode;
}

export function TopBar({ view, texts, language, isNimbrel, updateSlot }: TopBarProps) {
  if (view !== 'dictation') {
    return (
      <header className="topbar">
        <div className="heading-block">
          <h1>{texts.views[view]}</h1>
        </div>
        <div className="topbar-actions">{updateSlot}</div>
      </header>
    );
  }
  const name = language === 'auto' ? null : speechLanguageName(language);
  return (
    <header className="topbar">
      <div className="heading-block">
        <h1>{isNimbrel ? texts.nimbrelDictationTitle : texts.dictationTitle}</h1>
        <p className="promise">{texts.promise}</p>
      </div>
      <div className="topbar-actions" role="toolbar" aria-label={texts.mainShell.dictationDefaults}>
        <span className="auto-language-chip" title={name === null ? texts.autoLanguageTitle : texts.speechLanguageTitle(name)}>
          <GlobeIcon size={14} />
          {name ?? texts.autoLanguage}
        </span>
        {updateSlot}
      </div>
    </header>
  );
}
