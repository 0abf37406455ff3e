// The companion window opened in the browser preview: one framed companion
// whose snapshot comes from the address (?view=companion&mode=pet&phase=recording
// &avatar=cat&motion=natural), with level bands from the page's own microphone
// capture while recording (&levels=microphone) or a steady test pattern.
import { useEffect, useMemo, useState } from 'react';
import type { AppCore } from '../../core/app/createAppCore';
import type { CompanionSnapshot } from '../../core/bridge/types/companionTypes';
import { buildCompanionSnapshot, type CompanionSnapshotInput } from '../../core/companion/buildCompanionSnapshot';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { textsForLocale } from '../../core/texts/textsForLocale';
import CompanionWindow from '../companion/CompanionWindow';
import { createPreviewCompanionDeps } from './createPreviewCompanionDeps';

/** The dictation phases a preview address can ask for, in the contact sheet's order. */
export const previewPhases = ['idle', 'recording', 'processing', 'complete', 'error', 'blocked'] as const;

/** The main window's status line in a phase, as a real dictation words it. */
function previewStatusMessage(phase: (typeof previewPhases)[number], texts: InterfaceTexts): string {
  if (phase === 'error') return texts.microphone.disconnected('USB Mic');
  if (phase === 'processing') return texts.dictation.transcribingLocal;
  if (phase === 'blocked') return `${texts.preview.refusals.transcribeWithQuorvel} ${texts.preview.quorvelSetupHint}`;
  return '';
}

/** The snapshot a preview address asks for, in its display language (&locale=de; English when absent). */
export function previewSnapshot(params: URLSearchParams, now: number): CompanionSnapshot {
  const locale = params.get('locale') ?? 'en';
  const texts = textsForLocale(locale);
  const phase = previewPhases.find((candidate) => candidate === params.get('phase')) ?? 'idle';
  const input: CompanionSnapshotInput = {
    enabled: true,
    displayMode: params.get('mode') === 'pet' ? 'pet' : 'card',
    avatar: params.get('avatar') ?? 'dog',
    motion: (['quiet', 'natural', 'lively', 'off'] as const).find((motion) => motion === params.get('motion')) ?? 'natural',
    phase,
    hotkey: 'Ctrl+Shift+Space',
    liveText: phase === 'complete' ? texts.preview.sampleTranscript : '',
    statusMessage: previewStatusMessage(phase, texts),
    pasteStatus: '',
    pasteOutcome: phase === 'complete' ? 'pasted' : undefined,
    recordingStartedAt: phase === 'recording' ? now - 83_000 : undefined,
    language: 'en',
    selectedMode: params.get('engine') === 'nimbrel' ? 'nimbrel' : 'local',
    activeEngine: phase === 'recording' || phase === 'processing' ? (params.get('engine') === 'nimbrel' ? 'nimbrel' : 'local') : null,
    nimbrelLocked: params.get('locked') === '1',
    blockedReason: phase === 'blocked' ? 'local-setup' : undefined,
    failure: phase === 'error' ? 'microphoneDisconnected' : undefined,
    copy: texts.companion,
    displayLocale: locale,
    recordingPlaceholders: [texts.dictation.recordingPlaceholderLocal, texts.dictation.recordingPlaceholderNimbrel],
  };
  return buildCompanionSnapshot(input);
}

/** A level pattern that moves like speech, for screenshots without a microphone. */
export function patternBands(time: number): number[] {
  return Array.from({ length: 7 }, (_, band) => 0.35 + 0.3 * Math.sin(time / 180 + band * 0.9) + 0.2 * Math.sin(time / 70 + band * 2.1));
}

export function CompanionPreview({ core, params }: { core: AppCore; params: URLSearchParams }) {
  const [size, setSize] = useState({ width: 300, height: 104 });
  const [isHidden, setHidden] = useState(false);
  const [records, setRecords] = useState<Record<string, unknown>>({});
  const feed = useMemo(
    () =>
      createPreviewCompanionDeps({
        resize: (width, height) => setSize({ width, height }),
        hide: () => setHidden(true),
        record: (what, value) => setRecords((all) => ({ ...all, [what]: value })),
      }),
    [],
  );
  const initial = useMemo(() => previewSnapshot(params, Date.now()), [params]);

  useEffect(() => {
    if (initial.phase !== 'recording') return;
    if (params.get('levels') === 'microphone') {
      let stop: (() => void) | null = null;
      let isGone = false;
      void core.startRecorder({ source: 'microphone', onLevels: (bands) => feed.sendLevels(bands) }).then((handle) => {
        if (isGone) void handle.stop().catch(() => {});
        else stop = () => void handle.stop().catch(() => {});
      });
      return () => {
        isGone = true;
        stop?.();
      };
    }
    const timer = setInterval(() => feed.sendLevels(patternBands(Date.now())), 80);
    return () => clearInterval(timer);
  }, [core, feed, initial, params]);

  return (
    <div className="companion-preview-desk">
      <div
        className="companion-preview-window"
        data-window="companion"
        data-hit-shapes={JSON.stringify(records['hit-shapes'] ?? null)}
        data-sent={JSON.stringify(Object.keys(records).filter((key) => key !== 'hit-shapes'))}
        style={{ width: size.width, height: size.height, visibility: isHidden ? 'hidden' : 'visible' }}
      >
        <CompanionWindow core={core} deps={feed.deps} initialSnapshot={initial} />
      </div>
    </div>
  );
}
