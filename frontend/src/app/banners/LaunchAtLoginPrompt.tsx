// The dictation view's question whether Sevanto should start at login.
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';

export function LaunchAtLoginPrompt({ texts, onAnswer }: { texts: InterfaceTexts['onboarding']; onAnswer(accept: boolean): void }) {
  return (
    <section className="launch-at-login-prompt status-banner" role="region" aria-labelledby="launch-at-login-prompt-title">
      <p>
        <strong id="launch-at-login-prompt-title">{texts.launchAtLoginTitle}</strong> {texts.launchAtLoginBody}
      </p>
      <div className="settings-row">
        <button type="button" className="text-button primary" onClick={() => onAnswer(true)}>{texts.launchAtLoginAccept}</button>
        <button type="button" className="text-button quiet" onClick={() => onAnswer(false)}>{texts.launchAtLoginDecline}</button>
      </div>
    </section>
  );
}
