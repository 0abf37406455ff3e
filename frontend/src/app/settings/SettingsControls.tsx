// The controls the settings sections are built from: a switch row, a group
// of option cards, a titled block and a drop-down row.
import type { ReactNode } from 'react';
import { moveFocusInRadioGroup, rovingTabIndex } from '../workbench/radioGroupKeys';

export function ToggleRow({ label, checked, disabled, onChange }: { label: string; checked: boolean; disabled?: boolean; onChange(on: boolean): void }) {
  return (
    <label className="toggle-row">
      <span>{label}</span>
      <input type="checkbox" role="switch" checked={checked} disabled={disabled} onChange={(event) => onChange(event.currentTarget.checked)} />
    </label>
  );
}

export interface OptionCard<Value extends string> {
  readonly value: Value;
  readonly title: ReactNode;
  readonly body: string;
  /** Marked unavailable for assistive technology and styled locked; a click is still reported. */
  readonly locked?: boolean;
  readonly swatch?: boolean;
}

export function OptionCards<Value extends string>({ label, value, options, onChoose }: {
  label: string;
  value: Value;
  options: readonly OptionCard<Value>[];
  onChoose(value: Value): void;
}) {
  const anyChecked = options.some((option) => option.value === value);
  return (
    <div className="option-cards" role="radiogroup" aria-label={label} onKeyDown={moveFocusInRadioGroup}>
      {options.map((option, index) => (
        <button key={option.value} type="button" role="radio" aria-checked={option.value === value} data-value={option.value}
          className={`option-card${option.locked ? ' is-locked' : ''}`} aria-disabled={option.locked || undefined}
          tabIndex={rovingTabIndex(option.value === value, index, anyChecked)} onClick={() => onChoose(option.value)}>
          {option.swatch && <span className={`option-card__swatch option-card__swatch--${option.value}`} aria-hidden="true" />}
          <strong>{option.title}</strong>
          <small>{option.body}</small>
        </button>
      ))}
    </div>
  );
}

export function SettingsBlock({ title, description, children }: { title: string; description?: string; children?: ReactNode }) {
  return (
    <section className="settings-block">
      <h3>{title}</h3>
      {description !== undefined && <p className="settings-block__description">{description}</p>}
      {children}
    </section>
  );
}

export interface SelectOption {
  readonly value: string;
  readonly label: string;
}

export function SelectRow({ label, value, options, disabled, onChange }: {
  label: string;
  value: string;
  options: readonly SelectOption[];
  disabled?: boolean;
  onChange(value: string): void;
}) {
  return (
    <select className="settings-select" aria-label={label} value={value} disabled={disabled} onChange={(event) => onChange(event.currentTarget.value)}>
      {options.map((option) => (
        <option key={option.value} value={option.value}>{option.label}</option>
      ))}
    </select>
  );
}
