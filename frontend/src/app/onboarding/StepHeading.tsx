// A step's heading: it takes the focus when the step appears, so a screen
// reader announces where the user now is.
import { useEffect, useRef } from 'react';

export function StepHeading({ children }: { children: string }) {
  const heading = useRef<HTMLHeadingElement>(null);
  useEffect(() => heading.current?.focus(), []);
  return (
    <h1 className="onboarding-step__title" tabIndex={-1} ref={heading}>
      {children}
    </h1>
  );
}
