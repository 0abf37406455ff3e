// Line icons of the main window (24 x 24 grid, drawn in the current colour).
import type { ReactNode } from 'react';

export function Icon({ size, children }: { size: number; children: ReactNode }) {
  return (
    <svg className="main-icon" viewBox="0 0 24 24" width={size} height={size} aria-hidden="true" fill="none" stroke="currentColor"
      strokeWidth={1.8} strokeLinecap="round" strokeLinejoin="round">
      {children}
    </svg>
  );
}

type IconProps = { size?: number };

export const MicIcon = ({ size = 18 }: IconProps) => (
  <Icon size={size}>
    <rect x={9} y={2.5} width={6} height={12} rx={3} />
    <path d="M5 10.5a7 7 0 0 0 14 0M12 17.5V21.5M8.5 21.5h7" />
  </Icon>
);
export const HistoryIcon = ({ size = 18 }: IconProps) => (
  <Icon size={size}>
    <path d="M3.5 12a8.5 8.5 0 1 0 2.5-6" />
    <path d="M3.5 4v4h4M12 7.5V12l3 2" />
  </Icon>
);
export const BookIcon = ({ size = 18 }: IconProps) => (
  <Icon size={size}>
    <path d="M4.5 19V5.5a2 2 0 0 1 2-2h13v15.5h-13a2 2 0 0 0-2 2 2 2 0 0 0 2 2h13" />
    <path d="M9 8h6" />
  </Icon>
);
export const GearIcon = ({ size = 18 }: IconProps) => (
  <Icon size={size}>
    <circle cx={12} cy={12} r={3} />
    <path d="M19.4 15a1.7 1.7 0 0 0 .3 1.8l.1.1a2 2 0 1 1-2.8 2.8l-.1-.1a1.7 1.7 0 0 0-1.8-.3 1.7 1.7 0 0 0-1 1.5V21a2 2 0 1 1-4 0v-.1a1.7 1.7 0 0 0-1.1-1.5 1.7 1.7 0 0 0-1.8.3l-.1.1a2 2 0 1 1-2.8-2.8l.1-.1a1.7 1.7 0 0 0 .3-1.8 1.7 1.7 0 0 0-1.5-1H3a2 2 0 1 1 0-4h.1a1.7 1.7 0 0 0 1.5-1.1 1.7 1.7 0 0 0-.3-1.8l-.1-.1a2 2 0 1 1 2.8-2.8l.1.1a1.7 1.7 0 0 0 1.8.3H9a1.7 1.7 0 0 0 1-1.5V3a2 2 0 1 1 4 0v.1a1.7 1.7 0 0 0 1 1.5 1.7 1.7 0 0 0 1.8-.3l.1-.1a2 2 0 1 1 2.8 2.8l-.1.1a1.7 1.7 0 0 0-.3 1.8V9a1.7 1.7 0 0 0 1.5 1H21a2 2 0 1 1 0 4h-.1a1.7 1.7 0 0 0-1.5 1z" />
  </Icon>
);
export const GlobeIcon = ({ size = 14 }: IconProps) => (
  <Icon size={size}>
    <circle cx={12} cy={12} r={9} />
    <path d="M3 12h18M12 3a14 14 0 0 1 0 18M12 3a14 14 0 0 0 0 18" />
  </Icon>
);
export const ShieldIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <path d="M12 2.5 19.5 5.5V11c0 5-3.3 8.6-7.5 10-4.2-1.4-7.5-5-7.5-10V5.5z" />
    <path d="m8.8 11.8 2.3 2.3 4.2-4.4" />
  </Icon>
);
export const CloudUploadIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <path d="M7 18.5H6.5a4.5 4.5 0 0 1-.4-9A6 6 0 0 1 17.7 8a4.8 4.8 0 0 1 .3 10.5h-.5" />
    <path d="M12 20v-8M9 14.5l3-3 3 3" />
  </Icon>
);
export const BoltIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <path d="M13 2.5 4.5 13.5H12l-1 8 8.5-11H12z" />
  </Icon>
);
export const LockIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <rect x={5} y={10.5} width={14} height={10} rx={2} />
    <path d="M8 10.5V7.5a4 4 0 0 1 8 0v3" />
  </Icon>
);
export const OpenLockIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <rect x={5} y={10.5} width={14} height={10} rx={2} />
    <path d="M8 10.5V7.5a4 4 0 0 1 7.7-1.5" />
  </Icon>
);
export const AlertIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <path d="M12 3 2.5 20h19z" />
    <path d="M12 10v4.5M12 17.5v.01" />
  </Icon>
);
export const SearchIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <circle cx={11} cy={11} r={6.5} />
    <path d="M20.5 20.5 16 16" />
  </Icon>
);
export const DownloadIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <path d="M12 3.5v11M7.5 10l4.5 4.5 4.5-4.5M4.5 19.5h15" />
  </Icon>
);
export const TrashIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <path d="M4 6.5h16M9.5 6.5V4h5v2.5M6.5 6.5l1 13.5h9l1-13.5M10 10.5v6M14 10.5v6" />
  </Icon>
);
export const FileTextIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <path d="M14 3H6.5v18h11V6.5L14 3Z" />
    <path d="M14 3v3.5h3.5M9 12h6M9 15.5h6" />
  </Icon>
);
export const CheckIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <path d="m5 12.5 4.5 4.5L19 7.5" />
  </Icon>
);
export const ClipboardPasteIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <path d="M9 4.5H6.5v16h11v-16H15" />
    <rect x={9} y={3} width={6} height={3} rx={1} />
    <path d="M12 10v6M9.5 13.5 12 16l2.5-2.5" />
  </Icon>
);
export const OpenBookIcon = ({ size = 18 }: IconProps) => (
  <Icon size={size}>
    <path d="M12 6.5C10 5 7 4.5 3.5 5v13c3.5-.5 6.5 0 8.5 1.5 2-1.5 5-2 8.5-1.5V5C17 4.5 14 5 12 6.5Z" />
    <path d="M12 6.5v13" />
  </Icon>
);
export const RobotIcon = ({ size = 18 }: IconProps) => (
  <Icon size={size}>
    <rect x={5} y={8} width={14} height={11} rx={2.5} />
    <path d="M12 8V4.5M9.5 13h.01M14.5 13h.01M9.5 16h5M3 12.5v3M21 12.5v3" />
  </Icon>
);
export const PlusIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <path d="M12 5v14M5 12h14" />
  </Icon>
);
export const FolderIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <path d="M3.5 6.5a2 2 0 0 1 2-2h4l2 2.5h7a2 2 0 0 1 2 2v8.5a2 2 0 0 1-2 2h-13a2 2 0 0 1-2-2v-11Z" />
  </Icon>
);
