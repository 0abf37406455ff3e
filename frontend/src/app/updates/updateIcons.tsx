// Line icons of the update places, the connection check and the privacy section.
import { Icon } from '../main/mainIcons';

type IconProps = { size?: number };

export { RefreshIcon as RefreshCwIcon } from '../engine/engineIcons';
export const ArrowUpIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <path d="M12 19V5M5 12l7-7 7 7" />
  </Icon>
);
export const CloseIcon = ({ size = 14 }: IconProps) => (
  <Icon size={size}>
    <path d="M6 6l12 12M18 6 6 18" />
  </Icon>
);
export const InfoIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <circle cx={12} cy={12} r={9} />
    <path d="M12 11v5M12 8h.01" />
  </Icon>
);
export const ShieldCheckIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <path d="M12 2.5 4.5 5.5v6c0 4.7 3.2 8.6 7.5 10 4.3-1.4 7.5-5.3 7.5-10v-6z" />
    <path d="m9 12 2 2 4-4" />
  </Icon>
);
export const WifiOffIcon = ({ size = 16 }: IconProps) => (
  <Icon size={size}>
    <path d="M2 2l20 20M8.5 16.4a5 5 0 0 1 7 0M5 12.9a10 10 0 0 1 5.2-2.7M19 12.9a10 10 0 0 0-2.2-1.6M2 8.8a15 15 0 0 1 4.2-2.6M22 8.8A15 15 0 0 0 10.7 5M12 20h.01" />
  </Icon>
);
