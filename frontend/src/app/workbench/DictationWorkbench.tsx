// The dictation view: the microphone, the live text, the engine for the next
// recording, the Nimbrel lock and the local setup with its speed tiers. It
// renders what the main window's root passes and calls its handlers.
import { useId, useMemo, useRef, useState, type KeyboardEvent } from 'react';
import type { DictationPhase } from '../../core/dictation/dictationState';
import type { SpeedTier, TranscriptionMode } from '../../core/settings/settingsRecord';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { describeCountLine, describeWorkbench, type WorkbenchInputs } from '../../core/workbench/describeWorkbench';
import { BoltIcon, CloudUploadIcon, HistoryIcon, LockIcon, MicIcon, OpenLockIcon, ShieldIcon } from '../main/mainIcons';
import { LockBubble } from './LockBubble';
import { moveFocusInRadioGroup, rovingTabIndex } from './radioGroupKeys';
import { usePaintedValue } from './usePaintedValue';

const kKeyMark = '\u0000';

export interface DictationWorkbenchProps extends WorkbenchInputs {
  readonly texts: InterfaceTexts;
  readonly phase: DictationPhase;
  /** Whether the readiness chip's subject is known: "pending", "ready" or "error" (the engine status read). */
  readonly engineReadState: string;
  onToggleDictation(): void;
  onLiveTextChange(text: string): void;
  onOpenHistory(): void;
  onTranscriptionModeChange(mode: TranscriptionMode): void;
  onTierChange(tier: SpeedTier): void;
  onLockNimbrel(): void;
  onOpenPrivacySettings(): void;
}

