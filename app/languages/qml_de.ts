<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Starten Sie einen Stream mit aktivierter Joystick-/Lenkrad-Weiterleitung, um Gerätediagnosen zu sammeln.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Der Dokumentordner ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Der Diagnosebericht konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Der Diagnosebericht konnte nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Diagnose gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Update für Corvantis Client verfügbar: Version %1</translation>
    </message>
</context>
</TS>
