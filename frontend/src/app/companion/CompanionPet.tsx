// The animated character with its speech bubble.
import type { ReactNode, Ref } from 'react';
import type { CompanionSnapshot } from '../../core/bridge/types/companionTypes';
import { phaseSentence } from '../../core/companion/companionContent';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { CompanionAvatar } from '../characters/CompanionAvatar';
import { CheckIcon, CrossIcon } from './companionIcons';
import { EngineBadge, HideButton } from './CompanionParts';

export interface CompanionPetProps {
  texts: InterfaceTexts;
  snapshot: CompanionSnapshot;
  /** The level bars, shown while recording. */
  levels: ReactNode;
  elapsed: string;
  avatarRef: Ref<HTMLDivElement>;
  bubbleRef: Ref<HTMLDivElement>;
  onHide(): void;
}

export function CompanionPet({ texts, snapshot, levels, elapsed, avatarRef, bubbleRef, onHide }: CompanionPetProps) {
  const isRecording = snapshot.phase === 'recording';
  return (
    <>
      <div ref={avatarRef} className="companion-avatar" role="img" aria-label={`${phaseSentence(snapshot.phase, texts.companion)} · ${snapshot.engineBadge.aria}`}>
        <CompanionAvatar
          avatar={snapshot.avatar}
          customAvatarDataUrl={snapshot.customAvatarDataUrl}
          customAvatarName={snapshot.customAvatarName}
          phase={snapshot.phase}
          motion={snapshot.motion}
          texts={texts.characters}
          shape="circle"
        />
        <span className="companion-ring" />
        <EngineBadge badge={snapshot.engineBadge} base="companion-pet-badge" isDecorative />
      </div>
      <div ref={bubbleRef} className="companion-bubble" aria-hidden={snapshot.phase === 'idle' ? true : undefined}>
        <button type="button" className="companion-bubble__close" data-no-gesture aria-label={texts.characters.hideCompanion} title={texts.characters.hideCompanion} onClick={onHide}>
          <CrossIcon />
        </button>
        <div className="companion-bubble__title">
          <span className="companion-pill">{snapshot.title}</span>
          {isRecording && levels}
          {isRecording && <span className="companion-timer">{elapsed}</span>}
        </div>
        {snapshot.recordingLine !== '' && <span className="companion-line">{snapshot.recordingLine}</span>}
        {snapshot.nextRecordingLine !== '' && <span className="companion-line companion-line--next">{snapshot.nextRecordingLine}</span>}
        {snapshot.phase === 'complete' ? (
          <span className="companion-pill companion-pill--done">
            <CheckIcon />
            <span>{snapshot.detail}</span>
          </span>
        ) : (
          <span className="companion-line">{snapshot.detail || snapshot.summary}</span>
        )}
        <footer className="companion-bubble__foot">
          <span>{isRecording ? 'Stop:' : 'Start:'}</span>
          <kbd className="companion-key">{snapshot.hotkey}</kbd>
          <HideButton label={texts.companionWindow.hide} onHide={onHide} withIcon />
        </footer>
      </div>
    </>
  );
}
