// The full model catalogue with select, delete and download, and the import row.
import type { QuorvelModel, RunnableTiers } from '../../core/bridge/types/quorvelTypes';
import type { EnginePanel, EnginePanelState } from '../../core/engine/createEnginePanel';
import { tierNamesFor } from '../../core/engine/downloadFormat';
import { markedModel } from '../../core/engine/tierCardChoice';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { BinIcon, DownloadIcon } from './engineIcons';

export interface ModelCatalogProps {
  readonly models: readonly QuorvelModel[];
  readonly tiers: RunnableTiers;
  readonly marker: string;
  readonly panel: EnginePanel;
  readonly panelState: EnginePanelState;
  readonly canChooseFile: boolean;
  readonly texts: InterfaceTexts;
}

export function ModelCatalog({ models, tiers, marker, panel, panelState, canChooseFile, texts }: ModelCatalogProps) {
  const t = texts.enginePanel;
  const isBusy = marker !== '';
  return (
    <details className="model-catalog">
      <summary>{t.catalogTitle}</summary>
      <ul className="model-catalog__list">
        {models.map((model) => {
          const tierNames = tierNamesFor(model.id, tiers, texts.tiers);
          return (
            <li key={model.id} className={model.selected ? 'model-entry is-selected' : 'model-entry'} data-model-id={model.id}>
              <div className="model-entry__text">
                <strong>{model.label}</strong>
                <span>{(model.installed ? t.installed : model.sizeLabel) + (model.selected ? ` · ${t.selectedSuffix}` : '')}</span>
                <span>{tierNames === '' ? t.notAssigned : t.tierLine(tierNames)}</span>
              </div>
              <div className="model-entry__actions">
                {model.installed ? (
                  <>
                    <button type="button" className="text-button" disabled={isBusy || model.selected} onClick={() => void panel.select(model.id)}>
                      {model.selected ? t.selected : t.select}
                    </button>
                    <button type="button" className="text-button" disabled={isBusy} onClick={() => panel.askDelete(model)}>
                      <BinIcon />
                      {markedModel(marker, 'delete') === model.id ? t.deleting : t.delete}
                    </button>
                  </>
                ) : (
                  <button type="button" className="text-button" disabled={isBusy} onClick={() => void panel.download(model.id)}>
                    <DownloadIcon />
                    {markedModel(marker, 'download') === model.id ? t.downloading : t.download}
                  </button>
                )}
              </div>
            </li>
          );
        })}
      </ul>
      <div className="model-import">
        <select aria-label={t.importModel} value={panelState.importModelId} onChange={(event) => panel.setImportModel(event.target.value)}>
          {models.map((model) => (
            <option key={model.id} value={model.id}>
              {model.label}
            </option>
          ))}
        </select>
        <input type="text" aria-label={t.importPath} placeholder={t.importPathPlaceholder} value={panelState.importPath}
          onChange={(event) => panel.setImportPath(event.target.value)} />
        {canChooseFile && (
          <button type="button" className="text-button" disabled={isBusy} onClick={() => void panel.chooseFile(models)}>
            {t.chooseFile}
          </button>
        )}
        <button type="button" className="text-button primary" disabled={isBusy || panelState.importPath.trim() === ''}
          onClick={() => void panel.importModel()}>
          {t.import}
        </button>
      </div>
      {panelState.chooserError !== '' && (
        <p className="field-feedback" role="alert">
          {panelState.chooserError}
        </p>
      )}
    </details>
  );
}
