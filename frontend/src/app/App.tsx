import { useAppVersion } from './useAppVersion';

export interface AppProps {
  windowLabel: WindowLabel;
}

export function App({ windowLabel }: AppProps) {
  if (windowLabel === 'companion') {
    return (
      <main className="companion-card">
        <span className="companion-card__name">{__SEVANTO_PRODUCT_NAME__}</span>
      </main>
    );
  }
  return <MainCard />;
}

function MainCard() {
  const version = useAppVersion();
  const text =
    version.state === 'ready' ? `Version ${version.version}` : version.state === 'error' ? version.message : 'Version …';

  return (
    <main className="main-screen">
      <section className="card">
        <h1 className="card__title">{__SEVANTO_PRODUCT_NAME__}</h1>
        <p id="app-version" className="card__version" data-state={version.state}>
          {text}
        </p>
      </section>
    </main>
  );
}
