import type { AppCore } from '../../core/app/createAppCore';

export interface CompanionWindowProps {
  core: AppCore;
}

export default function CompanionWindow(_props: CompanionWindowProps) {
  return (
    <main className="companion-card">
      <span className="companion-card__name">{__SEVANTO_PRODUCT_NAME__}</span>
    </main>
  );
}
