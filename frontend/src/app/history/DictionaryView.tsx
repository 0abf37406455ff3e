// The user's dictionary terms and text snippets: add, see and remove them.
import { useState } from 'react';
import { snippetInputRule, termInputRule } from '../../core/history/dictionaryInput';
import type { DictionaryTerm, Snippet } from '../../core/settings/settingsRecord';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { IconButton } from '../controls/IconButton';
import { PanelTitle } from '../controls/PanelTitle';
import { OpenBookIcon, PlusIcon, RobotIcon, TrashIcon } from '../main/mainIcons';

export interface DictionaryViewProps {
  readonly texts: InterfaceTexts['dictionaryView'];
  readonly dictionary: readonly DictionaryTerm[];
  readonly snippets: readonly Snippet[];
  onAddTerm(text: string): void;
  onAddSnippet(trigger: string, replacement: string): void;
  onRemoveTerm(id: string): void;
  onRemoveSnippet(id: string): void;
}

function Feedback({ text }: { text: string }) {
  return text === '' ? null : (
    <p className="field-feedback" aria-live="polite">
      {text}
    </p>
  );
}

export function DictionaryView(props: DictionaryViewProps) {
  return (
    <section className="dictionary-grid">
      <TermPanel {...props} />
      <SnippetPanel {...props} />
    </section>
  );
}

function TermPanel({ texts: t, dictionary, onAddTerm, onRemoveTerm }: DictionaryViewProps) {
  const [term, setTerm] = useState('');
  const rule = termInputRule(term, dictionary);
  return (
    <div className="side-panel">
      <PanelTitle icon={<OpenBookIcon />} title={t.dictionaryTitle} />
      <div className="inline-form">
        <input type="text" value={term} aria-label={t.termLabel} placeholder={t.termPlaceholder}
          onChange={(event) => setTerm(event.target.value)} />
        <IconButton label={t.addTerm} tone="primary" disabled={!rule.canAdd}
          onClick={() => {
            onAddTerm(term);
            setTerm('');
          }}>
          <PlusIcon />
        </IconButton>
      </div>
      <Feedback text={rule.feedback === 'exists' ? t.termExists : ''} />
      <div className="field-example">
        <span>{t.example}</span> <code>Sevanto</code> <small>{t.termExample}</small>
      </div>
      {dictionary.length === 0 ? (
        <div className="empty-panel">{t.noTerms}</div>
      ) : (
        <div className="token-list">
          {dictionary.map((entry) => (
            <button key={entry.id} type="button" className="token" title={t.removeTermTitle} aria-label={t.removeTermLabel(entry.value)}
              onClick={() => onRemoveTerm(entry.id)}>
              {entry.value}
            </button>
          ))}
        </div>
      )}
    </div>
  );
}

function SnippetPanel({ texts: t, snippets, onAddSnippet, onRemoveSnippet }: DictionaryViewProps) {
  const [trigger, setTrigger] = useState('');
  const [replacement, setReplacement] = useState('');
  const rule = snippetInputRule(trigger, replacement, snippets);
  const feedback = rule.feedback === 'exists' ? t.triggerExists : rule.feedback === 'incomplete' ? t.incomplete : '';
  return (
    <div className="side-panel">
      <PanelTitle icon={<RobotIcon />} title={t.snippetsTitle} />
      <div className="snippet-form">
        <input type="text" value={trigger} aria-label={t.triggerLabel} placeholder={t.triggerPlaceholder}
          onChange={(event) => setTrigger(event.target.value)} />
        <input type="text" value={replacement} aria-label={t.replacementLabel} placeholder={t.replacementPlaceholder}
          onChange={(event) => setReplacement(event.target.value)} />
        <button type="button" className="text-button" disabled={!rule.canAdd}
          onClick={() => {
            onAddSnippet(trigger, replacement);
            setTrigger('');
            setReplacement('');
          }}>
          <PlusIcon />
          {t.add}
        </button>
      </div>
      <Feedback text={feedback} />
      <div className="field-example field-example--snippet">
        <span>{t.example}</span> <code>{t.triggerPlaceholder}</code> <small>{t.expandsTo}</small> <code>{t.snippetExample}</code>
      </div>
      {snippets.length === 0 ? (
        <div className="empty-panel">{t.noSnippets}</div>
      ) : (
        <div className="snippet-list">
          {snippets.map((snippet) => (
            <div key={snippet.id} className="snippet-item">
              <div className="snippet-head">
                <strong>{snippet.trigger}</strong>
                <button type="button" className="text-button" aria-label={t.removeSnippetLabel(snippet.trigger)}
                  onClick={() => onRemoveSnippet(snippet.id)}>
                  <TrashIcon />
                  {t.remove}
                </button>
              </div>
              <p>{snippet.replacement}</p>
            </div>
          ))}
        </div>
      )}
    </div>
  );
}