export function DictationWorkbench(props: DictationWorkbenchProps) {
  const { texts, transcriptionMode: mode, nimbrelLocked: locked, isDictating, liveText } = props;
  const w = texts.workbench;
  const m = texts.mainShell;
  const lock = texts.lock;
  const view = describeWorkbench(props, texts);
  // The key label sits inside the sentence where each language puts it; it is drawn as a key cap.
  const [hintBefore = '', hintAfter = ''] = texts.captureHint.tapMicOrPress(kKeyMark).split(kKeyMark);
  // Counting a long text (and guessing its language) waits until the typed key has been painted.
  const countedText = usePaintedValue(liveText);
  const { language, hotkeyStatus, pasteStatus } = props;
  const countLine = useMemo(
    () => describeCountLine({ liveText: countedText, language, hotkeyStatus, pasteStatus }, texts),
    [countedText, language, hotkeyStatus, pasteStatus, texts],
  );
  const [isLockQuestionOpen, setLockQuestionOpen] = useState(false);
  const [isExplanationOpen, setExplanationOpen] = useState(false);
  const lockButton = useRef<HTMLButtonElement>(null);
  const nimbrelOption = useRef<HTMLButtonElement>(null);
  const calloutId = useId();
  const showQuestion = isLockQuestionOpen && !locked;
  const showExplanation = isExplanationOpen && locked;

  const closeBubbles = (event: KeyboardEvent) => {
    if (event.key !== 'Escape' || !(showQuestion || showExplanation)) return;
    event.stopPropagation();
    (showQuestion ? lockButton : nimbrelOption).current?.focus();
    setLockQuestionOpen(false);
    setExplanationOpen(false);
  };
  const chooseNimbrel = () => {
    if (locked) setExplanationOpen((open) => !open);
    else props.onTranscriptionModeChange('nimbrel');
  };
  const stageClass = ['capture-stage', `capture-stage--${mode === 'nimbrel' ? 'cloud' : 'local'}`, isDictating ? 'is-recording' : '']
    .filter(Boolean)
    .join(' ');
  const anyTierChecked = view.tierOptions.some((option) => option.isSelected);

  return (
    <section className="dictation-workspace" aria-label={m.workbenchLabel} onKeyDown={closeBubbles}>
      <div className="quick-tips" role="group" aria-label={m.quickTips}>
        <span className="chip tip-chip" title={props.hotkeys.dictation}>
          <kbd className="key-cap">{view.dictationKey}</kbd>
          {view.firstTip}
        </span>
        <span className="chip tip-chip" title={props.hotkeys.pasteLast}>
          <kbd className="key-cap">{view.pasteLastKey}</kbd>
          {w.pasteLastTranscript}
        </span>
        <button type="button" className="chip tip-chip tip-chip--button" onClick={props.onOpenHistory}>
          <HistoryIcon size={14} />
          {w.resumeFromHistory}
        </button>
      </div>

      <div className={stageClass} data-phase={props.phase} data-engine={props.activeEngine ?? mode}>
        <div className="capture-top">
          <div className="engine-mode-selector" role="radiogroup" aria-label={m.transcriptionMode} onKeyDown={moveFocusInRadioGroup}>
            <button type="button" role="radio" className="engine-mode-option" aria-checked={mode === 'local'}
              tabIndex={rovingTabIndex(mode === 'local', 0, true)} onClick={() => props.onTranscriptionModeChange('local')}>
              <span className="engine-mode-option__icon"><ShieldIcon size={18} /></span>
              <strong>{w.hestora}</strong>
              <small>{w.hestoraShort}</small>
            </button>
            <button type="button" role="radio" ref={nimbrelOption}
              className={`engine-mode-option${locked ? ' is-locked' : ''}`} aria-checked={mode === 'nimbrel'}
              aria-disabled={locked || undefined} aria-describedby={showExplanation ? 'nimbrel-locked-bubble' : undefined}
              tabIndex={rovingTabIndex(mode === 'nimbrel', 1, true)} onClick={chooseNimbrel}>
              <span className="engine-mode-option__icon">
                {locked ? <LockIcon size={18} /> : mode === 'nimbrel' ? <CloudUploadIcon size={18} /> : <BoltIcon size={18} />}
              </span>
              <strong>{w.nimbrel}</strong>
              <small>{locked ? lock.lockedShort : w.nimbrelShort}</small>
            </button>
          </div>
          {!locked && (
            <button type="button" ref={lockButton} className="icon-button lock-toggle" aria-label={lock.control} title={lock.control}
              aria-expanded={showQuestion} onClick={() => setLockQuestionOpen((open) => !open)}>
              <OpenLockIcon size={18} />
            </button>
          )}
          {showQuestion && (
            <LockBubble titleId="lock-nimbrel-title" title={lock.bubbleTitle} body={lock.bubbleBody}>
              <button type="button" className="text-button" onClick={() => setLockQuestionOpen(false)}>
                {lock.bubbleNotNow}
              </button>
              <button type="button" className="text-button primary" onClick={() => {
                setLockQuestionOpen(false);
                props.onLockNimbrel();
              }}>
                {lock.control}
              </button>
            </LockBubble>
          )}
          {showExplanation && (
            <LockBubble id="nimbrel-locked-bubble" titleId="nimbrel-locked-title" title={lock.greyedTitle} body={lock.greyedBody}>
              <button type="button" className="text-button primary" onClick={() => {
                setExplanationOpen(false);
                props.onOpenPrivacySettings();
              }}>
                {lock.openPrivacy}
              </button>
            </LockBubble>
          )}
        </div>

        <div className="capture-center">
          <button type="button" className="capture-button" aria-pressed={isDictating}
            aria-label={isDictating ? m.stopDictation : m.startDictation} title={isDictating ? m.stopDictation : m.startDictation}
            onClick={props.onToggleDictation}>
            <MicIcon size={34} />
          </button>
          <div className="mode-callout" id={calloutId} aria-live="polite">
            <strong>{view.callout.headline}</strong>
            <span>{view.callout.detail}</span>
          </div>
          {liveText === '' && (
            <p className="capture-hint">
              {hintBefore}<kbd className="key-cap" title={props.hotkeys.dictation}>{view.dictationKey}</kbd>{hintAfter}
            </p>
          )}
          <textarea className="live-text" value={liveText} placeholder={w.transcriptPlaceholder} aria-label={m.liveText}
            spellCheck={false} onChange={(event) => props.onLiveTextChange(event.target.value)} />
        </div>

        <div className="capture-bottom">
          {mode === 'local' && (
            <div className="local-setup" role="group" aria-label={w.localSetupTitle}>
              <div className="local-setup__title">
                <ShieldIcon size={14} />
                {w.localSetupTitle}
              </div>
              <dl className="local-setup-strip">
                <div><dt>{w.localSetupSpeed}</dt><dd>{view.speedLabel}</dd></div>
                <div><dt>{w.localSetupModel}</dt><dd>{view.modelLabel}</dd></div>
                <div><dt>{w.localSetupProcessing}</dt><dd>{view.processingLabel}</dd></div>
                <div>
                  <dt>{w.localSetupRunsOn}</dt>
                  <dd>{w.localSetupDevice} <small>{view.accelerationText}</small></dd>
                </div>
              </dl>
            </div>
          )}
          {view.tierOptions.length > 0 ? (
            <div className="tier-picker" role="radiogroup" aria-label={m.engineTier} onKeyDown={moveFocusInRadioGroup}>
              {view.tierOptions.map((option, index) => (
                <button key={option.tier} type="button" role="radio" className="tier-button" aria-checked={option.isSelected}
                  aria-label={option.accessibleLabel} tabIndex={rovingTabIndex(option.isSelected, index, anyTierChecked)}
                  onClick={() => props.onTierChange(option.tier)}>
                  <strong>{option.name}</strong>
                  <small>{option.modelLabel}</small>
                </button>
              ))}
            </div>
          ) : (
            <div className="tier-picker tier-picker--empty" aria-hidden="true" />
          )}
        </div>
      </div>

      <footer className="workbench-footer">
        <span className={`chip status-chip${view.readinessChip === m.engineSetupNeeded ? ' is-attention' : ''}`} id="engine-status"
          data-state={props.engineReadState} title={props.quorvelStatus.message}>
          {view.readinessChip}
        </span>
        {locked && (
          <span className="chip">
            <LockIcon size={13} />
            {lock.lockedChip}
          </span>
        )}
        {mode === 'nimbrel' ? (
          <span className="chip"><BoltIcon size={13} />{w.nimbrel}</span>
        ) : (
          <span className="chip"><ShieldIcon size={13} />{texts.chips.engineDetail(w.hestora, `${view.speedLabel} / ${view.modelLabel}`)}</span>
        )}
        {mode === 'local' && <span className="chip">{`⚡ ${view.accelerationText}`}</span>}
        <span className="count-line">{countLine}</span>
      </footer>
    </section>
  );
}
