// The companion's small line icons (16 x 16, current colour).
import type { ReactNode } from 'react';

function Icon({ children }: { children: ReactNode }) {
  return (
    <svg className="companion-icon" viewBox="0 0 16 16" width={14} height={14} aria-hidden="true" fill="none" stroke="currentColor" strokeWidth={1.6} strokeLinecap="round" strokeLinejoin="round">
      {children}
    </svg>
  );
}

export const EyeIcon = () => (
  <Icon>
    <path d="M1.5 8 C3.5 4.5 12.5 4.5 14.5 8 C12.5 11.5 3.5 11.5 1.5 8 Z" />
    <circle cx={8} cy={8} r={2} />
  </Icon>
);
export const GearIcon = () => (
  <Icon>
    <circle cx={8} cy={8} r={2.2} />
    <path d="M8 1.5 V3.5 M8 12.5 V14.5 M1.5 8 H3.5 M12.5 8 H14.5 M3.4 3.4 L4.8 4.8 M11.2 11.2 L12.6 12.6 M3.4 12.6 L4.8 11.2 M11.2 4.8 L12.6 3.4" />
  </Icon>
);
export const CrossIcon = () => (
  <Icon>
    <path d="M4 4 L12 12 M12 4 L4 12" />
  </Icon>
);
export const ChevronIcon = () => (
  <Icon>
    <path d="M6 3.5 L10.5 8 L6 12.5" />
  </Icon>
);
export const CheckIcon = () => (
  <Icon>
    <path d="M3 8.5 L6.5 12 L13 4.5" />
  </Icon>
);
export const CloudUploadIcon = () => (
  <Icon>
    <path d="M4.5 12.5 H4 A3 3 0 0 1 4 6.5 A4 4 0 0 1 11.8 5.6 A3.2 3.2 0 0 1 12 12.5 H11.5" />
    <path d="M8 13.5 V8 M5.8 10 L8 7.8 L10.2 10" />
  </Icon>
);
export const ShieldCheckIcon = () => (
  <Icon>
    <path d="M8 1.5 L13.5 3.5 V7.5 C13.5 11 11 13.5 8 14.5 C5 13.5 2.5 11 2.5 7.5 V3.5 Z" />
    <path d="M5.5 8 L7.3 9.8 L10.5 6.5" />
  </Icon>
);
export const LockIcon = () => (
  <Icon>
    <rect x={3.5} y={7} width={9} height={7} rx={1.5} />
    <path d="M5.5 7 V5 A2.5 2.5 0 0 1 10.5 5 V7" />
  </Icon>
);
