// The plain view that holds the place of the onboarding screens: what it
// shows is what the full screens will build on.
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';

export function OnboardingStandIn({ texts, onFinish }: { texts: InterfaceTexts; onFinish(): void }) {
  const m = texts.mainShell;
  return (
    <main className="onboarding-stand-in">
      <section className="side-panel onboarding-stand-in__card" aria-labelledby="onboarding-title">
        <div className="brand-mark" aria-hidden="true">S</div>
        <h1 id="onboarding-title">{m.onboardingTitle}</h1>
        <p>{m.onboardingBody}</p>
        <button type="button" className="text-button primary" onClick={onFinish}>
          {m.onboardingFinish}
        </button>
      </section>
    </main>
  );
}
