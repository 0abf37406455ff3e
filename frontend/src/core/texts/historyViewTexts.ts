// The history and dictionary views' texts: English in every display language
// (the history-off notices alone come from the interface texts).
export const historyViewTexts = {
  searchLabel: 'Search local history',
  exportAll: 'Export all history as Markdown',
  clearAll: 'Clear local history',
  confirmLabel: 'Confirm clear local history',
  confirmTitle: 'Delete all local history?',
  confirmBody: 'This removes every saved local dictation from this device.',
  cancel: 'Cancel',
  deleteAll: 'Delete all',
  deleting: 'Deleting',
  noMatch: 'No local dictations match this search.',
  empty: 'No local dictations yet.',
  rawSaved: 'raw saved',
  copyRaw: 'Copy raw transcript',
  copyFinal: 'Copy final text',
  exportEntry: 'Export markdown',
  pasteFinal: 'Paste final text',
  deleteEntry: 'Delete message',
  exported: (name: string, folder: string) => `Exported ${name} to ${folder}.`,
  exportFailed: (name: string, reason: string) => `Could not export ${name}: ${reason}`,
  showInFolder: 'Show in folder',
} as const;

/** The fixed lines of a Markdown export; its privacy paragraph by what left the device. */
export const historyExportTexts = {
  heading: '# Sevanto history export',
  noSessions: '_No sessions to export._',
  localOnlyParagraph: [
    'All audio, transcripts, and metadata stayed on this device. This file is',
    'the only outbound copy and was produced by the user clicking Export.',
  ],
  mixedParagraph: [
    'Transcripts and metadata are stored only on this device. Sessions marked',
    "`Privacy: nimbrel` were transcribed by Sevanto's cloud providers: their",
    'recording was uploaded for transcription at the time and is not kept by',
    'Sevanto. Sessions marked `Privacy: local-only` never left this device. This',
    'file was produced by the user clicking Export.',
  ],
} as const;

export const dictionaryViewTexts = {
  dictionaryTitle: 'Local Dictionary',
  termLabel: 'Dictionary term',
  termPlaceholder: 'Supabase, 王小明, kubectl...',
  addTerm: 'Add term',
  termExists: 'Term already exists.',
  example: 'Example',
  termExample: 'keeps product names and technical words spelled correctly.',
  removeTermTitle: 'Remove term',
  removeTermLabel: (value: string) => `Remove dictionary term ${value}`,
  noTerms: 'No local dictionary terms yet.',
  snippetsTitle: 'Local Snippets',
  triggerLabel: 'Snippet trigger',
  triggerPlaceholder: 'my calendar link',
  replacementLabel: 'Snippet replacement',
  replacementPlaceholder: 'https://...',
  add: 'Add',
  triggerExists: 'Snippet trigger already exists.',
  incomplete: 'Enter both trigger and replacement.',
  expandsTo: 'expands to',
  snippetExample: 'https://cal.example.com/me/30min',
  remove: 'Remove',
  removeSnippetLabel: (trigger: string) => `Remove snippet ${trigger}`,
  noSnippets: 'No local snippets yet.',
} as const;
