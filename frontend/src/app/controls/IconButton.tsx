// A button that shows only its icon; its label is its title and accessible name.
import type { ReactNode } from 'react';

export type IconButtonTone = 'neutral' | 'primary' | 'danger';

export interface IconButtonProps {
  readonly label: string;
  readonly tone?: IconButtonTone;
  readonly disabled?: boolean;
  readonly onClick: () => void;
  readonly children: ReactNode;
}

export function IconButton({ label, tone = 'neutral', disabled = false, onClick, children }: IconButtonProps) {
  return (
    <button type="button" className={`icon-button icon-button--${tone}`} title={label} aria-label={label}
      disabled={disabled} onClick={onClick}>
      {children}
    </button>
  );
}
