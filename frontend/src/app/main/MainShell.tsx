// The main shell: sidebar, top bar, the banners in their order, and the view shown.
import { limitViewFor } from '../../core/app/limitViewFor';
import { engineStatusOf, selectedModelOf } from '../../core/app/mainRootReads';
import type { MainRoot } from '../../core/app/mainRootTypes';
import type { RequestState } from '../../core/store/createRequestStore';
import { textsForLocale } from '../../core/texts/textsForLocale';
import { HotkeyFailureBanner } from '../banners/HotkeyFailureBanner';
import { LaunchAtLoginPrompt } from '../banners/LaunchAtLoginPrompt';
import { RecordingLimitBanner } from '../recorder/RecordingLimitBanner';
import { useStore } from '../useStore';
import { DictationWorkbench } from '../workbench/DictationWorkbench';
import { SettingsScreen } from '../settings/SettingsScreen';
import { Sidebar } from './Sidebar';
import { RootDictionaryView, RootHistoryView } from '../history/RootHistoryViews';
import { TopBar } from './TopBar';
import { UpdateBanner } from '../updates/UpdateBanner';
import { UpdateStatusButton } from '../updates/UpdateStatusButton';

function readState(request: RequestState<unknown>): 'pending' | 'ready' | 'error' {
  return request.status === 'failed' ? 'error' : request.status;
}

const valueOf = <Value,>(request: RequestState<Value>): Value | null => (request.status === 'ready' ? request.value : null);

export function MainShell({ root }: { root: MainRoot }) {
  const { actions } = root;
  const settings = useStore(root.settings);
  const state = useStore(root.state);
  const dictation = useStore(root.dictation);
  const engineRequest = useStore(root.engine.engineStatus);
  const modelsRequest = useStore(root.engine.models);
  const hardwareRequest = useStore(root.engine.hardwareProfile);
  const texts = textsForLocale(settings.displayLocale);

  const status = engineStatusOf(engineRequest, texts);
  const models = valueOf(modelsRequest) ?? [];
  const hardware = valueOf(hardwareRequest);
  const platform = hardware?.platform;
  const limitView = limitViewFor({
    notice: dictation.limitNotice,
    phase: dictation.phase,
    pasteOutcome: dictation.pasteOutcome,
    settings,
    platform,
    texts,
  });
  const engineInEffect = dictation.activeEngine ?? (settings.nimbrelLocked ? 'local' : settings.transcriptionMode);
  const { view } = state;

  return (
    <main className="app-shell" data-appearance={settings.appearanceMode}>
      <Sidebar view={view} texts={texts} settings={settings} onOpenView={(next) => actions.openView(next)}
        onShowCompanion={() => void actions.showCompanionFromSidebar()} />
      <section className={`workspace workspace--${view}`}>
        <TopBar view={view} texts={texts} language={settings.language} isNimbrel={engineInEffect === 'nimbrel'}
          updateSlot={<UpdateStatusButton updates={root.updates} texts={texts} />} />
        {dictation.statusMessage !== '' && (
          <div className="status-banner" role="status" aria-live="polite">
            {dictation.statusMessage}
          </div>
        )}
        {limitView !== null && (
          <RecordingLimitBanner view={limitView} dismissLabel={texts.recordingLimit.dismiss} onDismiss={() => actions.dismissLimitNotice()} />
        )}
        <UpdateBanner updates={root.updates} texts={texts} />
        {view === 'dictation' && state.launchAtLoginAskLater && (
          <LaunchAtLoginPrompt texts={texts.onboarding} onAnswer={(accept) => void actions.answerLaunchAtLoginPrompt(accept)} />
        )}
        {state.hotkeyFailures.length > 0 && (
          <HotkeyFailureBanner failures={state.hotkeyFailures} platform={platform} texts={texts}
            onRetry={() => actions.retryHotkeys()} onSetShortcut={() => actions.openView('settings', 'hotkeys')} />
        )}
        {view === 'dictation' && (
          // The chip's state: in Nimbrel mode it needs no engine read, which the root then skips.
          <DictationWorkbench
            texts={texts}
            language={settings.language}
            transcriptionMode={settings.transcriptionMode}
            isDictating={dictation.isDictating}
            activeEngine={dictation.activeEngine}
            liveText={dictation.liveText}
            hotkeyStatus={state.hotkeyStatus}
            pasteStatus={dictation.pasteStatus}
            quorvelStatus={status}
            hardwareProfile={hardware}
            selectedModel={selectedModelOf(models, status)}
            quorvelModels={models}
            runnableTiers={state.tiers}
            selectedTier={settings.selectedTier}
            hotkeys={settings.hotkeys}
            nimbrelLocked={settings.nimbrelLocked}
            phase={dictation.phase}
            engineReadState={settings.transcriptionMode === 'nimbrel' ? 'ready' : readState(engineRequest)}
            onToggleDictation={() => void root.dictation.toggleDictation()}
            onLiveTextChange={(text) => root.dictation.editLiveText(text)}
            onOpenHistory={() => actions.openView('history')}
            onTranscriptionModeChange={(mode) => void actions.changeTranscriptionMode(mode)}
            onTierChange={(tier) => void actions.changeTier(tier)}
            onLockNimbrel={() => actions.lockNimbrel()}
            onOpenPrivacySettings={() => actions.openPrivacySettings()}
          />
        )}
        {view === 'history' && <RootHistoryView root={root} texts={texts} />}
        {view === 'dictionary' && <RootDictionaryView root={root} texts={texts} />}
        {view === 'settings' && (
          <SettingsScreen root={root} texts={texts} initialSection={state.settingsSection}
            onSectionChange={(section) => actions.openView('settings', section)} />
        )}
      </section>
    </main>
  );
}
