// Texts that stay as English writes them in every language: the speech
// models' published names, an example path, and a version as "v1.4.0".

export const namesAsEnglish: Readonly<Record<string, string>> = {
  'updates.versionNumber': 'a version is written v and the number in every language',
  'enginePanel.importPathPlaceholder': 'an example file path',
  'preview.models.tiny.label': 'a speech model’s published name',
  'preview.models.base.label': 'a speech model’s published name',
  'preview.models.small.label': 'a speech model’s published name',
  'preview.models.medium-q5_0.label': 'a speech model’s published name',
  'preview.models.large-v3-turbo-q5_0.label': 'a speech model’s published name',
  'preview.models.large-v3-turbo.label': 'a speech model’s published name',
  'preview.models.large-v3.label': 'a speech model’s published name',
};
