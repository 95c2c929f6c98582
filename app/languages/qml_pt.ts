<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Inicie uma transmissão com o encaminhamento de joystick/volante ativado para recolher diagnósticos dos dispositivos.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>A pasta Documentos não está disponível.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Não foi possível criar o relatório de diagnóstico.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Não foi possível concluir o relatório de diagnóstico.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Diagnóstico guardado: %1</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Atualização disponível para o Corvantis Client: versão %1</translation>
    </message>
</context>
</TS>
