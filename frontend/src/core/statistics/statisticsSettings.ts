// The keys of the user's settings record that statistics and the census read
// and write, under the record's own names. The settings store provides the
// access; statistics never cache a value, so a change made elsewhere is seen
// at the next read.

export interface StatisticsSettings {
  /** The opt-in to usage statistics. */
  readonly anonymousUsageStatsEnabled: boolean;
  /** A send of "app_first_open" succeeded; never cleared. */
  readonly analyticsFirstOpenSent: boolean;
  readonly analyticsPermissionPromptedSent: boolean;
  readonly analyticsPermissionResolvedSent: boolean;
  /** ISO 8601 (UTC, milliseconds, "Z") of the first start that ran the first-open census. */
  readonly installFirstOpenedAt: string | null;
  readonly installCensusFirstOpenReported: boolean;
  readonly installCensusMicrophoneReported: boolean;
  readonly installCensusAccessibilityReported: boolean;
  /** Read only: an installation set up before the census existed is not counted as new. */
  readonly onboardingCompleted: boolean;
}

export type StatisticsSettingsChange = Partial<Omit<StatisticsSettings, 'onboardingCompleted'>>;

export interface StatisticsSettingsAccess {
  /** Reads the stored record afresh. */
  load(): StatisticsSettings;
  /** Re-reads the stored record, changes only the given keys and stores it, so no other change is overwritten. */
  update(change: StatisticsSettingsChange): void;
}
