<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Démarrez un stream avec le transfert des joysticks/volants activé pour collecter les diagnostics des périphériques.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Le dossier Documents n’est pas disponible.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Impossible de créer le rapport de diagnostic.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Impossible de terminer le rapport de diagnostic.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Diagnostic enregistré : %1</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Mise à jour disponible pour Corvantis Client : version %1</translation>
    </message>
</context>
</TS>
