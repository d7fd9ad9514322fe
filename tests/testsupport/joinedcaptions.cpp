#include "testsupport/joinedcaptions.h"

#include <QtTest>

namespace testsupport {

void addSafetyFirmwareCaptionRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    // Every language but Finnish and Turkish names the version first and the
    // controller after it, in the case its language needs; those two put the
    // controller in brackets where the version's capital leads.
    const struct
    {
        const char *language;
        const char *caption;
    } rows[] = {{"cs", "Verze firmwaru bezpečnostního řízení:"},
                {"da", "Firmwareversion for sikkerhedsstyring:"},
                {"de", "Firmwareversion der Sicherheitssteuerung:"},
                {"en", "Firmware version of the safety controller:"},
                {"es", "Versión de firmware del control de seguridad:"},
                {"fi", "Laiteohjelmistoversio (turvaohjain):"},
                {"fr", "Version du firmware de l'automate de sécurité:"},
                {"it", "Versione firmware del controllore di sicurezza:"},
                {"nb", "Fastvareversjon for sikkerhetsstyring:"},
                {"nl", "Firmwareversie van de veiligheidsbesturing:"},
                {"pl", "Wersja firmware sterownika bezpieczeństwa:"},
                {"ru", "Версия прошивки контроллера безопасности:"},
                {"sk", "Verzia firmvéru bezpečnostného riadenia:"},
                {"sv", "Firmwareversion för säkerhetsstyrningen:"},
                {"tr", "Firmware sürümü (güvenlik kontrolörü):"}};
    for (const auto &row : rows)
        QTest::newRow(row.language) << QString::fromLatin1(row.language) << QString::fromUtf8(row.caption);
}

} // namespace testsupport
