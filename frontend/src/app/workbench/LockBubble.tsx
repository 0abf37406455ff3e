// A small dialog beside the engine choice: the lock question or the locked explanation.
import type { ReactNode } from 'react';

export interface LockBubbleProps {
  readonly id?: string;
  readonly titleId: string;
  readonly title: string;
  readonly body: string;
  readonly children: ReactNode;
}

export function LockBubble({ id, titleId, title, body, children }: LockBubbleProps) {
  return (
    <div className="lock-bubble" role="dialog" id={id} aria-labelledby={titleId}>
      <strong id={titleId}>{title}</strong>
      <p>{body}</p>
      <div className="lock-bubble__actions">{children}</div>
    </div>
  );
}
