// The connection check: runs the native check and shows its report, item by
// item. Every text from the native side is shown as text.
import type { ConnectionCheck } from '../../core/updates/createConnectionCheck';
import { appServiceItemText } from '../../core/updates/createConnectionCheck';
import { fillPlaceholders, serviceHosts } from '../../core/updates/serviceHosts';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { useStore } from '../useStore';
import { RefreshCwIcon, ShieldCheckIcon, WifiOffIcon } from './updateIcons';

export function ConnectionCheckPanel({ check, texts }: { check: ConnectionCheck; texts: InterfaceTexts }) {
  const { running, report, error } = useStore(check);
  const t = texts.connectionCheck;
  return (
    <section className="connection-check" aria-labelledby="connection-check-title">
      <div className="connection-check__header">
        <div>
          <strong id="connection-check-title">{t.title}</strong>
          <p className="connection-check__lead">{t.lead}</p>
        </div>
        <button type="button" className="text-button" disabled={running} onClick={() => void check.run()}>
          <RefreshCwIcon />
          {running ? t.running : t.run}
        </button>
      </div>
      {error !== '' && <p className="field-feedback is-error" role="alert">{error}</p>}
      {report === null ? (
        <p className="muted-line">{texts.diagnostics.checkIntro}</p>
      ) : (
        <div className={`connection-report is-${report.summary}`}>
          <p className="connection-report__message">{report.message}</p>
          <ul className="connection-report__items">
            {report.items.map((raw) => {
              const item = appServiceItemText(raw, texts, serviceHosts);
              return (
                <li key={item.id} className={`connection-item is-${item.status}`}>
                  {item.status === 'ok' ? <ShieldCheckIcon /> : <WifiOffIcon />}
                  <div>
                    <div className="connection-item__title">
                      <strong>{item.label}</strong>
                      <span>{item.status === 'ok' ? t.works : t.needsHelp}</span>
                    </div>
                    <p>{item.message}</p>
                    <small>{item.detail}</small>
                  </div>
                </li>
              );
            })}
          </ul>
          <p className="muted-line">{fillPlaceholders(texts.diagnostics.itNote, { ...serviceHosts })}</p>
        </div>
      )}
    </section>
  );
}
