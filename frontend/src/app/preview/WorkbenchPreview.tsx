// The main shell's dictation view held in one state (?view=workbench&state=…&appearance=…),
// for screenshots of states the browser preview cannot reach on its own.
import { useEffect, useState } from 'react';
import type { MainView } from '../../core/app/mainRootTypes';
import { defaultSettings } from '../../core/settings/settingsRecord';
import { en } from '../../core/texts/locales/en';
import { DictationWorkbench, type DictationWorkbenchProps } from '../workbench/DictationWorkbench';
import { HotkeyFailureBanner } from '../banners/HotkeyFailureBanner';
import { Sidebar } from '../main/Sidebar';
import { TopBar } from '../main/TopBar';
import { workbenchPreviewState, type WorkbenchPreviewState } from './workbenchPreviewStates';

export function WorkbenchPreview({ params }: { params: URLSearchParams }) {
  const appearance = params.get('appearance') === 'glass-light' ? 'glass-light' : 'dark';
  const state = (params.get('state') ?? 'local-ready') as WorkbenchPreviewState;
  const [props, setProps] = useState<DictationWorkbenchProps>(() => ({ ...workbenchPreviewState(state), ...handlers() }));
  const [view, setView] = useState<MainView>('dictation');

  function handlers() {
    const noop = () => {};
    return {
      onToggleDictation: noop,
      onOpenHistory: noop,
      onTierChange: noop,
      onLockNimbrel: noop,
      onOpenPrivacySettings: noop,
      onTranscriptionModeChange: noop,
      onLiveTextChange: (text: string) => setProps((current) => ({ ...current, liveText: text })),
    };
  }

  useEffect(() => {
    document.body.dataset.appearance = appearance;
  }, [appearance]);
  const settings = defaultSettings();
  return (
    <main className="app-shell" data-appearance={appearance}>
      <Sidebar view={view} texts={en} settings={settings} onOpenView={setView} onShowCompanion={() => {}} />
      <section className="workspace workspace--dictation">
        <TopBar view="dictation" texts={en} language={state === 'nimbrel' ? 'de' : 'auto'} isNimbrel={state === 'nimbrel'} />
        {state === 'setup-needed' && (
          <HotkeyFailureBanner texts={en} platform="linux" onRetry={() => {}} onSetShortcut={() => {}}
            failures={[{ role: 'dictation', shortcut: 'CommandOrControl+Shift+Space', message: '' }]} />
        )}
        <DictationWorkbench {...props} />
      </section>
    </main>
  );
}
